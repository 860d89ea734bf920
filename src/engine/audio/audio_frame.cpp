#include "engine/audio/audio_frame.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_middleware.h"
#include "engine/audio/audio_source.h"
#include "engine/world/game_object.h"
#include "engine/world/lifecycle.h"
#include "engine/world/time.h"

namespace engine {
namespace {

// Registered at start-up; this file is always linked because the frame loop
// calls Advance.
[[maybe_unused]] const bool registered = [] {
  Lifecycle::AddResetHandler(&AudioFrame::ResetAll);
  return true;
}();

}  // namespace

void AudioFrame::Advance() {
  const float scaled = Time::deltaTime();
  const float unscaled = Time::unscaledDeltaTime();
  for (AudioSource* source : FindComponents<AudioSource>())
    if (source->enabled()) source->Advance(scaled, unscaled);
}

void AudioFrame::ResetAll() {
  AudioListener::ResetAll();
  AudioMiddleware::ResetAll();
}

}  // namespace engine
