#pragma once
// Pushes a car's follow point along its local z on every gear change, along
// a curve, eased in at shiftSpeed: the chase camera that follows the point
// then lags and catches up with the car. The point moves only while a shift's
// tween runs.

#include <cstdint>

#include "engine/animation/animation_curve.h"
#include "engine/animation/tween.h"
#include "engine/math/vector3.h"
#include "engine/world/component.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"

class Car;

class CarFollowPointMover : public engine::Behaviour {
 public:
  // The Car on the same object unless set; without one the mover switches off.
  engine::Ref<Car> car;
  engine::Ref<engine::Transform> point;
  engine::AnimationCurve shiftCurve;
  float shiftTime = 0.5f;
  float shiftAmplitude = 1;
  // Per second: how fast the offset approaches the curve.
  float shiftSpeed = 1;

  int32_t lastGear = 0;
  engine::TweenPtr shiftTween;
  float pointOffset = 0;
  engine::Vector3 startLocalPosition;

 protected:
  void Start() override;

 private:
  void Update() override;
  void ShiftStep(float t);
};
