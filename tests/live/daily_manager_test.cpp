#include "live/daily_manager.h"

#include <gtest/gtest.h>

#include "race/career/career_test_support.h"
#include "content/race_data.h"
#include "platform/fake_local_clock.h"
#include "platform/local_clock.h"
#include "player/save_manager.h"
#include "race/career/race_manager.h"
#include "support/engine_fixture.h"

namespace {

using platform::LocalClock;

class DailyManagerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    clock = &platform::FakeLocalClock::Install(LocalClock::TicksFromDate(2024, 5, 1, 22, 0));
    GameData::SetInstance(career_test::MakeCareer(1));
    SaveManager::Create();
    RaceManager::Create();
    RaceManager::Instance().GetTierData(1)->dailyRaceGroup.races[0]->cooldownSeconds = 600;
  }
  platform::FakeLocalClock* clock = nullptr;
};

TEST_F(DailyManagerTest, AWinWaitsForMidnightALossForTheRacesCooldown) {
  DailyManager& daily = DailyManager::Instance();
  ASSERT_EQ(IDailyRaces::Current(), &daily) << "the daily group asks it";
  EXPECT_EQ(daily.RaceCount(), 2);
  EXPECT_EQ(daily.GetCurrentRace()->day, 0);
  EXPECT_EQ(daily.GetNextRace()->day, 1);
  EXPECT_TRUE(daily.CanRace());

  daily.RaceFinished(false);
  EXPECT_EQ(daily.CooldownSeconds(), 600);
  EXPECT_FALSE(daily.CanRace());
  clock->Advance(599 * LocalClock::kTicksPerSecond);
  EXPECT_FALSE(daily.CanRace()) << "a second is left";
  clock->Advance(LocalClock::kTicksPerSecond);
  EXPECT_TRUE(daily.CanRace());
  EXPECT_FALSE(daily.IsCurrentRaceRepeated());

  daily.RaceFinished(true);
  EXPECT_EQ(daily.CooldownSeconds(), 2 * 60 * 60 - 600) << "until midnight";
  EXPECT_TRUE(daily.IsCurrentRaceRepeated());
  daily.day = 1;
  EXPECT_EQ(daily.GetNextRace()->day, 0) << "the chain starts again after its last race";

  RaceManager::Instance().GetTierData(1)->dailyRaceGroup.isUnlocked = false;
  clock->Advance(LocalClock::kTicksPerDay);
  EXPECT_EQ(daily.CooldownSeconds(), 0);
  EXPECT_FALSE(daily.CanRace()) << "the group is locked";
}

}  // namespace
