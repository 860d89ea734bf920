#pragma once
// What the race tells the sounds that play in it: it pauses or resumes, and it
// is about to end. The race controller raises them (RaceControl::PausedEvent
// and WillEndEvent are these events); a sound subscribes without knowing the
// controller, which sits above the audio.

#include "engine/world/event.h"

struct RaceSoundCues {
  // True when the race pauses, false when it resumes.
  static engine::Event<bool>& Paused();
  // The race is about to end (the end camera took over).
  static engine::Event<>& WillEnd();
};
