/*
 * Keeps the play state of a sound source as plain flags and numbers; no samples are touched here.
 * Play, pause and stop calls just set that state, and Advance then uses up the start delay, moves
 * the position by the pitch and stops or wraps at the clip's end. One-shots go to a separate list
 * that Advance does not read.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/world/log.h"
#include "engine/world/time.h"

namespace engine {

BehaviourRegistry& AudioSource::Running() {
  static BehaviourRegistry sources;
  return sources;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
  if (value == clipHandle) return;
  // Stopping before the swap clears the position and delay, which belonged to the old clip.
  Stop();
  clipHandle = std::move(value);
}

// A NaN passes a clamp unchanged and would stay in the source for good.
bool AudioSource::Finite(float value, const char* what) const {
  if (std::isfinite(value)) return true;
  Log::Warning("AudioSource '" + name() + "': a " + what + " that is not a number ignored");
  return false;
}

void AudioSource::SetVolume(float value) {
  if (Finite(value, "volume")) level = std::clamp(value, 0.0f, 1.0f);
}
void AudioSource::SetPitch(float value) {
  if (Finite(value, "pitch")) rate = std::clamp(value, -3.0f, 3.0f);
}
void AudioSource::SetSpatialBlend(float value) { blend = std::clamp(value, 0.0f, 1.0f); }

void AudioSource::Play() { PlayDelayed(0); }

void AudioSource::PlayDelayed(float delay) {
  if (!clipHandle) return;
  playing = true;
  paused = false;
  position = 0;
  // With 0 as the first argument, std::max also turns a NaN delay into 0.
  delayLeft = std::max(0.0f, delay);
  ++plays;
}

void AudioSource::Stop() {
  playing = false;
  paused = false;
  position = 0;
  delayLeft = 0;
}

void AudioSource::Pause() {
  if (playing) paused = true;
}

void AudioSource::Resume() { paused = false; }

void AudioSource::SetTime(float value) {
  const float length = clipHandle ? clipHandle->length : 0;
  position = std::clamp(value, 0.0f, std::max(length, 0.0f));
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShotClip, float volumeScale) {
  if (!oneShotClip) {
    Log::Warning("AudioSource '" + name() + "': PlayOneShot without a clip");
    return;
  }
  shots.push_back({std::move(oneShotClip), volumeScale, Time::time()});
}

void AudioSource::Advance(float scaledDt, float unscaledDt) {
  if (!playing || paused || !clipHandle) return;
  if (AudioListener::pause() && !ignoresPause) return;
  float dt = scaledTime ? scaledDt : unscaledDt;
  // Time left over after the delay plays in the same frame: a delay of 0.01 and a dt of 0.016 move
  // the position by 0.006 at pitch 1.
  if (delayLeft > 0) {
    const float waited = std::min(delayLeft, dt);
    delayLeft -= waited;
    dt -= waited;
  }
  if (!(dt > 0)) return;
  position += dt * std::max(rate, 0.0f);
  const float length = clipHandle->length;
  if (position < length) return;
  // The overshoot is kept, so a 2 second loop at 2.1 goes on from 0.1; a clip of length 0 stops
  // instead, as fmod by 0 gives NaN.
  if (looping && length > 0)
    position = std::fmod(position, length);
  else
    Stop();
}

void AudioSource::OnEnable() {
  if (autoPlay && clipHandle) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::AfterCopy() {
  playing = false;
  paused = false;
  position = 0;
  delayLeft = 0;
  plays = 0;
  shots.clear();
}

}  // namespace engine
