#pragma once
// The background ambience that runs across scenes: the menus' loop, and the
// race scene's loop while a race runs, cross-faded into each other when a
// race starts and when its finish shows. One per run of the game, made from
// the object template "Prefabs/_Ambient" and kept across scene loads.

#include <string_view>

#include "engine/world/component.h"
#include "engine/world/object.h"
#include "race/audio/improved_audio_source.h"

class AmbientAudio : public engine::Behaviour {
 public:
  static constexpr std::string_view kTemplatePath = "Prefabs/_Ambient";
  static constexpr std::string_view kFadeTweenId = "ambient_fade_tween";
  // Seconds of each half of a switch: one loop out, then the other in.
  static constexpr float kFadeSeconds = 1.0f;

  // Makes the ambience unless it exists.
  static void EnsureCreated();
  // The ambience, made on first use; null when it cannot be made (no
  // template, or the game has quit).
  static AmbientAudio* Instance();
  // A stand-in template under kTemplatePath unless one is registered.
  static void RegisterStandInTemplate();

  // The race loop starts silent.
  void Init();
  // The race scene's ambience on; nothing when it already is.
  void SetForCarrier();
  // The menus' ambience on; nothing when it already is.
  void Reset();
  // The menus' loop.
  void Play();
  void Stop();
  void SetVolume(float volume);
  // Stops each loop that is all but silent.
  void StopIfMute();

  engine::Ref<ImprovedAudioSource> ambientSource;
  engine::Ref<ImprovedAudioSource> carrierSource;
  bool carrierMode = false;

 private:
  // Fades `from` out, then `to` in, each from the volume it has now.
  void CrossFade(ImprovedAudioSource* from, ImprovedAudioSource* to);

  static inline engine::Ref<AmbientAudio> instance;
};
