#include "core/date_time_store.h"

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
  // device clock at `ticks`.
  FakeLocalClock& Restart(int64_t ticks) {
    engine::Engine::Reset();
    return FakeLocalClock::Install(ticks);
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
  second.AdvanceSeconds(30 * 60);
  EXPECT_EQ(DateTimeStore::Now(), lastSeen);
  EXPECT_EQ(StoredTicks(), std::to_string(lastSeen));

  // Once the device clock passes the last seen time, time moves on again.
  second.Set(lastSeen + LocalClock::kTicksPerSecond);
  EXPECT_EQ(DateTimeStore::Now(), lastSeen + LocalClock::kTicksPerSecond);
  EXPECT_EQ(StoredTicks(), std::to_string(lastSeen + LocalClock::kTicksPerSecond));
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
