/*
 * Moves the row of pages through one position value, written by drags, by the settling in Update
 * and by the slow roll, and passed on with ApplyMove. A press stores its starting point, and the
 * release measures the whole swipe from there to decide on a page change; Update then eases
 * towards the page that is current. SlowRoll switches the component off for its tween, and
 * ForceCurrentElementIndex switches it on again.
 */
#include "map/pages/map_tier_list.h"

#include <algorithm>
#include <cmath>

#include "engine/render/screen.h"

void MapTierList::Pressed(engine::Vector2 pointer) {
  HorizontalRoller::Pressed(pointer);
  pressPosition = pointer;
}

void MapTierList::Dragged(engine::Vector2 pointer) {
  const float d = pointer.x - lastTouchPosition.x;
  velocity += reverse ? -d * touchToPositionFactor : d * touchToPositionFactor;
  position += speedFactor * camScale * 2 * d / static_cast<float>(engine::Screen::width());
  const float target = GetCurrentElementPosition();
  // With end 0, pages 1024 wide and a threshold of 150, page index 2 rests at -2048 and can be
  // dragged between -2198 and -1898.
  position = std::clamp(position, target - changeTierThreshold, target + changeTierThreshold);
  lastTouchPosition = pointer;
}

void MapTierList::Released() {
  HorizontalRoller::Released();
  const float dx = (lastTouchPosition.x - pressPosition.x) * speedFactor;
  // At a threshold of 150, a scaled swipe longer than 50 is enough: dx = -60 gives 60 + 100 = 160,
  // and a leftward swipe goes to the next page.
  if (std::fabs(dx) + TapAllowance > changeTierThreshold) TierChanged(dx > 0 ? -1 : 1);
}

void MapTierList::TierChanged(int step) {
  const int32_t n = currentElementIndex + step;
  const auto count = static_cast<int32_t>(tiers.size());
  if (n < 0) {
    currentElementIndex = 0;
    return;
  }
  if (n >= count) {
    currentElementIndex = std::max(count - 1, 0);
    return;
  }
  currentElementIndex = n;
  if (IMapPaneEvents* pane = control.Get()) pane->TierChanged(n + 1);
}

void MapTierList::SlowRoll(int32_t index, float duration) {
  // Keeps Update's settling from pulling against the tween, as both write the position.
  SetEnabled(false);
  currentElementIndex = index;
  if (roll) roll->Kill();
  roll = engine::Tweens::Float(position, end - static_cast<float>(index) * elementWidth, duration,
                               [this](float value) { SlowRollMove(value); })
             ->SetEase(engine::Ease::InOutCubic)
             ->OnComplete([this] { SlowRollEnd(); })
             ->SetOwner(*this);
}

void MapTierList::SlowRollMove(float value) {
  position = value;
  ApplyMove();
}

void MapTierList::SlowRollEnd() {
  // Cleared before the reports, so IsRolling is already false when the pane hears of the end.
  roll.reset();
  if (IMapPaneEvents* pane = control.Get()) pane->TierChanged(currentElementIndex + 1);
  if (IMapPaneEvents* pane = control.Get()) pane->SlowRollFinished();
}

bool MapTierList::IsRolling() const { return roll && roll->IsActive(); }

void MapTierList::SnapToCurrentElement() {
  position = GetCurrentElementPosition();
  ApplyMove();
}

void MapTierList::ForceCurrentElementIndex(int32_t index) {
  currentElementIndex = index;
  SetEnabled(true);
}

float MapTierList::GetCurrentElementPosition() const {
  return end - elementWidth * static_cast<float>(currentElementIndex);
}

void MapTierList::Update() {
  if (isPressed) {
    if (position > end) {
      position = end;
      velocity = 0;
    } else if (position < start) {
      position = start;
      velocity = 0;
    }
  } else {
    // The step is per frame, not per second: 100 units away becomes 80, then 64.
    position += SettleFactor * (GetCurrentElementPosition() - position);
  }
  ApplyMove();
}
