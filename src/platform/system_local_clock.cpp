#include "platform/system_local_clock.h"

#include <chrono>
#include <ctime>

namespace platform {

int64_t SystemLocalClock::NowTicks() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  if (!localtime_r(&seconds, &local)) {
    // No time-zone data: UTC is the best local time we have.
    return kTicksAt1970 + duration_cast<microseconds>(now.time_since_epoch()).count() * 10;
  }
  // to_time_t may round; take the sub-second part relative to the whole second it chose.
  const auto fraction = now - system_clock::from_time_t(seconds);
  int64_t fractionTicks = duration_cast<microseconds>(fraction).count() * 10;
  if (fractionTicks < 0) fractionTicks = 0;
  return TicksFromDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                       local.tm_sec) +
         fractionTicks;
}

}  // namespace platform
