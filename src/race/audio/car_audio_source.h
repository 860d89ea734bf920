#pragma once
// A one-shot sound of a car (gear change, exhaust pop, wheelspin, nitro): one
// engine audio source played at its authored volume times the sound volume
// option, and paused with the race so that a sound cut off by the pause
// carries on afterwards.

#include <memory>

#include "engine/assets/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/world/component.h"
#include "engine/world/event.h"
#include "engine/world/object.h"

class CarAudioSource : public engine::Behaviour {
 public:
  // From the start; a pause before does not carry over.
  void Play();
  void Stop();
  // Remembers whether it was playing.
  void Pause();
  // Carries on only when the pause cut it off.
  void Resume();
  void SetClip(std::shared_ptr<engine::AudioClip> clip);

  // Sets the source to clamp(baseVolume × value × sound option, 0, 1); reads
  // the source's volume.
  float Volume() const;
  void SetVolume(float value);
  float Pitch() const;
  void SetPitch(float value);
  bool Looping() const;
  void SetLooping(bool value);
  bool IsPlaying() const;
  // Seconds of the current clip, 0 without one.
  float ClipLength() const;

  // Set on the scene, else the one on the same object.
  engine::Ref<engine::AudioSource> source;
  // The source's authored volume, read once when the component wakes.
  float baseVolume = 1;
  bool resumeOnUnpause = false;

 protected:
  void Awake() override;
  void OnDestroy() override { optionChanged.Reset(); }

 private:
  void ApplyVolume();

  float volume = 1;
  engine::Subscription optionChanged;
};
