#pragma once
// The upgrade screen's swipe area: a finger moved across more than a share
// of the screen's width shows the next kind (to the right) or the one
// before (to the left); a shorter move does nothing.

#include "core/touchable.h"
#include "engine/math/vector2.h"
#include "engine/world/object.h"

class UpgradePane;

class UpgradeSwipe : public Touchable {
 public:
  engine::Ref<UpgradePane> control;
  engine::Vector2 downPosition;
  // The swipe's length as a share of the screen's width.
  float screenPercentThreshold = 0.15f;

  void OnTouchDown() override;
  void OnTouchUp() override;
};
