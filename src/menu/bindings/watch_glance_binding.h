#pragma once
// The smart-watch glance with the fuel refill timer and the current tier.
// This platform has none: every operation does nothing.

#include <cstdint>
#include <string>

class WatchGlanceBinding {
 public:
  static void SetLocalizedTexts(const std::string& /*fuelFullText*/, const std::string& /*nextInText*/) {}
  // startTime in local date-time ticks.
  static void SetFuelTimer(int64_t /*startTime*/, double /*reloadDuration*/, int64_t /*maxValue*/) {}
  static void SetTier(int64_t /*tier*/, const std::string& /*tierName*/) {}
  static void Save() {}
};
