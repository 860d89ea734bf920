/*
 * Forwards a touch to the roller and judges alongside whether it was a tap, by its travel and its
 * duration.
 */
#include "menu/widgets/roller_button.h"

#include "core/behaviour_extensions.h"
#include "engine/world/time.h"
#include "menu/widgets/touch_point.h"

// 100 pixels on a screen 1000 high become 0.1² = 0.01; a value set after this must already be in
// that form.
void RollerButton::Awake() { deadzone = touch_point::NormalisedDeadzone(deadzone); }

void RollerButton::OnTouchDown() {
  const engine::Vector2 pointer = touch_point::Current();
  if (Roller* target = roller.Get()) target->Pressed(pointer);
  pressPosition = pointer;
  pressTime = static_cast<float>(engine::Time::time());
  isDragged = false;
}

void RollerButton::OnTouchDrag() {
  const engine::Vector2 pointer = touch_point::Current();
  // Once set it stays set, so a finger that wanders back is still no tap.
  if (!isDragged && touch_point::LeftDeadzone(pressPosition, pointer, deadzone)) isDragged = true;
  if (Roller* target = roller.Get()) target->Dragged(pointer);
}

void RollerButton::OnTouchUp() {
  const bool tap = !isDragged && static_cast<float>(engine::Time::time()) - pressTime < kTapSeconds;
  // Without a control it still scrolls, and taps do nothing.
  if (tap && control && methodToCall) BehaviourExtensions::Invoke(*control, *methodToCall, 0);
  if (Roller* target = roller.Get()) target->Released();
}
