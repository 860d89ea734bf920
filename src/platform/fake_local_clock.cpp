#include "platform/fake_local_clock.h"

#include <memory>

namespace platform {

FakeLocalClock& FakeLocalClock::Install(int64_t startTicks) {
  auto clock = std::make_unique<FakeLocalClock>(startTicks);
  FakeLocalClock& fake = *clock;
  LocalClock::Install(std::move(clock));
  return fake;
}

}  // namespace platform
