#include "race/scene/finish_fireworks.h"

#include "race/control/race_control.h"

void FinishFireworks::Update() {
  const RaceControl* race = control.Get();
  if (done || !race || race->state != RaceControlState::Finished) return;
  done = true;
  // A race given up has no crossing to celebrate, even a solo one.
  if (!race->player.finished || !race->HasPlayerWon()) return;
  for (const auto& system : particleSystems)
    if (engine::ParticleSystem* live = system.Get()) live->Play();
}
