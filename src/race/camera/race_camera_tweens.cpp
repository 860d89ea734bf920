/*
 * Turns gear changes and the first nitro into offsets on three channels. Start finds the
 * transforms, stores their rest values and gives each channel a setter. Update watches the car,
 * and AddOffset starts one tween per channel that writes into a ValPair of its own. Each Update
 * then sums the pairs and places the transforms from their rest values, so offsets can overlap and
 * nothing is added onto last frame's result.
 */
#include "race/camera/race_camera_tweens.h"

#include "core/transform_extensions.h"
#include "engine/animation/tweens.h"
#include "engine/math/scalar.h"
#include "engine/world/game_object.h"
#include "engine/world/time.h"
#include "race/physics/car.h"
#include "race/camera/race_camera.h"

void TweenData::StartAnim(float time, const engine::AnimationCurve& curve, float factor,
                          const engine::Behaviour& owner) {
  // The tween writes through a raw pointer, so each pair has its own allocation: pairs stored by
  // value would move when vals grows. With factor 0.5, a curve value of 0.8 gives val 0.4.
  vals.push_back(std::make_unique<ValPair>(ValPair{0, factor}));
  ValPair* pair = vals.back().get();
  engine::Tweens::Float(0, 1, time, [pair](float value) { pair->val = pair->factor * value; })
      ->SetEase(curve)
      ->SetLatePhase()
      ->SetOwner(owner);
}

void TweenData::Tick() {
  float sum = 0;
  for (const auto& pair : vals) sum += pair->val;
  if (setter) setter(sum * amplitude);
}

void RaceCameraTweens::Start() {
  // The order matters: the car is found through the followed camera, and the follow point through
  // the car.
  if (!followedCam) followedCam = gameObject().GetComponent<RaceCamera>();
  if (!car)
    if (const RaceCamera* followed = followedCam.Get())
      if (const engine::Transform* player = followed->player.Get()) car = player->gameObject().GetComponent<Car>();
  if (!pointMove.tf)
    if (const Car* watched = car.Get())
      if (engine::Transform* point = watched->transform().Find("FollowPoint")) pointMove.tf = point;

  if (const engine::Transform* t = pointMove.tf.Get()) pointMove.initialVal = t->localPosition().z;
  if (const engine::Transform* t = cameraMove.tf.Get()) cameraMove.initialVal = t->localPosition().z;
  if (const engine::Transform* t = cameraRootRotation.tf.Get())
    cameraRootRotation.initialVal = t->localEulerAngles().y;

  pointMove.setter = [this](float v) {
    if (engine::Transform* t = pointMove.tf.Get())
      TransformExtensions::SetLocalPositionZ(*t, pointMove.initialVal + v);
  };
  cameraMove.setter = [this](float v) { SetCameraDistance(v); };
  cameraRootRotation.setter = [this](float v) {
    if (engine::Transform* t = cameraRootRotation.tf.Get())
      TransformExtensions::SetLocalEulerY(*t, cameraRootRotation.initialVal + v);
  };
  // Read once, so later changes to shiftAmplitude or the overrides don't reach the channels.
  for (TweenData* channel : {&pointMove, &cameraMove, &cameraRootRotation})
    channel->amplitude = channel->overrideVals ? channel->overrideAmplitude : shiftAmplitude;

  // Kept after completion so that AddOffset can restart it, and paused so that closeShiftFactor
  // holds its initial value until the first offset.
  closeShiftRegainTween =
      engine::Tweens::Float(0, 1, closeShiftFactorRegainTime,
                            [this](float value) { closeShiftFactor = closeShiftFactorRegainCurve.Evaluate(value); })
          ->SetKillOnComplete(false)
          ->SetOwner(*this);
  closeShiftRegainTween->Pause();
}

void RaceCameraTweens::Update() {
  const Car* watched = car.Get();
  if (!watched) return;
  const RaceCamera* followed = followedCam.Get();
  if (followed && followed->IsActive() && !tweensStarted) {
    tweensStarted = true;
    lastGear = watched->GearNum();
  }
  // lastGear stays behind until the change is over, so the offset comes once, on the first update
  // with IsShifting false.
  if (watched->GearNum() != lastGear && !watched->IsShifting() && tweensStarted) {
    AddOffset(closeShiftFactor);
    lastGear = watched->GearNum();
  }
  if (!nitroShakeDone && watched->NitroOn()) {
    AddOffset(closeShiftFactor * nitroFactor);
    nitroShakeDone = true;
  }
  // The follow point moves first, since the camera's setter measures its distance to it.
  pointMove.Tick();
  cameraMove.Tick();
  cameraRootRotation.Tick();
}

void RaceCameraTweens::AddOffset(float factor) {
  pointMove.StartAnim(shiftTime, shiftCurve, factor, *this);
  cameraMove.StartAnim(shiftTime, shiftCurve, factor, *this);
  cameraRootRotation.StartAnim(shiftTime, shiftCurve, factor, *this);
  // factor came in by value, so the restart scales the next offset and not this one.
  if (closeShiftRegainTween) closeShiftRegainTween->Restart();
}

void RaceCameraTweens::SetCameraDistance(float v) {
  engine::Transform* camera = cameraMove.tf.Get();
  if (!camera) return;
  const engine::Transform* point = pointMove.tf.Get();
  // Without a follow point the camera sits at the middle of the curve.
  float share = 0;
  // With maxDistance 10 and the camera's z 5 below the point's, share is -0.5 and distanceCurve is
  // read at 0.25.
  if (point && maxDistance > 0) {
    const float c = engine::math::Clamp(camera->position().z - point->position().z, -maxDistance, maxDistance);
    share = c / maxDistance;
  }
  const float f = distanceCurve.Evaluate((share + 1) * 0.5f);
  distanceFactor = engine::math::Lerp(distanceFactor, f, engine::Time::deltaTime() * shiftSpeed);
  TransformExtensions::SetLocalPositionZ(*camera, cameraMove.initialVal + distanceFactor * v);
}
