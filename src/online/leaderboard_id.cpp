/*
 * Converts leaderboards to and from their names and works out tier and distance from the enum's
 * numbers. The name table is indexed by enum value, so both must keep the same order.
 */
#include "online/leaderboard_id.h"

#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 19> kNames = {
    "ExampleLeaderboard",         "AllPerfectStarts",           "AllPerfectShifts",
    "TotalDistance",              "TotalCashEarned",            "CollectedCars",
    "Tier_1_BestTimeQuarterMile", "Tier_1_BestTimeHalfMile",    "Tier_2_BestTimeQuarterMile",
    "Tier_2_BestTimeHalfMile",    "Tier_3_BestTimeQuarterMile", "Tier_3_BestTimeHalfMile",
    "Tier_4_BestTimeQuarterMile", "Tier_4_BestTimeHalfMile",    "Tier_5_BestTimeQuarterMile",
    "Tier_5_BestTimeHalfMile",    "PersonalBestTimeQuarterMile", "PersonalBestTimeHalfMile",
    "empty_id"};

}  // namespace

std::string LeaderboardName(LeaderboardID board) {
  // A negative value becomes a huge size_t and fails the bound check, so one comparison covers
  // both ends.
  const auto index = static_cast<size_t>(board);
  return index < kNames.size() ? std::string(kNames[index]) : std::string();
}

std::optional<LeaderboardID> LeaderboardFromName(const std::string& name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<LeaderboardID>(i);
  return std::nullopt;
}

bool IsTierBoard(LeaderboardID board) {
  return board >= LeaderboardID::Tier_1_BestTimeQuarterMile && board <= LeaderboardID::Tier_5_BestTimeHalfMile;
}

int32_t TierOfBoard(LeaderboardID board) {
  // Integer division drops the half-mile 1: boards 10 and 11 both give 3.
  return IsTierBoard(board) ? (static_cast<int32_t>(board) - 4) / 2 : 0;
}

// The tier check matters because PersonalBestTimeHalfMile is 17, also odd, yet gives false here.
bool IsHalfMileBoard(LeaderboardID board) { return IsTierBoard(board) && static_cast<int32_t>(board) % 2 == 1; }
