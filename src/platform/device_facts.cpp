#include "platform/device_facts.h"

#include <utility>

#include "platform/installed_service.h"
#include "platform/stand_in_device_facts.h"

namespace platform {
namespace {

using Installed = InstalledService<DeviceFacts, StandInDeviceFacts>;

}  // namespace

std::string_view PlatformName(RuntimePlatform platform) {
  switch (platform) {
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::IOS: return "iOS";
    case RuntimePlatform::Desktop: return "Desktop";
  }
  return "Android";
}

DeviceFacts& DeviceFacts::Current() { return Installed::Current(); }

void DeviceFacts::Install(std::unique_ptr<DeviceFacts> facts) { Installed::Install(std::move(facts)); }

}  // namespace platform
