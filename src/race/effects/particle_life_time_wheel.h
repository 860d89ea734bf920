#pragma once
// The dust thrown up by one rear wheel: lifetime, velocity, stretch and rate
// follow the car's speed, measured from how far the object moved since the
// last frame. It stops while the car stands and near the finish.

#include <cstdint>
#include <limits>

#include "engine/render/particle_system.h"
#include "engine/world/component.h"
#include "engine/world/object.h"

class ParticleLifeTimeWheel : public engine::Behaviour {
 public:
  static constexpr float kNearFinish = 40;
  // Below this smoothed speed the car counts as standing.
  static constexpr float kStandingSpeed = 0.5f;

  // World units to the finish, written every frame by whoever carries the dust.
  float toEndDistance = std::numeric_limits<float>::max();
  // Written every frame: the measured speed and smoothed speed / 200 × 10.
  float speed = 0;
  float speedFactor = 0;

  float smoothedSpeed() const { return smoothed; }
  float lifetimeMin() const { return minLifetime; }
  float lifetimeMax() const { return maxLifetime; }
  float emissionRate() const { return rate; }
  float velocity() const { return velocityZ; }
  float lengthScale() const { return length; }
  float pivotHeight() const { return pivot; }

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::ParticleSystem> system;
  engine::Ref<engine::ParticleRenderer> look;
  float lastZ = 0;
  float smoothed = 0;
  float minLifetime = 0.5f;
  float maxLifetime = 1;
  float rate = 0;
  float velocityZ = 0;
  float length = 4;
  float pivot = 4;
};
