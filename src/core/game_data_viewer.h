#pragma once

#include <string_view>

#include "engine/world/component.h"

class GameData;

// Points at the loaded game data so the whole record can be inspected in the
// running scene. Holds no logic.
class GameDataViewer : public engine::Behaviour {
 public:
  static constexpr std::string_view typeName = "GameDataViewer";
  const GameData* data = nullptr;
};
