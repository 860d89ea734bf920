/*
 * Prepares the computer driver's shift speeds and works its throttle before the start.
 * StartedRevving begins a check that schedules itself again until RaceStarted or ReturnToStart
 * cancels it.
 */
#include "race/physics/ai.h"

#include <cmath>

#include "core/debug.h"
#include "core/helper.h"
#include "engine/world/game_object.h"
#include "engine/world/random.h"
#include "race/physics/car.h"

void AI::Init() {
  if (initialized) return;
  if (!car) car = GetComponent<Car>();
  if (!car) {
    Debug::LogError("AI.Init: no car to drive on '" + name() + "'");
    // The flag stays false here, so a later Init can try again.
    return;
  }
  TakeShiftRPMs();
  initialized = true;
}

void AI::TakeShiftRPMs() {
  Car* driven = car.Get();
  if (!driven) return;
  driven->GetPerfectShiftRPMs(shiftRPMs);
  for (int32_t& shiftRPM : shiftRPMs)
    shiftRPM = static_cast<int32_t>(
        std::trunc(Helper::GetGaussianRandom(static_cast<float>(shiftRPM), shiftRPMSigma)));
}

void AI::ReturnToStart() {
  revving = false;
  raceStarted = false;
  throttleWanted = false;
  CancelInvoke(METHOD_NAME(AI, CheckForThrottle));
}

void AI::StartedRevving() {
  revving = true;
  CheckForThrottle();
}

void AI::CheckForThrottle() {
  Car* driven = car.Get();
  if (driven && !shiftRPMs.empty()) throttleWanted = driven->RPM() < static_cast<float>(shiftRPMs[0]);
  // A new random delay is drawn for each check, so the checks do not fall into a fixed rhythm.
  Invoke(METHOD_NAME(AI, CheckForThrottle), engine::Random::Range(0.25f, 0.5f));
}

void AI::RaceStarted() {
  revving = false;
  raceStarted = true;
  CancelInvoke(METHOD_NAME(AI, CheckForThrottle));
  // Car::RaceStarted grades its launch shift by this engine speed.
  if (Car* driven = car.Get()) driven->DebugSetPerfectStartRPM();
}
