#pragma once
// One box of a tier's boss strip: the looks of the current boss, of a later
// (locked) one and of a beaten one, the boss's picture and name, the name of
// the boss's car and the steps of this boss.

#include "engine/render/sprite_display.h"
#include <cstdint>
#include <vector>

#include "engine/world/component.h"
#include "engine/world/method_table.h"
#include "engine/world/game_object.h"
#include "engine/world/object.h"
#include "engine/render/text_label.h"

class BossBox : public engine::Behaviour {
 public:
  CALLABLE_METHODS(BossBox, engine::Behaviour, PulseNextStep)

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
  // The steps of this boss: `total` boxes side by side, the first
  // `checked` marked. (The map's check-box row takes this over when the two
  // meet.)
  void SetSteps(int32_t total, int32_t checked);
  // The first unmarked step pulses after `delay` seconds.
  void AnimateNextStep(float delay);
  void PulseNextStep();

  engine::Ref<engine::GameObject> checkboxGroup;
  std::vector<engine::Ref<engine::GameObject>> stepBoxes;
  std::vector<engine::Ref<engine::SpriteDisplay>> stepMarks;
  float stepSpacing = 0.5f;
  int32_t checkedSteps = 0;
  // Set once the step has started to pulse.
  engine::Ref<engine::GameObject> pulsedStep;
  engine::Ref<engine::GameObject> raceInfoDisplayGroup;
};
