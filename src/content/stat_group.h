/*
 * Keeps the figures private, so outside code reads them through getters and changes them by
 * assigning a whole value or through a Describe visitor. One sum and one product operator do the
 * arithmetic, and the compound and reversed forms call them, so overflow acts alike in each.
 * Describe ties each field to its XML attribute name.
 */
#pragma once
// The six performance figures of a car. Arithmetic is plain 32-bit integer
// arithmetic: it wraps, it never saturates.

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "content/xml_field.h"

class StatGroup {
 public:
  static constexpr std::string_view xmlTypeName = "StatGroup";

  StatGroup() = default;
  StatGroup(int32_t power, int32_t weight, int32_t grip, int32_t gearbox, int32_t nitroTime,
            int32_t nitroPower);

  int32_t Power() const { return power; }
  int32_t Weight() const { return weight; }
  int32_t Grip() const { return grip; }
  // Gear-change time in milliseconds.
  int32_t Gearbox() const { return gearbox; }
  int32_t NitroTime() const { return nitroTime; }
  int32_t NitroPower() const { return nitroPower; }

  friend StatGroup operator+(const StatGroup& a, const StatGroup& b);
  // UpgradeGroup::DifferenceBetween multiplies by -1 to turn the gain of going up into the loss of
  // going down.
  friend StatGroup operator*(const StatGroup& s, int32_t k);
  friend StatGroup operator*(int32_t k, const StatGroup& s) { return s * k; }
  // The sum is complete before the assignment, so adding a group to itself works.
  StatGroup& operator+=(const StatGroup& other) { return *this = *this + other; }
  friend bool operator==(const StatGroup&, const StatGroup&) = default;

  std::string ToString() const;
  friend std::ostream& operator<<(std::ostream& out, const StatGroup& s) { return out << s.ToString(); }

  // Figures of 0 are left out of the document and read back as 0.
  template <class V, class Self>
  static void Describe(V& v, Self& self) {
    v.Attribute("power", self.power, XmlWrite::UnlessZero);
    v.Attribute("weight", self.weight, XmlWrite::UnlessZero);
    v.Attribute("grip", self.grip, XmlWrite::UnlessZero);
    v.Attribute("gearbox", self.gearbox, XmlWrite::UnlessZero);
    v.Attribute("nitroTime", self.nitroTime, XmlWrite::UnlessZero);
    v.Attribute("nitroPower", self.nitroPower, XmlWrite::UnlessZero);
  }

 private:
  // A default-constructed group is all zero, which leaves any sum unchanged and so serves as its
  // starting value.
  int32_t power = 0;
  int32_t weight = 0;
  int32_t grip = 0;
  int32_t gearbox = 0;
  int32_t nitroTime = 0;
  int32_t nitroPower = 0;
};
