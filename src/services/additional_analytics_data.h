#pragma once
// Lifetime counters kept in the preferences store only to fill analytics
// event parameters: the mechanic's three boosts and the premium fuel refills
// bought. Every write is flushed to storage at once.

#include <cstdint>

struct AdditionalAnalyticsData {
  static constexpr const char* kMechanic1Key = "AADMech1";
  static constexpr const char* kMechanic2Key = "AADMech2";
  static constexpr const char* kMechanic3Key = "AADMech3";
  static constexpr const char* kRefillsKey = "AADRefills";

  static int32_t TotalMechanicBoosts1Bought();
  static void SetTotalMechanicBoosts1Bought(int32_t value);
  static int32_t TotalMechanicBoosts2Bought();
  static void SetTotalMechanicBoosts2Bought(int32_t value);
  static int32_t TotalMechanicBoosts3Bought();
  static void SetTotalMechanicBoosts3Bought(int32_t value);
  static int32_t TotalRefillsBought();
  static void SetTotalRefillsBought(int32_t value);
};
