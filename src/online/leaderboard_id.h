#pragma once
// The game's leaderboards. A tier's best-time boards are 4 + 2N (quarter
// mile) and 5 + 2N (half mile) for tier N.

#include <cstdint>

enum class LeaderboardID : int32_t {
  ExampleLeaderboard = 0,
  AllPerfectStarts = 1,
  AllPerfectShifts = 2,
  TotalDistance = 3,
  TotalCashEarned = 4,
  CollectedCars = 5,
  Tier_1_BestTimeQuarterMile = 6,
  Tier_1_BestTimeHalfMile = 7,
  Tier_2_BestTimeQuarterMile = 8,
  Tier_2_BestTimeHalfMile = 9,
  Tier_3_BestTimeQuarterMile = 10,
  Tier_3_BestTimeHalfMile = 11,
  Tier_4_BestTimeQuarterMile = 12,
  Tier_4_BestTimeHalfMile = 13,
  Tier_5_BestTimeQuarterMile = 14,
  Tier_5_BestTimeHalfMile = 15,
  PersonalBestTimeQuarterMile = 16,
  PersonalBestTimeHalfMile = 17,
  empty_id = 18,
};
