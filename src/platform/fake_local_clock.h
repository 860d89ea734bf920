#pragma once
// A clock that only moves when told to, for tests and replays.

#include "platform/local_clock.h"

namespace platform {

class FakeLocalClock final : public LocalClock {
 public:
  explicit FakeLocalClock(int64_t startTicks = TicksFromDate(2020, 1, 1)) : ticks(startTicks) {}

  // Installs a fresh fake as the current clock and returns it; it stays
  // installed until the next reset or Install.
  static FakeLocalClock& Install(int64_t startTicks = TicksFromDate(2020, 1, 1));

  int64_t NowTicks() override { return ticks; }
  void Set(int64_t value) { ticks = value; }
  // Negative amounts set the clock back, as a player can.
  void Advance(int64_t deltaTicks) { ticks += deltaTicks; }
  void AdvanceSeconds(double seconds) { ticks += static_cast<int64_t>(seconds * kTicksPerSecond); }

 private:
  int64_t ticks;
};

}  // namespace platform
