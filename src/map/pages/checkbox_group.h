#pragma once
// A row of check boxes centred on the group, the first ones ticked: the boss
// ladder's progress. The next box can play a clip to draw the eye.

#include <cstdint>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/render/sprite_display.h"
#include "engine/world/component.h"
#include "engine/world/game_object.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"

class CheckboxGroup : public engine::Behaviour {
  CALLABLE_METHODS(CheckboxGroup, engine::Behaviour, AnimateForNext)

 public:
  static constexpr float AnimTime() { return 0.55f; }

  // More boxes or marks than the group has show what it has, with one log
  // line.
  void Set(int32_t total, int32_t checked);
  // AnimateForNext after the delay.
  void AnimateForNextIn(float delay);
  // The first unchecked box plays the clip at double speed.
  void AnimateForNext();

  std::vector<engine::Ref<engine::SpriteDisplay>> checkmarks;
  std::vector<engine::Ref<engine::GameObject>> checkboxes;
  engine::AnimationClipPtr animClip;
  float checkmarkWidth = 90;
  int32_t checkedCount = 0;
};
