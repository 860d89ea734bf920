#pragma once
// A watch object the race loader keeps while it works, in every build: it
// survives scene loads and counts frames and game time until the loader
// kills it. It writes nothing; the counts are there for a debugger.

#include <cstdint>

#include "engine/world/component.h"

class DebugLoaderWatchdog : public engine::Behaviour {
 public:
  int32_t frames = 0;
  float elapsed = 0;  // seconds of game time

  // A new watchdog on its own object, "WD" followed by the game time.
  static DebugLoaderWatchdog* Spawn();
  // Destroys its object.
  void Kill();

 protected:
  void Awake() override;

 private:
  void Update() override;
};
