/*
 * Ties a thumb and a roller together both ways: a touch writes the roller's position, and each
 * LateUpdate places the thumb from it, however it was moved.
 */
#include "menu/widgets/scroll_bar.h"

#include <algorithm>

#include "engine/math/vector3.h"
#include "menu/widgets/touch_point.h"

namespace {

constexpr float kNoRange = 1e-5f;

}  // namespace

float ScrollBar::Fraction() const {
  const Roller* target = roller.Get();
  // This also catches a start above the end.
  if (!target || target->end - target->start < kNoRange) return 0;
  return std::clamp((target->position - target->start) / (target->end - target->start), 0.0f, 1.0f);
}

void ScrollBar::OnTouchDown() {
  isPressed = true;
  dragStopped = false;
  FollowFinger();
}

void ScrollBar::OnTouchDrag() {
  if (isPressed && !dragStopped) FollowFinger();
}

void ScrollBar::OnTouchUp() { isPressed = false; }

void ScrollBar::FollowFinger() {
  Roller* target = roller.Get();
  const engine::Camera* camera = cam.Get();
  if (!target || !camera) return;
  const engine::Vector2 finger = touch_point::Current();
  const engine::Vector3 world = camera->ScreenToWorld({finger.x, finger.y, 0});
  // The bar runs down, hence the minus. With length 10 and thumb 2, a finger 5 below the top gives
  // (5 - 1) / 8 = 0.5, and LateUpdate puts the thumb's middle back at -5.
  const float along = -transform().WorldToLocal(world).y - thumbLength * 0.5f;
  const float travel = length - thumbLength;
  const float fraction = travel > kNoRange ? std::clamp(along / travel, 0.0f, 1.0f) : 0.0f;
  target->position = target->start + fraction * (target->end - target->start);
  target->velocity = 0;
  // Applied directly, as a roller not yet pressed is disabled and would not move itself.
  target->ApplyMove();
}

void ScrollBar::LateUpdate() {
  engine::Transform* shown = thumb.Get();
  if (!shown) return;
  const engine::Vector3 at = shown->localPosition();
  shown->SetLocalPosition({at.x, -(thumbLength * 0.5f + Fraction() * (length - thumbLength)), at.z});
}
