#pragma once
// The device's wall clock, the one place the game reads the date and time.
// A date-time is a count of 100 ns ticks since 0001-01-01 00:00 of the local
// calendar (the time zone already applied). Beside it the same wall time in
// UTC, and a clock of elapsed time that no change of the wall clock or of the
// time zone moves, for measuring how long something took.
// The clock is injectable: the system clock by default, a settable fake in
// tests; every reset goes back to the system clock.

#include <cstdint>
#include <memory>

namespace platform {

class LocalClock {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;
  // 1970-01-01 00:00 on the same calendar.
  static constexpr int64_t kTicksAt1970 = 621'355'968'000'000'000;
  // 9999-12-31 23:59:59.9999999, the last representable date-time.
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

  virtual ~LocalClock() = default;

  // Local date-time ticks now.
  virtual int64_t NowTicks() = 0;
  // The same instant as UTC date-time ticks: the local time less the zone's
  // offset.
  virtual int64_t UtcTicks() = 0;
  // Ticks elapsed since some fixed moment of this device's run (its start),
  // counting time asleep. Never goes back, whatever is done to the wall clock
  // or the zone; only differences between two readings of one clock mean
  // anything.
  virtual int64_t ElapsedTicks() = 0;
  // The UTC ticks of a local date-time, under the zone's rules in force at
  // that time: a daylight-saving change between now and then counts.
  virtual int64_t UtcTicksOf(int64_t localTicks) = 0;

  // The installed clock.
  static LocalClock& Current();
  // Takes ownership; null puts the system clock back.
  static void Install(std::unique_ptr<LocalClock> clock);

  static int64_t LocalTicks() { return Current().NowTicks(); }
  // The local zone's offset from UTC now, to the nearest minute (every zone's
  // offset is whole minutes; rounding drops the gap between two readings).
  static int64_t ZoneOffsetTicks();
  // Local date and time counted in seconds from 1970-01-01 00:00 without any
  // time-zone correction, rounded to the nearest second (halves away from zero).
  static int64_t LocalSecondsSince1970();

  // Ticks of a local calendar date and time (proleptic Gregorian, month 1..12).
  static constexpr int64_t TicksFromDate(int year, int month, int day, int hour = 0, int minute = 0,
                                         int second = 0) {
    return DaysFromCivil(year, month, day) * kTicksPerDay + hour * kTicksPerHour +
           minute * kTicksPerMinute + second * kTicksPerSecond;
  }

  struct Date {
    int year = 1;
    int month = 1;
    int day = 1;
    bool operator==(const Date&) const = default;
  };
  // The calendar date of local date-time ticks (0 and more).
  static constexpr Date DateFromTicks(int64_t ticks) {
    // Days since 0000-03-01, then the civil date of that count.
    const int64_t z = ticks / kTicksPerDay + 306;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    const int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
  }

 private:
  // Days since 0001-01-01.
  static constexpr int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    y -= m <= 2 ? 1 : 0;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 306;  // 0000-03-01 lies 306 days before 0001-01-01
  }
};

static_assert(LocalClock::TicksFromDate(1970, 1, 1) == LocalClock::kTicksAt1970);
static_assert(LocalClock::TicksFromDate(1, 1, 1) == 0);
static_assert(LocalClock::DateFromTicks(0) == LocalClock::Date{1, 1, 1});
static_assert(LocalClock::DateFromTicks(LocalClock::TicksFromDate(2024, 2, 29, 23, 59)) == LocalClock::Date{2024, 2, 29});
static_assert(LocalClock::DateFromTicks(LocalClock::TicksFromDate(2023, 12, 31, 12)) == LocalClock::Date{2023, 12, 31});
static_assert(LocalClock::DateFromTicks(LocalClock::TicksFromDate(2000, 3, 1)) == LocalClock::Date{2000, 3, 1});

}  // namespace platform
