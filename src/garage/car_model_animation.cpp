/*
 * Turns race events into one pitch for the car's body. Init stores the body's resting pose and
 * opens entry 0 of tiltValues; the events then run tweens that write into that list, and
 * LateUpdate hands the clamped total to CarModel. Bobbing bypasses the list and goes straight to
 * MoveBodyTo. Init has to come before the other calls.
 */
#include "garage/car_model_animation.h"

#include <numeric>

#include "engine/animation/ease.h"
#include "engine/animation/tweens.h"
#include "engine/math/scalar.h"
#include "engine/world/time.h"
#include "engine/world/transform.h"
#include "garage/car_model.h"

void CarModelAnimation::Init(CarModel& model) {
  tiltValues.push_back(0);
  carModel = &model;
  if (const engine::Transform* body = model.bodyGroup.Get()) {
    baseEulers = currentEulers = body->localEulerAngles();
    baseBodyY = body->localPosition().y;
  }
}

void CarModelAnimation::StopSettle() {
  if (revDownTween) revDownTween->Kill();
  revDownTween.reset();
}

void CarModelAnimation::SetForRevUp(float fraction) {
  if (tiltValues.empty()) return;
  // A settle still running would pull entry 0 back towards 0 against this lean.
  if (!isRevving) StopSettle();
  // Closes the gap at a rate of 4 per second: a frame of 1/60 s covers about 7% of it, so the lean
  // trails the engine.
  tiltValues[0] = engine::math::Lerp(tiltValues[0], rev.ValueAt(fraction), engine::Time::deltaTime() * 4);
  isRevving = true;
}

void CarModelAnimation::SetForRevDown(float /*fraction*/) {
  if (!isRevving || tiltValues.empty()) return;
  StopSettle();
  revDownTween = engine::Tweens::Float(tiltValues[0], 0, revInteria.time, [this](float value) { tiltValues[0] = value; })
                     ->SetEase(revInteria.curve)
                     ->SetOwner(*this);
  isRevving = false;
}

void CarModelAnimation::Kick(const DataGroup& group) {
  // The tween keeps the index, not an address, since a later push_back may move the floats.
  // Entries are never removed, so a curve must end at 0 or its last tilt stays.
  const size_t entry = tiltValues.size();
  tiltValues.push_back(0);
  engine::Tweens::Float(0, 1, group.time, [this, entry, &group](float t) { tiltValues[entry] = group.ValueAt(t); })
      ->SetOwner(*this);
}

void CarModelAnimation::SetForStart() {
  if (tiltValues.empty()) return;
  Kick(start);
  // The launch takes over from the revving lean.
  engine::Tweens::Float(tiltValues[0], 0, rev.time, [this](float value) { tiltValues[0] = value; })
      ->SetEase(engine::Ease::InOutSine)
      ->SetOwner(*this);
}

void CarModelAnimation::SetForShift() { Kick(shift); }

void CarModelAnimation::SetForNitro() { Kick(nitro); }

void CarModelAnimation::EnableBobbing() {
  if (bobbingEnabled) return;
  bobbingEnabled = true;
  engine::Tweens::Float(0, 1, bodyBobbing.time,
                        [this](float t) {
                          if (CarModel* model = carModel.Get()) model->MoveBodyTo(baseBodyY + bodyBobbing.ValueAt(t));
                        })
      ->SetLoops(-1)
      ->SetOwner(*this);
}

float CarModelAnimation::TotalVal() const {
  const float sum = std::accumulate(tiltValues.begin(), tiltValues.end(), 0.0f);
  return engine::math::Clamp(sum, -tiltMax, tiltMax);
}

void CarModelAnimation::LateUpdate() {
  CarModel* model = carModel.Get();
  if (!model) return;
  currentEulers.x = baseEulers.x + TotalVal();
  model->TiltBody(currentEulers);
}

void CarModelAnimation::OnDestroy() { StopSettle(); }
