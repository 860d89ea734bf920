/*
 * Keeps the device facts in the shared installed-service slot and turns a platform kind into its
 * text.
 */
#include "platform/device_facts.h"

#include <utility>

#include "platform/installed_service.h"
#include "platform/stand_in_device_facts.h"

namespace platform {
namespace {

using Installed = InstalledService<DeviceFacts, StandInDeviceFacts>;

}  // namespace

std::string_view PlatformName(PlatformKind platform) {
  switch (platform) {
    case PlatformKind::Android: return "Android";
    case PlatformKind::IOS: return "iOS";
    case PlatformKind::Desktop: return "Desktop";
  }
  // Reached only by a value outside the enumerators. The switch has no default, so compilers can
  // warn when a new kind lacks a case.
  return "Android";
}

DeviceFacts& DeviceFacts::Current() { return Installed::Current(); }

void DeviceFacts::Install(std::unique_ptr<DeviceFacts> facts) { Installed::Install(std::move(facts)); }

}  // namespace platform
