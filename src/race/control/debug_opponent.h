#pragma once
// Developer override of the opponent in a race scene: placed among the race
// controller's children, it replaces the race's opponent and its paint in a
// developer race when `use` is set, and in any race with `forceUse` too.

#include "content/car_color_preset.h"
#include "content/opponent.h"
#include "engine/world/component.h"

class DebugOpponent : public engine::Behaviour {
 public:
  bool use = false;
  bool forceUse = false;
  Opponent opponent;
  CarColorPreset colorOverride;
};
