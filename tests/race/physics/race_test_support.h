#pragma once
// Shared by the race tests: a headless strip on which a launched car is driven
// to the line the way the race and the simulator measure it, a model and an
// achievements service that only count what the car tells them.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "race/physics/car.h"
#include "race/physics/i_car_model.h"
#include "race/physics/i_race_achievements.h"

namespace race_test {

inline constexpr float kStep = 0.0166f;
inline constexpr float kQuarterMile = 0.25f;

struct StripRun {
  bool finished = false;
  int32_t timeMillis = 0;
  float finishSpeed = 0;
  int32_t steps = 0;
};

// Steps of `dt` until the car crosses `strip` miles or 50 s have gone: the
// distance grows by speed / 3600 x dt, and the crossing time is interpolated
// between the last two steps and truncated to whole milliseconds.
inline StripRun DriveToLine(Car& car, float strip = kQuarterMile, float dt = kStep) {
  StripRun run;
  float raceTime = 0;
  float lastTickTime = 0;
  float distance = 0;
  float lastDistance = 0;
  for (float elapsed = 0; elapsed <= 50 && !run.finished; elapsed += dt) {
    raceTime += dt;
    car.Tick(dt, raceTime);
    distance += car.Speed() / 3600 * dt;
    if (distance >= strip) {
      const float f = (strip - lastDistance) / (distance - lastDistance);
      run.timeMillis = static_cast<int32_t>((lastTickTime + f * (raceTime - lastTickTime)) * 1000);
      run.finishSpeed = car.Speed();
      run.finished = true;
    }
    lastDistance = distance;
    lastTickTime = raceTime;
    ++run.steps;
  }
  return run;
}

// Steps of `dt` at time 0 while `holds` is true, at most `limit` of them, so a
// physics fault fails the test instead of hanging it. The steps taken; a
// failure when the limit was reached with the condition still holding.
template <class Condition>
int32_t TickWhile(Car& car, Condition holds, int32_t limit = 2000, float dt = kStep) {
  int32_t steps = 0;
  while (holds()) {
    if (steps == limit) {
      ADD_FAILURE() << "still holding after " << limit << " steps";
      break;
    }
    car.Tick(dt, 0);
    ++steps;
  }
  return steps;
}

// Until the gear change in progress is over.
inline int32_t TickWhileShifting(Car& car) {
  return TickWhile(car, [&car] { return car.IsShifting(); });
}

// Until both the gear change and the wheelspin are over.
inline int32_t TickUntilRolling(Car& car) {
  return TickWhile(car, [&car] { return car.IsShifting() || car.HasWheelspin(); });
}

// The headless run: the AI drives, the start is perfect.
inline void LaunchWithAI(Car& car) {
  car.SetupForAI();
  car.DebugSetPerfectStartRPM();
  car.RaceStarted();
}

class CountingModel : public ICarModel {
 public:
  float GetLength() const override { return length; }
  void SetForRace(int32_t tier) override { mapTier = tier; }
  void Setup(const CarColorPreset&, const std::string& decal, bool) override { decalId = decal; }
  void Setup() override { ++ownLookSetups; }
  void SetPlate(int32_t tier) override { plateTier = tier; }
  void SetDecalColor(const engine::Color&) override {}
  void SetExtraPartGroup(const std::string&, const std::string& group) override { partGroupId = group; }
  void AnimateForRevUp(float ratio) override { revRatio = ratio; }
  void AnimateForRevDown(float ratio) override { revRatio = ratio; }
  void AnimateForStart() override { ++starts; }
  void AnimateForGearShift() override { ++gearShifts; }
  void NitroEnabled() override { nitro = true; }
  void NitroDisabled() override { nitro = false; }
  void RotateWheels(float amount, bool) override { wheelTurn = amount; }
  void SetEnvSpeed(float speed) override { envSpeed = speed; }

  float length = 4;
  int32_t mapTier = 0;
  int32_t plateTier = 0;
  int32_t ownLookSetups = 0;
  std::string decalId;
  std::string partGroupId;
  float revRatio = 0;
  int32_t starts = 0;
  int32_t gearShifts = 0;
  bool nitro = false;
  float wheelTurn = 0;
  float envSpeed = 0;
};

class CountingAchievements : public IRaceAchievements {
 public:
  CountingAchievements() { IRaceAchievements::SetCurrent(this); }
  ~CountingAchievements() override { IRaceAchievements::ClearCurrent(this); }
  void AddIdealShift() override { ++idealShifts; }
  void AddIdealStart() override { ++idealStarts; }
  void AddPerfectRace() override { ++perfectRaces; }
  int32_t idealShifts = 0;
  int32_t idealStarts = 0;
  int32_t perfectRaces = 0;
};

}  // namespace race_test
