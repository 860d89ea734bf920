#pragma once
// What a racing car asks of its nitro flame. The flame is a particle effect
// of the race's effects (race/effects/nitro_flame.h implements this); the car
// only lights it and lets it fade, so its physics needs no rendering.

#include "engine/world/component.h"

class INitroFlame : public engine::Behaviour {
 public:
  // Nitro starts to burn.
  virtual void Ignite() = 0;
  // Nitro has run out or was ended: the flame dies down.
  virtual void Fade() = 0;
};
