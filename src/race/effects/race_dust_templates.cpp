/*
 * Registers two builder functions under the template names, each making a new object with a
 * particle system and a lifetime component. Both builders share DustSystem for the common settings
 * and then add what is their own. They capture nothing, so they can run long after the registering
 * call has returned.
 */
#include "race/effects/race_dust_templates.h"

#include <string>

#include "engine/assets/resources.h"
#include "engine/render/particle_system.h"
#include "engine/world/game_object.h"
#include "race/effects/particle_life_time.h"
#include "race/effects/particle_life_time_wheel.h"

namespace {

// The object owns the component it gains here; the returned pointer only lets the caller go on
// setting it up.
engine::ParticleSystem* DustSystem(engine::GameObject& object, engine::Color color, float size, float speed) {
  engine::ParticleSystem* system = object.AddComponent<engine::ParticleSystem>();
  auto& settings = system->settings();
  settings.startColor = color;
  settings.startSize = size;
  settings.startSpeed = speed;
  settings.maxParticles = 300;
  return system;
}

}  // namespace

void RegisterRaceDustTemplates() {
  engine::Resources::RegisterTemplate(std::string(kMainDustTemplate), [] {
    engine::GameObject* cloud = engine::GameObject::Create("FX Dust Main Gameplay");
    DustSystem(*cloud, {0.72f, 0.66f, 0.56f, 0.45f}, 1.4f, 2);
    cloud->AddComponent<ParticleLifeTime>()->dustEmission = 3;
    return cloud;
  });
  engine::Resources::RegisterTemplate(std::string(kWheelDustTemplate), [] {
    engine::GameObject* spray = engine::GameObject::Create("FX Dust Wheel Gameplay");
    engine::ParticleSystem* system = DustSystem(*spray, {0.82f, 0.8f, 0.76f, 0.55f}, 0.5f, 4);
    system->lifetimeVelocity().enabled = true;
    system->sheetAnimation().enabled = true;
    // Two columns by two rows cut the sheet into four frames.
    system->sheetAnimation().columns = 2;
    system->sheetAnimation().rows = 2;
    spray->AddComponent<engine::ParticleRenderer>();
    spray->AddComponent<ParticleLifeTimeWheel>();
    return spray;
  });
}
