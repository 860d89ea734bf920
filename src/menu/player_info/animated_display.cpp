/*
 * Counts a shown number towards a target over successive Update calls. The enabled flag is the
 * running state: SetAnimated turns it on, and SetImmediate, StopAnimation or the final Update
 * turns it off.
 */
#include "menu/player_info/animated_display.h"

#include <algorithm>

#include "engine/render/text_label.h"
#include "engine/world/time.h"
#include "text/format_helper.h"


void AnimatedDisplay::SetAnimated(int value) {
  if (value == shownValue) return;
  fromValue = shownValue;
  toValue = value;
  progress = 0;
  SetEnabled(true);
}

void AnimatedDisplay::SetImmediate(int value) {
  SetEnabled(false);
  shownValue = value;
  Refresh();
}

void AnimatedDisplay::Refresh() {
  if (engine::TextLabel* label = display.Get()) label->SetText(FormatHelper::FormatNumber(shownValue));
}

void AnimatedDisplay::StopAnimation() {
  if (!enabled()) return;
  shownValue = toValue;
  SetEnabled(false);
  Refresh();
}

void AnimatedDisplay::Update() {
  if (progress < 1) {
    progress += engine::Time::deltaTime() * rate;
    const float t = std::clamp(progress, 0.0f, 1.0f);
    // From 100 to 200 at t = 0.25 this shows 125; the cast drops any fraction.
    shownValue = static_cast<int>(static_cast<float>(fromValue) + (static_cast<float>(toValue - fromValue)) * t);
    Refresh();
    return;
  }
  // Float cannot hold every int above 16777216, so the exact target is written last.
  shownValue = toValue;
  Refresh();
  SetEnabled(false);
}

