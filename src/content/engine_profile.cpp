/*
 * Converts a gear's window speeds to whole engine speeds and hands out the gear table as plain
 * rows. The RPM getters all go through WindowRPM, which relies on TruncateToInt to keep extreme
 * content values within 32 bits.
 */
#include "content/engine_profile.h"

#include <cmath>
#include <limits>

#include "content/xml_serializer.h"
#include "core/array_extensions.h"
#include "core/helper.h"

int32_t TruncateToInt(float value) {
  if (std::isnan(value)) return 0;
  if (value <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  // The largest int32_t, 2147483647, has no exact float, so the test is against the next power of
  // two; every float below it converts without overflow.
  if (value >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value);
}

std::array<float, 6> GearData::GetArray() const {
  return {minSpeed, earlySpeed, goodSpeed, perfectSpeed, overSpeed, maxSpeed};
}

int32_t GearData::WindowRPM(float speed) const {
  // With speeds 0 to 100 and 1000 to 7000 RPM, speed 50 gives t = 0.5 and 4000 RPM, while speed
  // 120 is clamped to 7000.
  float t = Helper::ProgressWithinBoundsClamped(speed, minSpeed, maxSpeed);
  return TruncateToInt(minRPM + (maxRPM - minRPM) * t);
}

std::string GearData::ToString() const {
  return "[GearData: gear=" + std::to_string(gear) + ", minSpeed=" + XmlConvert::ToText(minSpeed) +
         ", earlySpeed=" + XmlConvert::ToText(earlySpeed) +
         ", goodSpeed=" + XmlConvert::ToText(goodSpeed) +
         ", perfectSpeed=" + XmlConvert::ToText(perfectSpeed) +
         ", overSpeed=" + XmlConvert::ToText(overSpeed) +
         ", maxSpeed=" + XmlConvert::ToText(maxSpeed) + ", minRPM=" + XmlConvert::ToText(minRPM) +
         ", maxRPM=" + XmlConvert::ToText(maxRPM) + "]";
}

// The RPM bounds stay 0 here, so the window RPMs of these gears are 0 until content fills them.
EngineProfile::EngineProfile()
    : gearData{GearData(0, 0, 29),  GearData(1, 0, 29), GearData(2, 0, 45),
               GearData(3, 0, 68),  GearData(4, 0, 93), GearData(5, 0, 120)} {}

// Rows follow list order, so a row's index is the position in gearData, not the gear's own number.
std::vector<std::array<float, 6>> EngineProfile::GetGearData() const {
  std::vector<std::array<float, 6>> speeds;
  speeds.reserve(gearData.size());
  for (const GearData& gear : gearData) speeds.push_back(gear.GetArray());
  return speeds;
}

std::string EngineProfile::ToString() const {
  return "[EngineProfile: gearData=" + ArrayExtensions::ToPrintableString(gearData) + "]";
}
