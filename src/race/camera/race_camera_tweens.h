#pragma once
// Additive offsets of the chase-camera rig on every completed gear change and
// on the first nitro: the car's follow point, the camera's distance and the
// rig's yaw each get a contribution that follows a curve over shiftTime. Gear
// changes count only once the followed camera has been on. An offset soon
// after another is scaled down by a factor that regains along a curve.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/animation/tween.h"
#include "engine/world/component.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"

class Car;
class RaceCamera;

// One contribution to a channel: factor × the curve so far.
struct ValPair {
  float val = 0;
  float factor = 1;
};

// One channel: a transform value that the contributions add to.
struct TweenData {
  engine::Ref<engine::Transform> tf;
  float initialVal = 0;
  // Finished contributions stay, at their last value.
  std::vector<std::unique_ptr<ValPair>> vals;
  bool overrideVals = false;
  float overrideAmplitude = 1;
  std::function<void(float)> setter;
  float amplitude = 1;

  // A new contribution along curve over time seconds (late-phase tween owned by owner).
  void StartAnim(float time, const engine::AnimationCurve& curve, float factor, const engine::Behaviour& owner);
  // Applies the sum of the contributions times the amplitude.
  void Tick();
};

class RaceCameraTweens : public engine::Behaviour {
 public:
  // The car on the followed camera's player unless set.
  engine::Ref<Car> car;
  // The RaceCamera on this object unless set.
  engine::Ref<RaceCamera> followedCam;
  engine::AnimationCurve shiftCurve;
  float shiftTime = 0.5f;
  float shiftAmplitude = 1;
  // Per second: how fast distanceFactor approaches distanceCurve.
  float shiftSpeed = 1;
  // Camera-to-follow-point distance that maps to the ends of distanceCurve.
  float maxDistance = 10;
  engine::AnimationCurve distanceCurve;
  TweenData pointMove;
  TweenData cameraMove;
  TweenData cameraRootRotation;
  float nitroFactor = 1;
  engine::AnimationCurve closeShiftFactorRegainCurve;
  float closeShiftFactorRegainTime = 1;

  float closeShiftFactor = 1;
  float distanceFactor = 0;
  int32_t lastGear = 0;
  bool tweensStarted = false;
  bool nitroShakeDone = false;
  engine::TweenPtr closeShiftRegainTween;

 protected:
  void Start() override;

 private:
  void Update() override;
  void AddOffset(float factor);
  void SetCameraDistance(float v);
};
