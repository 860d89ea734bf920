/*
 * Repeats a sweep by a delayed call to itself: Shine schedules StartShining when it ends, which
 * starts Shine anew, until stop is set or StopShining cancels the pending call.
 */
#include "ads/shine_ad_colony.h"

#include "engine/assets/material.h"
#include "engine/render/renderer.h"
#include "engine/world/game_object.h"
#include "engine/world/time.h"

void ShineAdColony::StartShining() {
  StartRoutine(METHOD_NAME(ShineAdColony, Shine));
  started = true;
}

void ShineAdColony::StopShining() { CancelInvoke(METHOD_NAME(ShineAdColony, StartShining)); }

engine::Routine ShineAdColony::Shine() {
  float elapsed = 0;
  // A shineTime of 0 skips the loop and so the division. With shineTime 2, half a second in gives
  // 1.4 - 0.25 * 1.4 = 1.05.
  while (elapsed < shineTime) {
    SetProgress(kStart - elapsed / shineTime * kStart);
    elapsed += engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  SetProgress(kOutOfView);
  if (!stop) Invoke(METHOD_NAME(ShineAdColony, StartShining), kRepeatSeconds);
}

void ShineAdColony::SetProgress(float value) {
  progress = value;
  if (engine::Renderer* renderer = GetComponent<engine::Renderer>()) renderer->material()->SetFloat(kProgress, value);
}
