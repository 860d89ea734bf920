#pragma once
// The game's leaderboards. A tier's best-time boards are 4 + 2N (quarter
// mile) and 5 + 2N (half mile) for tier N.

#include <cstdint>
#include <optional>
#include <string>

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

// The member's name, which is also the key its page is stored under
// ("Tier_1_BestTimeQuarterMile"); empty for a value outside the enumeration.
std::string LeaderboardName(LeaderboardID board);
// The member of that name; none for any other text.
std::optional<LeaderboardID> LeaderboardFromName(const std::string& name);
// The ten tier best-time boards, tier 1 quarter mile first.
bool IsTierBoard(LeaderboardID board);
// 1..5 for a tier board, 0 for any other.
int32_t TierOfBoard(LeaderboardID board);
bool IsHalfMileBoard(LeaderboardID board);
