/*
 * Turns a touch-down into a zero-delay Invoke by name on the control, or a logged warning when
 * there is none.
 */
#include "core/multi_touch_button.h"

#include "core/debug.h"

void MultiTouchButton::OnTouchDown(engine::Vector2 /*position*/) {
  engine::Behaviour* receiver = control.Get();
  if (!receiver) {
    Debug::LogWarning("MultiTouchButton '" + name() + "': no control to call '" + methodToCall + "' on");
    return;
  }
  receiver->Invoke(engine::MethodName(methodToCall), 0);
}
