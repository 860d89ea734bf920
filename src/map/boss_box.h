#pragma once
// One box of a tier's boss strip: the looks of the current boss, of a later
// (locked) one and of a beaten one, the boss's picture and name, the name of
// the boss's car, the steps of this boss and the race's figures.

#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/component.h"
#include "engine/world/game_object.h"
#include "engine/world/object.h"
#include "map/info/race_info_display_group.h"
#include "map/pages/checkbox_group.h"

class BossBox : public engine::Behaviour {
 public:
  static constexpr float kActiveScale = 0.44f;
  static constexpr float kInactiveScale = 0.35f;

  // The current boss's picture enlarged; the others' smaller.
  void Active();
  void Deactive();

  // Set in the template.
  engine::Ref<engine::GameObject> activeGroup;
  engine::Ref<engine::GameObject> lockGroup;
  engine::Ref<engine::GameObject> defeatGroup;
  engine::Ref<engine::SpriteDisplay> spriteBoss;
  engine::Ref<engine::SpriteDisplay> spriteBossName;
  // The car's own name, shown as it is.
  engine::Ref<engine::TextLabel> bossCarName;
  engine::Ref<CheckboxGroup> checkboxGroup;
  engine::Ref<RaceInfoDisplayGroup> raceInfoDisplayGroup;
};
