/*
 * Turns the distance moved along z each frame into a smoothed speed, derives the dust's look from
 * it, and writes the results to the particle system and its renderer. The values are computed even
 * when either component is absent, so the getters stay current.
 */
#include "race/effects/particle_life_time_wheel.h"

#include "engine/math/scalar.h"
#include "engine/world/game_object.h"
#include "engine/world/random.h"
#include "engine/world/time.h"
#include "engine/world/transform.h"

void ParticleLifeTimeWheel::Start() {
  system = GetComponent<engine::ParticleSystem>();
  look = GetComponent<engine::ParticleRenderer>();
  // Measured from where the car stands when the race scene starts.
  lastZ = transform().position().z;
}

void ParticleLifeTimeWheel::Update() {
  const float dt = engine::Time::deltaTime();
  // Paused (or a frame of no time): no speed to measure, nothing changes.
  if (!(dt > 0)) return;
  const float z = transform().position().z;
  // Positive while z falls, the direction of travel towards the finish.
  speed = 2 * (lastZ - z) / dt;
  lastZ = z;
  // Each frame takes a quarter of the new reading, which evens out jumps in frame time.
  smoothed = 0.75f * smoothed + 0.25f * speed;
  const float f = smoothed / 200 * 10;
  speedFactor = f;

  // Lifetimes start to shrink at smoothed speed 20 (f = 1) and are shortest from 40 (f = 2).
  const float g = engine::math::Clamp01(f - 1);
  minLifetime = engine::math::LerpUnclamped(0.5f, 0.2f, g);
  maxLifetime = engine::math::LerpUnclamped(1, 0.3f, g);
  velocityZ = f * 10 + 1;
  length = f * 0.75f + 4;
  // At smoothed speed 200, f is 10, the length 11.5 and the pivot 1.5.
  pivot = length - f;
  const bool stopped = toEndDistance < kNearFinish || smoothed < kStandingSpeed;
  rate = stopped ? 0 : engine::math::Max(0.0f, f * 4 + 2);

  if (engine::ParticleSystem* dust = system.Get()) {
    dust->settings().startLifetime = engine::Random::Range(minLifetime, maxLifetime);
    dust->lifetimeVelocity().z = velocityZ;
    dust->emission().ratePerSecond = rate;
    dust->sheetAnimation().cycleCount = static_cast<int32_t>(f * 0.1f + 1);
  }
  if (engine::ParticleRenderer* renderer = look.Get()) {
    renderer->SetLengthScale(length);
    renderer->SetVelocityScale(0);
    renderer->SetPivot({0, pivot, 0});
  }
}
