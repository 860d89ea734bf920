#pragma once
// One sound of a scene whose loudness follows the player's music or sound
// volume option: the engine source plays at Volume × option × the volume it
// was authored with, and is re-levelled whenever the option changes.

#include <cstdint>
#include <memory>

#include "engine/assets/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/world/component.h"
#include "engine/world/event.h"
#include "engine/world/object.h"

enum class AudioType : int32_t { Music = 0, Sound = 1 };

class ImprovedAudioSource : public engine::Behaviour {
 public:
  // Once; later calls do nothing. Owners that need the source before the
  // component wakes call it themselves.
  void Init();
  // Re-reads the option of `type`.
  void VolumeChanged();
  void RefreshVolume();
  // Leaves the option event.
  void Cleanup();

  void Play();
  void Stop();
  void Pause();
  bool IsPlaying() const;
  std::shared_ptr<engine::AudioClip> Clip() const;
  void SetClip(std::shared_ptr<engine::AudioClip> clip);
  // Null when the object has no audio source.
  engine::AudioSource* Source() const { return source.Get(); }

  // The owner's own factor on top of the option.
  float Volume() const { return volume; }
  void SetVolume(float value);

  bool Initialized() const { return initialized; }
  float BaseVolume() const { return baseVolume; }
  float OptionVolume() const { return optionVolume; }

  // Read when the component wakes: set it in the builder, before the hooks run.
  AudioType type = AudioType::Sound;
  // Set on the scene, else the one on the same object.
  engine::Ref<engine::AudioSource> source;

 protected:
  void Awake() override { Init(); }
  void OnDestroy() override { Cleanup(); }

 private:
  float ReadOption() const;

  float baseVolume = 1;
  float optionVolume = 1;
  float volume = 1;
  bool initialized = false;
  engine::Subscription optionChanged;
};
