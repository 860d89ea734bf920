#pragma once
// A clock that only moves when told to, for tests and replays. It keeps the
// three things a phone's clock can do apart: time passing (every reading moves
// on), the player setting the wall clock (only the wall time jumps), and the
// device changing time zone (only the local time jumps), now or at a set
// moment, as a daylight-saving rule does.

#include <vector>

#include "platform/local_clock.h"

namespace platform {

class FakeLocalClock final : public LocalClock {
 public:
  // Local time `startTicks` in a zone `zoneOffsetTicks` ahead of UTC.
  explicit FakeLocalClock(int64_t startTicks = TicksFromDate(2020, 1, 1), int64_t zoneOffsetTicks = 0)
      : utcTicks(startTicks - zoneOffsetTicks), zoneOffset(zoneOffsetTicks) {}

  // Installs a fresh fake as the current clock and returns it; it stays
  // installed until the next reset or Install.
  static FakeLocalClock& Install(int64_t startTicks = TicksFromDate(2020, 1, 1), int64_t zoneOffsetTicks = 0);

  int64_t NowTicks() override { return utcTicks + zoneOffset; }
  int64_t UtcTicks() override { return utcTicks; }
  int64_t ElapsedTicks() override { return elapsedTicks; }
  int64_t UtcTicksOf(int64_t localTicks) override;

  // The player sets the wall clock to that local time; no time passes.
  void Set(int64_t localTicks);
  // Time passes. Negative amounts set the wall clock back instead, as a
  // player can; no time passes then.
  void Advance(int64_t deltaTicks);
  void AdvanceSeconds(double seconds) { Advance(static_cast<int64_t>(seconds * kTicksPerSecond)); }
  // The device moves to a zone that far ahead of UTC: the local time jumps,
  // no time passes.
  void SetZoneOffset(int64_t zoneOffsetTicks) { zoneOffset = zoneOffsetTicks; }
  // From that UTC moment on the zone is that far ahead of UTC (a
  // daylight-saving change ahead); at once when the moment has come.
  void ChangeZoneAt(int64_t atUtcTicks, int64_t zoneOffsetTicks);

 private:
  struct ZoneChange {
    int64_t atUtcTicks;
    int64_t zoneOffset;
  };
  // Applies the changes whose moment has come.
  void ApplyZoneChanges();

  int64_t utcTicks;
  int64_t zoneOffset;
  int64_t elapsedTicks = 0;
  // Ahead of utcTicks, earliest first.
  std::vector<ZoneChange> zoneChanges;
};

}  // namespace platform
