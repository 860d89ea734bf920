#pragma once
// The device's navigation-bar plug-in: hides the system's navigation bar
// (immersive mode) and tells the device's system version. The pattern every
// device plug-in follows is in device_plugin.h.

#include <cstdint>
#include <memory>

#include "platform/device_plugin.h"

namespace platform {

class NavigationBarPlugin {
 public:
  virtual ~NavigationBarPlugin() = default;
  // The calls the plug-in knows, in its own names: hideNavigationBar, getDeviceApiLevel.
  virtual void HideNavigationBar() = 0;
  virtual int32_t GetDeviceApiLevel() = 0;

  static NavigationBarPlugin& Current();
  // Takes ownership; null puts a fresh stand-in back.
  static void Install(std::unique_ptr<NavigationBarPlugin> plugin);
};

class StandInNavigationBarPlugin final : public NavigationBarPlugin {
 public:
  // Installs a fresh stand-in and returns it; valid until the next reset or Install.
  static StandInNavigationBarPlugin& Install();

  void HideNavigationBar() override;
  int32_t GetDeviceApiLevel() override;

  PluginCallLog calls;
  int32_t apiLevel = 30;
};

}  // namespace platform
