#include "platform/device_facts.h"

#include <utility>

#include "engine/engine.h"
#include "platform/stand_in_device_facts.h"

namespace platform {
namespace {

std::unique_ptr<DeviceFacts>& Installed() {
  static std::unique_ptr<DeviceFacts> facts;
  return facts;
}

void RegisterReset() {
  static const bool registered = [] {
    engine::Engine::AddResetHandler([] { Installed().reset(); });
    return true;
  }();
  (void)registered;
}

}  // namespace

std::string_view PlatformName(RuntimePlatform platform) {
  switch (platform) {
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::IOS: return "iOS";
    case RuntimePlatform::Desktop: return "Desktop";
  }
  return "Android";
}

DeviceFacts& DeviceFacts::Current() {
  RegisterReset();
  auto& facts = Installed();
  if (!facts) facts = std::make_unique<StandInDeviceFacts>();
  return *facts;
}

void DeviceFacts::Install(std::unique_ptr<DeviceFacts> facts) {
  RegisterReset();
  Installed() = std::move(facts);
}

}  // namespace platform
