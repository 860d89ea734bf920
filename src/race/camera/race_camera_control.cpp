#include "race/camera/race_camera_control.h"

#include "core/transform_extensions.h"
#include "engine/animation/animator.h"
#include "engine/render/cameras.h"
#include "engine/world/time.h"
#include "race/camera/camera_lerper.h"
#include "race/career/race.h"
#include "race/camera/race_camera.h"
#include "race/camera/race_end_camera.h"
#include "race/camera/steady_cam.h"

namespace {

// The animator of a camera's rig above it, else the one on its own object.
engine::Animator* RigAnimator(const engine::Camera& camera) {
  if (const engine::Transform* parent = camera.transform().parent())
    if (engine::Animator* animator = parent->gameObject().GetComponentInParent<engine::Animator>()) return animator;
  return camera.gameObject().GetComponent<engine::Animator>();
}

}  // namespace

void CameraWithTime::SetActive(bool active) const {
  if (engine::GameObject* root = cameraRoot.Get())
    root->SetActive(active);
  else if (engine::Camera* own = camera.Get())
    own->gameObject().SetActive(active);
}

void RaceCameraControl::Awake() {
  for (const CameraWithTime& intro : introCameras) intro.SetActive(false);
  if (RaceCamera* chase = standardCamera.Get()) chase->SetActive(false);
  if (RaceEndCamera* rig = endCamera.Get()) rig->SetActive(false);
  if (RaceEndCamera* rig = altEndCamera.Get()) rig->SetActive(false);
}

void RaceCameraControl::Start() {
  if (RaceCamera* close = standardCloseCamera.Get()) close->SetActive(false);
}

engine::Transform* RaceCameraControl::StartPivot() {
  if (!startPivot && !startPivotLookedUp) {
    startPivotLookedUp = true;
    startPivot = transform().Find("StartPivot");
  }
  return startPivot.Get();
}

void RaceCameraControl::SetupStartCam(const engine::Vector3& startLinePosition) {
  engine::Transform* pivot = StartPivot();
  if (!pivot) return;
  TransformExtensions::SetPositionXZ(*pivot, startLinePosition);
  const std::shared_ptr<Race> race = Race::current;
  if (race && race->raceData && race->Variant() == RaceVariant::Daily)
    TransformExtensions::SetLocalPositionY(*pivot, pivot->localPosition().y + 0.67f);
}

void RaceCameraControl::PlayCameras() {
  if (chaseStarted) return;
  // All at once: the times are offsets from now, not from one another.
  for (const CameraWithTime& intro : introCameras)
    Invoke(METHOD_NAME(RaceCameraControl, SwitchIntroCamera), intro.time);
}

const CameraWithTime* RaceCameraControl::CurrentIntroCamera() const {
  if (introCameraIndex <= 0 || introCameraIndex > static_cast<int32_t>(introCameras.size())) return nullptr;
  return &introCameras[static_cast<size_t>(introCameraIndex - 1)];
}

void RaceCameraControl::SwitchIntroCamera() {
  if (introCameraIndex >= static_cast<int32_t>(introCameras.size())) return;
  if (const CameraWithTime* current = CurrentIntroCamera()) current->SetActive(false);
  const CameraWithTime& next = introCameras[static_cast<size_t>(introCameraIndex)];
  next.SetActive(true);
  ++introCameraIndex;
  // A negative depth marks the last shot of the intro.
  if (const engine::Camera* camera = next.camera.Get(); camera && camera->depth() < 0) IntroAnimFinished();
}

void RaceCameraControl::IntroAnimFinished() {
  // Once per intro: a skip, an animation event and the marker camera may all
  // end it, and the controller starts the countdown's clock only once.
  if (introFinished) return;
  introFinished = true;
  if (engine::Behaviour* raceControl = control.Get()) raceControl->CallByName("IntroCamerasFinished");
  if (engine::GameObject* light = lightObject.Get()) light->SetActive(true);
}

void RaceCameraControl::SkipIntroCams() {
  CancelInvoke(METHOD_NAME(RaceCameraControl, SwitchIntroCamera));
  // Once the chase has taken over there is no intro shot to jump to.
  if (!chaseStarted && !introCameras.empty() && introCameraIndex < static_cast<int32_t>(introCameras.size())) {
    if (const CameraWithTime* current = CurrentIntroCamera()) current->SetActive(false);
    introCameras.back().SetActive(true);
    introCameraIndex = static_cast<int32_t>(introCameras.size());
  }
  IntroAnimFinished();
}

void RaceCameraControl::CountdownStarted() {
  const CameraWithTime* current = CurrentIntroCamera();
  const engine::Camera* camera = current ? current->camera.Get() : nullptr;
  if (!camera) return;
  if (engine::Animator* animator = RigAnimator(*camera)) animator->SetTrigger(revCameraTriggerName);
}

void RaceCameraControl::StartChasingMainCam() {
  Invoke(METHOD_NAME(RaceCameraControl, AfterDelay), mainCamChaseDelay * startChaseMult);
}

void RaceCameraControl::AfterDelay() {
  // An end camera that came first keeps the screen.
  if (endCameraOn) return;
  // The countdown can be started while the intro still runs: the chase ends
  // it, so no later shot comes on beside the chase camera.
  chaseStarted = true;
  CancelInvoke(METHOD_NAME(RaceCameraControl, SwitchIntroCamera));
  IntroAnimFinished();
  RaceCamera* chase = standardCamera.Get();
  const CameraWithTime* current = CurrentIntroCamera();
  engine::Camera* from = current ? current->camera.Get() : nullptr;
  engine::Camera* to = chase ? chase->cam.Get() : nullptr;
  if (current) current->SetActive(false);
  if (!from || !to) {
    // Nothing to blend from (or to): straight to the chase camera.
    SwitchToStandardCam();
    return;
  }
  if (SteadyCam* shake = from->gameObject().GetComponentInParent<SteadyCam>()) shake->SetEnabled(false);
  CameraLerper* lerper = gameObject().AddComponent<CameraLerper>();
  const engine::Ref<RaceCameraControl> self = this;
  lerper->StartLerping(
      *from, *to, mainCamChaseTime * startChaseMult,
      [self] {
        if (RaceCameraControl* director = self.Get()) director->ChasingMainCamFinished();
      },
      mainCamChaseCurve, mainCamChaseRotationCurve, mainCamEaseCurve);
}

void RaceCameraControl::ChasingMainCamFinished() { SwitchToStandardCam(); }

void RaceCameraControl::SwitchToStandardCam() {
  RaceCamera* chase = standardCamera.Get();
  if (!chase || chase->IsActive() || endCameraOn) return;
  chase->SetActive(true);
  if (RaceCamera* close = standardCloseCamera.Get()) close->SetActive(false);
}

void RaceCameraControl::SwitchToStandardCloseCam() {
  RaceCamera* close = standardCloseCamera.Get();
  RaceCamera* chase = standardCamera.Get();
  // Only while the chase runs: a zone met during the intro, the blend or an
  // end camera would put a second camera on the screen.
  if (!close || close->IsActive() || endCameraOn || !chase || !chase->IsActive()) return;
  chase->SetActive(false);
  close->SetActive(true);
}

void RaceCameraControl::SetChaseCamerasOff() {
  endCameraOn = true;
  if (RaceCamera* chase = standardCamera.Get()) chase->SetActive(false);
  if (RaceCamera* close = standardCloseCamera.Get()) close->SetActive(false);
}

void RaceCameraControl::SwitchToEndCam() {
  RaceEndCamera* rig = endCamera.Get();
  if (!rig || rig->IsActive()) return;
  SetChaseCamerasOff();
  rig->SetActive(true);
  engine::Time::SetTimeScale(RaceEndCamera::SlowMotionTimeScale);
}

void RaceCameraControl::SwitchToAltEndCam() {
  SetChaseCamerasOff();
  if (RaceEndCamera* rig = altEndCamera.Get()) {
    if (!rig->IsActive()) rig->SetActive(true);
  } else if (RaceCamera* chase = standardCamera.Get()) {
    chase->SpawnEndCamera();
  }
}

void RaceCameraControl::StartCameraEnded() {
  if (RaceCamera* chase = standardCamera.Get()) chase->SetActive(true);
  CancelInvoke();
}

void RaceCameraControl::DisableAnim() {
  const CameraWithTime* current = CurrentIntroCamera();
  const engine::Camera* camera = current ? current->camera.Get() : nullptr;
  if (!camera) return;
  if (engine::Animator* animator = camera->gameObject().GetComponentInParent<engine::Animator>())
    animator->SetEnabled(false);
}

engine::Camera* RaceCameraControl::GetBadgeCamera() const {
  if (introCameras.size() == 1) return engine::Cameras::Primary();
  return introCameras.empty() ? nullptr : introCameras.back().camera.Get();
}
