/*
 * Builds the two id tables, each on its first use, and returns the same table by reference from
 * then on.
 */
#include "online/game_service_ids.h"

namespace GameServiceIds {
namespace {

// The shared prefix and a three-character serial make the 18 characters.
constexpr const char* kPrefix = "CgkIdrgstrpEAIQ";

// Serial 7 of kind 'A' ends in "A07". Two digits hold 0 to 99; from 100 on, the tens would no
// longer be a digit.
std::string Id(char kind, int serial) {
  std::string id = kPrefix;
  id += kind;
  id += static_cast<char>('0' + serial / 10);
  id += static_cast<char>('0' + serial % 10);
  return id;
}

}  // namespace

// The serial is the enum's own number, so moving an achievement within the enum changes its id.
// LAST_ACHIEV only ends the loop and gets no entry.
const std::map<AchievID, std::string>& Achievements() {
  static const std::map<AchievID, std::string> ids = [] {
    std::map<AchievID, std::string> table{{AchievID::ExampleAchieve, kEmptyId}};
    for (int id = 1; id < static_cast<int>(AchievID::LAST_ACHIEV); ++id)
      table.emplace(static_cast<AchievID>(id), Id('A', id));
    return table;
  }();
  return ids;
}

const std::map<LeaderboardID, std::string>& Leaderboards() {
  static const std::map<LeaderboardID, std::string> ids = [] {
    using L = LeaderboardID;
    std::map<LeaderboardID, std::string> table{{L::ExampleLeaderboard, kEmptyId}, {L::empty_id, kEmptyId}};
    // Board serials follow the order of this list, not the enum: AllPerfectStarts is B01,
    // CollectedCars B05, PersonalBestTimeQuarterMile B11. A board put in the middle shifts those
    // after it.
    int serial = 0;
    for (L board : {L::AllPerfectStarts, L::AllPerfectShifts, L::TotalDistance, L::TotalCashEarned, L::CollectedCars,
                    L::Tier_1_BestTimeQuarterMile, L::Tier_2_BestTimeQuarterMile, L::Tier_3_BestTimeQuarterMile,
                    L::Tier_4_BestTimeQuarterMile, L::Tier_5_BestTimeQuarterMile, L::PersonalBestTimeQuarterMile})
      table.emplace(board, Id('B', ++serial));
    for (L board : {L::Tier_1_BestTimeHalfMile, L::Tier_2_BestTimeHalfMile, L::Tier_3_BestTimeHalfMile,
                    L::Tier_4_BestTimeHalfMile, L::Tier_5_BestTimeHalfMile, L::PersonalBestTimeHalfMile})
      table.emplace(board, "");
    return table;
  }();
  return ids;
}

}  // namespace GameServiceIds
