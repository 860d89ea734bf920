#pragma once
// The engine sound through the desktop's audio device: every playing,
// unreleased event of the audio middleware sounds as an EngineTone voice
// from its "rpm" and "load" parameters at its volume times the listener's
// (nothing while the listener is paused). Audio sources play nothing: their
// clips have no samples. Samples are queued from the frame loop (no callback,
// so no second thread touches the game's state), keeping a short lead.
// Without an audio device sound is off, with one log line.

#include <cstdint>
#include <vector>

#include "engine/window/engine_tone.h"

namespace engine {

class SoundOutput {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr float kLeadSeconds = 0.08f;

  SoundOutput() = default;
  ~SoundOutput();
  SoundOutput(const SoundOutput&) = delete;
  SoundOutput& operator=(const SoundOutput&) = delete;

  bool Open();
  void Close();
  bool isOpen() const { return device != 0; }

  // Once a frame: queues what keeps the lead full.
  void Feed();

  // The voices the middleware's events make now.
  static std::vector<EngineTone::Voice> Voices();

 private:
  uint32_t device = 0;
  bool subsystem = false;
  EngineTone tone{kSampleRate};
  std::vector<float> mix;
  std::vector<int16_t> samples;
};

}  // namespace engine
