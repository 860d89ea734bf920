#pragma once
// The sounds of one racing car: the continuous engine note, an event of the
// audio middleware fed a smoothed engine speed and load every frame, and the
// one-shots played on the car's own sources (gear change, exhaust pop,
// wheelspin, nitro, a police siren). The car writes its engine speed into
// targetRpm every step and triggers the one-shots (ICarSound); the race's
// cues silence the engine as the race ends and pause it with the game.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/audio_clip.h"
#include "engine/audio/audio_middleware.h"
#include "engine/world/component.h"
#include "engine/world/event.h"
#include "engine/world/object.h"
#include "race/audio/car_audio_source.h"
#include "race/audio/improved_audio_source.h"
#include "race/physics/i_car_sound.h"

class CarAudio : public ICarSound {
 public:
  static constexpr std::string_view kNitroShortClip = "Sounds/snd_nitro2sec";
  static constexpr std::string_view kNitroLongClip = "Sounds/snd_nitro3sec";
  static constexpr std::string_view kSirenTemplate = "Prefabs/SirenAudio";
  // The event's own level; the sound option scales it (see Init).
  static constexpr float kEngineVolume = 2.0f;

  // With the car's nitro stage: picks the nitro clip, then, with startEngine,
  // starts the engine sound unless the scene or the sound option has it off.
  void Init(int32_t nitroLevel, bool startEngine) override;
  void SetRPM(float rpm) { targetRpm = rpm; }
  void PlayGearShift() override;
  void PlayExhaust() override;
  void PlayWheelspin2() override;
  void StartNitro() override;
  // The siren template under the car, playing.
  void SpawnSiren() override;
  void RaceWillEnd();
  void OnPause(bool paused);

  // A stand-in siren template under kSirenTemplate unless one is registered.
  static void RegisterStandInSirenTemplate();

  // The running engine-sound event; null while the engine sound is off.
  engine::SoundEvent* EngineSound() const { return engineSound.get(); }

  engine::Ref<CarAudioSource> nitroSource;
  engine::Ref<CarAudioSource> gearShiftSource;
  engine::Ref<CarAudioSource> wheelspinSource2;
  engine::Ref<CarAudioSource> exhaustSource;
  std::string eventName = "V8";
  float smoothedRpm = 0;
  bool useEngine = false;
  // Fractions of the gap closed per frame.
  float rpmSmooth = 0;
  float smoothedLoad = 0;
  float loadSmooth = 0;
  std::vector<std::shared_ptr<engine::AudioClip>> exhaustClips;
  float rpmOffset = 0;
  float rpmScale = 1;
  engine::Ref<ImprovedAudioSource> sirenSource;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ApplyEngineVolume();

  std::shared_ptr<engine::SoundEvent> engineSound;
  // Set when the race will end: the engine stays silent whatever the option does.
  bool silenced = false;
  bool badRpmLogged = false;
  engine::Subscription willEnd;
  engine::Subscription paused;
  engine::Subscription soundOption;
};
