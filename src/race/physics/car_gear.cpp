/*
 * Cuts a gear's engine-speed thresholds to whole numbers and grades shifts against them. SetData
 * overwrites every threshold, so ScalePerfect has to come after it to have a lasting effect;
 * GetShiftType then reads whatever the two have left.
 */
#include "race/physics/car_gear.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

int32_t Clamp32(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace

void CarGear::SetData(const GearData& data) {
  minRPM = TruncateToInt(data.minRPM);
  maxRPM = TruncateToInt(data.maxRPM);
  minSpeed = data.minSpeed;
  maxSpeed = data.maxSpeed;
  earlyRPM = data.EarlyRPM();
  goodRPM = data.GoodRPM();
  perfectRPM = data.PerfectRPM();
  perfectMaxRPM = data.OverRPM();
}

void CarGear::SetSpeeds(int32_t min, int32_t max) {
  minSpeed = static_cast<float>(min);
  maxSpeed = static_cast<float>(max);
}

void CarGear::ScalePerfect(float factor) {
  // In 64 bits so that extreme content cannot overflow on the way.
  int64_t centre = perfectRPM + (int64_t{perfectMaxRPM} - perfectRPM) / 2;
  // The halves are scaled apart because an odd width splits unevenly: 6000..6401 has its centre at
  // 6200 with 200 below and 201 above, and a factor of 0.5 gives 6100..6300, as 100.5 rounds to
  // 100.
  float below = static_cast<float>(centre - perfectRPM) * factor;
  float above = static_cast<float>(perfectMaxRPM - centre) * factor;
  perfectRPM = Clamp32(centre - TruncateToInt(std::nearbyint(below)));
  perfectMaxRPM = Clamp32(centre + TruncateToInt(std::nearbyint(above)));
  // Whole engine speeds leave a good window 1 wide, here 6099..6100; earlyRPM stays, so the early
  // windows stretch or shrink with goodRPM.
  goodRPM = Clamp32(int64_t{perfectRPM} - 1);
}

ShiftType CarGear::GetShiftType(float rpm) const {
  const float early = static_cast<float>(earlyRPM);
  const float good = static_cast<float>(goodRPM);
  if (rpm < early) return ShiftType::VeryEarly;
  if (rpm < Lerp(early, good, 0.33f)) return ShiftType::Early1;
  if (rpm < Lerp(early, good, 0.66f)) return ShiftType::Early2;
  if (rpm < good) return ShiftType::Early3;
  if (rpm < static_cast<float>(perfectRPM)) return ShiftType::Good;
  if (rpm < static_cast<float>(perfectMaxRPM)) return ShiftType::Perfect;
  return ShiftType::Late;
}
