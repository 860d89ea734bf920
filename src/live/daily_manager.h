#pragma once
// The daily races: one race a day from the chain of the first tier's daily
// group, with a cooldown after each attempt (until midnight after a win, the
// race's own cooldown after a loss). So far a stand-in that keeps its day,
// its results and its cooldown in memory; the saved chain, its calendar and
// the daily screen join it with the live features.

#include <cstdint>
#include <memory>
#include <vector>

#include "content/i_daily_races.h"

class DailyRaceData;

class DailyManager final : public IDailyRaces {
 public:
  // Created on first use; it answers the daily group from then on.
  static DailyManager& Instance();
  ~DailyManager() override;

  int32_t RaceCount() const override;
  int32_t DaysFromStart() const override { return day; }
  // Today's race of the chain; null without daily races.
  std::shared_ptr<DailyRaceData> GetCurrentRace() const override;
  // The race after today's; the first again after the last.
  std::shared_ptr<DailyRaceData> GetNextRace() const;
  // The daily group is open and the cooldown is under a second.
  bool CanRace() const override;
  // Whole seconds until the next daily race may start; never negative.
  int32_t CooldownSeconds() const;
  // Today's race was won before.
  bool IsCurrentRaceRepeated() const;
  void RaceFinished(bool won) override;

  // The chain's day, from 0.
  int32_t day = 0;
  // Local seconds since 1970 at which the cooldown ends.
  int64_t cooldownEnd = 0;

 private:
  DailyManager() = default;
  std::vector<std::shared_ptr<DailyRaceData>> Races() const;
  std::vector<bool> won;
};
