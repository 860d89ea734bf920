#pragma once
// The chase camera. Its rig root sits on the player car's follow point; an
// authored clip on the rig is scrubbed (never played) by the gap between
// the cars, so the camera swings ahead when the player leads and pulls back
// to show both cars when the player trails. The field of view is a base
// value plus a punch on every gear change plus a slow random drift; the
// first nitro shakes the camera. At the end of a race it can leave a
// coasting camera behind that keeps the car's speed and slows to a stop.
//
// Its per-frame work runs whether or not its camera renders, so the pose and
// field of view are current whenever the director switches it on. World z
// falls as the cars drive on.

#include <cstdint>
#include <string>

#include "engine/animation/animation.h"
#include "engine/animation/animation_curve.h"
#include "engine/render/camera.h"
#include "engine/world/component.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "engine/world/routine.h"
#include "engine/world/transform.h"

class Car;
class SteadyCam;

// A range to draw uniform random floats from.
struct MinMaxPair {
  float min = 0;
  float max = 0;
  float Draw() const;
};

// The gear-change punch: degrees added at the peak, seconds up, seconds back.
struct ShiftFOVData {
  float strength = 0;
  float time = 0;
  float backTime = 0;
};

struct RandomFOVChangeData {
  bool enabled = false;
  // Seconds between changes, seconds of a change, degrees of offset.
  MinMaxPair time;
  MinMaxPair duration;
  MinMaxPair delta;
};

class RaceCamera : public engine::Behaviour {
 public:
  CALLABLE_METHODS(RaceCamera, engine::Behaviour, DisableNitroShake, SpawnEndCamera, SpawnEndListener, Init,
                   RandomFovRoutine)

  // Switches the camera and the listener on its object.
  void SetActive(bool active);
  bool IsActive() const;
  // The signed gap between the cars (player z minus opponent z), clamped to
  // minDistance..maxDistance, negated.
  float GetDistance() const;
  void AnimateForGearShift();
  float GetPunchFOV() const { return punchFov; }
  void SetPunchFOV(float value) { punchFov = value; }
  float GetRandomFOV() const { return randomFov; }
  void SetRandomFOV(float value) { randomFov = value; }
  void DisableNitroShake();
  // "EndingCamera": takes over from the camera, flashes the HUD and coasts on.
  void SpawnEndCamera();
  // "EndingListener": the ear coasts on for a second, then goes.
  void SpawnEndListener();
  // Moves along world z by speed times the frame time.
  static void MoveEndCam(engine::Transform& moved, float speed);
  void Init() {}

  // Set on the scene.
  engine::Ref<engine::ClipPlayer> anim;
  std::string clipName;
  // Clamps of the signed gap; minDistance 0 or below, maxDistance above 0.
  float minDistance = 0;
  float maxDistance = 0;
  float timeMin = 0;
  float timeMid = 0;
  float timeEnd = 0;
  engine::Ref<engine::Transform> player;
  engine::Ref<engine::Transform> opponent;
  engine::Ref<engine::Transform> followPoint;
  // Per second: how fast the gap blend approaches its target.
  float speed = 0;
  engine::Ref<engine::Camera> cam;
  float fov = 60;
  ShiftFOVData shiftFOV;
  RandomFOVChangeData randomFOVChange;
  engine::Ref<SteadyCam> nitroShake;
  float nitroShakeTime = 0;
  // This component's transform unless set.
  engine::Ref<engine::Transform> root;
  engine::AnimationCurve endSpeedFade;
  float endSpeedFadeTime = 0;
  float endFlashTime = 0.5f;

  // 0..1 along the clip's three times; 0.5 with the cars level.
  float gapBlend = 0;
  float punchFov = 0;
  float randomFov = 0;
  engine::Ref<Car> car;
  int32_t lastGear = 0;
  bool nitroShakeDone = false;
  // Of the follow point along z, units per second; negative as the cars drive on.
  float followSpeed = 0;

 protected:
  void Start() override;

 private:
  void Update() override;
  void LateUpdate() override;
  engine::Routine RandomFovRoutine();
  // The authored clip's time for a blend.
  float ClipTime(float blend) const;
};
