/*
 * Keeps the clock in the shared installed-service slot, with the system clock as default, and
 * derives the rounded zone offset and local seconds from its readings.
 */
#include "platform/local_clock.h"

#include <utility>

#include "platform/installed_service.h"
#include "platform/system_local_clock.h"

namespace platform {
namespace {

using Installed = InstalledService<LocalClock, SystemLocalClock>;

}  // namespace

LocalClock& LocalClock::Current() { return Installed::Current(); }

void LocalClock::Install(std::unique_ptr<LocalClock> clock) { Installed::Install(std::move(clock)); }

int64_t LocalClock::ZoneOffsetTicks() {
  LocalClock& clock = Current();
  const int64_t offset = clock.NowTicks() - clock.UtcTicks();
  const int64_t half = kTicksPerMinute / 2;
  // Division truncates toward zero, so negative offsets are mirrored to round alike. A +1 h zone
  // read 3 ticks short still gives 60 minutes.
  const int64_t minutes = offset >= 0 ? (offset + half) / kTicksPerMinute : -((half - offset) / kTicksPerMinute);
  return minutes * kTicksPerMinute;
}

int64_t LocalClock::LocalSecondsSince1970() {
  const int64_t sinceEpoch = LocalTicks() - kTicksAt1970;
  const int64_t half = kTicksPerSecond / 2;
  // Before 1970 the same mirroring applies: -1.5 s becomes -(20,000,000 / 10,000,000), which is
  // -2.
  return sinceEpoch >= 0 ? (sinceEpoch + half) / kTicksPerSecond : -((half - sinceEpoch) / kTicksPerSecond);
}

}  // namespace platform
