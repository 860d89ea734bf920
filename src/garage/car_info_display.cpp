/*
 * Draws the badge's name, tier icon and rating through one shared routine, which also remembers
 * the catalogue car it drew. The setters differ in where the rating comes from: the catalogue's
 * base value or the owned car's own. Asking for the current car when there is none blanks the
 * texts, and a press opens the garage pane.
 */
#include "garage/car_info_display.h"

#include <string>

#include "garage/car_manager.h"
#include "menu/control/menu_control.h"
#include "menu/pictures/menu_sprites.h"
#include "player/game_session_info.h"

void CarInfoDisplay::Show(const CarData& car, int32_t rating) {
  if (RichStringLabel* name = carNameDisplayTMP.Get()) name->SetText(car.displayName);
  if (engine::SpriteDisplay* icon = tierPic.Get()) icon->SetSprite(MenuSprites::Instance().GetTierIcon(car.tier));
  if (engine::TextLabel* rank = rankDisplay.Get()) rank->SetText(std::to_string(rating));
  currentCar = &car;
}

void CarInfoDisplay::SetCar(const CarData& car) {
  if (currentCar == &car) return;
  Show(car, car.ratingBase);
}

void CarInfoDisplay::SetPlayerCar(const PlayerCar& car) {
  // An owned car whose id the catalogue lacks leaves the badge as it was.
  const CarData* data = CarManager::Instance().GetCar(car.carId);
  if (!data) return;
  Show(*data, car.GetRating());
}

void CarInfoDisplay::SetCurrentPlayerCar() {
  // Asking for the current car makes no car collection of its own: a scene
  // shown before the game's start-up made one shows no car.
  const PlayerCar* car = CarManager::Exists() ? CarManager::Instance().CurrentPlayerCar() : nullptr;
  const CarData* data = car ? CarManager::Instance().CurrentPlayerCarData() : nullptr;
  if (car && data) {
    Show(*data, car->GetRating());
    return;
  }
  if (RichStringLabel* name = carNameDisplayTMP.Get()) name->SetText("");
  if (engine::TextLabel* rank = rankDisplay.Get()) rank->SetText("");
  // Without this reset, SetCar with the car shown before would return early and leave the texts
  // empty.
  currentCar = nullptr;
}

void CarInfoDisplay::PressedAction() {
  if (GameSessionInfo::isViewingPromotion) return;
  if (MenuControl* control = MenuControl::instance.Get()) control->ShowPane(PaneType::Garage, true);
}
