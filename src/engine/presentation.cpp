/*
 * Moves audio sources, particle systems and rich text labels forward by one frame step, and clears
 * the shared lightmap, render and audio settings when the engine resets.
 */
#include "engine/presentation.h"

#include "engine/audio_listener.h"
#include "engine/audio_middleware.h"
#include "engine/audio_source.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/lightmap_settings.h"
#include "engine/particle_system.h"
#include "engine/render_settings.h"
#include "engine/rich_text_label.h"
#include "engine/time.h"

namespace engine {
namespace {

// Registered at start-up; this file is always linked because the frame loop
// calls Advance.
[[maybe_unused]] const bool registered = [] {
  Engine::AddResetHandler(&Presentation::ResetAll);
  return true;
}();

}  // namespace

void Presentation::Advance() {
  // Both steps are read once, so the whole pass works with the same pair of values.
  const float scaled = Time::deltaTime();
  const float unscaled = Time::unscaledDeltaTime();
  for (AudioSource* source : FindObjectsOfType<AudioSource>())
    if (source->enabled()) source->Advance(scaled, unscaled);
  // With a scaled step of 0, a system set to unscaled time still moves on.
  for (ParticleSystem* system : FindObjectsOfType<ParticleSystem>())
    if (system->enabled()) system->Advance(system->main().useUnscaledTime ? unscaled : scaled);
  // Labels come last, so one left dirty by the steps above is laid out in this same call.
  for (RichTextLabel* label : FindObjectsOfType<RichTextLabel>())
    if (label->layoutDirty()) label->RebuildLayout();
}

void Presentation::ResetAll() {
  LightmapSettings::ResetAll();
  RenderSettings::ResetAll();
  AudioListener::ResetAll();
  AudioMiddleware::ResetAll();
}

}  // namespace engine
