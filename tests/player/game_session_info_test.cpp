/*
 * Checks the counters that describe the current run of the game and the launch count that outlives
 * it. The values are static: an engine reset clears them as a new process would, and Init then
 * takes the launch count from Preferences and advances it. Race results go in through
 * RaceCompleted, RaceWon and RaceLost, which feed the streaks, the balance and a ring of the last
 * ten results.
 */
#include "player/game_session_info.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "content/race_data.h"
#include "engine/assets/preferences.h"
#include "engine/engine.h"
#include "support/engine_fixture.h"

namespace {

class GameSessionInfoTest : public EngineTest {};

// The static sessionNumber also tells Init whether this run has been counted. It goes 1, 1, 1,
// then 0 after the reset and 2 after the next Init, while the stored count survives the reset.
TEST_F(GameSessionInfoTest, CountsEachLaunchOnce) {
  GameSessionInfo::Init();
  EXPECT_EQ(GameSessionInfo::sessionNumber, 1);
  EXPECT_TRUE(GameSessionInfo::IsFirst());
  // A second start-up pass in the same run is the same launch.
  GameSessionInfo::Init();
  GameSessionInfo::Init();
  EXPECT_EQ(GameSessionInfo::sessionNumber, 1);
  EXPECT_EQ(engine::Preferences::GetInt(GameSessionInfo::kSessionCountKey), 1);

  // The count is on disk at once: a run killed right after start-up counts.
  engine::Preferences::ReloadForTests();
  // The reload drops values held only in memory, so the 1 read here must come from disk.
  EXPECT_EQ(engine::Preferences::GetInt(GameSessionInfo::kSessionCountKey), 1);

  engine::Engine::Reset();
  EXPECT_EQ(GameSessionInfo::sessionNumber, 0);
  GameSessionInfo::Init();
  GameSessionInfo::Init();
  EXPECT_EQ(GameSessionInfo::sessionNumber, 2);
  EXPECT_FALSE(GameSessionInfo::IsFirst());

  engine::Engine::Reset();
  GameSessionInfo::Init();
  EXPECT_EQ(GameSessionInfo::sessionNumber, 3);
}

TEST_F(GameSessionInfoTest, ADamagedCountStartsAgainFromTheFirstLaunch) {
  // A negative count is treated as no count, so this launch becomes 1 and not -6.
  engine::Preferences::SetInt(GameSessionInfo::kSessionCountKey, -7);
  GameSessionInfo::Init();
  EXPECT_EQ(GameSessionInfo::sessionNumber, 1);
}

TEST_F(GameSessionInfoTest, EverythingButTheLaunchCountStartsAfreshWithALaunch) {
  auto race = std::make_shared<RaceData>();
  GameSessionInfo::Init();
  GameSessionInfo::RaceCompleted(race, true);
  GameSessionInfo::RaceCompleted(race, false);
  GameSessionInfo::askedAboutLowFuel = true;
  GameSessionInfo::isViewingPromotion = true;

  engine::Engine::Reset();
  EXPECT_EQ(GameSessionInfo::winCount, 0);
  EXPECT_EQ(GameSessionInfo::totalLoseCount, 0);
  EXPECT_EQ(GameSessionInfo::totalGameCount, 0);
  EXPECT_EQ(GameSessionInfo::lastRaceData, nullptr);
  EXPECT_FALSE(GameSessionInfo::askedAboutLowFuel);
  EXPECT_FALSE(GameSessionInfo::isViewingPromotion);
  // No value instead of 0: the ring is empty again, so there is no race to ask about.
  EXPECT_EQ(GameSessionInfo::GetWonRaceCountIn(1), std::nullopt);
  EXPECT_EQ(GameSessionInfo::lastRaceStatesIndex, 0);
}

TEST_F(GameSessionInfoTest, RepeatedLossesOfOneRaceAreCountedUntilAWin) {
  auto raceA = std::make_shared<RaceData>();
  auto raceB = std::make_shared<RaceData>();
  std::vector<int32_t> losses;
  // The count follows the race object: a loss of another race starts again at 1, which gives 1, 2,
  // 1, 2.
  for (const auto& race : {raceA, raceA, raceB, raceB}) {
    GameSessionInfo::RaceLost(race);
    losses.push_back(GameSessionInfo::timesLostLastRace);
  }
  EXPECT_EQ(losses, (std::vector<int32_t>{1, 2, 1, 2}));
  EXPECT_EQ(GameSessionInfo::lastRaceData, raceB);

  GameSessionInfo::RaceWon(raceA);
  EXPECT_EQ(GameSessionInfo::timesLostLastRace, 0);
  EXPECT_EQ(GameSessionInfo::lastRaceData, nullptr);
  // An equal copy is another race.
  GameSessionInfo::RaceLost(raceA);
  // Races are compared by identity and not by content, so the clone counts as a first loss.
  GameSessionInfo::RaceLost(raceA->Clone());
  EXPECT_EQ(GameSessionInfo::timesLostLastRace, 1);
}

TEST_F(GameSessionInfoTest, BalanceAndStreaks) {
  auto race = std::make_shared<RaceData>();
  GameSessionInfo::RaceCompleted(race, false);
  GameSessionInfo::RaceCompleted(race, false);
  // The balance does not go below 0. Two losses leave it at 0, so the first win brings it to 1 and
  // not to -1. The second win makes it 2, and the last loss takes it back to 1.
  EXPECT_EQ(GameSessionInfo::gameBalance, 0);
  GameSessionInfo::RaceCompleted(race, true);
  EXPECT_EQ(GameSessionInfo::gameBalance, 1);
  GameSessionInfo::RaceCompleted(race, true);
  EXPECT_EQ(GameSessionInfo::winsInARow, 2);
  GameSessionInfo::RaceCompleted(race, false);
  EXPECT_EQ(GameSessionInfo::winsInARow, 0);
  EXPECT_EQ(GameSessionInfo::gameBalance, 1);
  EXPECT_EQ(GameSessionInfo::winCount, 2);
  EXPECT_EQ(GameSessionInfo::totalWinCount, 2);
  EXPECT_EQ(GameSessionInfo::totalLoseCount, 3);
  EXPECT_EQ(GameSessionInfo::totalGameCount, 0) << "the menu's entry counts the games, once each";
}

TEST_F(GameSessionInfoTest, TheRingOfTheLastTenResults) {
  auto race = std::make_shared<RaceData>();
  EXPECT_FALSE(GameSessionInfo::IsLastRaceWon());
  EXPECT_EQ(GameSessionInfo::GetWonRaceCountIn(3), std::nullopt);
  // Asking about no races has an answer even in an empty ring, while asking for more results than
  // are held has none.
  EXPECT_EQ(GameSessionInfo::GetWonRaceCountIn(0), 0);

  // Oldest first: W L L W W W L W W W L (11 results).
  const std::vector<bool> results = {true, false, false, true, true, true, false, true, true, true, false};
  for (size_t i = 0; i < results.size(); ++i) {
    GameSessionInfo::RaceCompleted(race, results[i]);
    if (i == 1) {
      EXPECT_EQ(GameSessionInfo::GetWonRaceCountIn(3), std::nullopt);
    }
    if (i == 2) {
      EXPECT_EQ(GameSessionInfo::GetWonRaceCountIn(3), 1);
    }
  }
  // Eleven results in ten slots wrap around, so the index is 11 - 10 = 1.
  EXPECT_EQ(GameSessionInfo::lastRaceStatesIndex, 1);
  EXPECT_FALSE(GameSessionInfo::IsLastRaceWon());
  // The first win has been overwritten: the last ten hold six wins.
  EXPECT_EQ(GameSessionInfo::GetWonRaceCountIn(10), 6);
  EXPECT_EQ(GameSessionInfo::GetWonRaceCountIn(4), 3);
  EXPECT_EQ(GameSessionInfo::GetWonRaceCountIn(11), std::nullopt);
  GameSessionInfo::RaceCompleted(race, true);
  EXPECT_TRUE(GameSessionInfo::IsLastRaceWon());
}

}  // namespace
