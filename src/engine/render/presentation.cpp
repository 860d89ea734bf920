/*
 * Drives the per-frame work of particles and rich text, and clears the shared lighting settings at
 * a reset. A static initialiser hands ResetAll to Lifecycle. Advance steps the enabled particle
 * systems first, then rebuilds the labels whose layout is dirty.
 */
#include "engine/render/presentation.h"

#include "engine/world/lifecycle.h"
#include "engine/world/game_object.h"
#include "engine/render/lightmap_settings.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/rich_text_label.h"
#include "engine/world/time.h"

namespace engine {
namespace {

// Registered at start-up; this file is always linked because the frame loop
// calls Advance.
[[maybe_unused]] const bool registered = [] {
  Lifecycle::AddResetHandler(&Presentation::ResetAll);
  return true;
}();

}  // namespace

void Presentation::Advance() {
  const float scaled = Time::deltaTime();
  const float unscaled = Time::unscaledDeltaTime();
  // A system on unscaled time can keep moving while the scaled frame time is 0.
  for (ParticleSystem* system : FindComponents<ParticleSystem>())
    if (system->enabled()) system->Advance(system->settings().unscaledTime ? unscaled : scaled);
  for (RichTextLabel* label : FindComponents<RichTextLabel>())
    if (label->layoutDirty()) label->RebuildLayout();
}

void Presentation::ResetAll() {
  LightmapSettings::ResetAll();
  RenderSettings::ResetAll();
}

}  // namespace engine
