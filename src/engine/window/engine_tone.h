#pragma once
// A synthesized engine note: no samples ship with the game, so the engine
// sound's "rpm" and "load" become a tone. The pitch is the firing rate of a
// V8 (four firings per turn of the crank) with a rumble an octave below;
// load makes it louder and brighter. Pitch and loudness glide over a few
// milliseconds so that a new value each frame does not click, and a voice
// that goes away fades out.

#include <cstdint>
#include <vector>

namespace engine {

class EngineTone {
 public:
  struct Voice {
    const void* id = nullptr;  // the same id from call to call keeps the voice's phase
    float rpm = 0;
    float load = 0;    // 0..1
    float volume = 1;  // 0..2: an event may be turned up to twice its authored level
  };

  explicit EngineTone(int sampleRate = 44100);

  static float FiringFrequency(float rpm) { return rpm / 60.0f * 4.0f; }

  // Adds the voices' sound to `count` mono samples in -1..1 (overwriting them).
  void Render(const std::vector<Voice>& voices, float* out, int count);
  int sampleRate() const { return rate; }
  // Voices still sounding (those fading out included).
  int voiceCount() const { return static_cast<int>(states.size()); }

 private:
  struct State {
    const void* id;
    double phase = 0;  // turns of the firing rate
    float frequency = 0;
    float amplitude = 0;
    float load = 0;
    float targetFrequency = 0;
    float targetAmplitude = 0;
    float targetLoad = 0;
  };
  int rate;
  std::vector<State> states;
};

}  // namespace engine
