/*
 * Reads and writes the counters straight through the preferences store, with no copy held in
 * memory. A setter replaces the stored total, so adding to one takes a read first.
 */
#include "services/additional_analytics_data.h"

#include "engine/assets/preferences.h"

namespace {

// A counter that was never stored reads as 0.
int32_t Read(const char* key) { return engine::Preferences::GetInt(key, 0); }

// The save follows the set at once, so a new total does not wait for some later save.
void Write(const char* key, int32_t value) {
  engine::Preferences::SetInt(key, value);
  engine::Preferences::Save();
}

}  // namespace

int32_t AdditionalAnalyticsData::TotalMechanicBoosts1Bought() { return Read(kMechanic1Key); }
void AdditionalAnalyticsData::SetTotalMechanicBoosts1Bought(int32_t value) { Write(kMechanic1Key, value); }
int32_t AdditionalAnalyticsData::TotalMechanicBoosts2Bought() { return Read(kMechanic2Key); }
void AdditionalAnalyticsData::SetTotalMechanicBoosts2Bought(int32_t value) { Write(kMechanic2Key, value); }
int32_t AdditionalAnalyticsData::TotalMechanicBoosts3Bought() { return Read(kMechanic3Key); }
void AdditionalAnalyticsData::SetTotalMechanicBoosts3Bought(int32_t value) { Write(kMechanic3Key, value); }
int32_t AdditionalAnalyticsData::TotalRefillsBought() { return Read(kRefillsKey); }
void AdditionalAnalyticsData::SetTotalRefillsBought(int32_t value) { Write(kRefillsKey, value); }
