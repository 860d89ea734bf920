/*
 * Matches the collider's object name and hands the event to the camera control, which itself
 * refuses a switch that does not fit, such as one after an end camera came on. Without a control
 * both events are dropped.
 */
#include "race/camera/race_alt_camera_trigger.h"

#include "engine/physics/collider.h"
#include "engine/world/game_object.h"
#include "race/camera/race_camera_control.h"

bool RaceAltCameraTrigger::IsPlayer(const engine::Collider& other) const {
  return other.gameObject().name == playerColliderName;
}

void RaceAltCameraTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayer(other)) return;
  if (RaceCameraControl* director = control.Get()) director->SwitchToStandardCloseCam();
}

void RaceAltCameraTrigger::OnTriggerExit(engine::Collider& other) {
  if (!IsPlayer(other)) return;
  if (RaceCameraControl* director = control.Get()) director->SwitchToStandardCam();
}
