/*
 * Simulates particle emission as bookkeeping on a list of ages and lifetimes. The public calls
 * pick their systems through Targets and change the playing, emitting and paused flags of each.
 * Advance then ages, removes and adds particles for one frame and clears the flags when a run
 * ends, so playing can outlast emitting while old particles live.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/world/game_object.h"

namespace engine {

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
  if (!withChildren) return {this};
  std::vector<ParticleSystem*> all = gameObject().GetComponentsInChildren<ParticleSystem>();
  // The search may not return this system itself; it is then put in front, so the call still acts
  // on it.
  if (std::find(all.begin(), all.end(), this) == all.end()) all.insert(all.begin(), this);
  return all;
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* system : Targets(withChildren)) system->PlaySelf();
}

void ParticleSystem::PlaySelf() {
  // Resuming keeps the cycle time, remaining delay and carry, and does not count as a new play.
  if (paused) {
    paused = false;
    return;
  }
  if (playing && emitting) return;
  playing = true;
  emitting = true;
  cycleTime = 0;
  emissionCarry = 0;
  delayLeft = std::max(0.0f, mainSettings.startDelay);
  ++plays;
}

void ParticleSystem::Stop(bool withChildren, ParticleStop mode) {
  for (ParticleSystem* system : Targets(withChildren)) system->StopSelf(mode);
}

void ParticleSystem::StopSelf(ParticleStop mode) {
  emitting = false;
  paused = false;
  cycleTime = 0;
  if (mode == ParticleStop::ClearParticles) particles.clear();
  if (particles.empty()) playing = false;
}

void ParticleSystem::Pause(bool withChildren) {
  for (ParticleSystem* system : Targets(withChildren))
    if (system->playing) system->paused = true;
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* system : Targets(withChildren)) {
    system->particles.clear();
    if (!system->emitting) system->playing = false;
  }
}

void ParticleSystem::Emit(int count) {
  if (count > 0) Spawn(count);
}

void ParticleSystem::Spawn(int count) {
  // maxParticles can be lowered below the live count: 1000 live with a limit of 800 gives room 0,
  // not -200.
  const int room = std::max(0, mainSettings.maxParticles - particleCount());
  const int added = std::min(count, room);
  for (int k = 0; k < added; ++k) particles.push_back({0, mainSettings.startLifetime});
  emittedTotal += added;
}

void ParticleSystem::Advance(float dt) {
  if (paused || (!playing && particles.empty())) return;
  dt *= mainSettings.simulationSpeed;
  if (!(dt > 0)) return;  // time stopped (or a nonsense speed)

  // Ageing comes before emission, so particles born in this step start the next one at age 0.
  for (Particle& p : particles) p.age += dt;
  std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });

  if (emitting) {
    float active = dt;
    if (delayLeft > 0) {
      const float waited = std::min(delayLeft, active);
      delayLeft -= waited;
      active -= waited;
    }
    if (active > 0) {
      const float duration = std::max(mainSettings.duration, 0.0f);
      // A system that does not loop emits only for what is left of its duration.
      if (!mainSettings.loop) active = std::min(active, std::max(0.0f, duration - cycleTime));
      if (emissionSettings.enabled && emissionSettings.ratePerSecond > 0) {
        // At 10 per second and a step of 0.25 s the carry reaches 2.5: 2 particles spawn and 0.5
        // waits.
        emissionCarry += emissionSettings.ratePerSecond * active;
        const float whole = std::floor(emissionCarry);
        emissionCarry -= whole;
        Spawn(static_cast<int>(std::min(whole, 1e6f)));
      }
      cycleTime += active;
      if (cycleTime >= duration) {
        // With a duration of 5, a cycle time of 5.5 wraps to 0.5; fmod by zero would give NaN,
        // hence the 0.
        if (mainSettings.loop)
          cycleTime = duration > 0 ? std::fmod(cycleTime, duration) : 0;
        else
          emitting = false;
      }
    }
  }
  if (!emitting && particles.empty()) playing = false;
}

void ParticleSystem::OnEnable() {
  if (mainSettings.playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() { StopSelf(ParticleStop::ClearParticles); }

}  // namespace engine
