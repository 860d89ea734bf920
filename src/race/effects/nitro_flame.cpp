/*
 * Looks the particle system up on every call and does nothing without one; Fade lowers the start
 * colour's alpha without stopping the system.
 */
#include "race/effects/nitro_flame.h"

#include "engine/world/game_object.h"

engine::ParticleSystem* NitroFlame::Particles() const { return GetComponent<engine::ParticleSystem>(); }

void NitroFlame::Ignite() {
  if (engine::ParticleSystem* particles = Particles()) particles->Play();
}

void NitroFlame::Fade() {
  if (engine::ParticleSystem* particles = Particles()) particles->settings().startColor.a = 0.12f;
}
