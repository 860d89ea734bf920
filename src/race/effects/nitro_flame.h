#pragma once
// The nitro flame out of a car's exhaust: the particle system on its own
// object, played while nitro burns and turned down to a faint glow after.

#include "engine/render/particle_system.h"
#include "race/physics/i_nitro_flame.h"

class NitroFlame : public INitroFlame {
 public:
  void Ignite() override;
  void Fade() override;

  // The particle system on this object; null without one.
  engine::ParticleSystem* Particles() const;
};
