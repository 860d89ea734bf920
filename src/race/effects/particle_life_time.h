#pragma once
// The main dust cloud behind a car: how long its particles live and how many
// it throws follow the car's speed, measured from how far the object moved
// since the last frame. Standing still the dust lingers for seconds; at full
// speed (smoothed speed 200 and over) it is gone in a fraction of one. Close
// to the finish the cloud lingers longer, for the end cameras, and stays so.

#include <limits>

#include "engine/render/particle_system.h"
#include "engine/world/component.h"
#include "engine/world/object.h"

class ParticleLifeTime : public engine::Behaviour {
 public:
  static constexpr float kNearFinish = 40;

  float dustEmission = 1;  // 0.1..5, the rate at rest
  // World units to the finish, written every frame by whoever carries the
  // dust (the car's world z minus the finish line's); far until then.
  float toEndDistance = std::numeric_limits<float>::max();

  float measuredSpeed() const { return measured; }
  float smoothedSpeed() const { return smoothed; }
  float speedFactor() const { return factor; }
  bool nearFinish() const { return nearFinishSettings; }

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::ParticleSystem> system;
  float lastZ = 0;
  float measured = 0;
  float smoothed = 0;
  float factor = 0;
  bool nearFinishSettings = false;
};
