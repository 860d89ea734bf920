/*
 * Show creates the stage items once, then Refresh redraws the whole window from the current car. A
 * tap on an item comes back through ItemClicked, which changes the car itself and refreshes again.
 * Show and Hide are a pair: opening suspends automatic fitting and records the fitted stages, and
 * closing undoes both. SetTargetTime belongs before Show, because Refresh works out the difficulty
 * from it, while SetReqRating updates the race button by itself at any time.
 */
#include "garage/upgrades/quick_upgrades_window.h"

#include <algorithm>

#include "content/car_data.h"
#include "core/creation_helper.h"
#include "core/debug.h"
#include "core/device/escape_button_handler.h"
#include "core/transform_extensions.h"
#include "garage/car_manager.h"
#include "garage/stat_display_group.h"
#include "garage/upgrades/quick_upgrades_window_item.h"
#include "map/pages/race_button.h"
#include "menu/control/menu_control.h"
#include "menu/pictures/menu_sprites.h"
#include "menu/player_info/info_bar.h"
#include "race/career/race_manager.h"
#include "text/string_label.h"

namespace {

void ResetInfoBarCar() {
  if (InfoBar* bar = InfoBar::instance.Get()) bar->ResetCar();
}

}  // namespace

// Looks the car up by its id at each call instead of keeping a pointer; null until a Refresh has
// found a current car.
PlayerCar* QuickUpgradesWindow::Car() const {
  return playerCarId.empty() ? nullptr : CarManager::Instance().GetPlayerCar(playerCarId);
}

// Only stores the values: a difficulty already on screen changes at the next Refresh.
void QuickUpgradesWindow::SetTargetTime(int32_t time, int32_t raceTier) {
  targetTime = time;
  tier = raceTier;
}

void QuickUpgradesWindow::Show() {
  // A second showing while open keeps the stages kept at the first.
  const bool wasOpen = IsActive();
  Window::Show();
  // Has to precede Refresh, which dims the items and lines the dots up with them.
  if (!itemsCreated) Init();
  Refresh();
  if (wasOpen) return;
  EscapeButtonHandler::Register(*this);
  CarManager& cars = CarManager::Instance();
  cars.suppressAutomaticFitting = true;
  cars.RecordPreRaceUpgrades();
}

void QuickUpgradesWindow::SetReqRating(int32_t rating) {
  if (engine::TextLabel* label = requirementDisplay.Get()) label->SetText(std::to_string(rating));
  // Stored before the button is refreshed, since that compares the car's rating with it.
  requiredRating = rating;
  RefreshRaceButton();
}

void QuickUpgradesWindow::Hide() {
  // Closed already: the stages kept belong to someone else (the automatic
  // lowering), who puts them back.
  if (!IsActive()) return;
  Window::Hide();
  EscapeButtonHandler::Deregister(*this);
  CarManager& cars = CarManager::Instance();
  cars.suppressAutomaticFitting = false;
  cars.RestorePreRaceUpgrades();
  // Comes after the restore, so that the bar is reset with the original stages back on the car.
  ResetInfoBarCar();
}

// The window is not closed here, so the car is still in its lowered state when GoRace is called.
void QuickUpgradesWindow::RaceAction() {
  if (MenuControl* control = MenuControl::instance.Get()) control->GoRace();
}

// Relies on the item to have dropped taps on stages not bought; the stage goes straight onto the
// car.
void QuickUpgradesWindow::ItemClicked(UpgradeType type, int32_t stage) {
  PlayerCar* car = Car();
  if (!car) return;
  car->SetUsedUpgradeStage(type, stage);
  Refresh();
  ResetInfoBarCar();
}

void QuickUpgradesWindow::Init() {
  for (size_t i = 0; i < upgradeOrder.size(); ++i) {
    const UpgradeType type = upgradeOrder[i];
    engine::Transform* slot = slots[i].Get();
    if (!slot) continue;
    for (int32_t stage = 0; stage < kStages; ++stage) {
      QuickUpgradesWindowItem* item = CreationHelper::SpawnLocal<QuickUpgradesWindowItem>(
          QuickUpgradesWindowItem::kTemplatePath, &transform(), engine::Vector3::Zero());
      if (!item) {
        Debug::LogError(GetTag() + "no stage template \"" + std::string(QuickUpgradesWindowItem::kTemplatePath) + "\"");
        // itemsCreated stays false, so the next Show tries again.
        return;
      }
      const engine::Vector3 at = slot->position();
      // The items are children of the window, not of the slot, so they are placed by world
      // position: with an itemHeight of 0.95, stage 3 sits 2.85 below its slot.
      item->transform().SetPosition({at.x, at.y - static_cast<float>(stage) * itemHeight, at.z + 1});
      item->Setup(*this, type, stage);
      if (engine::SpriteDisplay* picture = item->pic.Get())
        picture->SetSprite(MenuSprites::GetUpgradeSprite(type, stage));
      items[type][static_cast<size_t>(stage)] = item;
    }
  }
  itemsCreated = true;
}

// Uses find, so asking for a column that Init skipped gives null and adds no empty entry to the
// map.
QuickUpgradesWindowItem* QuickUpgradesWindow::GetItem(UpgradeType type, int32_t stage) const {
  const auto column = items.find(type);
  if (column == items.end() || stage < 0 || stage >= kStages) return nullptr;
  return column->second[static_cast<size_t>(stage)].Get();
}

void QuickUpgradesWindow::Refresh() {
  PlayerCar* current = CarManager::Instance().CurrentPlayerCar();
  playerCarId = current ? current->carId : "";
  if (!current) {
    Debug::LogWarning(GetTag() + "no current car to show");
    // With playerCarId now empty, this disables the button.
    RefreshRaceButton();
    return;
  }
  PlayerCar& car = *current;
  for (size_t i = 0; i < upgradeOrder.size(); ++i) {
    const UpgradeType type = upgradeOrder[i];
    const int32_t fitted = car.GetUsedUpgradeStage(type);
    // A result of 3 leaves stages 0 to 3 clickable and dims 4 and 5.
    const int32_t bought = car.GetMaxOwnedStage(type, true);
    for (int32_t stage = 0; stage < kStages; ++stage)
      if (QuickUpgradesWindowItem* item = GetItem(type, stage)) item->SetClickable(bought >= stage);
    engine::Transform* dot = dots[i].Get();
    if (QuickUpgradesWindowItem* item = GetItem(type, fitted); dot && item)
      TransformExtensions::SetPositionY(*dot, item->transform().position().y);
  }
  if (StatDisplayGroup* stats = statGroup.Get()) {
    // The bars use the car's own tier; the member tier is the race's and feeds the difficulty
    // below.
    if (const CarData* data = car.Data()) stats->SetBoundsForTier(data->tier);
    stats->Set(car.GetCurrentStats());
    stats->SetRating(car.GetRating());
  }
  const RaceDifficulty difficulty =
      RaceManager::Instance().CalcRelativeDifficultyByTime(tier, targetTime, car.GetSimdQuarterTime());
  if (engine::SpriteDisplay* picture = difficultyPic.Get())
    picture->SetSprite(MenuSprites::Instance().GetDifficultySprite(difficulty));
  if (StringLabel* label = difficultyDisplay.Get()) label->RefreshWithId(GetDifficultyId(difficulty));
  RefreshRaceButton();
}

void QuickUpgradesWindow::RefreshRaceButton() {
  const PlayerCar* car = Car();
  // A rating equal to the cap is allowed: with a cap of 300, a car at 300 may race and one at 301
  // may not. No car disables the button.
  if (RaceButton* button = raceButton.Get()) button->SetEnabled(car && requiredRating >= car->GetRating());
}

std::string QuickUpgradesWindow::GetDifficultyId(RaceDifficulty difficulty) {
  switch (difficulty) {
    case RaceDifficulty::Easy: return "difficulty_easy";
    case RaceDifficulty::Challenging: return "difficulty_medium";
    case RaceDifficulty::Difficult: return "difficulty_hard";
    case RaceDifficulty::Impossible: return "difficulty_impossible";
  }
  return "difficulty_easy";
}
