#pragma once
// Menus that record what they are asked to show, registered while they live.
// Each popup handed out is kept with its title, body, picture and buttons.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "garage/i_menu_screens.h"

class RecordedPopup final : public IPopup {
 public:
  explicit RecordedPopup(bool bigCharacter) : bigCharacter(bigCharacter) {}

  void Init(std::function<void()> onClose) override {
    initialised = true;
    closeAction = std::move(onClose);
  }
  void SetLabel(const std::string& textId) override { labelId = textId; }
  void SetLabelExplicit(const std::string& text) override { labelText = text; }
  void SetBody(const std::string& textId) override { bodyId = textId; }
  void SetBodyExplicit(const std::string& text) override { bodyText = text; }
  void SetButtons(std::vector<PopupButtonParams> list) override { buttons = std::move(list); }
  void SetPic(const std::string& id) override { picId = id; }

  // Presses the button of that label; false when there is none.
  bool Press(const std::string& label) const {
    for (const PopupButtonParams& button : buttons) {
      if (button.labelId != label) continue;
      if (button.action) button.action();
      return true;
    }
    return false;
  }
  std::vector<std::string> ButtonLabels() const {
    std::vector<std::string> labels;
    for (const PopupButtonParams& button : buttons) labels.push_back(button.labelId);
    return labels;
  }

  bool bigCharacter;
  // Init was called: the back key closes it, running closeAction.
  bool initialised = false;
  std::function<void()> closeAction;
  std::string labelId;
  std::string labelText;
  std::string bodyId;
  std::string bodyText;
  std::string picId;
  std::vector<PopupButtonParams> buttons;
};

// Every call but the popups as one line, such as "ShowPane 4 keep".
class RecordingMenuScreens final : public IMenuScreens {
 public:
  RecordingMenuScreens() { SetCurrent(this); }
  ~RecordingMenuScreens() override { ClearCurrent(this); }
  RecordingMenuScreens(const RecordingMenuScreens&) = delete;
  RecordingMenuScreens& operator=(const RecordingMenuScreens&) = delete;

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

  const RecordedPopup& LastPopup() const { return *popups.back(); }

  std::vector<std::unique_ptr<RecordedPopup>> popups;
  std::vector<std::string> calls;
};
