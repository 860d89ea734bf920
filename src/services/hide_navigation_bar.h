#pragma once
// Keeps the device's navigation bar hidden for the whole run (immersive
// mode). This build runs on no device with such a bar: the component stands
// where the bar's plug-in would be driven from, and hides nothing.

#include <string_view>

#include "engine/world/component.h"

class HideNavigationBar : public engine::Behaviour {
 public:
  static constexpr std::string_view typeName = "HideNavigationBar";

  // Unless it exists: the component on the object "HideNavigationBar" under
  // the persistent anchor.
  static void Init();
  // Null before Init.
  static HideNavigationBar* instance();
};
