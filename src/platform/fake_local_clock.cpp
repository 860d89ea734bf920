/*
 * Stores the time as UTC and derives the local time by adding the zone offset, so a zone change
 * never touches the UTC value. Elapsed time is a separate count that only a positive Advance
 * moves. Set, Advance and ChangeZoneAt finish with ApplyZoneChanges, which leaves only changes
 * still to come in the list.
 */
#include "platform/fake_local_clock.h"

#include <algorithm>
#include <memory>

namespace platform {

FakeLocalClock& FakeLocalClock::Install(int64_t startTicks, int64_t zoneOffsetTicks) {
  auto clock = std::make_unique<FakeLocalClock>(startTicks, zoneOffsetTicks);
  FakeLocalClock& fake = *clock;
  LocalClock::Install(std::move(clock));
  return fake;
}

int64_t FakeLocalClock::UtcTicksOf(int64_t localTicks) {
  int64_t offset = zoneOffset;
  // A local time read in a later change's zone that falls after that change
  // is in that zone.
  for (const ZoneChange& change : zoneChanges) {
    // Take a zone at +1 h that goes to +2 h at 01:00 UTC. Local 03:30 less 2 h is 01:30, past the
    // change, so the new offset holds. Local 02:30 less 2 h is 00:30, before it, so +1 h stays and
    // the result is 01:30 UTC.
    if (localTicks - change.zoneOffset < change.atUtcTicks) break;
    offset = change.zoneOffset;
  }
  return localTicks - offset;
}

void FakeLocalClock::Set(int64_t localTicks) {
  utcTicks = localTicks - zoneOffset;
  ApplyZoneChanges();
}

void FakeLocalClock::Advance(int64_t deltaTicks) {
  utcTicks += deltaTicks;
  if (deltaTicks > 0) elapsedTicks += deltaTicks;
  ApplyZoneChanges();
}

void FakeLocalClock::ChangeZoneAt(int64_t atUtcTicks, int64_t zoneOffsetTicks) {
  // upper_bound places a change after others of the same moment, so the one added last wins.
  const auto later = std::upper_bound(zoneChanges.begin(), zoneChanges.end(), atUtcTicks,
                                      [](int64_t at, const ZoneChange& change) { return at < change.atUtcTicks; });
  zoneChanges.insert(later, ZoneChange{atUtcTicks, zoneOffsetTicks});
  ApplyZoneChanges();
}

void FakeLocalClock::ApplyZoneChanges() {
  // Several changes may have come due in one step; they apply in order and the latest one's offset
  // stays.
  while (!zoneChanges.empty() && zoneChanges.front().atUtcTicks <= utcTicks) {
    zoneOffset = zoneChanges.front().zoneOffset;
    zoneChanges.erase(zoneChanges.begin());
  }
}

}  // namespace platform
