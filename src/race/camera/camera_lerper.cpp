/*
 * Blends the view from one camera to another through a temporary camera, which Begin copies from
 * the first before switching that one off. Late-phase tweens then drive it, with separate position
 * and rotation curves or with one shared curve. The step methods read the target afresh, so a
 * moving target is followed, and they do nothing once one of the cameras is gone. Finish moves the
 * starting camera to the target's pose, runs the callback and destroys the temporary camera.
 */
#include "race/camera/camera_lerper.h"

#include "core/debug.h"
#include "engine/animation/tweens.h"
#include "engine/audio/audio_listener.h"
#include "engine/math/quaternion.h"
#include "engine/math/scalar.h"
#include "engine/world/game_object.h"
#include "race/camera/game_camera.h"

bool CameraLerper::Begin(engine::Camera& from, engine::Camera& to, std::function<void()> finished) {
  engine::GameObject* object = engine::GameObject::Create("LerpCam");
  if (!object) {
    Debug::LogError("CameraLerper: no temporary camera, the blend is skipped");
    return false;
  }
  engine::Camera* camera = object->AddComponent<engine::Camera>();
  camera->CopyFrom(from);
  camera->SetEnabled(true);
  object->AddComponent<engine::AudioListener>();
  object->AddComponent<GameCamera>();
  from.SetEnabled(false);

  fromCamera = &from;
  toCamera = &to;
  lerpCamera = camera;
  startFov = from.fieldOfView();
  startPosition = from.transform().position();
  currentPosition = startPosition;
  onFinished = std::move(finished);
  return true;
}

void CameraLerper::StartLerping(engine::Camera& from, engine::Camera& to, float time, std::function<void()> finished,
                                const engine::AnimationCurve& moveCurve, const engine::AnimationCurve& rotationCurve,
                                const engine::AnimationCurve& ease) {
  if (!Begin(from, to, std::move(finished))) return;
  easeCurve = ease;
  engine::Tweens::Float(0, 1, time, [this](float t) { PositionStep(t); })
      ->SetEase(moveCurve)
      ->SetLatePhase()
      ->SetOwner(*this);
  // Both tweens last the same time, and only this one carries the completion; a handler on each
  // would run Finish twice.
  engine::Tweens::Float(0, 1, time, [this](float r) { RotationStep(r); })
      ->SetEase(rotationCurve)
      ->SetLatePhase()
      ->SetOwner(*this)
      ->OnComplete([this] { Finish(); });
}

void CameraLerper::StartLerping(engine::Camera& from, engine::Camera& to, float time, std::function<void()> finished,
                                const engine::AnimationCurve& curve) {
  if (!Begin(from, to, std::move(finished))) return;
  engine::Tweens::Float(0, 1, time, [this](float t) { PlainStep(t); })
      ->SetEase(curve)
      ->SetLatePhase()
      ->SetOwner(*this)
      ->OnComplete([this] { Finish(); });
}

void CameraLerper::SetFov(float t) {
  const engine::Camera* to = toCamera.Get();
  engine::Camera* lerp = lerpCamera.Get();
  // From 60 to 40 at t = 0.25 this gives 60 - 20 × 0.25 = 55.
  if (to && lerp) lerp->SetFieldOfView(startFov + (to->fieldOfView() - startFov) * t);
}

// Lerps twice: from the last step's position towards the target by e × t, then from the starting
// camera to that point by t. On one axis with start 0, target 10, last position 2 and t and e both
// 0.5, the approach is 2 + 8 × 0.25 = 4 and the result 2. Each result feeds the next step, so the
// path depends on the steps taken. At t = 1 it lands on the target if the ease curve gives 1
// there.
void CameraLerper::PositionStep(float t) {
  const engine::Camera* from = fromCamera.Get();
  const engine::Camera* to = toCamera.Get();
  engine::Camera* lerp = lerpCamera.Get();
  if (!from || !to || !lerp) return;
  const engine::Vector3 target = to->transform().position();
  const float e = easeCurve.Evaluate(t);
  const engine::Vector3 approach = engine::Vector3::Lerp(currentPosition, target, engine::math::Clamp01(e * t));
  const engine::Vector3 position = engine::Vector3::LerpUnclamped(from->transform().position(), approach, t);
  lerp->transform().SetPosition(position);
  SetFov(t);
  currentPosition = position;
}

void CameraLerper::RotationStep(float r) {
  const engine::Camera* from = fromCamera.Get();
  const engine::Camera* to = toCamera.Get();
  engine::Camera* lerp = lerpCamera.Get();
  if (!from || !to || !lerp) return;
  lerp->transform().SetRotation(
      engine::Quaternion::Slerp(from->transform().rotation(), to->transform().rotation(), r));
}

void CameraLerper::PlainStep(float t) {
  const engine::Camera* from = fromCamera.Get();
  const engine::Camera* to = toCamera.Get();
  engine::Camera* lerp = lerpCamera.Get();
  if (!from || !to || !lerp) return;
  SetFov(t);
  lerp->transform().SetRotation(
      engine::Quaternion::Slerp(from->transform().rotation(), to->transform().rotation(), t));
  // Starts from the position stored by Begin, whereas the rotation above starts from the camera's
  // current one. Unclamped, a curve may overshoot: 0 to 10 at 1.1 gives 11.
  lerp->transform().SetPosition(engine::Vector3::LerpUnclamped(startPosition, to->transform().position(), t));
}

void CameraLerper::Finish() {
  // Comes before the callback, so that a callback enabling this component again is not undone.
  SetEnabled(false);
  // Kept in a local because a blend started by the callback puts its own camera into lerpCamera;
  // the one destroyed at the end must be the old one.
  engine::Camera* lerp = lerpCamera.Get();
  if (lerp) lerp->SetEnabled(false);
  if (engine::Camera* from = fromCamera.Get())
    if (const engine::Camera* to = toCamera.Get()) {
      from->transform().SetRotation(to->transform().rotation());
      from->transform().SetPosition(to->transform().position());
    }
  // Taken out first: the callback may start another blend on this component.
  std::function<void()> finished = std::move(onFinished);
  // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
  onFinished = nullptr;
  if (finished) finished();
  if (lerp) engine::Destroy(lerp->gameObject());
}
