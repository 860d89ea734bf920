/*
 * Fires on each entry without looking at what came in; the empty check guards the random pick, and
 * references that yield nothing are skipped.
 */
#include "race/effects/race_animation_trigger.h"

#include "core/array_extensions.h"

void RaceAnimationTrigger::OnTriggerEnter(engine::Collider& /*other*/) {
  if (!animations.empty())
    if (engine::ClipPlayer* player = ArrayExtensions::GetRandom(animations).Get()) player->Play();
  for (const auto& system : particleSystems)
    if (engine::ParticleSystem* live = system.Get()) live->Play();
}
