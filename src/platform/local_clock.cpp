#include "platform/local_clock.h"

#include <utility>

#include "engine/engine.h"
#include "platform/system_local_clock.h"

namespace platform {
namespace {

std::unique_ptr<LocalClock>& Installed() {
  static std::unique_ptr<LocalClock> clock;
  return clock;
}

void RegisterReset() {
  static const bool registered = [] {
    engine::Engine::AddResetHandler([] { Installed().reset(); });
    return true;
  }();
  (void)registered;
}

}  // namespace

LocalClock& LocalClock::Current() {
  RegisterReset();
  auto& clock = Installed();
  if (!clock) clock = std::make_unique<SystemLocalClock>();
  return *clock;
}

void LocalClock::Install(std::unique_ptr<LocalClock> clock) {
  RegisterReset();
  Installed() = std::move(clock);
}

int64_t LocalClock::LocalSecondsSince1970() {
  const int64_t sinceEpoch = LocalTicks() - kTicksAt1970;
  const int64_t half = kTicksPerSecond / 2;
  return sinceEpoch >= 0 ? (sinceEpoch + half) / kTicksPerSecond : -((half - sinceEpoch) / kTicksPerSecond);
}

}  // namespace platform
