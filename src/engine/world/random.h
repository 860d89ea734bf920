#pragma once
// The one random source of the game. Seedable, so tests and replays repeat.

#include <cstdint>

namespace engine {

class Random {
 public:
  static void Seed(uint32_t seed);
  // 0..1, both ends included.
  static float Fraction();
  // min..max-1; min when max <= min.
  static int Range(int min, int maxExclusive);
  // min..max, both ends included.
  static float Range(float min, float max);
  static uint32_t NextUInt();
};

}  // namespace engine
