/*
 * Compares the car's gear with the last one seen on each frame; a difference starts a 0-to-1 tween
 * whose steps ease one lasting offset towards the curve and write it to the point's local z.
 */
#include "race/camera/car_follow_point_mover.h"

#include "core/transform_extensions.h"
#include "engine/animation/tweens.h"
#include "engine/math/scalar.h"
#include "engine/world/game_object.h"
#include "engine/world/time.h"
#include "race/physics/car.h"

void CarFollowPointMover::Start() {
  if (!car) car = gameObject().GetComponent<Car>();
  if (!car || !point) {
    SetEnabled(false);
    return;
  }
  startLocalPosition = point->localPosition();
}

void CarFollowPointMover::Update() {
  const Car* watched = car.Get();
  if (!watched || watched->GearNum() == lastGear) return;
  if (shiftTween && shiftTween->IsActive()) shiftTween->Kill();
  shiftTween = engine::Tweens::Float(0, 1, shiftTime, [this](float t) { ShiftStep(t); })->SetOwner(*this);
  lastGear = watched->GearNum();
}

void CarFollowPointMover::ShiftStep(float t) {
  // Closes a share of the gap per step, so the curve is chased, not matched: shiftSpeed 1 and a
  // 0.02 s frame close 2%.
  pointOffset = engine::math::Lerp(pointOffset, shiftCurve.Evaluate(t) * shiftAmplitude,
                                   engine::Time::deltaTime() * shiftSpeed);
  if (engine::Transform* moved = point.Get())
    TransformExtensions::SetLocalPositionZ(*moved, startLocalPosition.z + pointOffset);
}
