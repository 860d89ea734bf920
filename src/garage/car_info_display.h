#pragma once
// The small car badge of the top bar and the garage list: name, tier icon
// and rating. Pressing it opens the garage over the current screen.

#include "content/car_data.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/component.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "player/player_car.h"
#include "text/rich_string_label.h"

class CarInfoDisplay : public engine::Behaviour {
  CALLABLE_METHODS(CarInfoDisplay, engine::Behaviour, PressedAction)

 public:
  engine::Ref<RichStringLabel> carNameDisplayTMP;
  engine::Ref<engine::SpriteDisplay> tierPic;
  engine::Ref<engine::TextLabel> rankDisplay;
  // The catalogue car shown.
  const CarData* currentCar = nullptr;

  // A catalogue car at its base rating; the car already shown is left as it is.
  void SetCar(const CarData& car);
  // An owned car at its rating with its fitted upgrades.
  void SetPlayerCar(const PlayerCar& car);
  // The current car, or empty texts without one.
  void SetCurrentPlayerCar();
  void PressedAction();

 private:
  void Show(const CarData& car, int32_t rating);
};
