/*
 * Moves a fake wall clock past the fuel refill timer and checks the units it pays, the seconds
 * left in its period and what it leaves in the preferences. The cases store a fuel level and
 * perhaps a period start before they ask for the timer, because the first Instance() call reads
 * the store and catches up. After that a test either moves the clock alone and calls the timer by
 * hand, or runs clock and frames together so that its timed calls fire. A unit earned at level 0
 * or 1 takes 300 s, one from level 2 up the base period.
 */
#include "live/free_fuel_timer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/game_data.h"
#include "core/app_state_event_dispatcher.h"
#include "engine/assets/preferences.h"
#include "engine/engine.h"
#include "engine/world/log.h"
#include "live/notifications.h"
#include "platform/fake_local_clock.h"
#include "platform/notification_plugin.h"
#include "player/player_data.h"
#include "text/string_manager.h"
#include "support/engine_fixture.h"

namespace {

using engine::Engine;
using engine::Preferences;
using platform::LocalClock;

constexpr int kFramesPerSecond = 60;
constexpr int64_t kSecond = LocalClock::kTicksPerSecond;
constexpr int64_t kStart = LocalClock::TicksFromDate(2024, 5, 6, 9);

class FreeFuelTimerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    NewProcess(360);
  }
  // A fresh process on an empty store, the clock at kStart.
  void NewProcess(int32_t base) {
    // The reset comes first, and the data path is set again before the preferences are touched.
    // Clock and game data are in place before the player data loads, so a case starts from its own
    // time and period and not from those of the case before.
    Engine::Reset();
    engine::Application::SetPersistentDataPath(dataDir->path());
    Preferences::DeleteAll();
    clock = &platform::FakeLocalClock::Install(kStart);
    UseBase(base);
    PlayerData::Load();
  }
  static void UseBase(int32_t seconds) {
    auto data = std::make_shared<GameData>();
    // 0 and negative values go in unchecked; reading them as 360 is left to the timer.
    data->fuelRefillSeconds = seconds;
    GameData::SetInstance(data);
  }
  // The level without the change event, as a start-up finds it.
  static void SetFuel(int32_t level) { Preferences::SetInt(PlayerData::kFuelKey, level); }
  // Wall clock and engine time pass together.
  void RunSeconds(int seconds) {
    for (int i = 0; i < seconds; ++i) {
      // The clock steps before the frames, so a timed call that fires within them finds this
      // second already counted. The other order would leave the wall clock a second behind engine
      // time.
      clock->Advance(kSecond);
      Engine::Run(kFramesPerSecond);
    }
  }

  platform::FakeLocalClock* clock = nullptr;
};

TEST_F(FreeFuelTimerTest, AStartCatchesUpTheUnitsEarnedWhileTheGameWasClosed) {
  struct Case {
    const char* name;
    int32_t base;
    int32_t fuel;
    // Seconds from the saved period start to now; negative: in the future.
    int64_t elapsed;
    int32_t fuelAfter;
    bool running;
    // Seconds left in the running period. In the first case 1000 - 300 - 300 - 360 leaves 40, and
    // one more is counted for a call that may come early, so 360 - 41 = 319. With no unit due, as
    // at 100 s, nothing is added and 260 remain.
    int32_t nextAfter;
  } cases[] = {
      // Two fast units of 300 s, then one of 360: 41 s into the fourth.
      {"example", 360, 0, 1000, 3, true, 319},
      {"a day closed at fuel 2", 360, 2, 24 * 3600, 10, false, 0},
      // Far more seconds than 32 bits hold (the period start at year 1).
      {"a period start at year 1", 360, 0, kStart / kSecond, 10, false, 0},
      {"a period start in the future: one period from now", 360, 4, -5000, 4, true, 360},
      {"a period start in the future at fuel 1", 360, 1, -5000, 1, true, 300},
      {"no unit due yet", 360, 4, 100, 4, true, 260},
      {"a period of 0 in the game data reads as 360", 0, 0, 1000, 3, true, 319},
      {"a negative period reads as 360", -5, 0, 1000, 3, true, 319},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewProcess(c.base);
    SetFuel(c.fuel);
    // A negative elapsed puts the stored start after kStart; the year 1 case comes out as 0 ticks.
    // Level and start must both be stored before Instance() below, which pays at once: the checks
    // run no frame.
    Preferences::SetString(FreeFuelTimer::kPrefsKey, std::to_string(kStart - c.elapsed * kSecond));
    engine::LogCapture log;
    FreeFuelTimer* timer = FreeFuelTimer::Instance();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, "is no period"), c.base < 1);
    EXPECT_EQ(timer->BaseRefillSeconds(), 360);
    EXPECT_EQ(PlayerData::Fuel(), c.fuelAfter);
    EXPECT_EQ(timer->IsRunning(), c.running);
    if (c.running) {
      EXPECT_EQ(timer->NextRefillSeconds(), c.nextAfter);
      EXPECT_NE(Preferences::GetString(FreeFuelTimer::kPrefsKey), "");
    } else {
      EXPECT_EQ(Preferences::GetString(FreeFuelTimer::kPrefsKey), "") << "a full tank keeps no period";
    }
  }
}

TEST_F(FreeFuelTimerTest, AStoredPeriodThatIsNoTickCountLeavesTheTimerWaiting) {
  // A number has to fill the whole string. Read in part, "12ab" or " 123" would date the period to
  // year 1 and fill the tank.
  for (const char* stored : {"", "12ab", "-", "1.5e9", " 123"}) {
    SCOPED_TRACE(stored);
    NewProcess(360);
    SetFuel(3);
    Preferences::SetString(FreeFuelTimer::kPrefsKey, stored);
    FreeFuelTimer* timer = FreeFuelTimer::Instance();
    EXPECT_FALSE(timer->IsRunning());
    EXPECT_EQ(PlayerData::Fuel(), 3);
    // The next change of the player data starts a full period.
    PlayerData::Refresh();
    EXPECT_TRUE(timer->IsRunning());
    EXPECT_EQ(timer->NextRefillSeconds(), 360);
  }
}

TEST_F(FreeFuelTimerTest, FullRefillTimeCountsEachUnitByTheLevelItStartsFrom) {
  struct Case {
    int32_t fuel;
    bool extended;
    // Seconds for the units after the one in progress. At fuel 0 that is one more fast unit and
    // eight of 360 s, 300 + 2880 = 3180, on top of the 300 s now running.
    int32_t afterNext;
  } cases[] = {
      {1, false, 8 * 360},
      {0, false, 300 + 8 * 360},
      {1, true, 13 * 360},
      {0, true, 300 + 13 * 360},
      {9, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "fuel " << c.fuel << (c.extended ? " of 15" : " of 10"));
    NewProcess(360);
    if (c.extended) PlayerData::SetTankExtended();
    SetFuel(c.fuel);
    FreeFuelTimer* timer = FreeFuelTimer::Instance();
    // SetFuel raises no change event and no period is stored, so the timer would still be waiting
    // without this call.
    timer->RestartTimer();
    EXPECT_EQ(timer->NextRefillSeconds(), c.fuel > 1 ? 360 : 300);
    EXPECT_EQ(timer->GetFullRefillTime(), timer->NextRefillSeconds() + c.afterNext);
  }
  // This goes on in the last case's process, at 9 of 10, so the 0 comes from unlimited fuel and
  // not from a full tank.
  PlayerData::SetUnlimitedFuel();
  EXPECT_EQ(FreeFuelTimer::Instance()->GetFullRefillTime(), 0);
}

TEST_F(FreeFuelTimerTest, ATimedCallUpToOneSecondEarlyStillPaysTheUnit) {
  SetFuel(5);
  FreeFuelTimer* timer = FreeFuelTimer::Instance();
  timer->RestartTimer();
  clock->Advance(358 * kSecond);
  timer->TimerFinished();
  EXPECT_EQ(PlayerData::Fuel(), 5) << "two seconds early is too early";
  // A new period from the present clock keeps the 358 s already gone out of the count. The 359 s
  // that follow and the second of tolerance make exactly 360: one unit, nothing left over.
  timer->RestartTimer();
  clock->Advance(359 * kSecond);
  timer->TimerFinished();
  EXPECT_EQ(PlayerData::Fuel(), 6);
  EXPECT_EQ(timer->NextRefillSeconds(), 360);
}

TEST_F(FreeFuelTimerTest, RunningGivesUnitsBackByThePeriodRuleAndStopsAtAFullTank) {
  FreeFuelTimer* timer = FreeFuelTimer::Instance();
  EXPECT_FALSE(timer->IsRunning()) << "a full tank";
  ASSERT_TRUE(PlayerData::TrySpendingFuel(10, true));
  ASSERT_TRUE(timer->IsRunning()) << "the spending starts a full period";
  EXPECT_EQ(timer->NextRefillSeconds(), 300);
  RunSeconds(299);
  EXPECT_EQ(PlayerData::Fuel(), 0);
  RunSeconds(2);
  EXPECT_EQ(PlayerData::Fuel(), 1);
  // With the second of tolerance the new period dates from 299 s, so at 301 s two of its 300 s are
  // gone.
  EXPECT_EQ(timer->NextRefillSeconds(), 298) << "the period started at full fuel is not the one measured";
  RunSeconds(300);
  EXPECT_EQ(PlayerData::Fuel(), 2);
  // From level 2 on the base period (less the second a call may come early).
  EXPECT_GE(timer->NextRefillSeconds(), 355);
  EXPECT_LE(timer->NextRefillSeconds(), 360);
  // Eight more base periods, a little slack for the frames.
  RunSeconds(8 * 360 + 5);
  EXPECT_EQ(PlayerData::Fuel(), 10);
  EXPECT_FALSE(timer->IsRunning());
  EXPECT_EQ(Preferences::GetString(FreeFuelTimer::kPrefsKey), "");
}

TEST_F(FreeFuelTimerTest, LeavingSchedulesTheFullTankAndReturningPaysWhatWasEarned) {
  auto& plugin = platform::StandInNotificationPlugin::Install();
  AppStateEventDispatcher::Create();
  Notifications::Init();
  FreeFuelTimer* timer = FreeFuelTimer::Instance();
  ASSERT_TRUE(PlayerData::TrySpendingFuel(3, true));
  plugin.calls.Clear();
  Engine::EnterBackground();
  Engine::Step();
  const int64_t full = kStart + static_cast<int64_t>(3 * 360) * kSecond;
  bool found = false;
  for (const platform::NotificationRequest& request : plugin.Pending()) {
    // The notifications service sets a reminder of its own on leaving, so the fuel request is
    // picked out by its number.
    if (request.id != Notifications::NumberOf(FreeFuelTimer::kNotifId)) continue;
    found = true;
    EXPECT_EQ(request.fireMillis, (full - LocalClock::kTicksAt1970) / LocalClock::kTicksPerMillisecond);
    EXPECT_EQ(request.title, StringManager::Get("notif_fuel_refilled"));
    EXPECT_EQ(request.content, "");
  }
  EXPECT_TRUE(found) << "the tank is not full";
  clock->Advance(2 * 360 * kSecond + 10 * kSecond);
  Engine::ReturnToForeground();
  Engine::Step();
  EXPECT_EQ(PlayerData::Fuel(), 9) << "two units earned while away";
  EXPECT_EQ(timer->NextRefillSeconds(), 349) << "the + 1 of a timed call that may fire early";
}

TEST_F(FreeFuelTimerTest, UnlimitedFuelStopsTheTimerAndSchedulesNothing) {
  auto& plugin = platform::StandInNotificationPlugin::Install();
  AppStateEventDispatcher::Create();
  Notifications::Init();
  FreeFuelTimer* timer = FreeFuelTimer::Instance();
  ASSERT_TRUE(PlayerData::TrySpendingFuel(3, true));
  // The timer has to be running first, or the stop checked below would prove nothing.
  ASSERT_TRUE(timer->IsRunning());
  PlayerData::SetUnlimitedFuel();
  PlayerData::Refresh();
  EXPECT_FALSE(timer->IsRunning());
  const size_t before = plugin.Pending().size();
  timer->SetNotifs();
  EXPECT_EQ(plugin.Pending().size(), before);
}

}  // namespace
