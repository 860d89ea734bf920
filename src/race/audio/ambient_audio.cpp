/*
 * Runs two looping sources on one object that survives scene loads, and fades between them. The
 * template's factory builds both sources, EnsureCreated spawns the object and runs Init, and
 * SetForCarrier and Reset flip carrierMode and hand the same pair to CrossFade in opposite order.
 * Once a fade completes, StopIfMute stops the loop that ended near zero.
 */
#include "race/audio/ambient_audio.h"

#include <memory>
#include <string>

#include "core/creation_helper.h"
#include "engine/animation/tweens.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/world/game_object.h"
#include "race/audio/stand_in_clip.h"

namespace {

constexpr float kLoopLength = 30.0f;
// The test is strictly below: a loop faded to 0 is stopped, one at exactly 0.01 plays on.
constexpr float kMuteVolume = 0.01f;

ImprovedAudioSource* MakeLoop(engine::GameObject& parent, const char* objectName,
                              const std::shared_ptr<engine::AudioClip>& clip, bool playsAtOnce) {
  engine::GameObject* object = engine::GameObject::Create(objectName);
  // A null here leaves that source's reference empty, which the methods below check for before
  // each use.
  if (!object) return nullptr;
  object->transform().SetParent(&parent.transform());
  auto* source = object->AddComponent<engine::AudioSource>();
  source->SetClip(clip);
  source->SetLoop(true);
  source->SetPlayOnAwake(playsAtOnce);
  auto* sound = object->AddComponent<ImprovedAudioSource>();
  sound->type = AudioType::Sound;
  return sound;
}

}  // namespace

void AmbientAudio::EnsureCreated() {
  if (instance) return;
  AmbientAudio* ambience = CreationHelper::Spawn<AmbientAudio>(kTemplatePath, engine::Vector3::Zero());
  // A failed spawn leaves `instance` empty, so the next call tries again.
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
  // The factory captures both clips by shared pointer, so they live as long as it does and each
  // spawn reuses them.
  auto menuLoop = StandInClip("Sounds/amb_menu", kLoopLength);
  auto raceLoop = StandInClip("Sounds/amb_carrier", kLoopLength);
  engine::Resources::RegisterTemplate(std::string(kTemplatePath), [menuLoop, raceLoop] {
    engine::GameObject* object = engine::GameObject::Create("_Ambient");
    if (!object) return object;
    auto* ambience = object->AddComponent<AmbientAudio>();
    // The menus' loop starts on its own; the race loop waits for a race.
    ambience->ambientSource = MakeLoop(*object, "AmbientSource", menuLoop, true);
    ambience->carrierSource = MakeLoop(*object, "CarrierSource", raceLoop, false);
    return object;
  });
}

void AmbientAudio::Init() {
  if (ImprovedAudioSource* carrier = carrierSource.Get()) {
    carrier->Init();
    // CrossFade starts from the current volume, so the first switch to the race loop rises from 0.
    carrier->SetVolume(0);
  }
}

void AmbientAudio::SetForCarrier() {
  if (carrierMode) return;
  carrierMode = true;
  CrossFade(ambientSource.Get(), carrierSource.Get());
}

void AmbientAudio::Reset() {
  if (!carrierMode) return;
  carrierMode = false;
  CrossFade(carrierSource.Get(), ambientSource.Get());
}

void AmbientAudio::CrossFade(ImprovedAudioSource* from, ImprovedAudioSource* to) {
  // A fade still running would go on setting the same two volumes against the new one.
  engine::Tweens::Kill(engine::TweenId(std::string(kFadeTweenId)));
  if (to) to->Play();
  // After an interrupted fade a loop caught at 0.4 goes on from 0.4, without a jump.
  const float fromStart = from ? from->Volume() : 0.0f;
  const float toStart = to ? to->Volume() : 0.0f;
  // The setters run on later frames, when a source may be gone; the references let them skip it.
  engine::Ref<ImprovedAudioSource> fading = from;
  engine::Ref<ImprovedAudioSource> rising = to;
  engine::SequencePtr fade = engine::Tweens::NewSequence();
  fade->Append(engine::Tweens::Float(fromStart, 0, kFadeSeconds, [fading](float v) {
                 if (ImprovedAudioSource* s = fading.Get()) s->SetVolume(v);
               })->SetOwner(*this));
  // Appended after the fade-out, so the rise starts at 1 s and ends at 2 s, at full volume
  // whatever SetVolume gave before.
  fade->Append(engine::Tweens::Float(toStart, 1, kFadeSeconds, [rising](float v) {
                 if (ImprovedAudioSource* s = rising.Get()) s->SetVolume(v);
               })->SetOwner(*this));
  fade->SetId(engine::TweenId(std::string(kFadeTweenId)));
  // The ambience outlives the race controller and the finish overlay that
  // ask for a switch; owned by one of them the fade would die half done
  // with its scene.
  fade->SetOwner(*this);
  fade->OnComplete([this] { StopIfMute(); });
}

void AmbientAudio::Play() {
  if (ImprovedAudioSource* s = ambientSource.Get()) s->Play();
}

void AmbientAudio::Stop() {
  if (ImprovedAudioSource* s = ambientSource.Get()) s->Stop();
}

void AmbientAudio::SetVolume(float volume) {
  if (ImprovedAudioSource* s = ambientSource.Get()) s->SetVolume(volume);
}

void AmbientAudio::StopIfMute() {
  for (ImprovedAudioSource* s : {ambientSource.Get(), carrierSource.Get()})
    if (s && s->Volume() < kMuteVolume) s->Stop();
}
