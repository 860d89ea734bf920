#include "live/daily_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/race_data.h"
#include "core/app_state_event_dispatcher.h"
#include "core/device/date_time_store.h"
#include "engine/assets/preferences.h"
#include "engine/engine.h"
#include "live/graphical_notifications.h"
#include "live/notifications.h"
#include "platform/fake_local_clock.h"
#include "platform/local_clock.h"
#include "platform/notification_plugin.h"
#include "player/save_manager.h"
#include "race/career/career_test_support.h"
#include "race/career/race_manager.h"
#include "support/engine_fixture.h"
#include "text/string_manager.h"

namespace {

using engine::Engine;
using engine::Preferences;
using platform::LocalClock;

// Clock values and the chain's start are in ticks, while cooldowns are read and set in seconds, so
// expectations on the two differ in unit.
constexpr int64_t kSecond = LocalClock::kTicksPerSecond;
constexpr int64_t kHour = LocalClock::kTicksPerHour;
constexpr int64_t kDay = LocalClock::kTicksPerDay;
// Wednesday 1 May 2024, midnight.
constexpr int64_t kFirstDay = LocalClock::TicksFromDate(2024, 5, 1);

// Writes one digit per day, the enum's own value, in the same form as the middle field of the
// stored record. A chain won on day 0, lost today on day 1 and not yet further reads "3200000"; 1
// is an open day, 0 an inactive one and 4 a day whose loss is final.
std::string Digits(const std::vector<DailyState>& states) {
  std::string digits;
  for (DailyState s : states) digits += static_cast<char>('0' + static_cast<int>(s));
  return digits;
}

// Holds a started game with a seven-day chain. Days are counted from 0 in At and in the manager's
// indices, but from 1 in the race data.
class DailyManagerTest : public EngineTest {
 protected:
  // Each test begins at 10:00 of day 0, which leaves 14 hours to midnight.
  void SetUp() override {
    EngineTest::SetUp();
    StartGame(7, kFirstDay + 10 * kHour);
  }
  // A chain of `days` races, the device clock at `now` in a zone that far
  // ahead of UTC.
  void StartGame(int32_t days, int64_t now, int64_t zone = 0) {
    // The clock has to be in place before the managers are created, since a first start takes the
    // chain's start from today's midnight on it.
    clock = &platform::FakeLocalClock::Install(now, zone);
    auto data = career_test::MakeCareer(1);
    auto& races = data->raceTiers[0].dailyRaceGroup.races;
    // The made career's own daily races are dropped so that the chain is exactly `days` long; 0
    // leaves an empty chain.
    races.clear();
    for (int32_t i = 0; i < days; ++i) {
      auto race = std::make_shared<DailyRaceData>();
      // The race for index 0 carries day 1, so GetCurrentRace()->day is one more than
      // DaysFromStart() throughout.
      race->day = i + 1;
      race->cooldownSeconds = 600;
      races.push_back(race);
    }
    // The career data comes first and the daily manager before the race manager, because the
    // career hands its daily races to the current chain.
    GameData::SetInstance(data);
    SaveManager::Create();
    DailyManager::Create();
    RaceManager::Create();
  }
  static DailyManager& Daily() { return DailyManager::Instance(); }
  // A killed game started again: the record read back from disk.
  static void Restart() {
    // Setup runs again on the same manager with the races it already has, so a reference taken
    // earlier still points at the manager under test while its state is rebuilt from the record.
    Preferences::ReloadForTests();
    Daily().Setup(Daily().Races());
  }
  // The device clock moves on to that time of the chain's `day`-th day.
  void At(int32_t day, int64_t timeOfDay) { clock->Set(kFirstDay + day * kDay + timeOfDay); }
  static std::string Record() { return Preferences::GetString(DailyManager::kPrefsKey); }
  // Cuts out what stands between the first and the last semicolon, so "5;1000000;0" gives
  // "1000000". It expects a record of three fields.
  static std::string StoredDigits() {
    const std::string record = Record();
    const size_t first = record.find(';');
    return record.substr(first + 1, record.rfind(';') - first - 1);
  }

  // Set by each StartGame, so a test that resets the engine has to start the game again before it
  // moves the clock.
  platform::FakeLocalClock* clock = nullptr;
};

// The chain starts at 00:00 although the game starts at 10:00, so day 0 is as long as the others
// up to its midnight. A ClearedDay of -1 means that no day has been raced yet.
TEST_F(DailyManagerTest, AFirstStartOpensDayZeroFromTodaysMidnight) {
  DailyManager& daily = Daily();
  ASSERT_EQ(IDailyRaces::Current(), &daily) << "the daily group asks it";
  ASSERT_EQ(IDailyChain::Current(), &daily) << "the career hands it the races";
  EXPECT_EQ(daily.RaceCount(), 7);
  EXPECT_EQ(daily.ChainStart(), kFirstDay);
  EXPECT_EQ(Digits(daily.DayStates()), "1000000");
  EXPECT_EQ(daily.ClearedDay(), -1);
  EXPECT_EQ(daily.CooldownSeconds(), 0);
  EXPECT_TRUE(daily.CanRace());
  EXPECT_EQ(daily.GetCurrentRace()->day, 1);
  EXPECT_EQ(daily.GetNextRace()->day, 2);
  // The record is the chain's start in ticks, the day digits and the cooldown, where 0 stands for
  // no cooldown.
  EXPECT_EQ(Record(), std::to_string(kFirstDay) + ";1000000;0");
}

// ClearedDay moves to 0 on a loss as well as on a win, which is what keeps a lost day from
// counting as skipped later.
TEST_F(DailyManagerTest, ALostDayIsRepeatedAfterItsCooldownAndFailsWhenTheDayIsOver) {
  DailyManager& daily = Daily();
  daily.RaceFinished(false);
  EXPECT_EQ(Digits(daily.DayStates()), "2000000");
  EXPECT_EQ(daily.ClearedDay(), 0);
  EXPECT_EQ(daily.CooldownSeconds(), 600);
  EXPECT_FALSE(daily.CanRace());
  EXPECT_TRUE(daily.IsCurrentRaceRepeated());
  // The lock lasts the full 600 seconds: closed after 599, open after 600.
  clock->Advance(599 * kSecond);
  EXPECT_FALSE(daily.CanRace()) << "a second is left";
  clock->Advance(kSecond);
  EXPECT_TRUE(daily.CanRace());
  EXPECT_TRUE(daily.IsCurrentRaceRepeated()) << "still today's lost race";

  // After the day change the list still holds 2 for day 0, while GetStateForDay already answers
  // Failed. The 4 appears in the list only once the record has been read back.
  At(1, 9 * kHour);
  daily.Refresh();
  EXPECT_EQ(daily.DaysFromStart(), 1);
  EXPECT_EQ(Digits(daily.DayStates()), "2100000") << "a lost day still counts as raced";
  EXPECT_FALSE(daily.IsCurrentRaceRepeated());
  EXPECT_EQ(daily.GetStateForDay(0), DailyState::Failed);
  Restart();
  EXPECT_EQ(Digits(Daily().DayStates()), "4100000") << "the failed day was saved";
}

TEST_F(DailyManagerTest, AWonDayWaitsForMidnightWithItsNoticeAtHalfPastSixAndTheWidgetTimer) {
  auto& plugin = platform::StandInNotificationPlugin::Install();
  AppStateEventDispatcher::Create();
  Notifications::Init();
  GraphicalNotifications::Init();
  DailyManager& daily = Daily();
  daily.RaceFinished(true);
  // Refresh must come before RaceFinished on each new day, so that the win is booked on the day
  // just opened and the chain stays unbroken.
  for (int32_t day = 1; day <= 2; ++day) {
    At(day, 15 * kHour);
    daily.Refresh();
    daily.RaceFinished(true);
  }
  EXPECT_EQ(Digits(daily.DayStates()), "3330000");
  EXPECT_EQ(daily.ClearedDay(), 2);
  // The last win is at 15:00, so the lock is 24 - 15 = 9 hours, or 32400 seconds.
  EXPECT_EQ(daily.CooldownSeconds(), 9 * 3600) << "until midnight";
  EXPECT_EQ(daily.GetCurrentRace()->day, 3);
  EXPECT_EQ(daily.GetNextRace()->day, 4);
  plugin.calls.Clear();
  // The notices are asked for when the game is left, so the pending list is read only after going
  // to the background and one more step.
  Engine::EnterBackground();
  Engine::Step();
  // Day 2 is the last one won, so the notice belongs to the morning of day 3, the next race's day.
  const int64_t morning = kFirstDay + 3 * kDay + 6 * kHour + 30 * LocalClock::kTicksPerMinute;
  std::optional<platform::NotificationRequest> notice;
  for (const platform::NotificationRequest& request : plugin.Pending())
    if (request.id == Notifications::NumberOf("dailycompleted")) notice = request;
  ASSERT_TRUE(notice.has_value());
  // The request counts milliseconds from 1970, so the ticks up to 1970 come off before the
  // division. The zone offset is 0 here, so local time and UTC agree.
  EXPECT_EQ(notice->fireMillis, (morning - LocalClock::kTicksAt1970) / LocalClock::kTicksPerMillisecond);
  EXPECT_EQ(notice->title, StringManager::Get("notif_most_wanted_1"));
  EXPECT_EQ(notice->content, "");
  EXPECT_EQ(GraphicalNotifications::RequestedSeconds("daily"), 9 * 3600);
}

// The notice of the day the game is left on, by today's state.
TEST_F(DailyManagerTest, LeavingSchedulesTodaysNotice) {
  // A row gives the time the game is left, whether today's race was lost before that, and the one
  // daily notice expected. Both times are ticks since midnight of day 0.
  struct Case {
    const char* name;
    int64_t leaveAt;  // time of day
    bool lost;
    const char* id;   // none: nullptr
    int64_t fireAt;   // time of day
    bool secondText;
  } cases[] = {
      {"an open day at 17:00: the reminder at 18:00", 17 * kHour, false, "dailyreminder", 18 * kHour, true},
      {"an open day a second before 18:00", 18 * kHour - kSecond, false, "dailyreminder", 18 * kHour, true},
      {"an open day at 18:00: too late", 18 * kHour, false, nullptr, 0, false},
      {"an open day at 18:30: too late", 18 * kHour + 30 * LocalClock::kTicksPerMinute, false, nullptr, 0, false},
      {"a lost day: when the repeat opens", 12 * kHour, true, "dailyfailed", 12 * kHour + 600 * kSecond, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every row needs a first start of its own. The data path is set again after the reset and
    // before DeleteAll, and without the emptied preferences the chain of the row before would be
    // read back.
    Engine::Reset();
    engine::Application::SetPersistentDataPath(dataDir->path());
    Preferences::DeleteAll();
    StartGame(7, kFirstDay + c.leaveAt);
    auto& plugin = platform::StandInNotificationPlugin::Install();
    AppStateEventDispatcher::Create();
    Notifications::Init();
    GraphicalNotifications::Init();
    // The loss is booked at 12:00 with a cooldown of 600 seconds, so the repeat opens at 12:10,
    // which is the row's fireAt.
    if (c.lost) Daily().RaceFinished(false);
    Engine::EnterBackground();
    Engine::Step();
    // The game's general reminder may be pending too and is left out, so that the count below
    // covers the daily notices alone.
    std::vector<platform::NotificationRequest> daily;
    for (const platform::NotificationRequest& request : plugin.Pending())
      if (request.id != Notifications::NumberOf(Notifications::kReminderId)) daily.push_back(request);
    if (!c.id) {
      EXPECT_TRUE(daily.empty());
      continue;
    }
    ASSERT_EQ(daily.size(), 1u);
    EXPECT_EQ(daily[0].id, Notifications::NumberOf(c.id));
    EXPECT_EQ(daily[0].fireMillis, (kFirstDay + c.fireAt - LocalClock::kTicksAt1970) / LocalClock::kTicksPerMillisecond);
    EXPECT_EQ(daily[0].content, c.secondText ? StringManager::Get("notif_most_wanted_2") : "");
    EXPECT_EQ(GraphicalNotifications::RequestedSeconds("daily"),
              c.lost ? std::optional<int32_t>(600) : std::nullopt) << "the widget counts only a cooldown";
  }
}

// A day without a race ends the chain, found by the next refresh or the next start.
TEST_F(DailyManagerTest, ASkippedDayStartsANewChain) {
  // Both ways of finding the gap must end in the same new chain, so the checks after the branch
  // are shared.
  for (const bool restart : {false, true}) {
    SCOPED_TRACE(restart ? "at the next start" : "at the next refresh");
    Engine::Reset();
    engine::Application::SetPersistentDataPath(dataDir->path());
    Preferences::DeleteAll();
    StartGame(7, kFirstDay + 10 * kHour);
    DailyManager& daily = Daily();
    for (int32_t day = 0; day <= 3; ++day) {
      At(day, 10 * kHour);
      daily.Refresh();
      daily.RaceFinished(true);
    }
    At(4, 10 * kHour);
    daily.Refresh();
    EXPECT_EQ(Digits(daily.DayStates()), "3333100") << "day 4 is open, not yet skipped";
    // Day 4 passes without a result. On day 5 the last raced day is 3, two days back, and the
    // chain starts over at midnight of day 5 instead of going on from the four wins.
    At(5, 10 * kHour);
    if (restart)
      Restart();
    else
      daily.Refresh();
    EXPECT_EQ(Daily().ChainStart(), kFirstDay + 5 * kDay);
    EXPECT_EQ(Daily().DaysFromStart(), 0);
    EXPECT_EQ(Digits(Daily().DayStates()), "1000000");
    EXPECT_EQ(Daily().ClearedDay(), -1);
    EXPECT_TRUE(Daily().CanRace());
  }
}

// A full chain stays won for the rest of its last day; only the next midnight replaces it.
TEST_F(DailyManagerTest, TheLastDayWonStartsANewChainAtTheMidnightAfter) {
  DailyManager& daily = Daily();
  for (int32_t day = 0; day < 7; ++day) {
    At(day, 20 * kHour);
    daily.Refresh();
    daily.RaceFinished(true);
  }
  EXPECT_TRUE(daily.AreAllWon());
  EXPECT_EQ(daily.GetNextRace()->day, 1) << "the first race after the last";
  // The midnight timer, run by engine time beside the clock.
  At(6, 24 * kHour - 5 * kSecond);
  daily.Refresh();
  // DaysFromStart is 6 until the new chain makes it 0. The clock and the engine advance together,
  // a second each time, because the timer needs engine time and the day needs the clock. Five
  // seconds remain, so ten rounds are enough and also bound the loop if the timer never fires.
  for (int i = 0; i < 10 && daily.DaysFromStart() != 0; ++i) {
    clock->Advance(kSecond);
    Engine::Step(1);
  }
  EXPECT_EQ(daily.ChainStart(), kFirstDay + 7 * kDay);
  EXPECT_EQ(Digits(daily.DayStates()), "1000000");
  EXPECT_FALSE(daily.AreAllWon());
}

// With no races the getters return null and the calls that book a result or set notices must leave
// everything as it is.
TEST_F(DailyManagerTest, AChainWithoutRacesHasNoDailyRace) {
  Engine::Reset();
  engine::Application::SetPersistentDataPath(dataDir->path());
  StartGame(0, kFirstDay + 10 * kHour);
  DailyManager& daily = Daily();
  EXPECT_FALSE(daily.CanRace());
  EXPECT_EQ(daily.GetCurrentRace(), nullptr);
  EXPECT_EQ(daily.GetNextRace(), nullptr);
  EXPECT_FALSE(daily.IsCurrentRaceRepeated());
  EXPECT_FALSE(daily.AreAllWon()) << "no chain is no chain won";
  EXPECT_EQ(daily.GetStateForDay(0), DailyState::Inactive);
  // Neither call has a day to work on; the cooldown staying 0 shows that the win set no lock until
  // midnight.
  daily.RaceFinished(true);
  daily.SetNotifications();
  EXPECT_EQ(daily.CooldownSeconds(), 0);
}

// The midnight after a chain's last day while a day is still lost-today: the
// chain has no day, so it starts again then, as the next start would.
TEST_F(DailyManagerTest, ADayIndexPastTheChainStartsANewChain) {
  for (const bool restart : {false, true}) {
    SCOPED_TRACE(restart ? "at the next start" : "at the refresh");
    Engine::Reset();
    engine::Application::SetPersistentDataPath(dataDir->path());
    Preferences::DeleteAll();
    StartGame(2, kFirstDay + 10 * kHour);
    DailyManager& daily = Daily();
    // Day 0 is won and day 1 lost, so both count as raced and no day was skipped. Only the index
    // 2, past a chain of two, can start the new chain here.
    daily.RaceFinished(true);
    At(1, 10 * kHour);
    daily.Refresh();
    daily.RaceFinished(false);
    At(2, 10 * kHour);
    // Asked before any refresh, while the old chain is still loaded, so the getters themselves
    // have to cope with an index past the end.
    EXPECT_EQ(daily.GetCurrentRace(), nullptr) << "no day 2 in a chain of two";
    EXPECT_FALSE(daily.IsCurrentRaceRepeated());
    if (restart)
      Restart();
    else
      daily.Refresh();
    EXPECT_EQ(Daily().DaysFromStart(), 0);
    EXPECT_EQ(Digits(Daily().DayStates()), "10");
    EXPECT_EQ(Daily().GetCurrentRace()->day, 1);
  }
}

// The load happens on day 2 at 10:00. A record that parses keeps its days and has day 2 opened, so
// "3300000" becomes "3310000"; one that doesn't parse gives way to a new chain.
TEST_F(DailyManagerTest, AStoredChainIsReadBackAndABrokenOneStartsANewChain) {
  const std::string start = std::to_string(kFirstDay);
  // The stored cooldown is a moment, not a length: 11:00 of day 2, read at 10:00, leaves 3600
  // seconds.
  const std::string cooldown = std::to_string(kFirstDay + 2 * kDay + 11 * kHour);
  struct Case {
    const char* name;
    std::string record;
    const char* digits;  // after the load on day 2 at 10:00
    int32_t clearedDay;
    int32_t cooldown;
  } cases[] = {
      {"two days won, no cooldown", start + ";3300000;0", "3310000", 1, 0},
      {"a lost day 2 with its cooldown", start + ";3320000;" + cooldown, "3320000", 2, 3600},
      {"a longer list is cut", start + ";330000000;0", "3310000", 1, 0},
      {"a shorter list leaves the rest inactive", start + ";33;0", "3310000", 1, 0},
      {"an empty record", "", "1000000", -1, 0},
      {"a chain start that is no number", "abc;3300000;0", "1000000", -1, 0},
      {"a cooldown that is no number", start + ";3300000;x", "1000000", -1, 0},
      {"a day digit past 4", start + ";3390000;0", "1000000", -1, 0},
      {"a day that is no digit", start + ";33-0000;0", "1000000", -1, 0},
      {"two fields", start + ";3300000", "1000000", -1, 0},
      {"a chain start past the calendar", "99999999999999999999;3300000;0", "1000000", -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    At(2, 10 * kHour);
    // The record has to be saved before Restart, which reads the preferences from disk again.
    Preferences::SetString(DailyManager::kPrefsKey, c.record);
    Preferences::Save();
    Restart();
    EXPECT_EQ(Digits(Daily().DayStates()), c.digits);
    // The corrected list is also written back, so a cut, filled up or replaced record doesn't stay
    // on disk in its old form.
    EXPECT_EQ(StoredDigits(), c.digits);
    EXPECT_EQ(Daily().ClearedDay(), c.clearedDay);
    EXPECT_EQ(Daily().CooldownSeconds(), c.cooldown);
  }
}

// 2 to the power of 40 seconds doesn't fit in an int32 and is held at 2147483647; a negative
// length becomes 0 instead of a cooldown in the past.
TEST_F(DailyManagerTest, CountsAreClampedToTheLargestInt32) {
  DailyManager& daily = Daily();
  daily.SetCooldownSeconds(int64_t{1} << 40);
  EXPECT_EQ(daily.CooldownSeconds(), 2147483647);
  daily.SetCooldownSeconds(-100);
  EXPECT_EQ(daily.CooldownSeconds(), 0);
  // The clock stands one day before the chain's start, which would count as day -1; the index
  // stays 0 so that it can be used on the list.
  clock->Set(kFirstDay - kDay);
  EXPECT_EQ(daily.DaysFromStart(), 0) << "a clock before the chain's start";
}

// The game's own clock counts in the zone of its first run; the chain's days
// end at the device's local midnight wherever it is.
TEST_F(DailyManagerTest, ADayEndsAtLocalMidnightWhateverTheZone) {
  // First run in UTC, so the game's clock keeps that zone.
  DateTimeStore::Now();
  // Three wins at noon put the chain on day 2, with the clock and the game's zone still the same.
  for (int32_t day = 0; day <= 2; ++day) {
    At(day, 12 * kHour);
    Daily().Refresh();
    Daily().RaceFinished(true);
  }
  ASSERT_EQ(Daily().DaysFromStart(), 2);
  // Travel five hours east, then a daylight-saving hour on top.
  clock->SetZoneOffset(5 * kHour);
  EXPECT_EQ(Daily().DaysFromStart(), 2) << "17:00 of the same day";
  // Noon plus six hours is 18:00, still before midnight, so the day must not change.
  clock->SetZoneOffset(6 * kHour);
  EXPECT_EQ(Daily().DaysFromStart(), 2);
  // The time set is local. Counted in the game's UTC it would be 14:00 with ten hours to go, so
  // four hours prove that the device's midnight is used.
  At(2, 20 * kHour);
  Daily().Refresh();
  EXPECT_EQ(Daily().CooldownSeconds(), 4 * 3600) << "the win's lock ends at local midnight";

  // A loss in the new zone locks for the race's own cooldown only.
  At(3, 10 * kHour);
  Daily().Refresh();
  Daily().RaceFinished(false);
  EXPECT_EQ(Daily().CooldownSeconds(), 600);
  // Ends the loss's lock by hand so that the repeat can be won at the same clock time, 10:00.
  Daily().SetCooldownSeconds(0);
  Daily().RaceFinished(true);
  EXPECT_EQ(Daily().CooldownSeconds(), 14 * 3600) << "from 10:00 local to midnight";
  // A second on either side of local midnight shows where the index changes from 3 to 4.
  At(3, 24 * kHour - kSecond);
  EXPECT_EQ(Daily().DaysFromStart(), 3);
  At(4, kSecond);
  EXPECT_EQ(Daily().DaysFromStart(), 4);
}

TEST_F(DailyManagerTest, AChainStartedInAnotherZoneThanTheGamesBeginsAtTheDevicesMidnight) {
  // The game first ran in UTC; the device is now five hours east, at 02:00
  // of the next day (21:00 in the game's zone).
  DateTimeStore::Now();
  // Without a record, Restart makes a first start and has to choose the chain's midnight anew.
  Preferences::DeleteKey(DailyManager::kPrefsKey);
  clock->SetZoneOffset(5 * kHour);
  At(1, 2 * kHour);
  Restart();
  // In the game's zone it is still 21:00 of day 0, which would give kFirstDay. The device's date
  // is a day later, and from 02:00 its midnight is 22 hours away.
  EXPECT_EQ(Daily().ChainStart(), kFirstDay + kDay);
  Daily().RaceFinished(true);
  EXPECT_EQ(Daily().CooldownSeconds(), 22 * 3600);
  At(1, 24 * kHour - kSecond);
  EXPECT_EQ(Daily().DaysFromStart(), 0);
  At(2, kSecond);
  EXPECT_EQ(Daily().DaysFromStart(), 1);
}

}  // namespace
