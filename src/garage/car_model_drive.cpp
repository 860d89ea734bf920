#include "garage/car_model_drive.h"

#include <cmath>
#include <string>

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/math/scalar.h"
#include "engine/world/game_object.h"
#include "engine/world/transform.h"
#include "garage/car_model.h"

namespace car_model_drive {
namespace {

using engine::AnimationClip;
using engine::AnimationCurve;
using engine::TransformChannel;

constexpr float kStop = kCruise + kBraking;
// Full speed, so that the run and an even braking cover the whole way in.
constexpr float kSpeed = kDriveIn / (kCruise + kBraking / 2);
// The nose dips by this many degrees as the car stops, and settles after.
constexpr float kDip = 3;
constexpr float kSettle = 0.5f;

// From `from` to `to` at an even rate, then an even slowing to a stand at
// `to` (a Hermite segment with a flat end is exactly that).
AnimationCurve RunAndBrake(float from, float to) {
  const float rate = (to - from) / (kCruise + kBraking / 2);
  const float braking = from + rate * kCruise;
  return AnimationCurve({{0, from, rate, rate}, {kCruise, braking, rate, rate}, {kStop, to, 0, 0}});
}

engine::Animator* StillAnimator(engine::GameObject& object) {
  engine::Animator* animator = object.AddComponent<engine::Animator>();
  // The first state is the one entered: nothing moves until a drive is played.
  animator->AddState("still", AnimationClip::Create("still"));
  return animator;
}

void AddRootStates(CarModel& model) {
  engine::Animator* animator = StillAnimator(model.gameObject());
  for (const char* side : {"L", "R"}) {
    const bool fromLeft = side[0] == 'L';
    auto clip = AnimationClip::Create(std::string("drive_root_") + side, kStop);
    clip->SetTransformCurve("", TransformChannel::LocalPositionX,
                            RunAndBrake(fromLeft ? -kDriveIn : kDriveIn, 0));
    // Side-on, the nose ahead: the models face their -z.
    clip->SetTransformCurve("", TransformChannel::LocalEulerY, AnimationCurve::Constant(0, kStop, fromLeft ? -90 : 90));
    clip->AddEvent({kCruise, "StartedBraking"});
    clip->AddEvent({kStop, "StartedBraking2"});
    animator->AddState(std::string("drive_winlose_root_") + side, clip);
  }
}

void AddBodyStates(engine::Transform& body) {
  engine::Animator* animator = StillAnimator(body.gameObject());
  const float rest = body.localEulerAngles().x;
  for (const char* side : {"L", "R"}) {
    auto clip = AnimationClip::Create(std::string("drive_body_") + side, kStop + kSettle);
    clip->SetTransformCurve(
        "", TransformChannel::LocalEulerX,
        AnimationCurve({{0, rest, 0, 0}, {kCruise, rest, 0, 0}, {kStop, rest - kDip, 0, 0}, {kStop + kSettle, rest, 0, 0}}));
    animator->AddState(std::string("drive_winlose_body_") + side, clip);
  }
}

// The wheel turns about as far as the road it rolls over, and stops square,
// as it was built.
void AddWheelStates(engine::Transform& wheel, const std::string& part, float radius) {
  engine::Animator* animator = StillAnimator(wheel.gameObject());
  const float turn = 90 * std::round(engine::math::kRad2Deg * kDriveIn / radius / 90);
  for (const char* side : {"L", "R"}) {
    auto clip = AnimationClip::Create("drive_wheel_" + part + "_" + side, kStop);
    clip->SetTransformCurve("", TransformChannel::LocalEulerX, RunAndBrake(0, -turn));
    animator->AddState("drive_winlose_wheel_" + part + "_" + side, clip);
  }
}

}  // namespace

void AddDriveStates(CarModel& model, float wheelRadius) {
  AddRootStates(model);
  if (engine::Transform* body = model.bodyGroup.Get()) AddBodyStates(*body);
  for (engine::Transform* wheel : {model.frontWheelL.Get(), model.frontWheelR.Get()})
    if (wheel) AddWheelStates(*wheel, "Front", wheelRadius);
  for (const auto* wheels : {&model.backWheelL, &model.backWheelR})
    for (const engine::Ref<engine::Transform>& wheel : *wheels)
      if (wheel) AddWheelStates(*wheel, "Back", wheelRadius);
}

}  // namespace car_model_drive
