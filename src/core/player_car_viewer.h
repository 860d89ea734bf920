#pragma once

#include <string_view>

#include "engine/world/component.h"

class PlayerCar;

// Holds one owned car so it can be inspected in the running scene. No logic.
class PlayerCarViewer : public engine::Behaviour {
 public:
  static constexpr std::string_view typeName = "PlayerCarViewer";
  const PlayerCar* car = nullptr;
};
