#pragma once
// A card of one owned car: its picture, name, figures and a button. No
// screen lays cards out yet; the template is ready for one that does.

#include <string_view>

#include "engine/render/sprite_display.h"
#include "engine/world/component.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"

class CarInfoDisplay;
class GaragePane;
class MenuButton;
class PlayerCar;
class Roller;
class StatDisplayGroup;

class GarageCarDisplay : public engine::Behaviour {
  CALLABLE_METHODS(GarageCarDisplay, engine::Behaviour, ButtonAction)

 public:
  static constexpr std::string_view TemplatePath = "Prefabs/GarageCarDisplay";

  engine::Ref<GaragePane> control;
  engine::Ref<engine::SpriteDisplay> pic;
  engine::Ref<CarInfoDisplay> carInfoDisplay;
  engine::Ref<StatDisplayGroup> statsDisplay;
  engine::Ref<MenuButton> button;

  // Spawned at the origin and filled; null without the template.
  static GarageCarDisplay* Create(const PlayerCar& car);
  // The card drawn in code until a packaged one replaces it.
  static void RegisterTemplate();

  void Init(const PlayerCar& car);
  // The card's button hands its drags to that roller.
  void SetRoller(Roller* roller);
  void ButtonAction() {}
};
