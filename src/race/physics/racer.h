#pragma once
// One racer's bookkeeping along the strip, shared by the race and the headless
// simulator so that both measure a drive the same way: the distance driven,
// the progress, the times to 60 and 100 mph and the finish time, interpolated
// between the last two steps and truncated to whole milliseconds.

#include <cstdint>
#include <optional>
#include <string>

#include "content/engine_profile.h"
#include "content/stat_group.h"
#include "engine/world/object.h"
#include "race/physics/race_result.h"

class Car;

struct Racer {
  // After one step of `dt` seconds that ended at `raceTime` (the previous one
  // ended at `lastTickTime`), with the car's speed after it, on a strip of
  // `stripDistance` miles. Keeps counting distance after the finish.
  void ProcessStep(float speed, float dt, float stripDistance, float raceTime, float lastTickTime);
  // The result for the race record: the times and speed kept here, the
  // shift grades of the car (none without one).
  RaceResult GetRaceResult() const;

  engine::Ref<Car> car;
  std::string carId;
  // The player's figures as configured, without handicap or boost.
  StatGroup stats;
  // Miles since the start; at the end of the step before.
  float distance = 0;
  float lastDistance = 0;
  // distance over the strip's; above 1 after the finish.
  float progress = 0;
  // Milliseconds; 0 until finished.
  int32_t time = 0;
  bool finished = false;
  float finishSpeed = 0;
  // Milliseconds from the start until the speed first went above 60 and 100 mph.
  std::optional<int32_t> timeTo60;
  std::optional<int32_t> timeTo100;
};

// Inline: the simulator runs it after every one of its car's steps.
inline void Racer::ProcessStep(float speed, float dt, float stripDistance, float raceTime, float lastTickTime) {
  distance += speed / 3600.0f * dt;
  progress = distance / stripDistance;
  if (!finished) {
    // At most one of the two in one step.
    if (!timeTo60 && speed > 60)
      timeTo60 = TruncateToInt(raceTime * 1000.0f);
    else if (!timeTo100 && speed > 100)
      timeTo100 = TruncateToInt(raceTime * 1000.0f);
    if (distance >= stripDistance) {
      const float f = (stripDistance - lastDistance) / (distance - lastDistance);
      time = TruncateToInt((lastTickTime + f * (raceTime - lastTickTime)) * 1000.0f);
      finishSpeed = speed;
      finished = true;
    }
  }
  lastDistance = distance;
}
