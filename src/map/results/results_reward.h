#pragma once
// One reward row of the results screen: its icon rolls in from the right,
// turning three times, while the amount counts up from zero and pops; the
// texts show only on the side the icon has passed (their materials' cut-off
// follows the icon). The amount is only shown here; the screen grants it.

#include <cstdint>

#include "engine/render/renderer.h"
#include "engine/render/text_label.h"
#include "engine/world/component.h"
#include "engine/world/game_object.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"

class ResultsReward : public engine::Behaviour {
 public:
  // Every tween of the results screen carries this id, so a skip completes
  // them and nothing else.
  static constexpr const char* kTweenId = "results";

  // The row's animation, starting after delay seconds.
  void SetAnimated(int32_t amount, float delay);
  void UpdateCount(float value);
  // The whole part of count, grouped.
  void RefreshText();
  // Follows the rolling icon: the texts' cut-off and the currency picture.
  void RefreshIcon();
  void Set(int32_t amount);
  void Show() { SetActive(true); }
  void CompleteAnimation();
  void SetActive(bool active) { gameObject().SetActive(active); }

  engine::Ref<engine::TextLabel> rewardDisplay;
  // May be absent.
  engine::Ref<engine::TextLabel> label;
  engine::Ref<engine::Transform> icon;
  engine::Ref<engine::GameObject> currencyIcon;
  engine::Ref<engine::Renderer> divider;
  float posOffset = 600;
  float animationDuration = 1.0f;
  float count = 0;
};
