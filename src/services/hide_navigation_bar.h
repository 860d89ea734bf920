#pragma once
// Keeps the device's navigation bar hidden for the whole run (immersive
// mode): hidden at the component's first frame and again whenever the game
// loses focus or comes back from a pause, since the system shows the bar
// again then. The bar's plug-in is platform::NavigationBarPlugin.

#include <cstdint>
#include <string_view>

#include "engine/world/component.h"

class HideNavigationBar : public engine::Behaviour {
 public:
  static constexpr std::string_view typeName = "HideNavigationBar";

  // Unless it exists: the component on the object "HideNavigationBar" under
  // the persistent anchor, which outlives every scene.
  static void Init();
  // Null before Init.
  static HideNavigationBar* instance();

  void Hide();
  // The device's system version; -1 without the component.
  static int32_t GetDeviceApiLevel();

 protected:
  void Start() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;
};
