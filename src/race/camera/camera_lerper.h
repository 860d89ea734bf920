#pragma once
// A one-shot blend from one camera to another. A temporary camera, "LerpCam",
// takes over from the first camera's settings and pose and moves to the
// second, re-reading where the second camera is at every step, so it lands on
// a camera that moves during the blend. Once it lands, the first camera's
// transform takes the second's pose, the temporary camera goes and the
// callback runs. The component switches itself off when made: its work runs
// in late-phase tweens.

#include <functional>

#include "engine/animation/animation_curve.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/world/component.h"
#include "engine/world/object.h"

class CameraLerper : public engine::Behaviour {
 public:
  // Position along moveCurve, rotation along rotationCurve; easeCurve shapes
  // how fast the position closes on the moving target.
  void StartLerping(engine::Camera& from, engine::Camera& to, float time, std::function<void()> finished,
                    const engine::AnimationCurve& moveCurve, const engine::AnimationCurve& rotationCurve,
                    const engine::AnimationCurve& ease);
  // One tween along curve for position, rotation and field of view.
  void StartLerping(engine::Camera& from, engine::Camera& to, float time, std::function<void()> finished,
                    const engine::AnimationCurve& curve);

  engine::Ref<engine::Camera> fromCamera;
  engine::Ref<engine::Camera> toCamera;
  engine::Ref<engine::Camera> lerpCamera;
  float startFov = 0;
  engine::Vector3 startPosition;
  engine::Vector3 currentPosition;
  engine::AnimationCurve easeCurve;
  std::function<void()> onFinished;

 protected:
  void Awake() override { SetEnabled(false); }

 private:
  // False (logged) when the temporary camera could not be made.
  bool Begin(engine::Camera& from, engine::Camera& to, std::function<void()> finished);
  void PositionStep(float t);
  void RotationStep(float r);
  void PlainStep(float t);
  void SetFov(float t);
  void Finish();
};
