/*
 * Checks the tick arithmetic of LocalClock, at ten million ticks a second, and the two clocks that
 * can stand behind it. LocalClock's static readers ask whichever clock is current, so the fixture
 * tests install a FakeLocalClock and move it by hand. The SystemLocalClock tests build their own
 * object and compare it with the C library's time. Throughout, local ticks are UTC ticks plus the
 * zone offset, and elapsed ticks are kept apart from both.
 */
#include "platform/local_clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/fake_local_clock.h"
#include "platform/system_local_clock.h"
#include "support/engine_fixture.h"

namespace {

using platform::FakeLocalClock;
using platform::LocalClock;

// Tick zero is midnight on 1 January of year 1, so the next day is exactly kTicksPerDay. 2000
// divides by 400 and is a leap year: January's 31 days and February's 29 make the 60 days to 1
// March. 2100 divides by 100 but not by 400, so 1 March comes straight after 28 February.
TEST(LocalClockTest, TicksFromDateCountsFromYearOne) {
  struct Case {
    int year, month, day, hour, minute, second;
    // The last row lies kTicksPerSecond - 1 below kMaxTicks because the maximum is the final tick
    // of second 23:59:59, not its first.
    int64_t ticks;
  } cases[] = {
      {1, 1, 1, 0, 0, 0, 0},
      {1, 1, 2, 0, 0, 0, LocalClock::kTicksPerDay},
      {1970, 1, 1, 0, 0, 0, 621'355'968'000'000'000},
      {2000, 1, 1, 0, 0, 0, 630'822'816'000'000'000},
      {2000, 3, 1, 0, 0, 0, 630'822'816'000'000'000 + 60 * LocalClock::kTicksPerDay},  // leap February
      {2100, 3, 1, 0, 0, 0, LocalClock::TicksFromDate(2100, 2, 28) + LocalClock::kTicksPerDay},  // not leap
      {2021, 6, 15, 13, 45, 30, 637'593'615'300'000'000},
      {9999, 12, 31, 23, 59, 59, LocalClock::kMaxTicks - (LocalClock::kTicksPerSecond - 1)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LocalClock::TicksFromDate(c.year, c.month, c.day, c.hour, c.minute, c.second), c.ticks)
        << c.year << "-" << c.month << "-" << c.day;
}

class LocalClockFixture : public EngineTest {};

// Halves round away from zero: 5,000,000 ticks are half a second and give 1, -5,000,000 give -1,
// and one tick nearer to zero gives 0 on both sides. A plain integer division would turn
// 15,000,000 ticks into 1 instead of 2.
TEST_F(LocalClockFixture, SecondsSince1970RoundToTheNearestSecond) {
  auto& clock = FakeLocalClock::Install(LocalClock::kTicksAt1970);
  struct Case {
    int64_t offsetTicks;
    int64_t seconds;
  } cases[] = {
      {0, 0},
      {4'999'999, 0},
      {5'000'000, 1},
      {15'000'000, 2},
      {-4'999'999, 0},
      {-5'000'000, -1},
      {86'400 * LocalClock::kTicksPerSecond + 1, 86'400},
  };
  for (const auto& c : cases) {
    clock.Set(LocalClock::kTicksAt1970 + c.offsetTicks);
    EXPECT_EQ(LocalClock::LocalSecondsSince1970(), c.seconds) << c.offsetTicks;
  }
}

TEST_F(LocalClockFixture, FakeMovesOnlyWhenToldAndResetRestoresTheSystemClock) {
  auto& clock = FakeLocalClock::Install(LocalClock::TicksFromDate(2000, 1, 1));
  EXPECT_EQ(LocalClock::LocalTicks(), LocalClock::TicksFromDate(2000, 1, 1));
  // One hour back from midnight crosses the day, the month and the year at once.
  clock.Advance(-LocalClock::kTicksPerHour);
  EXPECT_EQ(LocalClock::LocalTicks(), LocalClock::TicksFromDate(1999, 12, 31, 23));

  // The reset puts another clock in the fake's place, so the check below asks Current() and no
  // longer touches the reference.
  engine::Engine::Reset();
  EXPECT_NE(dynamic_cast<platform::SystemLocalClock*>(&LocalClock::Current()), nullptr);
}

TEST_F(LocalClockFixture, FakeKeepsPassingTimeAClockSetAndAZoneChangeApart) {
  const int64_t start = LocalClock::TicksFromDate(2000, 1, 1);
  // The first argument is the local time and the second the zone's offset, so UTC starts at 23:00
  // on 31 December 1999.
  auto& clock = FakeLocalClock::Install(start, LocalClock::kTicksPerHour);
  EXPECT_EQ(clock.UtcTicks(), start - LocalClock::kTicksPerHour);
  EXPECT_EQ(LocalClock::ZoneOffsetTicks(), LocalClock::kTicksPerHour);
  const int64_t elapsed = clock.ElapsedTicks();

  clock.AdvanceSeconds(10);  // time passes
  EXPECT_EQ(clock.NowTicks(), start + 10 * LocalClock::kTicksPerSecond);
  EXPECT_EQ(clock.ElapsedTicks(), elapsed + 10 * LocalClock::kTicksPerSecond);

  // Advance and Set move the wall clock alone. Set is absolute, so the ten seconds vanish from
  // NowTicks, while ElapsedTicks still holds them: a duration measured with it is untouched by a
  // changed clock.
  clock.Advance(-LocalClock::kTicksPerDay);  // set back
  clock.Set(start + LocalClock::kTicksPerDay);  // set forward
  EXPECT_EQ(clock.NowTicks(), start + LocalClock::kTicksPerDay);
  EXPECT_EQ(clock.ElapsedTicks(), elapsed + 10 * LocalClock::kTicksPerSecond);

  const int64_t utc = clock.UtcTicks();
  // A zone change keeps the UTC instant and moves the local reading. Going from +1:00 to -3:30
  // takes local time back four and a half hours, from midnight on 2 January to 19:30 on 1 January.
  clock.SetZoneOffset(-3 * LocalClock::kTicksPerHour - 30 * LocalClock::kTicksPerMinute);
  EXPECT_EQ(clock.UtcTicks(), utc);
  EXPECT_EQ(LocalClock::ZoneOffsetTicks(), -3 * LocalClock::kTicksPerHour - 30 * LocalClock::kTicksPerMinute);
  EXPECT_EQ(clock.ElapsedTicks(), elapsed + 10 * LocalClock::kTicksPerSecond);
}

TEST(SystemLocalClockTest, ItsZoneIsTheSystemsAndItsElapsedTimeNeverGoesBack) {
  platform::SystemLocalClock clock;
  const std::time_t utc = std::time(nullptr);
  std::tm local{};
  ASSERT_NE(localtime_r(&utc, &local), nullptr);
  // The two clocks are read one after the other, and the C library was asked earlier still, hence
  // the tolerance of two seconds.
  const int64_t offset = clock.NowTicks() - clock.UtcTicks();
  EXPECT_NEAR(static_cast<double>(offset) / LocalClock::kTicksPerSecond, static_cast<double>(local.tm_gmtoff), 2.0);
  const int64_t before = clock.ElapsedTicks();
  EXPECT_GE(clock.ElapsedTicks(), before);
}

TEST(SystemLocalClockTest, IsTheWallClockShiftedIntoTheLocalZone) {
  platform::SystemLocalClock clock;
  const std::time_t utc = std::time(nullptr);
  std::tm local{};
  ASSERT_NE(localtime_r(&utc, &local), nullptr);
  // tm_gmtoff is in seconds east of UTC, so adding it gives the local wall time counted as seconds
  // since 1970.
  const int64_t expected = static_cast<int64_t>(utc) + local.tm_gmtoff;
  const int64_t seconds = (clock.NowTicks() - LocalClock::kTicksAt1970) / LocalClock::kTicksPerSecond;
  EXPECT_NEAR(static_cast<double>(seconds), static_cast<double>(expected), 2.0);
}

// A zone change set ahead (a daylight-saving rule) applies when its moment
// comes, and a local time after it reads in the new zone already now.
TEST_F(LocalClockFixture, FakeZoneChangesAheadApplyAtTheirMoment) {
  constexpr int64_t kHour = LocalClock::kTicksPerHour;
  const int64_t start = LocalClock::TicksFromDate(2024, 3, 30, 12);
  auto& clock = FakeLocalClock::Install(start, kHour);
  const int64_t change = clock.UtcTicks() + 14 * kHour;  // 31 March, 01:00 UTC
  clock.ChangeZoneAt(change, 2 * kHour);
  // Local time jumps from 02:00 to 03:00 on 31 March, so 01:59 still subtracts one hour and 03:00
  // already subtracts two. The table has no local time inside the skipped hour.
  struct Case {
    int64_t local;
    int64_t utc;
  } cases[] = {
      {start, start - kHour},
      {LocalClock::TicksFromDate(2024, 3, 31, 1, 59), LocalClock::TicksFromDate(2024, 3, 31, 0, 59)},
      {LocalClock::TicksFromDate(2024, 3, 31, 3), LocalClock::TicksFromDate(2024, 3, 31, 1)},
      {LocalClock::TicksFromDate(2024, 6, 1, 17), LocalClock::TicksFromDate(2024, 6, 1, 15)},
  };
  for (const Case& c : cases) EXPECT_EQ(clock.UtcTicksOf(c.local), c.utc) << c.local;
  EXPECT_EQ(LocalClock::ZoneOffsetTicks(), kHour) << "not yet";

  // Stops one tick short of the change, which shows that the new offset starts exactly at the
  // given UTC moment and not before.
  clock.Advance(change - clock.UtcTicks() - 1);
  EXPECT_EQ(LocalClock::ZoneOffsetTicks(), kHour);
  clock.Advance(1);
  EXPECT_EQ(LocalClock::ZoneOffsetTicks(), 2 * kHour);
  EXPECT_EQ(clock.NowTicks(), LocalClock::TicksFromDate(2024, 3, 31, 3)) << "the clocks went forward";
  EXPECT_EQ(clock.UtcTicksOf(LocalClock::TicksFromDate(2024, 6, 1, 17)), LocalClock::TicksFromDate(2024, 6, 1, 15));
}

// The system's zone rules decide the offset of each date: with a zone that
// changes in spring, a summer and a winter date read an hour apart.
TEST(SystemLocalClockTest, ReadsALocalTimeInTheZoneOfItsOwnDate) {
  const char* before = std::getenv("TZ");
  // The text is copied because setenv may invalidate what getenv returned. Afterwards the old
  // pointer is only tested for null, which tells an unset TZ from an empty one.
  const std::string saved = before ? before : "";
  // In this POSIX form the sign counts westwards, so CET-1 is one hour ahead of UTC and CEST, its
  // summer time, two. The C library takes the new value up in tzset.
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
  platform::SystemLocalClock clock;
  constexpr int64_t kHour = LocalClock::kTicksPerHour;
  const int64_t winter = LocalClock::TicksFromDate(2024, 1, 15, 17);
  const int64_t summer = LocalClock::TicksFromDate(2024, 7, 15, 17, 0, 0) + 1234;
  EXPECT_EQ(clock.UtcTicksOf(winter), winter - kHour);
  EXPECT_EQ(clock.UtcTicksOf(summer), summer - 2 * kHour) << "the sub-second part kept";
  EXPECT_NEAR(static_cast<double>(clock.UtcTicksOf(clock.NowTicks()) - clock.UtcTicks()), 0.0,
              2.0 * LocalClock::kTicksPerSecond);
  // TZ belongs to the whole process, so tests that run later would inherit this zone. The checks
  // above are EXPECT and not ASSERT, so a failed one still gets here.
  if (before)
    setenv("TZ", saved.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

}  // namespace
