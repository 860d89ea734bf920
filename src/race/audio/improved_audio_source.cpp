/*
 * Keeps the authored level, the player's option and the owner's value apart and writes their
 * product to the engine source when the option event or SetVolume changes one. Init captures the
 * authored level and subscribes; Cleanup drops the subscription but leaves the component marked as
 * initialised, so a later Init does not subscribe again.
 */
#include "race/audio/improved_audio_source.h"

#include <cmath>

#include "core/options.h"
#include "engine/world/game_object.h"
#include "core/debug.h"

void ImprovedAudioSource::Init() {
  // A second pass would take the scaled volume for the authored one: 0.8 at option 0.5 plays at
  // 0.4, and 0.4 would become the base.
  if (initialized) return;
  initialized = true;
  if (!source) source = GetComponent<engine::AudioSource>();
  if (engine::AudioSource* s = source.Get())
    baseVolume = s->volume();
  else
    Debug::LogWarning("ImprovedAudioSource '" + name() + "': no audio source on the object");
  optionVolume = ReadOption();
  // The event is chosen here once, while ReadOption looks at type on each call, so a type changed
  // later would read one option and listen to the other.
  auto& changed = type == AudioType::Sound ? Options::SoundVolumeChangedEvent : Options::MusicVolumeChangedEvent;
  optionChanged = changed.Subscribe([this] { VolumeChanged(); });
  RefreshVolume();
}

float ImprovedAudioSource::ReadOption() const {
  return type == AudioType::Sound ? Options::SoundVolume() : Options::MusicVolume();
}

void ImprovedAudioSource::VolumeChanged() {
  optionVolume = ReadOption();
  RefreshVolume();
}

void ImprovedAudioSource::RefreshVolume() {
  if (engine::AudioSource* s = source.Get()) s->SetVolume(volume * optionVolume * baseVolume);
}

void ImprovedAudioSource::Cleanup() { optionChanged.Reset(); }

void ImprovedAudioSource::SetVolume(float value) {
  // A fade that went wrong must not leave the source at NaN for good.
  if (!std::isfinite(value)) {
    Debug::LogWarning("ImprovedAudioSource '" + name() + "': a volume that is not a number ignored");
    return;
  }
  volume = value;
  RefreshVolume();
}

void ImprovedAudioSource::Play() {
  if (engine::AudioSource* s = source.Get()) s->Play();
}

void ImprovedAudioSource::Stop() {
  if (engine::AudioSource* s = source.Get()) s->Stop();
}

void ImprovedAudioSource::Pause() {
  if (engine::AudioSource* s = source.Get()) s->Pause();
}

bool ImprovedAudioSource::IsPlaying() const {
  const engine::AudioSource* s = source.Get();
  return s && s->isPlaying();
}

std::shared_ptr<engine::AudioClip> ImprovedAudioSource::Clip() const {
  const engine::AudioSource* s = source.Get();
  return s ? s->clip() : nullptr;
}

void ImprovedAudioSource::SetClip(std::shared_ptr<engine::AudioClip> clip) {
  if (engine::AudioSource* s = source.Get()) s->SetClip(std::move(clip));
}
