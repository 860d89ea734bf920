#pragma once
// A trigger zone along the strip inside which the close chase camera shows:
// the player's collider entering it switches to the close camera, leaving it
// switches back. Other colliders are ignored.

#include <string>

#include "engine/world/component.h"
#include "engine/world/object.h"

class RaceCameraControl;

class RaceAltCameraTrigger : public engine::Behaviour {
 public:
  engine::Ref<RaceCameraControl> control;
  // The object name of the player's collider, matched exactly.
  std::string playerColliderName;

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  bool IsPlayer(const engine::Collider& other) const;
};
