#pragma once
// A car's rating number, alone or with the rating an upgrade would give;
// a change of rating pops the number up, lights its background, counts to
// the new value and settles back, in 0.8 s.

#include <cstdint>

#include "engine/animation/tween_sequence.h"
#include "engine/math/color.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/component.h"
#include "engine/world/game_object.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"

class RatingDisplay : public engine::Behaviour {
 public:
  static constexpr float kPopScale = 1.3f;
  static constexpr float kPopSeconds = 0.2f;
  static constexpr float kCountSeconds = 0.3f;
  static constexpr float kSettleAt = 0.6f;

  engine::Ref<engine::TextLabel> display;
  engine::Ref<engine::SpriteDisplay> underlay;
  engine::Ref<engine::Transform> displayGroup;
  engine::Color litColor = engine::Color::White();
  engine::SequencePtr sequence;
  engine::Ref<engine::GameObject> upgradeGroup;
  engine::Ref<engine::TextLabel> toDisplay;
  float upgradePosition = 0;

  void Set(int32_t rating);
  void Set(int32_t rating, int32_t upgradedRating);
  void SetAnimated(int32_t from, int32_t to);
  void SetAnimated(int32_t from, int32_t to, int32_t target);

 private:
  void Place(bool withUpgrade);
  void Animate(int32_t from, int32_t to);
};
