/*
 * Passes each touch event on with the finger's current position, and drops it when there is no
 * live roller.
 */
#include "menu/widgets/roller_control.h"

#include "menu/widgets/touch_point.h"

void RollerControl::OnTouchDown() {
  if (Roller* target = roller.Get()) target->Pressed(touch_point::Current());
}

void RollerControl::OnTouchDrag() {
  if (Roller* target = roller.Get()) target->Dragged(touch_point::Current());
}

void RollerControl::OnTouchUp() {
  if (Roller* target = roller.Get()) target->Released();
}
