#include "live/achievement_manager.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/world/game_object.h"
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
