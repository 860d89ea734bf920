#include "race/scene/race_audio_scene.h"

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/world/game_object.h"
#include "race/physics/car.h"
#include "race/audio/car_audio.h"
#include "race/audio/car_audio_source.h"
#include "race/audio/improved_audio_source.h"
#include "race/audio/menu_audio.h"
#include "race/control/race_control.h"
#include "race/audio/stand_in_clip.h"

namespace {

// The engine note closes this much of the gap to the car's engine speed
// each frame: quick enough to follow a shift, slow enough to hide the steps.
constexpr float kRpmSmooth = 0.25f;
constexpr float kLoadSmooth = 0.1f;

engine::AudioSource* AddSource(engine::GameObject& object, std::shared_ptr<engine::AudioClip> clip, float volume) {
  auto* source = object.AddComponent<engine::AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetClip(std::move(clip));
  source->SetVolume(volume);
  return source;
}

CarAudioSource* MakeOneShot(engine::GameObject& car, const char* objectName, std::shared_ptr<engine::AudioClip> clip,
                            float volume) {
  engine::GameObject* object = engine::GameObject::Create(objectName);
  if (!object) return nullptr;
  object->transform().SetParent(&car.transform(), false);
  // The source before its wrapper: the wrapper reads its volume when it wakes.
  AddSource(*object, std::move(clip), volume);
  return object->AddComponent<CarAudioSource>();
}

void DressCar(Car* car) {
  if (!car) return;
  CarAudio* audio = engine::RefCast<CarAudio>(car->carAudio).Get();
  if (!audio) return;
  engine::GameObject& object = car->gameObject();
  // Nitro starts on the short burn; Init swaps in the clip of the car's stage.
  audio->nitroSource = MakeOneShot(object, "NitroSource", StandInClip(CarAudio::kNitroShortClip, 2), 0.8f);
  audio->gearShiftSource = MakeOneShot(object, "GearShiftSource", StandInClip("Sounds/snd_gearshift", 0.35f), 0.7f);
  audio->wheelspinSource2 = MakeOneShot(object, "WheelspinSource2", StandInClip("Sounds/snd_wheelspin2", 1.6f), 0.9f);
  audio->exhaustSource = MakeOneShot(object, "ExhaustSource", StandInClip("Sounds/snd_exhaust1", 0.3f), 0.8f);
  audio->exhaustClips = {StandInClip("Sounds/snd_exhaust1", 0.3f), StandInClip("Sounds/snd_exhaust2", 0.25f),
                         StandInClip("Sounds/snd_exhaust3", 0.4f)};
  audio->useEngine = true;
  audio->rpmSmooth = kRpmSmooth;
  audio->loadSmooth = kLoadSmooth;
}

void DressSting(ImprovedAudioSource* sting, std::string_view clipPath, float length) {
  if (!sting || sting->source) return;
  sting->source = AddSource(sting->gameObject(), StandInClip(clipPath, length), 1);
}

}  // namespace

void BuildRaceAudioScene(RaceControl& control) {
  StandInClip(CarAudio::kNitroLongClip, 3);
  CarAudio::RegisterStandInSirenTemplate();
  DressCar(control.player.car.Get());
  DressCar(control.opponent.car.Get());
  DressSting(control.evenEndingAudio.Get(), "Sounds/snd_ending_even", 2);
  DressSting(control.unevenEndingAudio.Get(), "Sounds/snd_ending_uneven", 2);
  // Popups of the race (the tutorial's) click like the menus' buttons; the
  // race has no menu music.
  MenuAudio::CreateStandIn(false);
}
