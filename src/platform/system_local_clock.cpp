#include "platform/system_local_clock.h"

#include <time.h>

#include <chrono>
#include <ctime>

namespace platform {
namespace {

int64_t TicksSince1970(std::chrono::system_clock::duration sinceEpoch) {
  return LocalClock::kTicksAt1970 + std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count() * 10;
}

}  // namespace

int64_t SystemLocalClock::NowTicks() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  // No time-zone data: UTC is the best local time we have.
  if (!localtime_r(&seconds, &local)) return TicksSince1970(now.time_since_epoch());
  // to_time_t may round; take the sub-second part relative to the whole second it chose.
  const auto fraction = now - system_clock::from_time_t(seconds);
  int64_t fractionTicks = duration_cast<microseconds>(fraction).count() * 10;
  if (fractionTicks < 0) fractionTicks = 0;
  return TicksFromDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                       local.tm_sec) +
         fractionTicks;
}

int64_t SystemLocalClock::UtcTicks() { return TicksSince1970(std::chrono::system_clock::now().time_since_epoch()); }

int64_t SystemLocalClock::ElapsedTicks() {
#ifdef CLOCK_BOOTTIME
  // Unlike the monotonic clock, this one goes on while the device sleeps, as
  // a waiting delivery must.
  timespec now{};
  if (clock_gettime(CLOCK_BOOTTIME, &now) == 0)
    return static_cast<int64_t>(now.tv_sec) * kTicksPerSecond + now.tv_nsec / 100;
#endif
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count() * 10;
}

int64_t SystemLocalClock::UtcTicksOf(int64_t localTicks) {
  // The local date-time's fields, read back through the zone's rules for
  // that date (mktime picks the daylight-saving state in force then).
  const int64_t sinceEpoch = localTicks - kTicksAt1970;
  int64_t seconds = sinceEpoch / kTicksPerSecond;
  int64_t fraction = sinceEpoch % kTicksPerSecond;
  if (fraction < 0) {
    fraction += kTicksPerSecond;
    --seconds;
  }
  const std::time_t asIfUtc = static_cast<std::time_t>(seconds);
  std::tm fields{};
  if (gmtime_r(&asIfUtc, &fields)) {
    fields.tm_isdst = -1;
    const std::time_t utc = std::mktime(&fields);
    if (utc != static_cast<std::time_t>(-1)) return kTicksAt1970 + static_cast<int64_t>(utc) * kTicksPerSecond + fraction;
  }
  // No zone rules for that date: the offset of now is the best there is.
  return localTicks - ZoneOffsetTicks();
}

}  // namespace platform
