#pragma once
// The mechanic's boost offers and prices, and the engine multiplier a boosted
// race gives the player's car. Content: read with the game data, never changed.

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

  int32_t premiumCost = 0;
  // Buying sets the player's count of boosted races to this.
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
  static constexpr std::string_view xmlTypeName = "MechanicData";

  // In the order the mechanic lists them.
  std::vector<MechanicHelpData> helpDatas{MechanicHelpData()};
  // Premium currency for a full fuel tank.
  int32_t fullRefillCost = 6;
  // The player's car races with this engine multiplier while boosted.
  float helpPowerMultiplier = 1.05f;

  template <class V, class Self>
  static void Describe(V& v, Self& self) {
    v.Array("helpDatas", self.helpDatas, "helpData");
    v.Element("fullRefillCost", self.fullRefillCost);
    v.Element("helpPowerMultiplier", self.helpPowerMultiplier);
  }
};
