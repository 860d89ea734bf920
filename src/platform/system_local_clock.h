#pragma once
// The real clock: the system's wall time shifted into the device's time zone.

#include "platform/local_clock.h"

namespace platform {

class SystemLocalClock final : public LocalClock {
 public:
  int64_t NowTicks() override;
};

}  // namespace platform
