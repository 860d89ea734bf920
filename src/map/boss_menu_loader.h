#pragma once
// The screen of the scene "AfterBossLoader" that follows a finished boss
// race: the race's name, the boss's win or loss words, the tier, and the
// tier's boss strip as it stood before the race (after a win the step just
// won plays; a win that beats the boss ticks its box, opens the padlock to
// the next one and brings in the next boss's words). After a win the Continue
// button comes 1.5 s in, with a cheer at 1 s; after a loss at once. Continue
// loads "Menu".

#include <memory>
#include <string>

#include "content/race_data.h"
#include "content/race_groups.h"
#include "engine/audio/audio_source.h"
#include "engine/math/vector3.h"
#include "engine/render/sprite_display.h"
#include "engine/world/component.h"
#include "engine/world/game_object.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"
#include "map/tier_boss_progress_indicator.h"
#include "text/string_label.h"

class BossMenuLoader : public engine::Behaviour {
 public:
  CALLABLE_METHODS(BossMenuLoader, engine::Behaviour, ContinueAction, EnableContinue, DisableContinue, PlayGrat,
                   PlayWoosh1, PlayWoosh2, AnimNewBossEntry, SwapTextToNew, AnimateBossBeaten)

  static constexpr float kGratDelay = 1;
  static constexpr float kShineDelay = 1.2f;
  static constexpr float kShineSeconds = 0.3f;
  // A win on the boss's last step, once that step has played: the tick pops,
  // then the padlock to the next boss opens and falls, then the next boss's
  // words come in with a whoosh.
  static constexpr float kBeatenDelay = 1.4f;
  static constexpr float kCheckmarkSeconds = 0.4f;
  static constexpr float kNextBossDelay = 1.0f;

  void ContinueAction();
  void EnableContinue();
  void DisableContinue();
  void ToggleContinue(bool shown);
  void PlayGrat();
  void PlayWoosh1();
  void PlayWoosh2();
  void AnimNewBossEntry();
  void SwapTextToNew();
  void AnimateBossBeaten();
  // The race just won was its boss's last step.
  bool BeatsTheBoss() const;
  void SetTextContinueBackground(int lineCount);
  static std::string GetTag() { return "[BossMenuLoader] "; }

  // Set in the scene.
  engine::Ref<engine::SpriteDisplay> tierPic;
  engine::Ref<StringLabel> raceNameDisplay;
  engine::Ref<StringLabel> descriptionDisplay;
  engine::Ref<TierBossProgressIndicator> tierBossProgress;
  engine::Ref<engine::GameObject> continueButton;
  engine::Ref<engine::Transform> textBackground;
  engine::Ref<engine::Transform> textBackgroundTriangle;
  engine::Vector3 textBackgroundScale = engine::Vector3::One();
  engine::Ref<engine::AudioSource> woosh1;
  engine::Ref<engine::AudioSource> woosh2;
  engine::Ref<engine::AudioSource> grat;

  // Taken from the race at creation.
  const BossRaceGroup* bossGroup = nullptr;
  std::shared_ptr<BossRaceData> raceData;
  BossCompletion completion;
  bool won = false;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetupFromRace();
};
