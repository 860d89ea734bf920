#include "platform/fake_local_clock.h"

#include <memory>

namespace platform {

FakeLocalClock& FakeLocalClock::Install(int64_t startTicks, int64_t zoneOffsetTicks) {
  auto clock = std::make_unique<FakeLocalClock>(startTicks, zoneOffsetTicks);
  FakeLocalClock& fake = *clock;
  LocalClock::Install(std::move(clock));
  return fake;
}

}  // namespace platform
