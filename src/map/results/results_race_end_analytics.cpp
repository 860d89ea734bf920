// What the results screen reports after a ranking or boss race: the race,
// the car's upgrade stages, and the player's money and shifting. Yes-or-no
// values go as 1 and 0.

#include <string>

#include "content/car_data.h"
#include "content/upgrade_type.h"
#include "map/results/results_pane.h"
#include "player/game_session_info.h"
#include "player/player_data.h"
#include "player/profile_data.h"
#include "race/career/race_manager.h"
#include "services/analytics.h"

namespace {

// The switch has no default; the return after it answers for a value outside the four cases.
const char* DifficultyName(RaceDifficulty difficulty) {
  switch (difficulty) {
    case RaceDifficulty::Easy: return "Easy";
    case RaceDifficulty::Challenging: return "Challenging";
    case RaceDifficulty::Difficult: return "Difficult";
    case RaceDifficulty::Impossible: return "Impossible";
  }
  return "Impossible";
}

// A decal counts only when its cash bonus is at least 1, so a car wearing one with bonus 0 is
// reported as no_decal. For the others the price decides: s_decal with a cash price, g_decal
// without.
std::string DecalKind(const CarParams& car) {
  const CarDecalData* decal = car.GetCarDecal();
  if (!decal || decal->cashBonus < 1) return "no_decal";
  return decal->price.HasCashPrice() ? "s_decal" : "g_decal";
}

}  // namespace

// Sends three events in a row, race_end_basic, race_end_upg and race_end_eco_skill, or none when
// there is no race.
void ResultsPane::ReportResultToAnalytics() {
  if (!race) return;
  RaceManager& career = RaceManager::Instance();
  // Becomes an empty text when career has no last boss id. It goes out as last_boss and also
  // serves as the race id unless the race is an Influence one.
  const std::string lastBoss = career.GetLastBossAnalyticsId().value_or("");
  std::string raceId = lastBoss;
  if (race->Variant() == RaceVariant::Influence) {
    const auto* ranking = dynamic_cast<const ProgressableRaceData*>(race->raceData.get());
    // Steps count from 0 but are reported from 1: tier 2 with step 0 gives "ranking_2_1". Race
    // data that is not progressable also reports 1.
    raceId = "ranking_" + std::to_string(race->raceData->Tier()) + "_" + std::to_string(ranking ? ranking->step + 1 : 1);
  }
  // A missing result is replaced by a default one, so the reads below need no checks of their own.
  const RaceResult player = race->playerResult.value_or(RaceResult{});
  const RaceResult opponent = race->opponentResult.value_or(RaceResult{});

  AnalyticsParameters basic;
  basic["win_status"] = race->HasPlayerWon();
  basic["difficulty"] = std::string(DifficultyName(race->GetRaceDifficulty()));
  basic["race_id"] = raceId;
  // Negative when the player was faster: 12500 against 12900 gives -400. The player's time is
  // widened first, so the subtraction runs in 64 bits.
  basic["time_diff"] = int64_t{player.timeMillis} - opponent.timeMillis;
  basic["current_tier"] = int64_t{career.UnlockedTier()};
  basic["boost_used"] = race->isPlayerBoosted;
  basic["race_in_session"] = int64_t{GameSessionInfo::totalGameCount};
  basic["last_boss"] = lastBoss;
  basic["which_decal"] = DecalKind(race->playerCarParams);
  basic["burned_fuel"] = ProfileData::TotalUsedFuel();
  Analytics::ReportEvent("race_end_basic", basic);

  AnalyticsParameters upgrades;
  // Pairs each event key with its index into upgradeLevels; another stage needs only another row
  // here.
  const struct {
    const char* key;
    UpgradeType type;
  } stages[] = {{"upg_engine", UpgradeType::Engine}, {"upg_turbo", UpgradeType::Turbo},
                {"upg_intake", UpgradeType::Intake}, {"upg_nitro", UpgradeType::Nitro},
                {"upg_body", UpgradeType::Body},     {"upg_tires", UpgradeType::Tires},
                {"upg_gearbox", UpgradeType::Gearbox}};
  // Levels go as text with a leading u, so level 3 is sent as "u3".
  for (const auto& stage : stages)
    upgrades[stage.key] = "u" + std::to_string(race->playerCarParams.upgradeLevels[stage.type]);
  Analytics::ReportEvent("race_end_upg", upgrades);

  AnalyticsParameters economy;
  // These two are the balances at the time of the call, so money booked before it is already in
  // them.
  economy["current_silver"] = int64_t{PlayerData::Cash()};
  economy["current_gold"] = int64_t{PlayerData::PremiumCurrency()};
  economy["total_silver"] = ProfileData::TotalCash();
  economy["total_gold"] = ProfileData::TotalPremium();
  economy["car_power"] = int64_t{race->playerCarParams.Stats().Power()};
  economy["early_count"] = int64_t{player.earlyShifts};
  economy["perfect_count"] = int64_t{player.perfectShifts};
  economy["late_count"] = int64_t{player.lateShifts};
  economy["street_race_count"] = int64_t{career.TotalStreetRacesCompleted()};
  economy["limited_race_count"] = int64_t{career.TotalModifiedRacesCompleted()};
  Analytics::ReportEvent("race_end_eco_skill", economy);
}
