/*
 * Advances a phase each frame, turns the ring and sets its four arc thresholds from that phase.
 */
#include "menu/displays/circular_colored_bar_spinner.h"

#include "engine/world/game_object.h"
#include "engine/world/time.h"
#include "race/hud/circular_colored_bar.h"

namespace {

constexpr float kDegreesPerSecond = 60;

}  // namespace

void CircularColoredBarSpinner::Awake() { bar = gameObject().GetComponent<CircularColoredBar>(); }

CircularColoredBarSpinner::Thresholds CircularColoredBarSpinner::ForPhase(float& phase) {
  // Each unit of phase moves one or more thresholds: 0.25 gives 0, 0.75, 1, 1 and 2.5 gives 0, 0,
  // 0, 0.5.
  if (phase >= 0 && phase < 1) return {0, 1 - phase, 1, 1};
  if (phase >= 1 && phase < 2) return {0, 0, 2 - phase, 1};
  if (phase >= 2 && phase < 3) return {0, 0, 0, 3 - phase};
  if (phase >= 3 && phase < 4) return {0, phase - 3, 1, 1};
  // Written through the reference, so the caller's phase restarts too; the excess is dropped, 4.01
  // becoming 0.
  phase = 0;
  return {0, 1, 1, 1};
}

void CircularColoredBarSpinner::Step(float seconds) {
  phase += seconds * speed;
  transform().Rotate({0, 0, speed * seconds * kDegreesPerSecond});
  const Thresholds t = ForPhase(phase);
  if (CircularColoredBar* ring = bar.Get()) ring->Set(t.t1, t.t2, t.t3, t.t4);
}

void CircularColoredBarSpinner::Update() { Step(engine::Time::deltaTime()); }
