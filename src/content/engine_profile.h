#pragma once
// The gear layout of a catalogue car from one engine stage on: per gear the
// speed band, the engine-speed band it maps onto, and the four speeds that cut
// the band into shift windows.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/xml_field.h"

// A float truncated toward zero; values beyond 32 bits stop at the limits and
// NaN gives 0, so odd content cannot make the conversion undefined.
int32_t TruncateToInt(float value);

struct GearData {
  static constexpr std::string_view xmlTypeName = "gear";

  GearData() = default;
  GearData(int32_t gear, float minSpeed, float maxSpeed)
      : gear(gear), minSpeed(minSpeed), maxSpeed(maxSpeed) {}
  GearData(const GearData&) = default;
  GearData& operator=(const GearData&) = default;

  // The six speeds: min, early, good, perfect, over, max.
  std::array<float, 6> GetArray() const;

  // Engine speeds of the window speeds: linear from the speed band onto the
  // engine-speed band, the speed clamped to the band, truncated. A speed band
  // of no width maps everything to minRPM rather than dividing by zero.
  int32_t EarlyRPM() const { return WindowRPM(earlySpeed); }
  int32_t GoodRPM() const { return WindowRPM(goodSpeed); }
  int32_t PerfectRPM() const { return WindowRPM(perfectSpeed); }
  int32_t OverRPM() const { return WindowRPM(overSpeed); }

  std::string ToString() const;
  friend bool operator==(const GearData&, const GearData&) = default;

  int32_t gear = 0;
  float minSpeed = 0;
  float earlySpeed = 0;
  float goodSpeed = 0;
  float perfectSpeed = 0;
  float overSpeed = 0;
  float maxSpeed = 0;
  float minRPM = 0;
  float maxRPM = 0;

  template <class V, class Self>
  static void Describe(V& v, Self& self) {
    v.Attribute("num", self.gear);
    v.Element("minSpeed", self.minSpeed);
    v.Element("earlySpeed", self.earlySpeed);
    v.Element("goodSpeed", self.goodSpeed);
    v.Element("perfectSpeed", self.perfectSpeed);
    v.Element("overSpeed", self.overSpeed);
    v.Element("maxSpeed", self.maxSpeed);
    v.Element("minRPM", self.minRPM);
    v.Element("maxRPM", self.maxRPM);
  }

 private:
  int32_t WindowRPM(float speed) const;
};

struct EngineProfile {
  static constexpr std::string_view xmlTypeName = "engineProfile";

  // A placeholder of six gears with speed bands only; content replaces it.
  EngineProfile();

  int32_t GearCount() const { return static_cast<int32_t>(gearData.size()); }
  std::vector<std::array<float, 6>> GetGearData() const;
  std::string ToString() const;

  // The engine stage from which the profile applies.
  int32_t upgradeLevel = 0;
  // Index 0 is the launch gear the car revs in before the start.
  std::vector<GearData> gearData;

  template <class V, class Self>
  static void Describe(V& v, Self& self) {
    v.Attribute("upgradeLevel", self.upgradeLevel);
    v.Array("gearData", self.gearData, "gear");
  }
};
