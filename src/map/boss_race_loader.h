#pragma once
// The loading screen of a boss race: the boss's picture and name, the tier,
// the boss's words, the tier's boss strip, and a race button that shows in
// place of the spinner once the race scene is ready; the screen stays until
// the button (or the race's back key) hides it.

#include "engine/math/vector3.h"
#include "engine/render/sprite_display.h"
#include "engine/world/game_object.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"
#include "map/info/race_info_display_group.h"
#include "map/pages/checkbox_group.h"
#include "map/race_loader.h"
#include "map/tier_boss_progress_indicator.h"
#include "text/string_label.h"

class BossRaceLoader : public RaceLoader {
 public:
  static constexpr engine::Vector3 kCharacterOffset{0, -42, 0};
  static constexpr float kCharacterScale = 1.6f;

  void GameLoaded() override;
  void Setup() override;
  // The box behind the boss's words widened for `lineCount` lines.
  void SetTextContinueBackground(int lineCount);

  // Set in the template.
  engine::Ref<engine::SpriteDisplay> bossPic;
  engine::Ref<engine::SpriteDisplay> bossNamePic;
  engine::Ref<engine::SpriteDisplay> tierPic;
  engine::Ref<StringLabel> raceNameDisplay;
  engine::Ref<StringLabel> descriptionDisplay;
  engine::Ref<RaceInfoDisplayGroup> infoDisplayGroup;
  engine::Ref<CheckboxGroup> checkboxes;
  engine::Ref<engine::GameObject> raceButton;
  engine::Ref<TierBossProgressIndicator> tierProgress;
  engine::Ref<engine::Transform> textBackground;
  engine::Vector3 textBackgroundScale = engine::Vector3::One();
  engine::Ref<engine::Transform> textBackgroundTriangle;
  engine::Ref<engine::GameObject> loadingSpinner;
};
