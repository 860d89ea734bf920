#include "race/audio/car_audio.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/array_extensions.h"
#include "core/creation_helper.h"
#include "core/debug.h"
#include "core/options.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/math/vector3.h"
#include "engine/world/game_object.h"
#include "engine/world/time.h"
#include "race/audio/race_sound_cues.h"
#include "race/audio/stand_in_clip.h"

namespace {

// The stand-in siren's clip: a loop of its own length.
constexpr std::string_view kSirenClip = "Sounds/snd_siren";
constexpr float kSirenClipLength = 2.5f;

// A fraction of the gap closed per frame; outside 0..1 the note would
// overshoot, swing and run off to infinity.
float SmoothingFraction(float value, const std::string& what) {
  if (std::isfinite(value) && value >= 0 && value <= 1) return value;
  Debug::LogWarning("CarAudio '" + what + "': a smoothing fraction outside 0..1 clamped");
  return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 1.0f;
}

}  // namespace

void CarAudio::Init(int32_t nitroLevel, bool startEngine) {
  std::shared_ptr<engine::AudioClip> nitroClip;
  if (nitroLevel >= 2)
    nitroClip = engine::Resources::LoadAudioClip(kNitroLongClip);
  else if (nitroLevel == 1)
    nitroClip = engine::Resources::LoadAudioClip(kNitroShortClip);
  // Stage 0, or a clip that is missing: the source keeps the clip it was authored with.
  if (nitroClip)
    if (CarAudioSource* nitro = nitroSource.Get()) nitro->SetClip(std::move(nitroClip));

  if (!useEngine || !startEngine) return;
  useEngine = Options::SoundEnabled();
  if (!useEngine) return;
  // A second set-up of the same car restarts its one event rather than
  // leaving the first one sounding for good.
  if (!engineSound) engineSound = engine::AudioMiddleware::CreateInstance(eventName);
  if (!engineSound) {
    useEngine = false;
    return;
  }
  engineSound->Start();
  silenced = false;
  ApplyEngineVolume();
  // The option is read at every change, not only here, so that a change
  // reaches the engine note as it reaches every other sound.
  soundOption = Options::SoundVolumeChangedEvent.Subscribe([this] { ApplyEngineVolume(); });
  rpmSmooth = SmoothingFraction(rpmSmooth, name());
  loadSmooth = SmoothingFraction(loadSmooth, name());
  smoothedRpm = 0;
  smoothedLoad = 0;
  rpmOffset = 200;
  rpmScale = 0.8f;
}

// The middleware plays the event at its own volume; the sound option is the
// one place the player's level can reach it, so it scales the event's level.
void CarAudio::ApplyEngineVolume() {
  if (!engineSound || silenced) return;
  engineSound->SetVolume(kEngineVolume * Options::SoundVolume());
}

void CarAudio::PlayGearShift() {
  if (CarAudioSource* source = gearShiftSource.Get()) source->Play();
}

void CarAudio::PlayExhaust() {
  CarAudioSource* source = exhaustSource.Get();
  if (!source) return;
  // Without clips of its own it pops with the clip it was authored with.
  if (!exhaustClips.empty()) {
    std::shared_ptr<engine::AudioClip> clip = ArrayExtensions::GetRandom(exhaustClips);
    if (clip) source->SetClip(std::move(clip));
  }
  source->Play();
}

void CarAudio::PlayWheelspin2() {
  if (CarAudioSource* source = wheelspinSource2.Get()) source->Play();
}

void CarAudio::StartNitro() {
  if (CarAudioSource* source = nitroSource.Get()) source->Play();
}

void CarAudio::SpawnSiren() {
  ImprovedAudioSource* siren =
      CreationHelper::SpawnLocal<ImprovedAudioSource>(kSirenTemplate, &transform(), engine::Vector3::Zero());
  if (!siren) return;
  sirenSource = siren;
  siren->Play();
}

void CarAudio::RaceWillEnd() {
  if (!useEngine || !engineSound) return;
  silenced = true;
  engineSound->SetVolume(0);
}

void CarAudio::OnPause(bool isPaused) {
  CarAudioSource* nitro = nitroSource.Get();
  ImprovedAudioSource* siren = sirenSource.Get();
  if (isPaused) {
    if (nitro) nitro->Pause();
    if (siren) siren->Pause();
    if (useEngine && engineSound) engineSound->Stop();
  } else {
    if (nitro) nitro->Resume();
    if (siren) siren->Play();
    if (useEngine && engineSound) engineSound->Start();
  }
}

void CarAudio::Start() {
  willEnd = RaceSoundCues::WillEnd().Subscribe([this] { RaceWillEnd(); });
  paused = RaceSoundCues::Paused().Subscribe([this](bool isPaused) { OnPause(isPaused); });
}

void CarAudio::Update() {
  if (!useEngine || !engineSound) return;
  // A car whose profile gives no engine speed (0/0 in the speed map) must not
  // leave the note at NaN for the rest of the race: such a step is skipped.
  if (!std::isfinite(targetRpm) || !std::isfinite(smoothedRpm) || !std::isfinite(smoothedLoad)) {
    if (!badRpmLogged) Debug::LogWarning("CarAudio '" + name() + "': an engine speed that is not a number ignored");
    badRpmLogged = true;
    if (!std::isfinite(smoothedRpm)) smoothedRpm = 0;
    if (!std::isfinite(smoothedLoad)) smoothedLoad = 0;
    if (!std::isfinite(targetRpm)) return;
  }
  smoothedRpm += (targetRpm - smoothedRpm) * rpmSmooth;
  smoothedLoad += loadSmooth * (((targetRpm - smoothedRpm) * 0.01f + 1) * 0.6f - smoothedLoad);
  // Slow motion slows the note down, never below 0.6 of its speed.
  const float slowdown = std::clamp(engine::Time::timeScale(), 0.6f, 1.0f);
  engineSound->SetParameter("rpm", slowdown * (smoothedRpm * rpmScale + rpmOffset));
  engineSound->SetParameter("load", smoothedLoad);
}

void CarAudio::OnDestroy() {
  willEnd.Reset();
  paused.Reset();
  soundOption.Reset();
  // The event lives in the middleware, not in the scene: left alone it
  // would sound on in the menu after the race scene is gone.
  if (engineSound) {
    engineSound->Stop(false);
    engineSound->Release();
    engineSound.reset();
  }
}

void CarAudio::RegisterStandInSirenTemplate() {
  if (engine::Resources::HasTemplate(kSirenTemplate)) return;
  std::shared_ptr<engine::AudioClip> clip = StandInClip(kSirenClip, kSirenClipLength);
  engine::Resources::RegisterTemplate(std::string(kSirenTemplate), [clip] {
    engine::GameObject* object = engine::GameObject::Create("SirenAudio");
    if (!object) return object;
    auto* source = object->AddComponent<engine::AudioSource>();
    source->SetClip(clip);
    source->SetLoop(true);
    source->SetPlayOnAwake(false);
    object->AddComponent<ImprovedAudioSource>()->type = AudioType::Sound;
    return object;
  });
}
