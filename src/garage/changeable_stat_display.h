#pragma once
// A stat display that previews a change: the bar's secondary part marks a
// gain and its tertiary part a loss, each after the main part, and the
// change shows as a tinted number with an arrow. For a figure where less is
// better (weight, gear-change time) a drop is the gain.

#include <cstdint>

#include "engine/math/color.h"
#include "engine/render/sprite_display.h"
#include "engine/world/game_object.h"
#include "garage/stat_display.h"

class ChangeableStatDisplay : public StatDisplay {
 public:
  bool lowerIsBetter = false;
  engine::Ref<engine::GameObject> changeGroup;
  engine::Ref<engine::TextLabel> changeDisplay;
  engine::Ref<engine::SpriteDisplay> changeArrowRenderer;
  engine::Color betterColor{0.55f, 0.68f, 0.40f, 1};
  engine::Color worseColor{0.91f, 0.34f, 0.25f, 1};
  engine::Ref<engine::TextLabel> labelDisplay;

  using StatDisplay::Set;
  void Set(int32_t value, int32_t change) override;
  void SetBarProgress(float main, float secondary, float tertiary);
};
