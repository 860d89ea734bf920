#pragma once
// A trigger volume by the strip: whatever drives into it sets off one of its
// animations (drawn at random) and all of its particle systems.

#include <vector>

#include "engine/animation/animation.h"
#include "engine/render/particle_system.h"
#include "engine/world/component.h"
#include "engine/world/object.h"

class RaceAnimationTrigger : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::ClipPlayer>> animations;
  std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
};

// Marks an object for the scene's bindings to move; it does nothing itself.
class ObjectMover : public engine::Behaviour {};
