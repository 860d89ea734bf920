/*
 * Moves a bar's x scale towards a target whose whole part counts full passes. While enabled,
 * Update shows only the fraction of the running value; SetImmediate shows its value unwrapped.
 */
#include "menu/player_info/animated_progress_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/world/time.h"
#include "engine/world/transform.h"

namespace {

float Fraction(float value) { return value - std::floor(value); }

}  // namespace

void AnimatedProgressBar::Init() {
  // The full scale is read once, because Refresh overwrites the bar's scale and a later reading
  // would take a part-filled bar for a full one.
  if (initialised) return;
  initialised = true;
  if (engine::Transform* shown = bar.Get()) fullScale = shown->localScale();
}

void AnimatedProgressBar::SetImmediate(float value) {
  Init();
  SetEnabled(false);
  shownValue = value;
  Refresh();
}

void AnimatedProgressBar::SetAnimated(float value) {
  progress = 0;
  toValue = value;
  fromValue = shownValue;
  SetEnabled(true);
}

void AnimatedProgressBar::Refresh() {
  if (engine::Transform* shown = bar.Get()) shown->SetLocalScale({fullScale.x * shownValue, fullScale.y, fullScale.z});
}

void AnimatedProgressBar::StopAnimation(bool force) {
  if (!enabled() && !force) return;
  shownValue = Fraction(toValue);
  SetEnabled(false);
  Refresh();
}

void AnimatedProgressBar::Update() {
  if (progress < 1) {
    progress += engine::Time::deltaTime() * rate;
    const float t = std::clamp(progress, 0.0f, 1.0f);
    // From 0.8 to 1.3, t = 0.5 gives 1.05, drawn as 0.05 after the wrap.
    shownValue = Fraction(fromValue + (toValue - fromValue) * t);
    Refresh();
    return;
  }
  StopAnimation(false);
}
