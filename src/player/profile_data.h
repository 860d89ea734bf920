#pragma once
// The player's lifetime statistics: distance raced, currency earned, currency
// spent on cars and upgrades, fuel used, gear shifts by grade, power boosts,
// and the best quarter-mile and half-mile times overall and per tier. Saved
// as the section "ProfileData"; the earned-cash total is reported to the
// leaderboard and the achievements whenever it changes.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "content/race_variant.h"
#include "content/reward.h"
#include "player/best_time_pair.h"

class ProfileData {
 public:
  static constexpr const char* kSection = "ProfileData";
  static constexpr int32_t kTierCount = 5;
  // The car whose race wins have an achievement of their own.
  static constexpr std::string_view kAchievementCarId = "51";

  static float TotalDistance();
  static int64_t TotalCash();
  static int64_t TotalPremium();
  static const BestTimePair& OverallBestTime();
  // Of a tier 1 to 5; an empty pair for any other.
  static BestTimePair TierBestTime(int32_t tier);
  static int64_t TotalUsedFuel();
  static int64_t TotalEarlyShifts();
  static int64_t TotalPerfectShifts();
  static int64_t TotalLateShifts();
  static int64_t TotalUsedBoosts();
  static int64_t TotalCarCash();
  static int64_t TotalCarPremium();
  static int64_t TotalUpgradeCash();
  static int64_t TotalUpgradePremium();

  // Books a race's distance and time against the overall, tier and car bests
  // (all three are always tried), saves and reports the time; true when any
  // best improved. A tier outside 1 to 5 has no tier best.
  static bool RaceCompleted(RaceDistance distance, int32_t timeMillis, int32_t tier, const std::string& carId);
  // Amounts are earned or spent, never negative: a negative one is refused
  // (logged), and so is one that would carry a total past the 64-bit range.
  // Each of these saves.
  static bool AddReward(const Reward& reward);
  static bool AddCash(int64_t n);
  static bool AddPremium(int64_t n);
  // Then the advertising rules are chosen again from the new total.
  static bool FuelUsed(int64_t n);
  static bool AddCarCashSpent(int64_t n);
  static bool AddCarPremiumSpent(int64_t n);
  static bool AddUpgradeCashSpent(int64_t n);
  static bool AddUpgradePremiumSpent(int64_t n);
  // These two do not save: the next saving operation carries them.
  static bool AddShifts(int64_t early, int64_t perfect, int64_t late);
  static void AddPowerBoost();
  // A race start that never reached its race takes back the fuel and the
  // power boost it counted (never below none); saves.
  static void RaceStartTakenBack(int64_t fuel, bool boost);
  static void RaceWonWithCar(const std::string& carId);
  static void TryReportTotalCash();
  static void TryReportTotalCashAchiev();

  // From the save store; a new profile without the section.
  static void Load();
  // A section read as far as it goes (logged where it stops): a missing or
  // damaged required entry stops the load there and empties the tier bests; a
  // damaged optional total keeps its current value and the rest still load.
  static void Load(std::string_view text);
  // A new profile: every statistic empty, the premium currency the player
  // holds counted as earned; saves.
  static void Reset();
  static void InitTierTimes();
  static void Save();
  static std::string GetSaveString();
  static std::string GetTag() { return "[ProfileData] "; }
};
