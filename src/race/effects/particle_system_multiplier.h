#pragma once
// Scales the particle systems of an object and its active children once, at
// their start: sizes and speeds by `multiplier`, lifetimes by half as much
// again ((multiplier + 1) / 2), then they start afresh.

#include "engine/world/component.h"

class ParticleSystemMultiplier : public engine::Behaviour {
 public:
  float multiplier = 1;

 protected:
  void Start() override;
};
