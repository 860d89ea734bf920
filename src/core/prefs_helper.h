#pragma once

#include <cstdint>
#include <string_view>

class PrefsHelper {
 public:
  // The stored integer (the default when absent) clamped into min..max.
  static int32_t GetIntClamped(std::string_view key, int32_t defaultValue, int32_t min, int32_t max);
};
