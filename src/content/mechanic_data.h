#pragma once
// The mechanic's offers: power boosts for a number of races, and the price of
// a full fuel tank.

#include <cstdint>
#include <string_view>
#include <vector>

#include "content/xml_field.h"

// One boost offer.
struct MechanicHelpData {
  static constexpr std::string_view xmlTypeName = "helpData";

  MechanicHelpData() = default;
  MechanicHelpData(int32_t premiumCost, int32_t raceCount, int32_t percentUpgrade)
      : premiumCost(premiumCost), raceCount(raceCount), percentUpgrade(percentUpgrade) {}
  friend bool operator==(const MechanicHelpData&, const MechanicHelpData&) = default;

  // Premium currency the offer costs.
  int32_t premiumCost = 0;
  // Boosted races the offer grants; buying sets the player's count to it.
  int32_t raceCount = 0;
  // Carried with the record; nothing reads it.
  int32_t percentUpgrade = 0;

  template <class V, class Self>
  static void Describe(V& v, Self& self) {
    v.Element("premiumCost", self.premiumCost);
    v.Element("raceCount", self.raceCount);
    v.Element("percentUpgrade", self.percentUpgrade);
  }
};

struct MechanicData {
  static constexpr std::string_view xmlTypeName = "mechanic";

  // In the order the mechanic lists them.
  std::vector<MechanicHelpData> helpDatas{MechanicHelpData()};
  // Premium currency for filling the fuel tank.
  int32_t fullRefillCost = 6;
  // Engine multiplier of the player's car in a boosted race.
  float helpPowerMultiplier = 1.05f;

  template <class V, class Self>
  static void Describe(V& v, Self& self) {
    v.Array("helpDatas", self.helpDatas, "helpData");
    v.Element("fullRefillCost", self.fullRefillCost);
    v.Element("helpPowerMultiplier", self.helpPowerMultiplier);
  }
};
