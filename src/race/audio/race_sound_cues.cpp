/*
 * Holds the two cues as function-local statics, created on first use, each with a reset handler
 * registered once that clears it.
 */
#include "race/audio/race_sound_cues.h"

#include "engine/world/lifecycle.h"

engine::Event<bool>& RaceSoundCues::Paused() {
  static engine::Event<bool> event;
  static const bool resetRegistered = (engine::Lifecycle::AddResetHandler([] { event.Clear(); }), true);
  (void)resetRegistered;
  return event;
}

engine::Event<>& RaceSoundCues::WillEnd() {
  static engine::Event<> event;
  static const bool resetRegistered = (engine::Lifecycle::AddResetHandler([] { event.Clear(); }), true);
  (void)resetRegistered;
  return event;
}
