#include "devtools/test_scene/debug_enabler.h"

#include "core/global.h"

void DebugEnabler::OnTouchDown() {
  // A second touch-down without a lift starts the hold again rather than
  // stacking a second switch.
  CancelInvoke(METHOD_NAME(DebugEnabler, HeldLongEnough));
  Invoke(METHOD_NAME(DebugEnabler, HeldLongEnough), kHoldSeconds);
}

void DebugEnabler::OnTouchUp() { CancelInvoke(METHOD_NAME(DebugEnabler, HeldLongEnough)); }

void DebugEnabler::HeldLongEnough() { Global::SetDebugGUIEnabled(!Global::debugGUIEnabled()); }
