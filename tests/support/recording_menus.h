#pragma once
// The menus with nothing of their own: every operation does nothing but the
// race start, which records the races it is handed.

#include <memory>
#include <string>
#include <vector>

#include "menu/control/menu_control.h"

class RecordingMenus final : public MenuControl {
 public:
  void ShowDealerFromMain() override {}
  void ShowMechanic(MechanicPaneMode) override {}
  void ShowUpgrades(const std::string&, UpgradeType, int32_t) override {}
  void ShowQuickUpgrades(int32_t, int32_t, int32_t) override {}
  void ShowLeaderboards() override {}
  void ShowAchievements() override {}
  void AwardPendingLevels() override {}
  void StartFromRaceResults() override {}
  void GoRace(std::shared_ptr<RaceData> race) override { started.push_back(std::move(race)); }
  void ForceRaceToDaily() override {}
  void QuitConfirmedAction() override {}
  engine::Camera* GetShowcaseCamera() const override { return nullptr; }

  std::vector<std::shared_ptr<RaceData>> started;
};
