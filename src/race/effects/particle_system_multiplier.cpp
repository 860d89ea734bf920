/*
 * Rescales the settings in place, so a second pass would multiply them again; a multiplier of 3
 * triples size and speed but only doubles lifetime.
 */
#include "race/effects/particle_system_multiplier.h"

#include "engine/render/particle_system.h"
#include "engine/world/game_object.h"

void ParticleSystemMultiplier::Start() {
  for (engine::ParticleSystem* system : gameObject().GetComponentsInChildren<engine::ParticleSystem>()) {
    engine::ParticleSystem::Settings& settings = system->settings();
    settings.startSize *= multiplier;
    settings.startSpeed *= multiplier;
    settings.startLifetime *= (multiplier + 1) / 2;
    system->Clear(false);
    system->Play(false);
  }
}
