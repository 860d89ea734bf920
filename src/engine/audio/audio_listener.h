#pragma once
// The listener that hears the audio sources; cameras carry one. Its loudness
// and pause are global, as only one listener hears at a time.

#include "engine/world/component.h"
#include "engine/world/object_copy.h"

namespace engine {

class AudioListener : public Behaviour {
  COPYABLE_COMPONENT(AudioListener)

 public:
  static float volume() { return masterVolume; }
  static void SetVolume(float value) { masterVolume = value < 0 ? 0 : value; }
  static bool pause() { return paused; }
  static void SetPause(bool value) { paused = value; }
  static void ResetAll() {
    masterVolume = 1;
    paused = false;
  }

 private:
  static inline float masterVolume = 1;
  static inline bool paused = false;
};

}  // namespace engine
