#pragma once
// The camera director of the race scene: it owns the race's cameras and
// decides which one renders. The intro cameras come on one after another at
// their times after the loading screen hides; the one with a negative depth
// ends the intro (the controller is told). After the race starts, a blend
// carries the last intro camera onto the chase camera. Trigger zones swap
// the chase camera for its close variant; near the finish the controller
// switches to one of the end cameras, and the close-finish one brings the
// slow motion.
//
// "On" and "off": an intro camera's rig (or the camera's own object) active;
// a chase camera's camera and listener enabled; an end camera's rig active.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/world/component.h"
#include "engine/world/game_object.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"

class RaceCamera;
class RaceEndCamera;

// One intro camera and the time it comes on, in seconds from the start of
// the intro.
struct CameraWithTime {
  // What is switched on and off when set; else the camera's own object.
  engine::Ref<engine::GameObject> cameraRoot;
  engine::Ref<engine::Camera> camera;
  float time = 0;

  void SetActive(bool active) const;
};

class RaceCameraControl : public engine::Behaviour {
 public:
  CALLABLE_METHODS(RaceCameraControl, engine::Behaviour, SwitchIntroCamera, IntroAnimFinished, AfterDelay,
                   StartCameraEnded, DisableAnim, RaceWillStart)

  // The start-line rig moves to the start line (x and z; its height stays).
  void SetupStartCam(const engine::Vector3& startLinePosition);
  void SetStartChaseMult(float value) { startChaseMult = value; }
  // The intro starts: each intro camera comes on at its time from now.
  void PlayCameras();
  // The intro ends at once on the last intro camera.
  void SkipIntroCams();
  // The rev trigger on the current intro camera's animator.
  void CountdownStarted();
  // The blend to the chase camera, after the chase delay.
  void StartChasingMainCam();
  void SwitchToStandardCam();
  void SwitchToStandardCloseCam();
  // The close-finish camera, in slow motion.
  void SwitchToEndCam();
  // The other end camera, or the chase camera's coasting camera without one.
  void SwitchToAltEndCam();
  // Tells the controller the intro is over (once per intro).
  void IntroAnimFinished();
  void StartCameraEnded();
  // The camera for the badge shot.
  engine::Camera* GetBadgeCamera() const;
  void SetupEndCam(engine::Transform& /*end*/, float /*offset*/) {}
  void RaceWillStart() {}
  // The start-line rig's pivot: the field, else the child "StartPivot".
  engine::Transform* StartPivot();
  // Timed calls: the next intro camera on, and the blend to the chase camera.
  void SwitchIntroCamera();
  void AfterDelay();

  // Set on the scene: the race controller, told by name when the intro is over
  // (it sits above the cameras).
  engine::Ref<engine::Behaviour> control;
  std::vector<CameraWithTime> introCameras;
  int32_t introCameraIndex = 0;
  engine::Ref<RaceCamera> standardCamera;
  engine::Ref<RaceCamera> standardCloseCamera;
  engine::Ref<RaceEndCamera> endCamera;
  engine::Ref<RaceEndCamera> altEndCamera;
  // Metres to the finish at which the close-finish test runs, the largest gap
  // between the cars that counts as close, and the player's distance to the
  // finish at which the other end camera starts.
  float endCameraDistance = 10;
  float endCameraDistanceDelta = 5;
  float endCameraSoloDistance = 0;
  std::string revCameraTriggerName;
  float mainCamChaseDelay = 1;
  float mainCamChaseTime = 1;
  engine::AnimationCurve mainCamChaseCurve;
  engine::AnimationCurve mainCamChaseRotationCurve;
  engine::AnimationCurve mainCamEaseCurve;
  // Of the chase delay and blend, by the player's power.
  float startChaseMult = 1;
  engine::Ref<engine::Transform> startPivot;
  engine::Ref<engine::GameObject> lightObject;

  bool introFinished = false;
  // The blend to the chase camera has begun: the intro is over for good.
  bool chaseStarted = false;
  // An end camera has taken over: the chase cameras stay off from then on.
  bool endCameraOn = false;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ChasingMainCamFinished();
  void DisableAnim();
  // The intro camera on now, if any.
  const CameraWithTime* CurrentIntroCamera() const;
  void SetChaseCamerasOff();

  bool startPivotLookedUp = false;
};
