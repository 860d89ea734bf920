#pragma once
// The per-frame advance of audio state, and its reset.
//
// Engine::Step calls Advance once per frame at the end of step 6: audio
// sources on active objects advance their play time. Engine::Reset returns the
// listener's volume and pause and the engine-sound middleware to a fresh start.

namespace engine {

class AudioFrame {
 public:
  static void Advance();
  static void ResetAll();
};

}  // namespace engine
