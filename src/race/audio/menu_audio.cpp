/*
 * Plays the menus' named sounds through ImprovedAudioSource references and cross-fades the garage
 * loop with the ambience that AmbientAudio holds. A garage switch starts the incoming sound at
 * once, then one tween feeds ChangeSource and ends in StopMuteSources, which stops the side that
 * has faded out. Delayed follow-ups are scheduled by method name through Reinvoke, and their
 * targets are listed in CALLABLE_METHODS. CreateStandIn builds the whole object from a table.
 */
#include "race/audio/menu_audio.h"

#include <string>
#include <utility>
#include <vector>

#include "core/behaviour_extensions.h"
#include "engine/animation/tweens.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "engine/world/random.h"
#include "race/audio/ambient_audio.h"
#include "race/audio/stand_in_clip.h"

namespace {

// A volume below this counts as faded out, so the end of a fade need not hit zero exactly.
constexpr float kMuteVolume = 0.01f;

// One child object to build and, as a pointer to member, the MenuAudio field that will refer to
// it. A length of 0 leaves the source without a clip.
struct StandInSound {
  engine::Ref<ImprovedAudioSource> MenuAudio::* field;
  const char* objectName;
  const char* clipName;
  float length;
  AudioType type;
  bool loop;
};

constexpr StandInSound kStandInSounds[] = {
    {&MenuAudio::musicSource, "MusicSource", "", 0, AudioType::Music, true},
    {&MenuAudio::garageSource, "GarageSource", "snd_garage", 20, AudioType::Sound, true},
    {&MenuAudio::currencyUpSource, "CurrencyUpSource", "snd_currency_up", 3, AudioType::Sound, true},
    {&MenuAudio::gratifSource, "GratifSource", "snd_gratification", 1.2f, AudioType::Sound, false},
    {&MenuAudio::kaChingSource, "KaChingSource", "snd_ka_ching", 0.9f, AudioType::Sound, false},
    {&MenuAudio::buttonSoundSource, "ButtonSoundSource", "snd_button", 0.15f, AudioType::Sound, false},
    {&MenuAudio::resultsRollSource, "ResultsRollSource", "snd_results_roll", 1.5f, AudioType::Sound, false},
    {&MenuAudio::swishSource, "SwishSource", "snd_swish", 0.4f, AudioType::Sound, false},
    {&MenuAudio::woosh2Source, "Woosh2Source", "snd_woosh2", 0.5f, AudioType::Sound, false},
    {&MenuAudio::winImpactSource, "WinImpactSource", "snd_win_impact", 0.8f, AudioType::Sound, false},
};

}  // namespace

MenuAudio* MenuAudio::CreateStandIn(bool withMusic) {
  engine::GameObject* object = engine::GameObject::Create("MenuAudio");
  if (!object) return nullptr;
  // The sources first, so that they wake before the component that plays them.
  std::vector<std::pair<const StandInSound*, ImprovedAudioSource*>> made;
  for (const StandInSound& sound : kStandInSounds) {
    engine::GameObject* child = engine::GameObject::Create(sound.objectName);
    if (!child) return nullptr;
    child->transform().SetParent(&object->transform());
    auto* source = child->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetLoop(sound.loop);
    if (sound.length > 0) source->SetClip(StandInClip(std::string("Sounds/") + sound.clipName, sound.length));
    auto* wrapped = child->AddComponent<ImprovedAudioSource>();
    wrapped->type = sound.type;
    // The row is kept beside its component because the MenuAudio whose field it names does not
    // exist yet.
    made.emplace_back(&sound, wrapped);
  }
  auto* audio = object->AddComponent<MenuAudio>();
  for (const auto& [sound, wrapped] : made) audio->*(sound->field) = wrapped;
  if (withMusic) {
    audio->music1 = StandInClip("Sounds/music_menu1", 120);
    audio->music2 = StandInClip("Sounds/music_menu2", 120);
  }
  return audio;
}

void MenuAudio::Awake() {
  // The static initialiser runs once, so the handler is registered once however many of these
  // objects wake. A reset forgets the toggle, and the next start draws again.
  static const bool resetRegistered = (engine::Engine::AddResetHandler([] { musicToggle.reset(); }), true);
  (void)resetRegistered;
  instance = this;
  AmbientAudio::EnsureCreated();
}

void MenuAudio::Start() {
  // Kept for whoever wants the menus to alternate their music; the music
  // itself is always the first clip.
  musicToggle = musicToggle ? 1 - *musicToggle : engine::Random::Range(0, 2);
  if (ImprovedAudioSource* music = musicSource.Get()) {
    music->SetClip(music1);
    music->Play();
  }
}

void MenuAudio::OnDestroy() {
  // Another MenuAudio may have woken and taken the slot before this one is destroyed; its entry
  // must survive.
  if (instance.Get() == this) instance = nullptr;
}

void MenuAudio::PlayFromStart(const engine::Ref<ImprovedAudioSource>& source) {
  if (ImprovedAudioSource* s = source.Get()) s->Play();
}

void MenuAudio::PlayButtonSound() { PlayFromStart(buttonSoundSource); }
void MenuAudio::PlaySwish() { PlayFromStart(swishSource); }
void MenuAudio::PlayWoosh2() { PlayFromStart(woosh2Source); }
void MenuAudio::PlayWinImpact() { PlayFromStart(winImpactSource); }
void MenuAudio::PlayGratification() { PlayFromStart(gratifSource); }
void MenuAudio::PlayResultsRoll() { PlayFromStart(resultsRollSource); }
void MenuAudio::PlayKaChing() { PlayFromStart(kaChingSource); }

// Each request moves the pending stop: calls at 0 s and 0.6 s end the sound at 1.6 s, not at 1 s.
// Without the stop a looping source would play on.
void MenuAudio::PlayCurrencyUp() {
  PlayFromStart(currencyUpSource);
  BehaviourExtensions::Reinvoke(*this, METHOD_NAME(MenuAudio, StopCurrencyUp), kCurrencyUpHold);
}

void MenuAudio::StopCurrencyUp() {
  if (ImprovedAudioSource* s = currencyUpSource.Get()) s->Stop();
}

// A quick second purchase cuts both sounds and starts over. Purchases at 0 s and 0.3 s give a
// single ka-ching, at 0.8 s.
void MenuAudio::PlayShopGratification() {
  ImprovedAudioSource* gratif = gratifSource.Get();
  ImprovedAudioSource* kaChing = kaChingSource.Get();
  if ((gratif && gratif->IsPlaying()) || (kaChing && kaChing->IsPlaying())) {
    if (gratif) gratif->Stop();
    if (kaChing) kaChing->Stop();
  }
  if (gratif) gratif->Play();
  BehaviourExtensions::Reinvoke(*this, METHOD_NAME(MenuAudio, PlayKaChing), kKaChingDelay);
}

void MenuAudio::SwitchToGarage() {
  StartGarageFade(1, 0);
  PlayFromStart(garageSource);
}

// The ambience is asked to play again because a finished fade into the garage ends in its
// StopIfMute.
void MenuAudio::SwitchFromGarage() {
  StartGarageFade(0, 1);
  if (AmbientAudio* ambience = AmbientAudio::Instance()) ambience->Play();
}

// Each fade starts from its own end, not from where a killed one stopped.
void MenuAudio::StartGarageFade(float from, float to) {
  // Two live fades would write different levels to the same two sources, so the running one goes
  // first.
  if (garageFadeTween && garageFadeTween->IsActive()) garageFadeTween->Kill();
  garageFadeTween = engine::Tweens::Float(from, to, kGarageFadeSeconds, [this](float v) { ChangeSource(v); })
                        ->SetOwner(*this)
                        ->OnComplete([this] { StopMuteSources(); });
}

// The two shares add up to 1: at v = 0.25 the ambience is at 0.25 and the garage loop at 0.75.
void MenuAudio::ChangeSource(float v) {
  if (AmbientAudio* ambience = AmbientAudio::Instance()) ambience->SetVolume(v);
  if (ImprovedAudioSource* garage = garageSource.Get()) garage->SetVolume(1 - v);
}

// Serves both directions by looking at the levels reached: after a fade to the garage its loop
// stands at 1 and plays on, after the way back it stands at 0 and stops. Volume() is the owner's
// factor without the option, so a player's sound option of 0 does not stop the loop by itself.
void MenuAudio::StopMuteSources() {
  ImprovedAudioSource* garage = garageSource.Get();
  if (garage && garage->Volume() < kMuteVolume) garage->Stop();
  if (AmbientAudio* ambience = AmbientAudio::Instance()) ambience->StopIfMute();
}
