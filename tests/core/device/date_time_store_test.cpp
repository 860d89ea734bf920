#include "core/device/date_time_store.h"

#include <gtest/gtest.h>

#include "engine/assets/preferences.h"
#include "platform/fake_local_clock.h"
#include "support/engine_fixture.h"

namespace {

using platform::FakeLocalClock;
using platform::LocalClock;

constexpr int64_t kStart = LocalClock::TicksFromDate(2024, 5, 1, 12);

std::string StoredTicks() { return engine::Preferences::GetString(DateTimeStore::kPrefsKey); }

class DateTimeStoreTest : public EngineTest {
 protected:
  // A new process: quit (the store writes to disk), then start again with the
  // device clock at local time `ticks` in a zone that far ahead of UTC.
  FakeLocalClock& Restart(int64_t ticks, int64_t zoneOffset = 0) {
    engine::Engine::Reset();
    return FakeLocalClock::Install(ticks, zoneOffset);
  }
};

TEST_F(DateTimeStoreTest, FirstRunReturnsTheDeviceTimeAndStoresOnlyALaterOne) {
  auto& clock = FakeLocalClock::Install(kStart);
  EXPECT_EQ(DateTimeStore::Now(), kStart);
  EXPECT_FALSE(engine::Preferences::HasKey(DateTimeStore::kPrefsKey));

  clock.AdvanceSeconds(5);
  EXPECT_EQ(DateTimeStore::Now(), kStart + 5 * LocalClock::kTicksPerSecond);
  EXPECT_EQ(StoredTicks(), std::to_string(kStart + 5 * LocalClock::kTicksPerSecond));
}

TEST_F(DateTimeStoreTest, ClockSetBackAnHourBetweenRunsDoesNotGoBack) {
  auto& first = FakeLocalClock::Install(kStart);
  DateTimeStore::Init();
  first.AdvanceSeconds(60);
  const int64_t lastSeen = DateTimeStore::Now();
  ASSERT_EQ(lastSeen, kStart + 60 * LocalClock::kTicksPerSecond);

  auto& second = Restart(lastSeen - LocalClock::kTicksPerHour);
  DateTimeStore::Init();
  EXPECT_EQ(DateTimeStore::Now(), lastSeen);
  // The device clock is behind, yet the time that passes still counts: a
  // waiting period must not grow by the hour the clock was set back.
  second.AdvanceSeconds(30 * 60);
  EXPECT_EQ(DateTimeStore::Now(), lastSeen + 30 * LocalClock::kTicksPerMinute);
  EXPECT_EQ(StoredTicks(), std::to_string(lastSeen + 30 * LocalClock::kTicksPerMinute));

  // A device clock ahead of the game's pulls it forward.
  second.Set(lastSeen + LocalClock::kTicksPerHour);
  EXPECT_EQ(DateTimeStore::Now(), lastSeen + LocalClock::kTicksPerHour);
  EXPECT_EQ(StoredTicks(), std::to_string(lastSeen + LocalClock::kTicksPerHour));
}

TEST_F(DateTimeStoreTest, WithinARunOnlyPassingTimeMovesTheClock) {
  auto& clock = FakeLocalClock::Install(kStart);
  EXPECT_EQ(DateTimeStore::Now(), kStart);
  clock.Advance(-LocalClock::kTicksPerHour);  // set back
  EXPECT_EQ(DateTimeStore::Now(), kStart);
  clock.AdvanceSeconds(10);
  EXPECT_EQ(DateTimeStore::Now(), kStart + 10 * LocalClock::kTicksPerSecond);
  clock.SetZoneOffset(3 * LocalClock::kTicksPerHour);  // a flight east
  EXPECT_EQ(DateTimeStore::Now(), kStart + 10 * LocalClock::kTicksPerSecond);
  clock.SetZoneOffset(-5 * LocalClock::kTicksPerHour);  // and far west
  clock.AdvanceSeconds(5);
  EXPECT_EQ(DateTimeStore::Now(), kStart + 15 * LocalClock::kTicksPerSecond);
}

TEST_F(DateTimeStoreTest, CountsInTheZoneOfTheFirstRunAcrossZoneChanges) {
  const int64_t twoHoursEast = 2 * LocalClock::kTicksPerHour;
  FakeLocalClock::Install(kStart, twoHoursEast);
  EXPECT_EQ(DateTimeStore::Now(), kStart);
  EXPECT_EQ(engine::Preferences::GetInt(DateTimeStore::kZonePrefsKey), 120);
  engine::Preferences::Save();

  // A minute later, five hours west of UTC: the same instant plus a minute.
  const int64_t fiveHoursWest = -5 * LocalClock::kTicksPerHour;
  Restart(kStart - twoHoursEast + fiveHoursWest + LocalClock::kTicksPerMinute, fiveHoursWest);
  EXPECT_EQ(DateTimeStore::Now(), kStart + LocalClock::kTicksPerMinute);
  EXPECT_EQ(DateTimeStore::ZoneOffsetTicks(), twoHoursEast);
}

TEST_F(DateTimeStoreTest, ADamagedStoredZoneTakesTheDevicesZone) {
  FakeLocalClock::Install(kStart, LocalClock::kTicksPerHour);
  engine::Preferences::SetInt(DateTimeStore::kZonePrefsKey, 100 * 60);
  engine::LogCapture capture;
  EXPECT_EQ(DateTimeStore::Now(), kStart);
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
  EXPECT_EQ(engine::Preferences::GetInt(DateTimeStore::kZonePrefsKey), 60);
}

TEST_F(DateTimeStoreTest, AReadBeforeInitStillHonoursTheStoredTime) {
  FakeLocalClock::Install(kStart);
  engine::Preferences::SetString(DateTimeStore::kPrefsKey, std::to_string(kStart));
  engine::Preferences::Save();

  // Some manager asks for the time (or saves) before the start-up pass gets to Init.
  Restart(kStart - LocalClock::kTicksPerHour);
  DateTimeStore::Save();
  EXPECT_EQ(StoredTicks(), std::to_string(kStart));
  EXPECT_EQ(DateTimeStore::Now(), kStart);
  DateTimeStore::Init();
  EXPECT_EQ(DateTimeStore::Now(), kStart);
  EXPECT_EQ(StoredTicks(), std::to_string(kStart));
}

TEST_F(DateTimeStoreTest, ADamagedStoredTimeFallsBackToTheDeviceTime) {
  for (const char* damaged : {"soon", "12x", "-5", "99999999999999999999"}) {
    engine::Engine::Reset();
    FakeLocalClock::Install(kStart);
    engine::Preferences::SetString(DateTimeStore::kPrefsKey, damaged);
    engine::LogCapture capture;
    EXPECT_EQ(DateTimeStore::Now(), kStart) << damaged;
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u) << damaged;
  }
}

}  // namespace
