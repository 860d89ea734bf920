// A run of career races from the menus' start to the results screen's
// bookkeeping, with the real career, wallet, profile, session, owned cars and
// achievements, and what of it survives a restart.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/fake_car_collection.h"
#include "content/game_data.h"
#include "engine/assets/preferences.h"
#include "engine/engine.h"
#include "garage/car_manager.h"
#include "live/achievement_manager.h"
#include "live/daily_manager.h"
#include "platform/fake_local_clock.h"
#include "player/game_session_info.h"
#include "player/player_data.h"
#include "player/profile_data.h"
#include "player/save_manager.h"
#include "race/career/career_test_support.h"
#include "race/career/race.h"
#include "race/career/race_manager.h"
#include "services/analytics.h"
#include "support/engine_fixture.h"
#include "support/sent_analytics.h"

namespace {

using engine::Engine;

enum class Outcome { Won, Lost, Forfeited };

class CareerRunTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    StartGame();
    CarManager::Instance().AddPlayerCar("7");
  }

  // The start-up order of the game-wide managers that take part.
  static void StartGame() {
    auto data = career_test::MakeCareer(2);
    data->raceTiers[0].bossRaceGroup.races[3]->distance = RaceDistance::Half;
    GameData::SetInstance(data);
    SaveManager::Create();
    CarManager::Create();
    CarManager::Instance().IndexCatalog(
        {FakeCarCollection::Car("7", 1, 200, 100), FakeCarCollection::Car("8", 2, 250, 130)}, {}, {});
    AchievementManager::Create();
    DailyManager::Create();
    RaceManager::Create();
    PlayerData::Load();
    ProfileData::Load();
    GameSessionInfo::Init();
    Analytics::Init();
  }

  // One race of tier 1's boss ladder, as the game runs it: the menus charge
  // the fuel and set the race up with the current car, the race writes both
  // results, the menus book it on the way back, and the results screen pays.
  static void RaceBoss(Outcome outcome, int32_t playerTime) {
    RunRace(RaceManager::Instance().GetTierData(1)->bossRaceGroup.GetCurrentRace(), outcome, playerTime);
  }
  // Today's daily race; its start books a loss until the result comes.
  static void RaceDaily(Outcome outcome) {
    std::shared_ptr<RaceData> data = DailyManager::Instance().GetCurrentRace();
    ASSERT_NE(data, nullptr);
    DailyManager::Instance().RaceFinished(false);
    RunRace(data, outcome, 14000);
  }
  static void RunRace(std::shared_ptr<RaceData> data, Outcome outcome, int32_t playerTime) {
    RaceManager& career = RaceManager::Instance();
    ASSERT_TRUE(PlayerData::TrySpendingFuel(data->fuelCost, false));
    ProfileData::FuelUsed(data->fuelCost);
    Race::SetNew(data, CarManager::Instance().CurrentPlayerCar()->GetParams());
    Race& race = *Race::current;

    Race::RaceResult player;
    player.timeMillis = playerTime;
    player.perfectShifts = 2;
    player.earlyShifts = 1;
    player.lateShifts = 1;
    Race::RaceResult opponent;
    opponent.timeMillis = outcome == Outcome::Won ? playerTime + 300 : playerTime - 300;
    race.SetPlayerResult(player);
    race.SetOpponentResult(opponent);

    if (outcome == Outcome::Forfeited) {
      race.forfeited = true;
      career.RaceForfeited(race);
      return;
    }
    const bool won = race.HasPlayerWon();
    career.RaceFinished(race, won, true);
    PlayerData::AddReward(race.GetTotalReward(true), false);
    ProfileData::RaceCompleted(data->distance, player.timeMillis, data->Tier(), race.playerCarParams.id);
    if (won) ProfileData::RaceWonWithCar(race.playerCarParams.id);
    ProfileData::AddShifts(player.earlyShifts, player.perfectShifts, player.lateShifts);
    ProfileData::AddReward(race.GetTotalReward(true));
    GameSessionInfo::RaceCompleted(data, won);
    PlayerData::Refresh();
  }
};

TEST_F(CareerRunTest, TheDailyChainWonToItsLastDayUnlocksItsAchievement) {
  // A first start on a settable clock (the game's clock never runs back to
  // it from the system clock's day).
  Engine::Reset();
  engine::Preferences::DeleteAll();
  auto& clock = platform::FakeLocalClock::Install(platform::LocalClock::TicksFromDate(2024, 5, 1, 10));
  StartGame();
  CarManager::Instance().AddPlayerCar("7");
  DailyManager& daily = DailyManager::Instance();
  ASSERT_EQ(daily.RaceCount(), 2);
  RaceDaily(Outcome::Lost);
  EXPECT_EQ(daily.DayStates()[0], DailyState::ActiveFailed);
  EXPECT_EQ(daily.ClearedDay(), 0);
  RaceDaily(Outcome::Won);
  EXPECT_EQ(daily.DayStates()[0], DailyState::Completed);
  EXPECT_FALSE(AchievementManager::Instance().IsUnlocked("35"));
  clock.Advance(platform::LocalClock::kTicksPerDay);
  daily.Refresh();
  RaceDaily(Outcome::Won);
  EXPECT_EQ(daily.DaysFromStart(), 1);
  EXPECT_EQ(daily.DayStates()[1], DailyState::Completed);
  EXPECT_TRUE(daily.AreAllWon());
  EXPECT_TRUE(AchievementManager::Instance().IsUnlocked("35"));
}

TEST_F(CareerRunTest, BeatingTheFirstBossLadderOpensTheNextTier) {
  RaceBoss(Outcome::Won, 14000);
  RaceBoss(Outcome::Lost, 14500);
  RaceBoss(Outcome::Forfeited, 0);
  PlayerData::RefillFuel();
  for (int32_t race = 1; race < 9; ++race) {
    RaceBoss(Outcome::Won, 14000 - 100 * race);
    if (PlayerData::Fuel() < 2) PlayerData::RefillFuel();
  }

  RaceManager& career = RaceManager::Instance();
  EXPECT_EQ(career.UnlockedTier(), 2);
  EXPECT_EQ(career.GetLowestPendingDemoTier(), 2);
  EXPECT_EQ(career.TotalRacesCompleted(), 10);
  EXPECT_TRUE(AchievementManager::Instance().IsUnlocked("14"));
  EXPECT_EQ(SentAnalytics("tutorial_finished").size(), 1u);
  EXPECT_EQ(SentAnalytics("boss_1_4_3").size(), 1u);

  // Race 3 of the ladder is a half mile; the others quarter miles, the
  // forfeit not counted and the loss counted.
  EXPECT_FLOAT_EQ(ProfileData::TotalDistance(), 9 * 0.25f + 0.5f);
  EXPECT_EQ(ProfileData::TierBestTime(1), BestTimePair(13200, 13700));
  EXPECT_EQ(ProfileData::OverallBestTime(), BestTimePair(13200, 13700));
  EXPECT_EQ(CarManager::Instance().GetPlayerCar("7")->bestTime, BestTimePair(13200, 13700));
  EXPECT_EQ(ProfileData::TotalPerfectShifts(), 20);
  EXPECT_EQ(ProfileData::TotalUsedFuel(), 11);
  EXPECT_EQ(ProfileData::TotalCash(), PlayerData::Cash());
  EXPECT_EQ(GameSessionInfo::totalWinCount, 9);
  EXPECT_EQ(GameSessionInfo::totalLoseCount, 1);
  EXPECT_EQ(GameSessionInfo::winsInARow, 8);

  // A new launch finds it all, but for the run's own counters.
  const int32_t cash = PlayerData::Cash();
  SaveManager::Instance().Save(false);
  Engine::Reset();
  StartGame();
  EXPECT_EQ(RaceManager::Instance().UnlockedTier(), 2);
  EXPECT_EQ(RaceManager::Instance().GetTierData(1)->bossRaceGroup.CurrentTotalStep(), 9);
  EXPECT_EQ(RaceManager::Instance().TotalRacesCompleted(), 10);
  EXPECT_EQ(RaceManager::Instance().GetLowestPendingDemoTier(), std::nullopt);
  EXPECT_EQ(PlayerData::Cash(), cash);
  EXPECT_EQ(ProfileData::TierBestTime(1), BestTimePair(13200, 13700));
  EXPECT_EQ(ProfileData::TotalUsedFuel(), 11);
  EXPECT_EQ(GameSessionInfo::sessionNumber, 2);
  EXPECT_EQ(GameSessionInfo::totalWinCount, 0);
}

}  // namespace
