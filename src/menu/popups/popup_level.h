#pragma once
// The full-screen celebration of a new level, placed in the menu scene and
// shown by the menu controller after it awards a pending level. So far it
// comes up with the level and its reward; its animation, collection and
// sharing come with the level-up screen.

#include <cstdint>

#include "content/player_level_data.h"
#include "engine/world/component.h"

class PopupLevel : public engine::Behaviour {
 public:
  // Comes up for the new level with that level's data.
  void Show(int32_t level, const PlayerLevelData& data);

  int32_t shownLevel = 0;
  // Premium currency to grant on collection.
  int32_t reward = 0;
  int timesShown = 0;
};
