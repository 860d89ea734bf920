#include "live/achievement_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "content/game_data.h"
#include "fake_car_collection.h"
#include "race/physics/car.h"
#include "support/engine_fixture.h"

namespace {

class AchievementManagerTest : public EngineTest {};

TEST_F(AchievementManagerTest, CountsThePlayersPerfectStartsAndShifts) {
  AchievementManager::Create();
  AchievementManager& achievements = AchievementManager::Instance();
  EXPECT_EQ(IRaceAchievements::Current(), &achievements);

  const StatGroup figures(215, 2679, 3174, 510, 3, 100);
  Car* player = engine::GameObject::Create("Player")->AddComponent<Car>();
  player->isPlayer = true;
  player->Setup(figures, "");
  player->DebugSetPerfectStartRPM();
  player->RaceStarted();
  player->ShiftUp(ShiftType::Perfect);
  player->ShiftUp(ShiftType::Good);
  EXPECT_EQ(achievements.idealStartTotal, 1);
  EXPECT_EQ(achievements.idealShiftTotal, 1);

  // The opponent's perfect start is none of the player's business.
  Car* opponent = engine::GameObject::Create("Opponent")->AddComponent<Car>();
  opponent->Setup(figures, "");
  opponent->SetupForAI();
  opponent->RaceStarted();
  ASSERT_TRUE(opponent->HadPerfectStart());
  EXPECT_EQ(achievements.idealStartTotal, 1);

  engine::Engine::Reset();
  EXPECT_EQ(IRaceAchievements::Current(), nullptr);
}

TEST_F(AchievementManagerTest, UnlocksAtTheTotalsAndStreaks) {
  AchievementManager& achievements = AchievementManager::Instance();
  for (int i = 0; i < 3; ++i) achievements.AddIdealStart();
  EXPECT_TRUE(achievements.IsUnlocked("2"));
  EXPECT_FALSE(achievements.IsUnlocked("4"));
  for (int i = 3; i < 20; ++i) achievements.AddIdealStart();
  EXPECT_TRUE(achievements.IsUnlocked("4"));

  for (int i = 0; i < 9; ++i) achievements.AddIdealShift();
  EXPECT_FALSE(achievements.IsUnlocked("1"));
  achievements.AddIdealShift();
  EXPECT_TRUE(achievements.IsUnlocked("1"));
  for (int i = 10; i < 50; ++i) achievements.AddIdealShift();
  EXPECT_TRUE(achievements.IsUnlocked("3"));
  EXPECT_EQ(achievements.unlocked.size(), 4u);

  achievements.idealShiftTotal = 2147483647;
  achievements.AddIdealShift();
  EXPECT_EQ(achievements.idealShiftTotal, 2147483647);
}

TEST_F(AchievementManagerTest, PerfectRacesUnlockAtTenThirtyAndSixty) {
  AchievementManager& achievements = AchievementManager::Instance();
  const struct {
    int32_t races;
    const char* unlocks;
  } steps[] = {{9, nullptr}, {10, "5"}, {29, nullptr}, {30, "6"}, {59, nullptr}, {60, "7"}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.races);
    const size_t before = achievements.unlocked.size();
    while (achievements.perfectRaceTotal < step.races) achievements.AddPerfectRace();
    if (step.unlocks) {
      ASSERT_EQ(achievements.unlocked.size(), before + 1);
      EXPECT_EQ(achievements.unlocked.back(), step.unlocks);
    } else {
      EXPECT_EQ(achievements.unlocked.size(), before);
    }
  }
}

TEST_F(AchievementManagerTest, CareerAndProfileAchievements) {
  AchievementManager::Create();
  IProgressAchievements* progress = IProgressAchievements::Current();
  ASSERT_EQ(progress, &AchievementManager::Instance());
  for (int32_t tier : {0, 1, 5, 6}) {
    progress->InfluenceRaceCompleted(tier);
    progress->BossBattleCompleted(tier);
    progress->AllRacesCompleted(tier);
  }
  progress->AllModifiedRacesWon();
  progress->AllMasterRacesWon();
  progress->AllDailyRacesWon();
  progress->CashEarned(999999);
  progress->DivoduvuRaceWon();
  progress->DivoduvuRaceWon();
  EXPECT_EQ(AchievementManager::Instance().unlocked,
            (std::vector<std::string>{"37", "14", "15", "41", "22", "23", "36", "34", "35", "33"}));
  progress->CashEarned(1000000);
  EXPECT_TRUE(AchievementManager::Instance().IsUnlocked("32"));

  engine::Engine::Reset();
  EXPECT_EQ(IProgressAchievements::Current(), nullptr);
}

}  // namespace

namespace {

// Tier 1 sells cars 1 and 2 (car 3 is a prize, not for sale); tiers 2 to 5
// one car each.
struct CollectionCase {
  const char* name;
  std::vector<std::string> owned;
  bool wholeTier;
  bool everyTier;
};

class CollectionAchievementTest : public AchievementManagerTest,
                                  public ::testing::WithParamInterface<CollectionCase> {};

TEST_P(CollectionAchievementTest, ACarBoughtUnlocksWhatTheCollectionHasReached) {
  auto data = std::make_shared<GameData>();
  const std::pair<const char*, int32_t> cars[] = {{"1", 1}, {"2", 1}, {"3", 1}, {"4", 2},
                                                  {"5", 3}, {"6", 4}, {"7", 5}};
  for (const auto& [id, tier] : cars) {
    CarData car = FakeCarCollection::Car(id, tier, 200, 100);
    car.buyable = std::string(id) != "3";
    data->cars.push_back(car);
  }
  GameData::SetInstance(data);
  FakeCarCollection collection;
  collection.owned = GetParam().owned;
  AchievementManager::Instance().CarBought();
  EXPECT_EQ(AchievementManager::Instance().IsUnlocked("10"), GetParam().wholeTier);
  EXPECT_EQ(AchievementManager::Instance().IsUnlocked("11"), GetParam().everyTier);
  GameData::SetInstance(nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Owned, CollectionAchievementTest,
    ::testing::Values(CollectionCase{"OneOfTierOne", {"1"}, false, false},
                      CollectionCase{"TierOnesCarsForSale", {"1", "2"}, true, false},
                      CollectionCase{"TheOnlyCarOfTierTwo", {"4"}, true, false},
                      CollectionCase{"OneOfEachTierThePrizeInTierOne", {"3", "4", "5", "6", "7"}, true, true},
                      CollectionCase{"OneOfEachTierButFive", {"1", "4", "5", "6"}, true, false},
                      CollectionCase{"Nothing", {}, false, false}),
    [](const ::testing::TestParamInfo<CollectionCase>& info) { return std::string(info.param.name); });

}  // namespace
