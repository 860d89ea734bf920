#pragma once
// The ranges the four stat bars of one tier are drawn against.

#include <cstdint>

struct StatTierBounds {
  StatTierBounds(int32_t powerMin, int32_t powerMax, int32_t weightMin, int32_t weightMax, int32_t gripMin,
                 int32_t gripMax, int32_t gearboxMin, int32_t gearboxMax)
      : powerMin(powerMin), powerMax(powerMax), weightMin(weightMin), weightMax(weightMax), gripMin(gripMin),
        gripMax(gripMax), gearboxMin(gearboxMin), gearboxMax(gearboxMax) {}

  int32_t powerMin, powerMax;
  int32_t weightMin, weightMax;
  int32_t gripMin, gripMax;
  int32_t gearboxMin, gearboxMax;
};
