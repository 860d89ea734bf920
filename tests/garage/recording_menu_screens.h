/*
 * Stands in for the real menus in tests: while an instance lives it is the current IMenuScreens,
 * so code that asks for the menus reaches it. Popups and all other calls go into two separate
 * lists, each in the order of the calls, so the order between a popup and a call is not kept.
 */
#pragma once
// Menus that record what they are asked to show, registered while they live.
// Each popup handed out is kept with its title, body, picture and buttons.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "garage/i_menu_screens.h"
#include "support/recorded_popup.h"

// Every call but the popups as one line, such as "ShowPane 4 keep".
class RecordingMenuScreens final : public IMenuScreens {
 public:
  RecordingMenuScreens() { SetCurrent(this); }
  ~RecordingMenuScreens() override { ClearCurrent(this); }
  RecordingMenuScreens(const RecordingMenuScreens&) = delete;
  RecordingMenuScreens& operator=(const RecordingMenuScreens&) = delete;

  // Makes a new popup each time and keeps ownership. The pointer handed out stays valid as the
  // list grows, since only the owning pointers move, but clearing the list destroys the popup.
  IPopup* GetCleanPopup() override { return popups.emplace_back(std::make_unique<RecordedPopup>(false)).get(); }
  IPopup* GetCleanBigCharPopup() override {
    return popups.emplace_back(std::make_unique<RecordedPopup>(true)).get();
  }
  void ShowPane(PaneType type, bool keep) override {
    calls.push_back("ShowPane " + std::to_string(static_cast<int>(type)) + (keep ? " keep" : ""));
  }
  void RefreshCurrentPane() override { calls.push_back("RefreshCurrentPane"); }
  void AutoAdjustAndGoRace(int32_t limit) override { calls.push_back("AutoAdjustAndGoRace " + std::to_string(limit)); }
  void ShowQuickUpgrades(int32_t limit, int32_t targetTime, int32_t tier) override {
    calls.push_back("ShowQuickUpgrades " + std::to_string(limit) + " " + std::to_string(targetTime) + " " +
                    std::to_string(tier));
  }
  void DealerSetForSpecificTier(int32_t tier) override { calls.push_back("DealerTier " + std::to_string(tier)); }
  void DealerSetForSpecificCar(const std::string& carId) override { calls.push_back("DealerCar " + carId); }
  void DealerSetForSpecificManufacturer(const std::string& id) override { calls.push_back("DealerMaker " + id); }
  void GarageForceTier(int32_t tier) override { calls.push_back("GarageTier " + std::to_string(tier)); }
  void InfoBarResetCar() override { calls.push_back("InfoBarResetCar"); }

  // Needs at least one recorded popup, as back() on an empty vector is undefined.
  const RecordedPopup& LastPopup() const { return *popups.back(); }

  std::vector<std::unique_ptr<RecordedPopup>> popups;
  std::vector<std::string> calls;
};
