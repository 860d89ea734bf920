#pragma once
// The menu scene's own controller: MenuControl with what needs the folders
// above the screens' bases: the creation and first frame of the menu scene,
// the booking of the race just run, the quit question's confirmation, the
// level award, the online service's screens, and the menus as the garage
// and the race reach them (IMenuScreens), registered while the scene stands.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "garage/i_menu_screens.h"
#include "garage/race_requirement_resolver.h"
#include "menu/control/menu_control.h"
#include "online/i_ranking_map.h"

class CarParams;

class MenuSceneControl final : public MenuControl, public IMenuScreens, public IRankingMap {
  CALLABLE_METHODS(MenuSceneControl, MenuControl, LoadRaceMap)

 public:
  void ShowDealerFromMain() override;
  void ShowMechanic(MechanicPaneMode mode) override;
  using MenuControl::ShowMechanic;
  using MenuControl::ShowUpgrades;
  void ShowUpgrades(const std::string& carId, UpgradeType type, int32_t level) override;
  void ShowQuickUpgrades(int32_t requiredRating, int32_t targetTime, int32_t tier) override;
  void ShowLeaderboards() override;
  void ShowAchievements() override;
  void AwardPendingLevels() override;
  void StartFromRaceResults() override;
  using MenuControl::GoRace;
  void GoRace(std::shared_ptr<RaceData> race) override;
  void ForceRaceToDaily() override;
  void QuitConfirmedAction() override;
  engine::Camera* GetShowcaseCamera() const override;

  // The race map's ranking badges, as online play redraws them.
  void RefreshMultiplayerStatus() override;
  void CheckMultiplayerLoadStatus(int32_t tier) override;
  // The answer to the cloud-save question: once allowed, the save is read
  // again into every manager and the scene loads afresh.
  void DistributedPrefsPermissionCallback();

  // IMenuScreens. Popups come from the popup stack.
  IPopup* GetCleanPopup() override;
  IPopup* GetCleanBigCharPopup() override;
  void ShowPane(PaneType type, bool keepCurrentOnStack) override { MenuControl::ShowPane(type, keepCurrentOnStack); }
  void RefreshCurrentPane() override { MenuControl::RefreshCurrentPane(); }
  void AutoAdjustAndGoRace(int32_t ratingLimit) override;
  void DealerSetForSpecificTier(int32_t tier) override;
  void DealerSetForSpecificCar(const std::string& carId) override;
  void DealerSetForSpecificManufacturer(const std::string& manufacturerId) override;
  void GarageForceTier(int32_t tier) override;
  void InfoBarResetCar() override;

  // Kept for the race start for the whole scene.
  RaceRequirementResolver raceRequirementResolver;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void NotYet(const std::string& what) const;
  // The race start once every check has passed: fuel spent, the race made,
  // a power boost used, and the loading screen on its way.
  void ProceedWithRace(const std::shared_ptr<RaceData>& race, CarParams& carParams);
  // The race loader, once the fuel gauge has dipped.
  void LoadRaceMap();
  // The race start's loading screen, or, when none comes, everything the
  // start took given back.
  void LoadRaceOrGiveBack();

  // What the last race start took, for when no loading screen comes: the
  // fuel spent (and counted in the lifetime total), the power boost used,
  // and a daily race's chain as it stood before its attempt was booked.
  struct RaceStartCharge {
    int32_t fuel = 0;
    int32_t countedFuel = 0;
    bool boost = false;
    std::optional<std::string> dailyRecord;
  };
  RaceStartCharge startCharge;
};
