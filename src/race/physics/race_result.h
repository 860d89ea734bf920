#pragma once
// One racer's result: what the race's bookkeeping (Racer) measured of a drive
// and the shift grades of its car. The race record keeps it as
// Race::RaceResult.

#include <cstdint>
#include <optional>
#include <string>

struct RaceResult {
  // 0 when the racer did not finish.
  int32_t timeMillis = 0;
  // The start is not counted among the shifts.
  int32_t perfectShifts = 0;
  bool perfectStart = false;
  // Graded very early to good.
  int32_t earlyShifts = 0;
  // Graded late, a gear held into over-rev included.
  int32_t lateShifts = 0;
  // Miles per hour.
  float finishSpeed = 0;
  std::optional<int32_t> timeTo60Millis;
  std::optional<int32_t> timeTo100Millis;

  bool HasFinishTime() const { return timeMillis > 0; }
  std::string ToString() const;
};
