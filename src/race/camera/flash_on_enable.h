#pragma once
// Flashes the race HUD white each time its object becomes active (a camera
// that cuts in).

#include "engine/world/component.h"

class FlashOnEnable : public engine::Behaviour {
 public:
  // Seconds of the flash.
  float time = 0.5f;

 protected:
  void OnEnable() override;
};
