#pragma once
// A car's sound component dressed as the race scene dresses it: a source of
// its own for each one-shot, each on a clip, and the engine sound on.

#include <memory>
#include <string>

#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/world/game_object.h"
#include "race/audio/car_audio.h"
#include "race/audio/car_audio_source.h"

namespace car_audio_test {

inline std::shared_ptr<engine::AudioClip> Clip(const std::string& path, float seconds) {
  return engine::Resources::RegisterAudioClip(path, {"", seconds});
}

// A child of `parent` with a source at `volume` on `clip`, and its wrapper.
inline CarAudioSource* OneShot(engine::GameObject& parent, const char* name, std::shared_ptr<engine::AudioClip> clip,
                               float volume = 1) {
  engine::GameObject* object = engine::GameObject::Create(name);
  object->transform().SetParent(&parent.transform(), false);
  auto* source = object->AddComponent<engine::AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetClip(std::move(clip));
  source->SetVolume(volume);
  return object->AddComponent<CarAudioSource>();
}

// The nitro clips of both stages registered, and the sources on `object`.
inline CarAudio* DressedAudio(engine::GameObject& object) {
  Clip(std::string(CarAudio::kNitroShortClip), 2);
  Clip(std::string(CarAudio::kNitroLongClip), 3);
  auto* audio = object.AddComponent<CarAudio>();
  audio->nitroSource = OneShot(object, "NitroSource", Clip("Sounds/Test/nitro_authored", 1.5f));
  audio->gearShiftSource = OneShot(object, "GearShiftSource", Clip("Sounds/Test/gearshift", 0.35f));
  audio->wheelspinSource2 = OneShot(object, "WheelspinSource2", Clip("Sounds/Test/wheelspin", 1.6f));
  audio->exhaustSource = OneShot(object, "ExhaustSource", Clip("Sounds/Test/exhaust_authored", 0.3f));
  audio->exhaustClips = {Clip("Sounds/Test/exhaust1", 0.3f), Clip("Sounds/Test/exhaust2", 0.25f)};
  audio->useEngine = true;
  audio->rpmSmooth = 0.25f;
  audio->loadSmooth = 0.1f;
  return audio;
}

inline int Plays(const engine::Ref<CarAudioSource>& source) { return source->source->playCount(); }

}  // namespace car_audio_test
