#pragma once
// Lowers the current car under a race's rating cap: the seven upgrade kinds
// as columns of stages 0 to 5, where a tap fits a bought stage and the car's
// figures, rating and the race's difficulty follow at once; the race button
// starts the race once the car is within the cap. Closing the window puts
// back the stages the car had when it opened; while it is open, finished
// deliveries wait, so none is fitted onto the lowered car.

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "content/upgrade_type.h"
#include "core/escape_backable.h"
#include "core/race_difficulty.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"
#include "menu/control/window.h"

class PlayerCar;
class QuickUpgradesWindowItem;
class RaceButton;
class StatDisplayGroup;
class StringLabel;

class QuickUpgradesWindow : public Window, public IEscapeBackable {
  CALLABLE_METHODS(QuickUpgradesWindow, Window, RaceAction)

 public:
  static constexpr int32_t kStages = 6;

  engine::Ref<StatDisplayGroup> statGroup;
  std::array<engine::Ref<engine::Transform>, upgradeTypeCount> slots;
  float itemHeight = 70;
  std::array<UpgradeType, upgradeTypeCount> upgradeOrder{UpgradeType::Tires,  UpgradeType::Nitro,   UpgradeType::Intake,
                                                         UpgradeType::Engine, UpgradeType::Gearbox, UpgradeType::Turbo,
                                                         UpgradeType::Body};
  std::map<UpgradeType, std::array<engine::Ref<QuickUpgradesWindowItem>, kStages>> items;
  std::array<engine::Ref<engine::Transform>, upgradeTypeCount> dots;
  engine::Ref<engine::TextLabel> requirementDisplay;
  int32_t requiredRating = 0;
  // The car shown, by id; the current car at every refresh.
  std::string playerCarId;
  engine::Ref<RaceButton> raceButton;
  bool itemsCreated = false;
  int32_t tier = 1;
  int32_t targetTime = 0;
  engine::Ref<StringLabel> difficultyDisplay;
  engine::Ref<engine::SpriteDisplay> difficultyPic;

  // Before Show: the race's target time (ms) and tier, for the difficulty.
  void SetTargetTime(int32_t time, int32_t raceTier);
  void Show() override;
  // The race's cap, shown; the race button follows it at once.
  void SetReqRating(int32_t rating);
  void Hide() override;
  void EscapeButtonAction() override { Hide(); }
  void RaceAction();
  void ItemClicked(UpgradeType type, int32_t stage);
  void Refresh();
  void Init();
  QuickUpgradesWindowItem* GetItem(UpgradeType type, int32_t stage) const;
  // Any value outside the four gives the easy text.
  static std::string GetDifficultyId(RaceDifficulty difficulty);
  std::string GetTag() const { return "[QuickUpgradesWindow] "; }

 private:
  PlayerCar* Car() const;
  void RefreshRaceButton();
};
