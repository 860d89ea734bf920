/*
 * Shows nitro as a fraction of the dial: SetCar works out how much of it a full tank fills, Update
 * scales the part left by that value, and Show moves needle and ring together. Awake has to run
 * before SetCar, or the angle range is still zero and the needle stays at its minimum.
 */
#include "race/hud/race_nitro.h"

#include <algorithm>

#include "engine/math/vector3.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_display.h"
#include "engine/world/game_object.h"
#include "engine/world/transform.h"
#include "race/physics/car.h"
#include "race/hud/circular_colored_bar.h"

void RaceNitro::Awake() { arrowAngleRange = arrowMaxAngle - arrowMinAngle; }

void RaceNitro::SetCar(Car& playerCar) {
  car = playerCar;
  // A tank of 3 seconds on a scale of 6 gives 0.5, so with angles from 0 to -180 the needle starts
  // at -90.
  fullTankFraction = playerCar.NitroMaxTime() / fullScaleNitroSeconds;
  Show(fullTankFraction);
}

void RaceNitro::Show(float fraction) {
  shownFraction = fraction;
  if (engine::Transform* needle = arrow.Get()) needle->SetLocalEulerAngles(engine::Vector3{0, 0, AngleFor(fraction)});
  // The ring stops at its full arc; the needle may pass its end.
  if (CircularColoredBar* ring = nitroBar.Get()) ring->Set(0, fraction);
}

void RaceNitro::NitroStarted() {
  if (engine::GameObject* glow = nitroGlow.Get()) glow->SetActive(true);
}

void RaceNitro::NitroStopped() {
  if (engine::GameObject* glow = nitroGlow.Get()) glow->SetActive(false);
  // Update leaves the gauge alone once the nitro is off, so it is emptied here.
  Show(0);
}

void RaceNitro::ToggleAnim(bool on) {
  engine::ParticleSystem* system = particles.Get();
  if (!system) return;
  if (on)
    system->Play();
  else
    system->Stop();
}

void RaceNitro::SetActive(bool active) { gameObject().SetActive(active); }

void RaceNitro::Update() {
  const Car* playerCar = car.Get();
  if (!playerCar || !playerCar->NitroOn()) return;
  // A car whose tank reads 0 has nothing to show (and no 0 / 0).
  const float maxTime = playerCar->NitroMaxTime();
  const float left = maxTime > 0 ? std::clamp(playerCar->NitroCurrentTime() / maxTime, 0.0f, 1.0f) : 0.0f;
  const float f = left * fullTankFraction;
  Show(f);
  if (engine::SpriteDisplay* trail = arrowTrail.Get()) {
    engine::Color color = trail->color();
    // The trail fades over the last tenth of the dial: 0.05 gives alpha 0.5.
    color.a = f > 0.1f ? 1 : f / 0.1f;
    trail->SetColor(color);
  }
}
