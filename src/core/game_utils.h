#pragma once
// Race formulas shared by the race controller and the race screens.

#include <cstdint>

#include "core/race_difficulty.h"

class GameUtils {
 public:
  // 1 − (1 − target ÷ own) ÷ 5: a target rating 10 % below the car's gives 0.98.
  static float GetPowerMultiplier(int32_t ownRating, int32_t targetRating);
  // Easy above required + 45, Challenging above required + 15, Difficult
  // above required − 45, else Impossible.
  static RaceDifficulty CalcRelativeDifficulty(int32_t requiredRating, int32_t playerRating);
  // From the margin target − player in milliseconds: over 500 Easy, over 250
  // Challenging, over 0 Difficult, else Impossible.
  static RaceDifficulty CalcRelativeDifficultyByTime(int32_t targetTime, int32_t playerTime);
};
