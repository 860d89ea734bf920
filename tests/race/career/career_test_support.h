/*
 * MakeCareer assembles a whole GameData from the small builders Ladder and MakeOpponent, with
 * numbers that follow from the loop index, so a test can work out what to expect. The Recording
 * types make themselves the current service when constructed and withdraw when destroyed, so the
 * career reaches them through the interfaces while they live. Their public fields serve both ways:
 * a test sets some to steer the answers and reads others to see what was reported.
 */
#pragma once
// Shared by the career tests: a career of a chosen number of tiers built in
// code, and recording stand-ins for the services the career tells.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/game_data.h"
#include "content/i_daily_races.h"
#include "content/race_groups.h"
#include "player/i_tutorial.h"
#include "race/career/i_career_services.h"

namespace career_test {

// The car gets its id and nothing else, so the remaining car parameters keep their defaults. For
// "7" the name becomes "Rival 7".
inline std::shared_ptr<Opponent> MakeOpponent(const std::string& carId, int32_t rating) {
  auto opponent = std::make_shared<Opponent>();
  opponent->rating = rating;
  opponent->name = "Rival " + carId;
  CarParams car;
  car.id = carId;
  opponent->carParams = car;
  return opponent;
}

// Ladder(3, 16000) gives target times 16000, 15900 and 15800, opponents rated 100 to 102 and win
// rewards from 1000 to 1002, so no two steps look alike. A count of 0 gives an empty ladder.
template <class T>
std::vector<std::shared_ptr<T>> Ladder(int32_t count, int32_t targetTime) {
  std::vector<std::shared_ptr<T>> races;
  for (int32_t i = 0; i < count; ++i) {
    auto race = std::make_shared<T>();
    race->step = i;
    race->targetTime = targetTime - 100 * i;
    race->opponent = MakeOpponent("7", 100 + i);
    race->winReward = Reward(1000 + i, 1, 50);
    race->loseReward = Reward(100, 0, 10);
    races.push_back(race);
  }
  return races;
}

// Each tier: a ranking ladder of 3, three street races, a boss ladder of 9,
// ladders of 2 modified, 2 limited and 2 master races; the first tier has
// two daily races. Not yet set up: the career manager does that.
inline std::shared_ptr<GameData> MakeCareer(int32_t tierCount) {
  auto data = std::make_shared<GameData>();
  data->raceTiers.clear();
  for (int32_t t = 1; t <= tierCount; ++t) {
    RaceTier tier;
    tier.SetTier(t);
    tier.influenceRaceGroup.races = Ladder<InfluenceRaceData>(3, 16000);
    // The street races already exist in a new RaceTier, so they are filled in place here instead
    // of being pushed like the others.
    for (auto& race : tier.zoneRaceGroup.races) {
      race->opponents = {MakeOpponent("7", 90)};
      race->targetTime = 15500;
    }
    // Cleared first so that the group holds exactly the nine races pushed below, whatever a new
    // RaceTier starts with.
    tier.bossRaceGroup.races.clear();
    for (int32_t i = 0; i < 9; ++i) {
      auto race = std::make_shared<BossRaceData>();
      race->picIdOverride = "boss_" + std::to_string(t) + "_" + std::to_string(i);
      race->opponent = MakeOpponent("7", 150);
      tier.bossRaceGroup.races.push_back(race);
    }
    tier.dailyRaceGroup.races.clear();
    // The later tiers keep an empty daily group.
    if (t == 1)
      for (int32_t day = 0; day < 2; ++day) {
        auto race = std::make_shared<DailyRaceData>();
        race->day = day;
        race->opponent = MakeOpponent("8", 130);
        tier.dailyRaceGroup.races.push_back(race);
      }
    tier.modifiedGroup.races = Ladder<ModifiedRaceData>(2, 15000);
    tier.limitedRaceGroup.races = Ladder<LimitedRaceData>(2, 15000);
    tier.masterRaceGroup.races = Ladder<MasterRaceData>(2, 14000);
    data->raceTiers.push_back(std::move(tier));
  }
  // The tiers share one set of thresholds; a test that needs them to differ has to change an entry
  // itself. The cast requires a tierCount of 0 or more.
  data->difficultyThresholds.assign(static_cast<size_t>(tierCount), DifficultyThresholdGroup(1000, 500, 250));
  return data;
}

// Starts out finished by default, so a test that does not set `step` runs as if the first session
// were over.
class RecordingTutorial final : public ITutorial {
 public:
  explicit RecordingTutorial(TutorialStep step = TutorialStep::TutorialFinished) : step(step) { SetCurrent(this); }
  ~RecordingTutorial() override { ClearCurrent(this); }
  // Copying is ruled out because the registered pointer is this object's own address, which a copy
  // would not share.
  RecordingTutorial(const RecordingTutorial&) = delete;
  RecordingTutorial& operator=(const RecordingTutorial&) = delete;

  bool IsDone() const override { return step == TutorialStep::TutorialFinished; }
  TutorialStep Step() const override { return step; }
  // Relies on the declaration order of TutorialStep. The step the tutorial is at counts as done
  // too.
  bool StepIsDone(TutorialStep other) const override {
    return static_cast<int32_t>(step) >= static_cast<int32_t>(other);
  }
  // A lost boss race moves the tutorial on, as the real one does.
  void TutorialEventCompleted(TutorialEvent event) override {
    events.push_back(event);
    if (event == TutorialEvent::BossRaceLost) step = TutorialStep::BossRaceLost;
  }

  TutorialStep step;
  std::vector<TutorialEvent> events;
};

// One object answers both interfaces, so the races handed over in Setup are the ones that
// GetCurrentRace picks from.
class RecordingDailyChain final : public IDailyChain, public IDailyRaces {
 public:
  RecordingDailyChain() {
    IDailyChain::SetCurrent(this);
    IDailyRaces::SetCurrent(this);
  }
  ~RecordingDailyChain() override {
    IDailyChain::ClearCurrent(this);
    IDailyRaces::ClearCurrent(this);
  }
  RecordingDailyChain(const RecordingDailyChain&) = delete;
  RecordingDailyChain& operator=(const RecordingDailyChain&) = delete;

  void Setup(std::vector<std::shared_ptr<DailyRaceData>> handed) override { races = std::move(handed); }
  bool AreAllWon() const override { return allWon; }
  int32_t RaceCount() const override { return static_cast<int32_t>(races.size()); }
  int32_t DaysFromStart() const override { return day; }
  std::shared_ptr<DailyRaceData> GetCurrentRace() const override {
    // A day past the end stays on the last race: with two races, day 5 gives index 1. An empty
    // list gives null. `day` must not be negative, since it is cast to an unsigned index.
    return races.empty() ? nullptr : races[static_cast<size_t>(std::min<int32_t>(day, RaceCount() - 1))];
  }
  bool CanRace() const override { return true; }
  void RaceFinished(bool won) override { results.push_back(won); }

  std::vector<std::shared_ptr<DailyRaceData>> races;
  int32_t day = 0;
  bool allWon = false;
  std::vector<bool> results;
};

class RecordingPromotions final : public IPromotions {
 public:
  RecordingPromotions() { SetCurrent(this); }
  ~RecordingPromotions() override { ClearCurrent(this); }
  RecordingPromotions(const RecordingPromotions&) = delete;
  RecordingPromotions& operator=(const RecordingPromotions&) = delete;

  void MarkTierFinished(int32_t tier) override { finishedTiers.push_back(tier); }
  // Keeps order and repeats, so telling a tier twice shows as two entries.
  std::vector<int32_t> finishedTiers;
};

class RecordingOnlinePlay final : public IOnlinePlay {
 public:
  RecordingOnlinePlay() { SetCurrent(this); }
  ~RecordingOnlinePlay() override { ClearCurrent(this); }
  RecordingOnlinePlay(const RecordingOnlinePlay&) = delete;
  RecordingOnlinePlay& operator=(const RecordingOnlinePlay&) = delete;

  bool CanUseMultiplayer() const override { return usable; }
  void GetAllDataForTier(bool force, bool silent) override {
    ++fetches;
    lastForce = force;
    lastSilent = silent;
  }
  // Off by default, so fetches happen in a test that asks for them.
  bool usable = false;
  int fetches = 0;
  // Both flags start true, so reading false after a fetch proves that the call passed false.
  bool lastForce = true;
  bool lastSilent = true;
};

}  // namespace career_test
