#pragma once
// A hidden touch area: holding it for 2 s of game time switches the developer
// GUI on or off; lifting earlier does nothing, and one hold switches once.

#include "core/touchable.h"
#include "devtools/development_build.h"
#include "engine/world/method_table.h"

class DebugEnabler : public Touchable {
 public:
  static constexpr float kHoldSeconds = 2;

  CALLABLE_METHODS(DebugEnabler, Touchable, HeldLongEnough)

  void OnTouchDown() override;
  void OnTouchUp() override;
  void HeldLongEnough();
};
