#pragma once
// The camera director of the race scene, as far as the race controller
// drives it: the intro, the start-line rig, the chase blend and the two end
// cameras. For now it keeps what it is told (a line per call) and plays an
// intro of introLength seconds, which it ends as the director does, by
// telling the controller; the cameras themselves join it with the camera
// work.

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/world/component.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"

class RaceControl;

class RaceCameraControl : public engine::Behaviour {
 public:
  CALLABLE_METHODS(RaceCameraControl, engine::Behaviour, IntroAnimFinished)

  // The start-line rig moves to the start line.
  void SetupStartCam(const engine::Vector3& startLinePosition);
  void SetStartChaseMult(float value) { startChaseMult = value; }
  // The intro starts; it ends introLength seconds later (scaled time).
  void PlayCameras();
  // The intro ends at once.
  void SkipIntroCams();
  void CountdownStarted();
  void StartChasingMainCam();
  // The close-finish camera (the director slows time with it once it has one).
  void SwitchToEndCam();
  void SwitchToAltEndCam();
  // Tells the controller the intro is over.
  void IntroAnimFinished();

  // Set on the scene.
  engine::Ref<RaceControl> control;
  // Metres to the finish at which the close-finish test runs, the largest gap
  // between the cars that counts as close, and the player's distance to the
  // finish at which the other end camera starts.
  float endCameraDistance = 10;
  float endCameraDistanceDelta = 5;
  float endCameraSoloDistance = 0;
  // Seconds of intro.
  float introLength = 0;

  // Of the chase delay and blend, by the player's power.
  float startChaseMult = 1;
  engine::Vector3 startCamPosition;
  bool introFinished = false;
  // One line per call, in call order.
  std::vector<std::string> calls;
};
