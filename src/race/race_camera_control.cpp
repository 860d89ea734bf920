/*
 * Logs the race's calls and runs the intro as a timer: PlayCameras schedules IntroAnimFinished,
 * SkipIntroCams runs it early, and both ways lead to the controller. introFinished is not reset
 * here, so one object reports one intro.
 */
#include "race/race_camera_control.h"

#include "race/race_control.h"

void RaceCameraControl::SetupStartCam(const engine::Vector3& startLinePosition) {
  startCamPosition = startLinePosition;
  calls.emplace_back("SetupStartCam");
}

void RaceCameraControl::PlayCameras() {
  calls.emplace_back("PlayCameras");
  Invoke(METHOD_NAME(RaceCameraControl, IntroAnimFinished), introLength);
}

void RaceCameraControl::SkipIntroCams() {
  calls.emplace_back("SkipIntroCams");
  // Drops the timed end, so that the skip does not leave a call pending.
  CancelInvoke(METHOD_NAME(RaceCameraControl, IntroAnimFinished));
  IntroAnimFinished();
}

void RaceCameraControl::CountdownStarted() { calls.emplace_back("CountdownStarted"); }

void RaceCameraControl::StartChasingMainCam() { calls.emplace_back("StartChasingMainCam"); }

void RaceCameraControl::SwitchToEndCam() { calls.emplace_back("SwitchToEndCam"); }

void RaceCameraControl::SwitchToAltEndCam() { calls.emplace_back("SwitchToAltEndCam"); }

void RaceCameraControl::IntroAnimFinished() {
  // Once per intro: a skip after the intro's own end tells no one again.
  if (introFinished) return;
  // Set before the controller is told, so a skip made from inside IntroCamerasFinished returns at
  // once.
  introFinished = true;
  calls.emplace_back("IntroAnimFinished");
  if (RaceControl* raceControl = control.Get()) raceControl->IntroCamerasFinished();
}
