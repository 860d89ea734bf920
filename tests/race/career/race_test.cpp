/*
 * Checks how a race is set up, restarted, decided and paid. The fixture gives each test a small
 * catalogue with the cars 7 and 8, and its helpers build a race, a player's car and a result whose
 * rewards can be added up by hand. Some tests go through the static setters and read the shared
 * Race::current, which an engine reset clears; others build a Race of their own and leave the
 * shared one alone. Tests that need a career put in GameData, SaveManager and RaceManager first.
 */
#include "race/career/race.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/fake_car_collection.h"
#include "engine/engine.h"
#include "engine/world/log.h"
#include "player/progress_fakes.h"
#include "player/save_manager.h"
#include "race/career/career_test_support.h"
#include "race/career/race_manager.h"
#include "support/engine_fixture.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;

class RaceTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    catalogue = std::make_unique<FakeCarCollection>();
    CarData car = FakeCarCollection::Car("7", 1, 200, 100);
    CarDecalData decal;
    decal.decalId = "3";
    // This bonus is the whole gap between the two totals in RewardsOfARace: 1750 without the
    // decal, 1790 with it.
    decal.cashBonus = 40;
    car.decals.push_back(decal);
    CarPartGroupData kit;
    kit.id = "kit";
    kit.winReward = Reward(70, 2, 5);
    car.partGroups.push_back(kit);
    // The list takes copies, so the decal and the kit have to be on the car before this line.
    catalogue->cars = {car, FakeCarCollection::Car("8", 2, 250, 130)};
  }
  void TearDown() override {
    catalogue.reset();
    EngineTest::TearDown();
  }

  static CarParams PlayerCar(const std::string& decal = "1") {
    CarParams car;
    car.id = "7";
    car.decalId = decal;
    return car;
  }
  static std::shared_ptr<RaceData> RaceAgainst(int32_t rating) {
    auto race = std::make_shared<InfluenceRaceData>();
    race->SetTier(2);
    race->opponent = career_test::MakeOpponent("8", rating);
    // Both rewards differ in all three parts, so comparing one with GetBaseReward shows which was
    // picked.
    race->winReward = Reward(1000, 1, 50);
    race->loseReward = Reward(100, 0, 10);
    race->idealShiftCashBonus = 150;
    race->idealStartCashBonus = 300;
    race->targetTime = 15000;
    return race;
  }
  // The time is in milliseconds, and 0 stands for a car that did not finish.
  static Race::RaceResult Result(int32_t timeMillis, int32_t perfectShifts = 0, bool perfectStart = false) {
    Race::RaceResult result;
    result.timeMillis = timeMillis;
    result.perfectShifts = perfectShifts;
    result.perfectStart = perfectStart;
    return result;
  }

  std::unique_ptr<FakeCarCollection> catalogue;
};

TEST_F(RaceTest, ANewRaceDrawsItsOpponentsLooks) {
  auto data = RaceAgainst(120);
  data->opponent->name.clear();
  Race::SetNew(data, PlayerCar());
  ASSERT_TRUE(Race::current);
  const Race& race = *Race::current;
  EXPECT_EQ(race.raceData, data);
  // The race shares the opponent object with its data, so the colour and decal drawn for it show
  // through both.
  EXPECT_EQ(race.opponent, data->opponent);
  EXPECT_TRUE(race.opponent->currentColor);
  EXPECT_TRUE(race.opponent->currentDecal);
  EXPECT_EQ(race.playerRatingOverride, -1);
  EXPECT_EQ(race.state, RaceState::New);
  EXPECT_FALSE(race.playerResult);
  EXPECT_TRUE(race.UsePlayerCar());
  EXPECT_EQ(race.Variant(), RaceVariant::Influence);

  // The reference race points into the object that Race::current held, so it must not be read
  // after the reset.
  engine::Engine::Reset();
  EXPECT_EQ(Race::current, nullptr) << "a new process has no race yet";
}

TEST_F(RaceTest, ARestartKeepsTheRaceAndTheCarOnly) {
  Race::SetNew(RaceAgainst(120), PlayerCar("3"));
  // A second owner keeps the first race alive for the comparisons once SetRestart has replaced
  // Race::current.
  std::shared_ptr<Race> first = Race::current;
  first->isPlayerBoosted = true;
  first->forfeited = true;
  first->playerRatingOverride = 140;
  first->SetPlayerResult(Result(12000));
  first->SetOpponentResult(Result(12500));
  first->SetState(RaceState::Started);
  Race::SetRestart();
  ASSERT_NE(Race::current, first);
  const Race& again = *Race::current;
  EXPECT_EQ(again.raceData, first->raceData);
  EXPECT_EQ(again.playerCarParams.decalId, "3");
  EXPECT_FALSE(again.isPlayerBoosted);
  EXPECT_FALSE(again.forfeited);
  EXPECT_EQ(again.playerRatingOverride, -1);
  EXPECT_FALSE(again.playerResult);
  EXPECT_EQ(again.state, RaceState::New);

  // With nothing to restart, SetRestart must log one error and leave the current race null.
  engine::Engine::Reset();
  LogCapture capture;
  Race::SetRestart();
  EXPECT_EQ(Race::current, nullptr);
  EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
}

TEST_F(RaceTest, ADailyRaceIsDrivenInTheOpponentsCar) {
  auto daily = std::make_shared<DailyRaceData>();
  daily->opponent = career_test::MakeOpponent("8", 130);
  ASSERT_TRUE(Race::SetNewDailyRace(daily));
  EXPECT_EQ(Race::current->playerCarParams.id, "8");
  EXPECT_EQ(Race::current->playerRatingOverride, 130);
  EXPECT_FALSE(Race::current->UsePlayerCar());

  // Two refusals follow, a race of another kind and a daily opponent without a car. Each logs one
  // error and leaves the running race in place.
  std::shared_ptr<Race> before = Race::current;
  LogCapture capture;
  EXPECT_FALSE(Race::SetNewDailyRace(RaceAgainst(100)));
  daily->opponent->carParams.reset();
  EXPECT_FALSE(Race::SetNewDailyRace(daily));
  EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
  EXPECT_EQ(Race::current, before);
}

TEST_F(RaceTest, WhoWon) {
  // An empty time means that no result was set, which is not the same as a result of 0. Winning
  // takes a strictly smaller time, so 12000 against 12000 is a loss.
  struct Case {
    const char* what;
    bool withOpponent;
    std::optional<int32_t> player;
    std::optional<int32_t> opponent;
    bool forfeited;
    bool won;
  };
  const Case cases[] = {
      {"faster", true, 12000, 12001, false, true},
      {"slower", true, 12001, 12000, false, false},
      {"equal", true, 12000, 12000, false, false},
      {"forfeited, whatever the times", true, 9000, 12000, true, false},
      {"no results yet", true, std::nullopt, std::nullopt, false, false},
      {"no opponent result", true, 12000, std::nullopt, false, false},
      {"the player did not finish", true, 0, 12000, false, false},
      {"the opponent did not finish", true, 12000, 0, false, true},
      {"without an opponent", false, 30000, std::nullopt, false, true},
      {"without an opponent, forfeited", false, 30000, std::nullopt, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto data = RaceAgainst(120);
    if (!c.withOpponent) data->opponent.reset();
    // Built directly, so the cases do not pass through Race::current.
    Race race(data, PlayerCar());
    if (c.player) race.SetPlayerResult(Result(*c.player));
    if (c.opponent) race.SetOpponentResult(Result(*c.opponent));
    race.forfeited = c.forfeited;
    EXPECT_EQ(race.HasPlayerWon(), c.won);
    EXPECT_EQ(race.GetBaseReward(), c.won ? data->winReward : data->loseReward);
  }
}

TEST_F(RaceTest, RewardsOfARace) {
  Race race(RaceAgainst(120), PlayerCar("3"));
  // Before there is a player result both bonuses are empty rewards.
  EXPECT_EQ(race.GetIdealShiftReward(), Reward());
  EXPECT_EQ(race.GetIdealStartReward(), Reward());
  race.SetPlayerResult(Result(12000, 3, true));
  race.SetOpponentResult(Result(12600));
  // Three perfect shifts at 150 each make 450.
  EXPECT_EQ(race.GetIdealShiftReward(), Reward(450, 0, 0));
  EXPECT_EQ(race.GetIdealStartReward(), Reward(300, 0, 0));
  EXPECT_EQ(race.GetDecalReward(), Reward(40, 0, 0));
  EXPECT_EQ(race.GetTotalReward(false), Reward(1000 + 450 + 300, 1, 50));
  EXPECT_EQ(race.GetTotalReward(true), Reward(1000 + 450 + 300 + 40, 1, 50));
  // Player minus opponent, 12000 - 12600, so a negative value means the player was ahead.
  EXPECT_EQ(race.GetTimeDifference(), -600);

  // A body kit's reward replaces the decal's bonus.
  race.playerCarParams.partGroupId = "kit";
  EXPECT_EQ(race.GetDecalReward(), Reward(70, 2, 5));
  race.playerCarParams.partGroupId.reset();
  race.playerCarParams.decalId = "1";
  EXPECT_EQ(race.GetDecalReward(), Reward()) << "the default decal has no bonus";

  // 2^30 shifts at 150 each are about 161 billion, far beyond the int32 range, so the amount has
  // to stop at INT32_MAX.
  race.SetPlayerResult(Result(12000, 1 << 30, false));
  EXPECT_EQ(race.GetIdealShiftReward(), Reward(INT32_MAX, 0, 0)) << "no wrap";
}

TEST_F(RaceTest, TheTimeDifferenceNeedsBothResults) {
  Race race(RaceAgainst(120), PlayerCar());
  race.SetPlayerResult(Result(12000));
  LogCapture capture;
  // A 0 could also be a dead heat; the logged error tells the two apart.
  EXPECT_EQ(race.GetTimeDifference(), 0);
  EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
}

TEST_F(RaceTest, HowHardTheRaceIsForThePlayersCar) {
  GameData::SetInstance(career_test::MakeCareer(2));
  SaveManager::Create();
  RaceManager::Create();
  // The hook stands in for the simulated run. Against the target of 15000 ms, 14400 leaves a
  // margin of 600 and the boosted 13900 one of 1100.
  CarParams::Hooks().simulate = [](CarParams&, bool boosted) { return boosted ? 13900 : 14400; };
  Race race(RaceAgainst(120), PlayerCar());
  EXPECT_EQ(race.GetRaceDifficulty(), RaceDifficulty::Challenging);  // margin 600
  race.isPlayerBoosted = true;
  EXPECT_EQ(race.GetRaceDifficulty(), RaceDifficulty::Easy);  // margin 1100
}

TEST_F(RaceTest, DeveloperRaces) {
  FakePlayerCars cars;
  cars.Add("7");
  // With no current car, SetDebug has to choose one itself.
  cars.current.reset();
  GameData::SetInstance(career_test::MakeCareer(1));
  SaveManager::Create();
  RaceManager::Create();
  Race::SetDebug();
  ASSERT_TRUE(Race::current);
  EXPECT_TRUE(Race::current->isDebug);
  EXPECT_EQ(cars.current, "7") << "the first owned car is made current";
  EXPECT_EQ(Race::current->playerCarParams.id, "7");
  EXPECT_EQ(Race::current->raceData, RaceManager::Instance().GetTierData(1)->zoneRaceGroup.GetRace(ZoneRank::Amateur));
  EXPECT_FALSE(Race::current->playerResult);

  Race::SetDebugWithWinResult();
  // The set-up with a result takes the Rookie race, while plain SetDebug took the Amateur one.
  EXPECT_EQ(Race::current->raceData, RaceManager::Instance().GetTierData(1)->zoneRaceGroup.GetRace(ZoneRank::Rookie));
  EXPECT_TRUE(Race::current->HasPlayerWon());
  EXPECT_EQ(Race::current->playerResult->timeTo60Millis, 6606);
  EXPECT_EQ(Race::current->opponentResult->timeTo100Millis, 9909);
  EXPECT_FLOAT_EQ(Race::current->playerResult->finishSpeed, 99);
  Race::SetDebugWithLoseResult();
  EXPECT_FALSE(Race::current->HasPlayerWon());
  EXPECT_EQ(Race::current->GetTimeDifference(), 1000);
}

TEST_F(RaceTest, ItsPrintedForm) {
  Race race(RaceAgainst(120), PlayerCar());
  race.SetPlayerResult(Result(12000));
  const std::string text = race.ToString();
  // A reverse search from position 0 can match only at the very start, so this tests for a prefix.
  EXPECT_EQ(text.rfind("[Race:\nraceData=[RaceData:", 0), 0u) << text;
  EXPECT_NE(text.find(",\nplayerRatingOverride=-1,\nopponent=[Opponent"), std::string::npos) << text;
  EXPECT_NE(text.find(",\nstate=New,\nplayerResult=[RaceResult: timeMillis=12000,"), std::string::npos) << text;
  const std::string end =
      ",\nopponentResult=null,\nisDebug=false,\nforfeited=false,\nUsePlayerCar=true,\nRaceVariant=Influence]";
  EXPECT_NE(text.find(end), std::string::npos) << text;
}

}  // namespace
