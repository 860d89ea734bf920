/*
 * Adds, scales and prints the six figures field by field. Both operators build their result
 * through the six-argument constructor, so the order of arguments in each call must match the
 * constructor's.
 */
#include "content/stat_group.h"

namespace {

// Two's-complement wrap without signed overflow.
int32_t Add(int32_t a, int32_t b) {
  // Unsigned addition is defined modulo 2^32, so 2147483647 + 1 comes back as -2147483648.
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

int32_t Multiply(int32_t a, int32_t b) {
  // The low 32 bits of a product are the same signed or unsigned, so a factor of -1 negates
  // correctly: 5 becomes 4294967291, which converts back to -5.
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

}  // namespace

StatGroup::StatGroup(int32_t power, int32_t weight, int32_t grip, int32_t gearbox,
                     int32_t nitroTime, int32_t nitroPower)
    : power(power),
      weight(weight),
      grip(grip),
      gearbox(gearbox),
      nitroTime(nitroTime),
      nitroPower(nitroPower) {}

StatGroup operator+(const StatGroup& a, const StatGroup& b) {
  return StatGroup(Add(a.power, b.power), Add(a.weight, b.weight), Add(a.grip, b.grip),
                   Add(a.gearbox, b.gearbox), Add(a.nitroTime, b.nitroTime),
                   Add(a.nitroPower, b.nitroPower));
}

StatGroup operator*(const StatGroup& s, int32_t k) {
  return StatGroup(Multiply(s.power, k), Multiply(s.weight, k), Multiply(s.grip, k),
                   Multiply(s.gearbox, k), Multiply(s.nitroTime, k), Multiply(s.nitroPower, k));
}

std::string StatGroup::ToString() const {
  return "[StatGroup: power=" + std::to_string(power) + ", weight=" + std::to_string(weight) +
         ", grip=" + std::to_string(grip) + ", gearbox=" + std::to_string(gearbox) +
         ", nitroTime=" + std::to_string(nitroTime) + ", nitroPower=" + std::to_string(nitroPower) +
         "]";
}
