/*
 * Spawns one ambience object on demand from a registered template, carries it across scene loads,
 * and holds a mode flag with a count of the switches into race mode.
 */
#include "race/ambient_audio.h"

#include <string>

#include "core/creation_helper.h"
#include "engine/assets/resources.h"
#include "engine/world/game_object.h"

void AmbientAudio::EnsureCreated() {
  if (instance) return;
  AmbientAudio* ambience = CreationHelper::Spawn<AmbientAudio>(kTemplatePath, engine::Vector3::Zero());
  if (!ambience) return;
  instance = ambience;
  ambience->Init();
  engine::DontDestroyOnLoad(&ambience->gameObject());
}

AmbientAudio* AmbientAudio::Instance() {
  EnsureCreated();
  return instance.Get();
}

void AmbientAudio::RegisterStandInTemplate() {
  if (engine::Resources::HasTemplate(kTemplatePath)) return;
  engine::Resources::RegisterTemplate(std::string(kTemplatePath), [] {
    engine::GameObject* object = engine::GameObject::Create("_Ambient");
    if (object) object->AddComponent<AmbientAudio>();
    return object;
  });
}

void AmbientAudio::SetForCarrier() {
  // A repeated call leaves the count alone: two calls in a row give 1, and a Reset between them
  // gives 2.
  if (carrierMode) return;
  carrierMode = true;
  ++carrierSwitches;
}

void AmbientAudio::Reset() { carrierMode = false; }
