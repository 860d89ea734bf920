#pragma once
// Developer aid kept through scene loads: one instance at a time. The
// options screen hides it (show) while it is open.

#include "engine/world/component.h"
#include "engine/world/object.h"

class DebugLangButtons : public engine::Behaviour {
 public:
  static engine::Ref<DebugLangButtons>& instance();
  static bool& show();

 protected:
  // A second one destroys its own object.
  void Awake() override;
};
