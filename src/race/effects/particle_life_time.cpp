#include "race/effects/particle_life_time.h"

#include "engine/math/scalar.h"
#include "engine/world/game_object.h"
#include "engine/world/random.h"
#include "engine/world/time.h"
#include "engine/world/transform.h"

namespace {

struct LifetimeEnds {
  float minAtRest, maxAtRest, minAtSpeed, maxAtSpeed;
};
constexpr LifetimeEnds kOpenRoadEnds{3, 5, 0.1f, 0.3f};
constexpr LifetimeEnds kNearFinishEnds{1.5f, 3, 2, 3};

}  // namespace

void ParticleLifeTime::Start() {
  system = GetComponent<engine::ParticleSystem>();
  // Measured from where the car stands when the race scene starts, not from
  // the origin: the first frame would otherwise read a speed of thousands.
  lastZ = transform().position().z;
}

void ParticleLifeTime::Update() {
  const float dt = engine::Time::deltaTime();
  // Paused (or a frame of no time): no distance over no time, no speed to
  // measure; the dust keeps what it had.
  if (!(dt > 0)) return;
  const float z = transform().position().z;
  measured = 2 * (lastZ - z) / dt;
  lastZ = z;
  smoothed = 0.75f * smoothed + 0.25f * measured;
  factor = smoothed / 200;

  const LifetimeEnds& ends = nearFinishSettings ? kNearFinishEnds : kOpenRoadEnds;
  const float t = engine::math::Clamp01(factor);
  const float lifetimeMin = engine::math::LerpUnclamped(ends.minAtRest, ends.minAtSpeed, t);
  const float lifetimeMax = engine::math::LerpUnclamped(ends.maxAtRest, ends.maxAtSpeed, t);
  if (engine::ParticleSystem* dust = system.Get()) {
    dust->settings().startLifetime = engine::Random::Range(lifetimeMin, lifetimeMax);
    // A car rolled back (set on its start line) must not ask for fewer than none.
    dust->emission().ratePerSecond = engine::math::Max(0.0f, dustEmission + factor);
  }
  if (toEndDistance < kNearFinish) nearFinishSettings = true;
}
