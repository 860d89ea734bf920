#pragma once
// The real clock: the system's wall time, shifted into the device's time zone
// for the local time; the time since boot (asleep included) for elapsed time.

#include "platform/local_clock.h"

namespace platform {

class SystemLocalClock final : public LocalClock {
 public:
  int64_t NowTicks() override;
  int64_t UtcTicks() override;
  int64_t ElapsedTicks() override;
  int64_t UtcTicksOf(int64_t localTicks) override;
};

}  // namespace platform
