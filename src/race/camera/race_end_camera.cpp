/*
 * Turns the measured car's distance to the finish into a time in one clip and poses the rig with
 * it. Start stops the clip's own playback and takes the first step; after that Update renews the
 * pose, while LateUpdate looks after the time scale on its own.
 */
#include "race/camera/race_end_camera.h"

#include <algorithm>

#include "core/debug.h"
#include "core/transform_extensions.h"
#include "engine/math/scalar.h"
#include "engine/world/game_object.h"
#include "engine/world/time.h"
#include "race/camera/i_race_screen.h"

namespace {

// A share of a range, 0 for a range of 0 (logged at start).
float Share(float value, float range) { return range > 0 ? value / range : 0.0f; }

}  // namespace

void RaceEndCamera::SetActive(bool active) { gameObject().SetActive(active); }

bool RaceEndCamera::IsActive() const { return gameObject().activeSelf(); }

float RaceEndCamera::GetDistance(const engine::Transform& measured) const {
  const engine::Transform* line = end.Get();
  const float finish = (line ? line->position().z : 0) + endOffset;
  return engine::math::Clamp(finish - measured.position().z, -minDistance, maxDistance);
}

void RaceEndCamera::FadeOut(float seconds) {
  if (IRaceScreen* hud = ui.Get()) hud->FadeOut(seconds);
}

void RaceEndCamera::Flash(float seconds) {
  if (IRaceScreen* hud = ui.Get()) hud->Flash(seconds);
}

void RaceEndCamera::ForceTimescale() {
  timeScale = SlowMotionTimeScale;
  engine::Time::SetTimeScale(SlowMotionTimeScale);
  writtenTimeScale = SlowMotionTimeScale;
  wroteTimeScale = true;
}

void RaceEndCamera::Start() {
  if (!(minDistance > 0) || !(maxDistance > 0)) {
    Debug::LogWarning("RaceEndCamera '" + gameObject().name +
                      "': minDistance and maxDistance must be above 0; the shot stays at timeMid on that side");
    minDistance = std::max(minDistance, 0.0f);
    maxDistance = std::max(maxDistance, 0.0f);
  }
  if (engine::ClipPlayer* clips = anim.Get())
    if (engine::ClipState* state = clips->State(clipName)) state->speed = 0;
  if (const engine::Transform* line = end.Get()) TransformExtensions::SetLocalPositionZ(transform(), line->position().z);
  // Must come before the first Step, which may start the fade: fadeStarted is set even without a
  // HUD, so the fade is not tried again.
  if (!ui) ui = engine::FindFirstComponent<IRaceScreen>();
  Step();
}

void RaceEndCamera::Update() { Step(); }

void RaceEndCamera::Step() {
  // Chosen once and kept, so the shot doesn't jump if the cars swap places. The lower z is taken;
  // on a tie, or with no player transform, it is the opponent.
  if (!endTarget) {
    const engine::Transform* own = player.Get();
    const engine::Transform* other = opponent.Get();
    if (playerOnly || !other)
      endTarget = player;
    else if (own && own->position().z < other->position().z)
      endTarget = player;
    else
      endTarget = opponent;
  }
  const engine::Transform* measured = endTarget.Get();
  if (!measured) return;
  const float d = GetDistance(*measured);
  // With minDistance 10, d = -5 gives gapBlend 0.25, halfway from timeMin to timeMid; with
  // maxDistance 20, d = 10 gives 0.75, halfway from timeMid to timeEnd.
  gapBlend = d <= 0 ? 0.5f + 0.5f * Share(d, minDistance) : 0.5f + 0.5f * Share(d, maxDistance);
  const float clipTime = gapBlend <= 0.5f ? engine::math::LerpUnclamped(timeMin, timeMid, gapBlend * 2)
                                          : engine::math::LerpUnclamped(timeMid, timeEnd, (gapBlend - 0.5f) * 2);
  if (playFade && !fadeStarted) {
    fadeStarted = true;
    FadeOut(fadeTime);
  }
  engine::ClipPlayer* clips = anim.Get();
  if (!clips) return;
  engine::ClipState* state = clips->State(clipName);
  if (!state) return;
  state->time = clipTime;
  clips->Play(clipName);
  clips->Sample();
}

void RaceEndCamera::LateUpdate() { HoldTimeScale(); }

void RaceEndCamera::HoldTimeScale() {
  if (timeScaleReleased) return;
  const float now = engine::Time::timeScale();
  if (now == 0) {
    // Whoever stopped time decides when it runs again.
    timeStopSeen = true;
    return;
  }
  const bool ours = !wroteTimeScale || now == writtenTimeScale;
  const bool stopEnded = timeStopSeen && now == 1;
  // After a stop, time coming back at 1 is slowed again; a 1 with no stop before it ends the hold.
  if (!ours && !stopEnded) {
    timeScaleReleased = true;
    return;
  }
  timeStopSeen = false;
  engine::Time::SetTimeScale(timeScale);
  // Read back rather than copied, so the exact comparison above still holds if the engine stores a
  // different value.
  writtenTimeScale = engine::Time::timeScale();
  wroteTimeScale = true;
}
