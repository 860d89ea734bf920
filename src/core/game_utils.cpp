#include "core/game_utils.h"

float GameUtils::GetPowerMultiplier(int32_t ownRating, int32_t targetRating) {
  // Never called without a rating; a car without one keeps its power.
  if (ownRating <= 0) return 1.0f;
  return 1.0f - (1.0f - static_cast<float>(targetRating) / static_cast<float>(ownRating)) / 5.0f;
}

RaceDifficulty GameUtils::CalcRelativeDifficulty(int32_t requiredRating, int32_t playerRating) {
  // Wide arithmetic: ratings near the int limits must not overflow.
  const int64_t required = requiredRating;
  const int64_t player = playerRating;
  if (player > required + 45) return RaceDifficulty::Easy;
  if (player > required + 15) return RaceDifficulty::Challenging;
  if (player > required - 45) return RaceDifficulty::Difficult;
  return RaceDifficulty::Impossible;
}

RaceDifficulty GameUtils::CalcRelativeDifficultyByTime(int32_t targetTime, int32_t playerTime) {
  const int64_t margin = static_cast<int64_t>(targetTime) - playerTime;
  if (margin > 500) return RaceDifficulty::Easy;
  if (margin > 250) return RaceDifficulty::Challenging;
  if (margin > 0) return RaceDifficulty::Difficult;
  return RaceDifficulty::Impossible;
}
