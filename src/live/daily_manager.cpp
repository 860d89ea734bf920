#include "live/daily_manager.h"

#include <algorithm>

#include "content/race_data.h"
#include "content/race_tier.h"
#include "engine/world/resettable_static.h"
#include "platform/local_clock.h"
#include "race/career/race_manager.h"

namespace {

std::unique_ptr<DailyManager>& Slot() {
  return engine::ResettableStatic<DailyManager, std::unique_ptr<DailyManager>>();
}

constexpr int64_t kSecondsPerDay = 24 * 60 * 60;

}  // namespace

DailyManager& DailyManager::Instance() {
  std::unique_ptr<DailyManager>& slot = Slot();
  if (!slot) {
    slot.reset(new DailyManager());
    IDailyRaces::SetCurrent(slot.get());
  }
  return *slot;
}

DailyManager::~DailyManager() { IDailyRaces::ClearCurrent(this); }

std::vector<std::shared_ptr<DailyRaceData>> DailyManager::Races() const {
  const RaceTier* tier = RaceManager::Instance().GetTierData(1);
  return tier ? tier->dailyRaceGroup.races : std::vector<std::shared_ptr<DailyRaceData>>{};
}

int32_t DailyManager::RaceCount() const { return static_cast<int32_t>(Races().size()); }

std::shared_ptr<DailyRaceData> DailyManager::GetCurrentRace() const {
  const std::vector<std::shared_ptr<DailyRaceData>> races = Races();
  if (races.empty()) return nullptr;
  return races[static_cast<size_t>(day) % races.size()];
}

std::shared_ptr<DailyRaceData> DailyManager::GetNextRace() const {
  const std::vector<std::shared_ptr<DailyRaceData>> races = Races();
  if (races.empty()) return nullptr;
  return races[static_cast<size_t>(day + 1) % races.size()];
}

bool DailyManager::CanRace() const {
  const RaceTier* tier = RaceManager::Instance().GetTierData(1);
  return tier && tier->dailyRaceGroup.isUnlocked && CooldownSeconds() < 1;
}

int32_t DailyManager::CooldownSeconds() const {
  const int64_t left = cooldownEnd - platform::LocalClock::LocalSecondsSince1970();
  return static_cast<int32_t>(std::clamp<int64_t>(left, 0, kSecondsPerDay));
}

bool DailyManager::IsCurrentRaceRepeated() const {
  return day >= 0 && static_cast<size_t>(day) < won.size() && won[static_cast<size_t>(day)];
}

void DailyManager::RaceFinished(bool raceWon) {
  const int64_t now = platform::LocalClock::LocalSecondsSince1970();
  if (raceWon) {
    if (won.size() <= static_cast<size_t>(day)) won.resize(static_cast<size_t>(day) + 1, false);
    won[static_cast<size_t>(day)] = true;
    cooldownEnd = now - now % kSecondsPerDay + kSecondsPerDay;
    return;
  }
  const std::shared_ptr<DailyRaceData> race = GetCurrentRace();
  cooldownEnd = now + (race ? race->cooldownSeconds : 0);
}
