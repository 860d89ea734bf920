/*
 * Turns a horizontal swipe into a step to the next or previous upgrade kind.
 */
#include "garage/upgrades/upgrade_swipe.h"

#include <cmath>

#include "engine/render/screen.h"
#include "garage/upgrades/upgrade_pane.h"
#include "menu/widgets/touch_point.h"

void UpgradeSwipe::OnTouchDown() {
  Touchable::OnTouchDown();
  downPosition = touch_point::Current();
}

void UpgradeSwipe::OnTouchUp() {
  Touchable::OnTouchUp();
  const int width = engine::Screen::width();
  UpgradePane* pane = control.Get();
  if (width <= 0 || !pane) return;
  // Measured as a share of the screen width, so the threshold suits any resolution: 108 pixels of
  // 1080 give 0.1. Shorter movements are ignored.
  const float d = (touch_point::Current().x - downPosition.x) / static_cast<float>(width);
  if (std::abs(d) <= screenPercentThreshold) return;
  if (d > 0)
    pane->NextUpgradeAction();
  else
    pane->PrevUpgradeAction();
}
