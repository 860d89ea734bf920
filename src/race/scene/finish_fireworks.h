#pragma once
// The fireworks over the finish gantry. They celebrate the player's win: they
// go off once, as the race ends with the player across the line first, and
// never for a lost or given-up race.

#include <vector>

#include "engine/render/particle_system.h"
#include "engine/world/component.h"
#include "engine/world/object.h"

class RaceControl;

class FinishFireworks : public engine::Behaviour {
 public:
  engine::Ref<RaceControl> control;
  std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
  // The end of the race has been seen (whether or not it was a win).
  bool done = false;

 protected:
  void Update() override;
};
