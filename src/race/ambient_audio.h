#pragma once
// The background ambience that runs across scenes: the menus' loop, and the
// race scene's loop while a race runs. One per run of the game, made from the
// object template "Prefabs/_Ambient" and kept across scene loads. For now it
// keeps which of the two is on; the loops and their cross-fade join it with
// the menu and ambient audio.

#include <string_view>

#include "engine/world/component.h"
#include "engine/world/object.h"

class AmbientAudio : public engine::Behaviour {
 public:
  static constexpr std::string_view kTemplatePath = "Prefabs/_Ambient";

  // Makes the ambience unless it exists.
  static void EnsureCreated();
  // The ambience, made on first use; null when it cannot be made (no
  // template, or the game has quit).
  static AmbientAudio* Instance();
  // A stand-in template under kTemplatePath unless one is registered.
  static void RegisterStandInTemplate();

  void Init() { initialized = true; }
  // The race scene's ambience on; nothing when it already is.
  void SetForCarrier();
  // The menus' ambience on; nothing when it already is.
  void Reset();

  bool carrierMode = false;
  bool initialized = false;
  int carrierSwitches = 0;

 private:
  static inline engine::Ref<AmbientAudio> instance;
};
