#pragma once
// The two cars behind the results panels: the player's and the opponent's
// models, dressed for the menu, drive into view and brake by named states of
// their animators. The opponent's box sinks as its panel leaves; the models
// go when the screen hides.

#include <memory>

#include "engine/world/component.h"
#include "engine/world/game_object.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "garage/car_model.h"
#include "race/audio/improved_audio_source.h"
#include "race/career/race.h"

class ResultsCarAnim : public engine::Behaviour {
  CALLABLE_METHODS(ResultsCarAnim, engine::Behaviour, PlayBrakingSound)

 public:
  // How far the opponent's box sinks, from its own place.
  static constexpr float kOpponentSink = 20;

  void Play();
  void SpawnCars();
  void Clear();
  // The drives play on to their ends.
  void ForceFinish() { CancelInvoke(); }
  void PlayBrakingSound();
  void SetActive(bool active) { gameObject().SetActive(active); }

  engine::Ref<engine::GameObject> playerBox;
  engine::Ref<engine::GameObject> opponentBox;
  engine::Ref<ImprovedAudioSource> brakingSound;
  // The second braking event's sound, handed with the first to each model's
  // callback.
  engine::Ref<ImprovedAudioSource> brakingSound2;

  std::shared_ptr<Race> race;
  engine::Ref<CarModel> playerCarModel;
  engine::Ref<CarModel> opponentCarModel;
};

// On an animated object: the drive animations' braking events. The screen
// puts one on each model it spawns.
class ResultsCarAnimCallback : public engine::Behaviour {
  CALLABLE_METHODS(ResultsCarAnimCallback, engine::Behaviour, StartedBraking, StartedBraking2)

 public:
  void StartedBraking();
  void StartedBraking2();

  engine::Ref<ImprovedAudioSource> brakingSound;
  engine::Ref<ImprovedAudioSource> brakingSound2;
};
