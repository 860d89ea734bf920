#pragma once
// One player level: the experience it takes and what completing it gives.

#include <cstdint>
#include <string_view>

#include "content/xml_field.h"

struct PlayerLevelData {
  static constexpr std::string_view xmlTypeName = "level";

  PlayerLevelData() = default;
  PlayerLevelData(int32_t xpToNextLevel, int32_t reward, bool refillFuel)
      : xpToNextLevel(xpToNextLevel), reward(reward), refillFuel(refillFuel) {}
  friend bool operator==(const PlayerLevelData&, const PlayerLevelData&) = default;

  // Experience needed to complete this level.
  int32_t xpToNextLevel = 0;
  // Premium currency granted for completing it.
  int32_t reward = 0;
  // Completing it fills the fuel tank.
  bool refillFuel = false;

  template <class V, class Self>
  static void Describe(V& v, Self& self) {
    v.Element("xpToNextLevel", self.xpToNextLevel);
    v.Element("reward", self.reward);
    v.Element("refillFuel", self.refillFuel);
  }
};
