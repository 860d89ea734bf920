#pragma once
// Frame time. Fixed at the start of each Engine::Step; a timeScale change during
// a frame applies from the next one. Totals are double so long sessions keep
// millisecond resolution.

#include <cstdint>

namespace engine {

class Time {
 public:
  static float deltaTime() { return delta; }
  static float unscaledDeltaTime() { return unscaledDelta; }
  static double time() { return scaledTotal; }
  static double unscaledTime() { return unscaledTotal; }
  static int64_t frameCount() { return frames; }
  static float timeScale() { return scale; }
  static void SetTimeScale(float value) { scale = value < 0 ? 0 : value; }

  // Due-time comparisons allow this much, so a call due "at 1 s" is not a frame late.
  static constexpr double kTolerance = 1e-6;

 private:
  friend class Lifecycle;
  friend class Engine;
  static void BeginFrame(float unscaledDt);
  static void Reset();

  static inline float delta = 0;
  static inline float unscaledDelta = 0;
  static inline double scaledTotal = 0;
  static inline double unscaledTotal = 0;
  static inline int64_t frames = 0;
  static inline float scale = 1;
  static inline float frameScale = 1;
};

}  // namespace engine
