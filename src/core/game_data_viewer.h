#pragma once

#include <memory>
#include <string_view>

#include "engine/world/component.h"

class GameData;

// Holds the loaded game data so the whole record can be inspected in the
// running scene. Holds no logic. A reload replaces the loaded record; the one
// held here stays alive until the viewer is pointed at the new one.
class GameDataViewer : public engine::Behaviour {
 public:
  static constexpr std::string_view typeName = "GameDataViewer";
  std::shared_ptr<const GameData> data;
};
