#pragma once

#include <cstdint>

#include "engine/math/scalar.h"

class FloatExtensions {
 public:
  // Saturates instead of overflowing; NaN gives 0.
  static int32_t ToFloorInt(float value) { return engine::math::FloorToInt(value); }
};
