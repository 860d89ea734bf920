/*
 * Works out which race, picture and step a group stands at. The boss group derives its answers
 * from one counter, `currentTotalStep`, which Advance raises and LoadFromString restores; fixed
 * tables cut that counter into bosses. Its upper bound is the number of races, so the races must
 * be in place before a saved step is loaded. The daily group stores no progress and asks the daily
 * service on each call.
 */
#include "content/race_groups.h"

#include <utility>

#include "content/i_daily_races.h"
#include "core/debug.h"
#include "core/helper.h"

std::string RaceGroupBase::GetCurrentNameId() const {
  const std::shared_ptr<RaceData> race = GetCurrentRaceData();
  return race ? race->NameId() : std::string();
}

bool ReadSavedStep(std::string_view text, int32_t maxStep, std::string_view tag, int32_t& step) {
  const std::optional<int32_t> read = Helper::TryParseNullableInt(text);
  if (!read) {
    Debug::LogError(std::string(tag) + "saved step \"" + std::string(text) + "\" is no number; step kept");
    return false;
  }
  // The bound is inclusive because a step equal to maxStep means a completed ladder. With maxStep
  // 9, a saved 12 sets step to 9 and still answers false.
  if (*read < 0 || *read > maxStep) {
    // std::clamp needs its low bound not above the high one, hence the inner max for a negative
    // maxStep.
    step = std::clamp(*read, 0, std::max(maxStep, 0));
    Debug::LogError(std::string(tag) + "saved step " + std::to_string(*read) + " is outside 0.." +
                    std::to_string(maxStep) + "; read as " + std::to_string(step));
    return false;
  }
  step = *read;
  return true;
}

std::string InfluenceRaceGroup::MapPicId() const {
  const std::string picture = mapPicId.value_or("");
  return CurrentStep() == MaxStep() ? picture + "_end" : picture;
}

ZoneRaceGroup::ZoneRaceGroup() {
  mapPosition = {-200, 200};
  // The order must follow the ZoneRank values 0, 1 and 2, because GetRace uses the rank as an
  // index.
  races = {std::make_shared<ZoneRaceData>(ZoneRank::Rookie), std::make_shared<ZoneRaceData>(ZoneRank::Amateur),
           std::make_shared<ZoneRaceData>(ZoneRank::Pro)};
}

std::shared_ptr<ZoneRaceData> ZoneRaceGroup::GetRace(ZoneRank rank) const {
  return RaceAt(static_cast<int32_t>(rank));
}

std::shared_ptr<BossRaceData> BossRaceGroup::GetCurrentRace() const {
  // A completed ladder keeps its last race, as its step is past the last index. An empty ladder at
  // step 0 also counts as completed and gives null.
  if (IsCompleted()) return races.empty() ? nullptr : races.back();
  return RaceAt(currentTotalStep);
}

bool BossRaceGroup::Advance() {
  if (currentTotalStep >= MaxStep()) return false;
  ++currentTotalStep;
  return true;
}

int32_t BossRaceGroup::BossOfStep(int32_t step) {
  // Searches down from the top boss, so a step of 9 or more stays at boss 3. Step 5 is below 6 but
  // not below 4, which gives boss 2.
  int32_t boss = bossCount - 1;
  while (boss > 0 && step < bossStepTotals[static_cast<size_t>(boss - 1)]) --boss;
  return boss;
}

BossCompletion BossRaceGroup::GetCurrentBossCompletion() const {
  const int32_t boss = CurrentBoss();
  // At total step 5 the boss is 2 with 4 steps before it, giving step 1 of 2.
  return {currentTotalStep - StepsBefore(boss), bossStepCounts[static_cast<size_t>(boss)],
          currentTotalStep >= MaxStep() - 1};
}

BossCompletion BossRaceGroup::GetLastBossCompletion() const {
  const int32_t boss = LastBoss();
  return {currentTotalStep - 1 - StepsBefore(boss), bossStepCounts[static_cast<size_t>(boss)],
          currentTotalStep >= MaxStep() - 1};
}

std::optional<std::string> BossRaceGroup::CarIdFromBoss(int32_t boss) const {
  if (boss < 0 || boss >= bossCount) {
    Debug::LogError("BossRaceGroup.CarIdFromBoss: no boss " + std::to_string(boss));
    return std::nullopt;
  }
  // Totals count races, so the boss's last race is one lower: boss 2 has total 6 and index 5.
  const size_t last = static_cast<size_t>(bossStepTotals[static_cast<size_t>(boss)] - 1);
  const std::shared_ptr<BossRaceData> race = last < races.size() ? races[last] : nullptr;
  if (!race || !race->opponent || !race->opponent->carParams) {
    Debug::LogError("BossRaceGroup.CarIdFromBoss: boss " + std::to_string(boss) + " has no opponent car");
    return std::nullopt;
  }
  return race->opponent->carParams->id;
}

std::string BossRaceGroup::MapPicId() const {
  const std::shared_ptr<BossRaceData> race = GetCurrentRace();
  if (race && race->picIdOverride && !race->picIdOverride->empty()) return *race->picIdOverride;
  return mapPicId.value_or("");
}

std::string BossRaceGroup::MainBossMapPicId() const {
  const std::shared_ptr<BossRaceData> last = races.empty() ? nullptr : races.back();
  if (last && last->picIdOverride && !last->picIdOverride->empty()) return *last->picIdOverride;
  return MapPicId();
}

void BossRaceGroup::Setup(int32_t tier) {
  RaceGroup<BossRaceData>::Setup(tier);
  if (races.size() < static_cast<size_t>(bossStepTotals.back()))
    Debug::LogError("BossRaceGroup of tier " + std::to_string(Tier()) + ": a boss ladder needs " +
                    std::to_string(bossStepTotals.back()) + " races, this one has " + std::to_string(races.size()));
  // Each boss is looked up separately, so a ladder of seven races fills the first three pictures
  // and leaves the fourth empty.
  for (size_t boss = 0; boss < bossPicIds.size(); ++boss) {
    const size_t last = static_cast<size_t>(bossStepTotals[boss] - 1);
    const std::shared_ptr<BossRaceData> race = last < races.size() ? races[last] : nullptr;
    bossPicIds[boss] = race ? race->picIdOverride.value_or("") : std::string();
  }
}

bool BossRaceGroup::LoadFromString(std::string_view text) {
  return ReadSavedStep(text, MaxStep(), "[BossRaceGroup] ", currentTotalStep);
}

int32_t DailyRaceGroup::MaxStep() const {
  const IDailyRaces* service = IDailyRaces::Current();
  return service ? service->RaceCount() : 0;
}

int32_t DailyRaceGroup::CurrentStep() const {
  const IDailyRaces* service = IDailyRaces::Current();
  return service ? service->DaysFromStart() : 0;
}

std::shared_ptr<DailyRaceData> DailyRaceGroup::GetCurrentRace() const {
  const IDailyRaces* service = IDailyRaces::Require("DailyRaceGroup.GetCurrentRace");
  return service ? service->GetCurrentRace() : nullptr;
}

bool DailyRaceGroup::CanRace() const {
  const IDailyRaces* service = IDailyRaces::Current();
  return isUnlocked && service && service->CanRace();
}

void DailyRaceGroup::RaceFinished(bool won) {
  // Without a service the result is dropped.
  if (IDailyRaces* service = IDailyRaces::Require("DailyRaceGroup.RaceFinished")) service->RaceFinished(won);
}
