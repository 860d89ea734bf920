/*
 * Starts one endless tween and leaves the turning to it, so a later change of speed has no effect.
 */
#include "race/effects/simple_rotator.h"

#include <cmath>
#include <string>

#include "core/debug.h"
#include "engine/animation/ease.h"
#include "engine/animation/tweens.h"
#include "engine/world/game_object.h"

void SimpleRotator::Start() {
  const float seconds = TurnSeconds();
  // Speed 0 makes the time infinite and a negative speed makes it negative; the negated test also
  // catches NaN.
  if (!(seconds > 0) || !std::isfinite(seconds)) {
    Debug::LogWarning("SimpleRotator on '" + gameObject().name + "': speed " + std::to_string(speed) +
                      " does not turn");
    return;
  }
  engine::Tweens::LocalRotate(transform(), {0, 0, 360}, seconds)
      ->SetRelative()
      ->SetEase(engine::Ease::Linear)
      ->SetLoops(-1, engine::LoopType::Incremental);
}
