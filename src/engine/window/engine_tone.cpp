/*
 * Turns the voice list of each call into mono samples by adding sine waves. Render matches voices
 * to kept states by id, sets their targets, then runs the states through the sample loop, where
 * pitch, loudness and load glide towards those targets. States outlive the call, so phase carries
 * on from buffer to buffer.
 */
#include "engine/window/engine_tone.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr float kGlideSeconds = 0.02f;
constexpr float kLevel = 0.3f;
// The loudest a voice gets: an event turned up to twice its authored level
// (the middleware's events take volumes above 1) reaches kLevel.
constexpr float kMaxVolume = 2.0f;

}  // namespace

EngineTone::EngineTone(int sampleRate) : rate(sampleRate > 0 ? sampleRate : 44100) {}

void EngineTone::Render(const std::vector<Voice>& voices, float* out, int count) {
  // Clearing the targets first is what makes a missing voice fade: only voices found in the list
  // raise theirs again.
  for (State& state : states) state.targetAmplitude = 0;
  for (const Voice& voice : voices) {
    auto it = std::find_if(states.begin(), states.end(), [&voice](const State& s) { return s.id == voice.id; });
    const bool added = it == states.end();
    if (added) {
      states.push_back({voice.id});
      it = states.end() - 1;
    }
    const float load = std::clamp(voice.load, 0.0f, 1.0f);
    it->targetFrequency = std::clamp(FiringFrequency(voice.rpm), 20.0f, 2000.0f);
    it->targetLoad = load;
    it->targetAmplitude =
        voice.rpm > 0 ? std::clamp(voice.volume, 0.0f, kMaxVolume) / kMaxVolume * (0.45f + 0.55f * load) * kLevel
                       : 0.0f;
    // A new state starts at its own pitch and load but at amplitude 0, so it fades in without
    // sweeping up from 0 Hz.
    if (added) {
      it->frequency = it->targetFrequency;
      it->load = load;
    }
  }
  // One-pole smoothing: about 63% of a gap closes in kGlideSeconds. At 44100 Hz that is 882
  // samples, so glide is about 0.00113.
  const float glide = 1 - std::exp(-1.0f / (kGlideSeconds * static_cast<float>(rate)));
  std::fill(out, out + std::max(count, 0), 0.0f);
  for (State& s : states) {
    for (int i = 0; i < count; ++i) {
      s.frequency += (s.targetFrequency - s.frequency) * glide;
      s.amplitude += (s.targetAmplitude - s.amplitude) * glide;
      s.load += (s.targetLoad - s.load) * glide;
      s.phase += static_cast<double>(s.frequency) / rate;
      if (s.phase >= 2) s.phase -= 2;  // two firings: the rumble's period
      const float p = static_cast<float>(s.phase);
      const float sample = std::sin(kTwoPi * p) + 0.5f * (0.3f + s.load) * std::sin(2 * kTwoPi * p + 0.4f) +
                           0.3f * (0.1f + s.load) * std::sin(3 * kTwoPi * p + 1.1f) + 0.45f * std::sin(0.5f * kTwoPi * p);
      out[i] += s.amplitude * sample * 0.5f;
    }
  }
  std::erase_if(states, [](const State& s) { return s.targetAmplitude == 0 && s.amplitude < 1e-4f; });
  for (int i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace engine
