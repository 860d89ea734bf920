#pragma once
// Tuning of the in-race tutorial. Held by the game data but never part of the
// content document: it always has these values.

#include <cstdint>

struct TutorialData {
  int32_t maxPerfectRetries = 1;
  int32_t maxStreetRaceRetries = 1;
  // Seconds.
  float changedTooFastDuration = 4.0f;
};
