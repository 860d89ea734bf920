#pragma once
// The menus' music and named sound effects, played on request of the screens
// through MenuAudio::instance, and the cross-fade from the ambience into the
// garage loop while the upgrade and customisation screens are open. Placed in
// a scene; it makes sure the ambience exists when it is created.

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/animation/tween.h"
#include "engine/assets/audio_clip.h"
#include "engine/world/component.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "race/audio/improved_audio_source.h"

class MenuAudio : public engine::Behaviour {
 public:
  CALLABLE_METHODS(MenuAudio, engine::Behaviour, PlayKaChing, StopCurrencyUp)

  static constexpr float kGarageFadeSeconds = 1.0f;
  static constexpr float kKaChingDelay = 0.5f;
  static constexpr float kCurrencyUpHold = 1.0f;

  // The live one, or null.
  static inline engine::Ref<MenuAudio> instance;
  // 0 or 1, drawn at the first start in a run and flipped at every later one.
  static std::optional<int32_t> MusicToggle() { return musicToggle; }

  // A menu-audio object with every source, on stand-in clips, for scenes
  // built before their own sound assets exist. withMusic false leaves the
  // music without a clip (a scene that only needs the effects).
  static MenuAudio* CreateStandIn(bool withMusic);

  void PlayButtonSound();
  void PlaySwish();
  void PlayWoosh2();
  void PlayWinImpact();
  void PlayGratification();
  void PlayResultsRoll();
  void PlayKaChing();
  // Plays, and stops kCurrencyUpHold after the last request.
  void PlayCurrencyUp();
  void StopCurrencyUp();
  // The gratification now, one ka-ching kKaChingDelay after the last purchase.
  void PlayShopGratification();
  void SwitchToGarage();
  void SwitchFromGarage();
  // One step of the garage fade: ambience at v, garage loop at 1 - v.
  void ChangeSource(float v);
  void StopMuteSources();

  std::shared_ptr<engine::AudioClip> music1;
  std::shared_ptr<engine::AudioClip> music2;
  engine::Ref<ImprovedAudioSource> musicSource;
  engine::Ref<ImprovedAudioSource> garageSource;
  engine::Ref<ImprovedAudioSource> currencyUpSource;
  engine::Ref<ImprovedAudioSource> gratifSource;
  engine::Ref<ImprovedAudioSource> kaChingSource;
  engine::Ref<ImprovedAudioSource> buttonSoundSource;
  engine::Ref<ImprovedAudioSource> resultsRollSource;
  engine::Ref<ImprovedAudioSource> swishSource;
  engine::Ref<ImprovedAudioSource> woosh2Source;
  engine::Ref<ImprovedAudioSource> winImpactSource;
  engine::TweenPtr garageFadeTween;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void StartGarageFade(float from, float to);
  static void PlayFromStart(const engine::Ref<ImprovedAudioSource>& source);

  static inline std::optional<int32_t> musicToggle;
};
