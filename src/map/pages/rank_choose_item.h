#pragma once
// One street rank in the rank chooser: pressable up to the highest rank the
// car may pick; above it faded, caption and all, under a padlock, so that a
// tab that will not answer looks locked.

#include <memory>

#include "content/race_variant.h"
#include "engine/assets/sprite.h"
#include "engine/math/color.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/component.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"

class RankChooser;

class RankChooseItem : public engine::Behaviour {
  CALLABLE_METHODS(RankChooseItem, engine::Behaviour, ButtonAction)

 public:
  static constexpr float DisabledAlpha = 0.3f;

  void ButtonAction();
  // The colour is not used.
  void Set(std::shared_ptr<engine::Sprite> sprite, engine::Color color);
  void SetEnabled(bool enabled);

  engine::Ref<RankChooser> control;
  ZoneRank rank = ZoneRank::Rookie;
  engine::Ref<engine::SpriteDisplay> pic;
  engine::Ref<engine::TextLabel> labelDisplay;
  // Shown while the rank is out of reach.
  engine::Ref<engine::GameObject> lockMark;
  bool isEnabled = false;
};
