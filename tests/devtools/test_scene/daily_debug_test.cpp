/*
 * Checks that setting a day of the daily race chain rewrites the chain as if the earlier days had
 * been won. The fixture pins the clock, fills the first tier up to five daily races and creates
 * the managers; the test then reads the result back from the daily manager and from the stored
 * record.
 */
#include "devtools/test_scene/daily_debug.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/game_data.h"
#include "content/race_data.h"
#include "engine/assets/preferences.h"
#include "live/daily_manager.h"
#include "platform/fake_local_clock.h"
#include "player/save_manager.h"
#include "race/career/career_test_support.h"
#include "race/career/race_manager.h"
#include "support/engine_fixture.h"

namespace {

using platform::LocalClock;

class DailyDebugTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    platform::FakeLocalClock::Install(LocalClock::TicksFromDate(2024, 5, 10, 15));
    auto data = career_test::MakeCareer(1);
    auto& races = data->raceTiers[0].dailyRaceGroup.races;
    while (races.size() < 5) races.push_back(std::make_shared<DailyRaceData>());
    GameData::SetInstance(data);
    SaveManager::Create();
    DailyManager::Create();
    RaceManager::Create();
  }
};

TEST_F(DailyDebugTest, SetsTheChainsDayWithEveryEarlierDayWon) {
  struct Case {
    int32_t day;
    // The day expected after clamping: with races for days 0 to 4, 99 lands on 4 and -2 on 0.
    int32_t today;
    // One digit a day: 3 for a day already won, 1 for the current day, 0 for a later one, so day 3
    // gives 33310.
    const char* digits;
  } cases[] = {{3, 3, "33310"}, {0, 0, "10000"}, {99, 4, "33331"}, {-2, 0, "10000"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    DailyDebug::DebugSetDay(c.day);
    DailyManager& daily = DailyManager::Instance();
    EXPECT_EQ(daily.DaysFromStart(), c.today);
    EXPECT_EQ(daily.ClearedDay(), c.today - 1);
    // Counted back from the bare date, without the clock's extra 15: day 3 puts the start at 7
    // May.
    EXPECT_EQ(daily.ChainStart(), LocalClock::TicksFromDate(2024, 5, 10) - c.today * LocalClock::kTicksPerDay);
    const std::string record = engine::Preferences::GetString(DailyManager::kPrefsKey);
    EXPECT_NE(record.find(std::string(";") + c.digits + ";"), std::string::npos) << record;
  }
}

}  // namespace
