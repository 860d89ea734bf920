#pragma once
// Game time stopped by a race prompt that waits for the player (the tutorial's
// retry popup, its shift and nitro prompts, a too-early notice). While a
// prompt holds time, the race's other time-scale writers leave it at 0: the
// end camera, which sets its slow motion every frame, and unpausing, which
// otherwise gives back normal speed. Only the prompt's answer lets time run.

class RaceTimeHold {
 public:
  // Time scale 0, held.
  static void Stop();
  // Time scale 1, no longer held.
  static void Release();
  // Forgets the hold without touching the time scale (the race scene goes).
  static void Forget();
  static bool Held();
  // The time scale for every other writer: false, and nothing set, while a
  // prompt holds time.
  static bool SetTimeScale(float value);
};
