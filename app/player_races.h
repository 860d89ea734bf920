#pragma once
// The race a person drives in the window (--play, the window's default):
// the race scene opens once start-up has run, and again whenever the way
// back from a race ends in the menu scene. The menus are empty for now, so
// coming back to them would leave the player looking at nothing.

#include <cstdint>
#include <string_view>

#include "engine/world/component.h"

class PlayerRaces : public engine::Behaviour {
 public:
  static constexpr std::string_view typeName = "PlayerRaces";

  // A watcher that survives scene loads.
  static PlayerRaces* Create();

  // Races opened so far, the first included.
  int32_t racesOpened = 0;

 private:
  void Update() override;
};
