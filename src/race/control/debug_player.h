#pragma once
// Developer override of the player's car in a race scene: placed among the
// race controller's children, it replaces the race's car and paint in a
// developer race when `use` is set.

#include "content/car_color_preset.h"
#include "content/car_params.h"
#include "engine/world/component.h"

class DebugPlayer : public engine::Behaviour {
 public:
  bool use = false;
  CarParams carParams;
  CarColorPreset colorOverride;
};
