#include "platform/navigation_bar_plugin.h"

#include <utility>

#include "platform/installed_service.h"

namespace platform {
namespace {

using Installed = InstalledService<NavigationBarPlugin, StandInNavigationBarPlugin>;

}  // namespace

NavigationBarPlugin& NavigationBarPlugin::Current() { return Installed::Current(); }

void NavigationBarPlugin::Install(std::unique_ptr<NavigationBarPlugin> plugin) {
  Installed::Install(std::move(plugin));
}

StandInNavigationBarPlugin& StandInNavigationBarPlugin::Install() { return Installed::InstallNew(); }

void StandInNavigationBarPlugin::HideNavigationBar() { calls.Record("hideNavigationBar"); }

int32_t StandInNavigationBarPlugin::GetDeviceApiLevel() {
  calls.Record("getDeviceApiLevel");
  return apiLevel;
}

}  // namespace platform
