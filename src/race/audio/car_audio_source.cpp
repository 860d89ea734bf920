/*
 * Forwards playback calls to one engine audio source and sets its level from three factors: the
 * volume captured in Awake, the caller's own factor and the sound option. SetVolume and the
 * option's event both end in ApplyVolume, which rebuilds the product from the stored factors, so
 * repeated changes do not compound.
 */
#include "race/audio/car_audio_source.h"

#include <algorithm>
#include <cmath>

#include "core/debug.h"
#include "core/options.h"
#include "engine/world/game_object.h"

void CarAudioSource::Awake() {
  if (!source) source = GetComponent<engine::AudioSource>();
  // Has to be read before SetVolume below writes to the source. With 0.8 authored and the option
  // at 0.5 the source ends at 0.4; read afterwards, that 0.4 would be taken for the authored
  // level.
  if (engine::AudioSource* s = source.Get())
    baseVolume = s->volume();
  else
    Debug::LogWarning("CarAudioSource '" + name() + "': no audio source on the object");
  // The option can change under a running race (the offerwall mutes
  // everything); the one-shots follow it as the engine sound does.
  optionChanged = Options::SoundVolumeChangedEvent.Subscribe([this] { ApplyVolume(); });
  SetVolume(1);
}

void CarAudioSource::Play() {
  resumeOnUnpause = false;
  if (engine::AudioSource* s = source.Get()) s->Play();
}

void CarAudioSource::Stop() {
  if (engine::AudioSource* s = source.Get()) s->Stop();
}

void CarAudioSource::Pause() {
  resumeOnUnpause = IsPlaying();
  if (engine::AudioSource* s = source.Get()) s->Pause();
}

void CarAudioSource::Resume() {
  if (!resumeOnUnpause) return;
  resumeOnUnpause = false;
  if (engine::AudioSource* s = source.Get()) s->Resume();
}

void CarAudioSource::SetClip(std::shared_ptr<engine::AudioClip> clip) {
  if (engine::AudioSource* s = source.Get()) s->SetClip(std::move(clip));
}

float CarAudioSource::Volume() const {
  const engine::AudioSource* s = source.Get();
  return s ? s->volume() : 0.0f;
}

void CarAudioSource::SetVolume(float value) {
  // Comparisons with NaN are false, so the clamp in ApplyVolume would let one through; the last
  // good factor stays.
  if (!std::isfinite(value)) {
    Debug::LogWarning("CarAudioSource '" + name() + "': a volume that is not a number ignored");
    return;
  }
  volume = value;
  ApplyVolume();
}

// The product is clamped, not the factors: 0.8 × 2 gives 1.6 and plays at 1, yet at option 0.5 it
// plays at 0.8.
void CarAudioSource::ApplyVolume() {
  if (engine::AudioSource* s = source.Get())
    s->SetVolume(std::clamp(baseVolume * volume * Options::SoundVolume(), 0.0f, 1.0f));
}

float CarAudioSource::Pitch() const {
  const engine::AudioSource* s = source.Get();
  return s ? s->pitch() : 1.0f;
}

void CarAudioSource::SetPitch(float value) {
  if (engine::AudioSource* s = source.Get()) s->SetPitch(value);
}

bool CarAudioSource::Looping() const {
  const engine::AudioSource* s = source.Get();
  return s && s->loop();
}

void CarAudioSource::SetLooping(bool value) {
  if (engine::AudioSource* s = source.Get()) s->SetLoop(value);
}

bool CarAudioSource::IsPlaying() const {
  const engine::AudioSource* s = source.Get();
  return s && s->isPlaying();
}

float CarAudioSource::ClipLength() const {
  const engine::AudioSource* s = source.Get();
  return s && s->clip() ? s->clip()->length : 0.0f;
}
