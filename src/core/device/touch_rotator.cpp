/*
 * Turns the pivot about its y axis, by a fixed step in Update or by the pointer's sideways
 * movement. A press stops the idle spin and records the time and position that the drag and the
 * release compare with.
 */
#include "core/device/touch_rotator.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/world/time.h"

namespace {

engine::Vector2 Pointer() {
  const engine::Vector3 p = engine::Input::pointerPosition();
  return {p.x, p.y};
}

}  // namespace

void TouchRotator::Update() {
  if (autoRotate) Turn(autoSpeed);
}

void TouchRotator::Turn(float degrees) {
  engine::Transform* target = pivot.Get();
  if (!target) return;
  engine::Vector3 angles = target->localEulerAngles();
  angles.y += degrees;
  target->SetEulerAngles(angles);
}

void TouchRotator::OnPointerDown() {
  autoRotate = false;
  pressTime = static_cast<float>(engine::Time::time());
  lastPointer = Pointer();
}

void TouchRotator::OnPointerDrag() {
  const engine::Vector2 pointer = Pointer();
  // With swipeSpeed 10 and a screen 1000 wide, moving 250 to the right turns the pivot by 2.5
  // degrees.
  Turn(swipeSpeed * (pointer.x - lastPointer.x) / static_cast<float>(engine::Screen::width()));
  lastPointer = pointer;
}

void TouchRotator::OnPointerUp() {
  if (static_cast<float>(engine::Time::time()) - pressTime < 0.1f) autoRotate = true;
}
