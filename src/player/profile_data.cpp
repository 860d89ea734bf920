/*
 * Keeps lifetime totals and best times in one shared record and turns that record into a text
 * section and back. Amounts are booked through one checked addition that refuses a bad value
 * before anything changes. Most operations then write the whole section, and some go on to tell
 * leaderboards, achievements or advertising, where these are present. Shift and boost counts
 * change in memory only, until something else saves. Loading fills the same record in place, and a
 * reset takes the premium balance from PlayerData, so that must hold its values before a profile
 * without a section is loaded.
 */
#include "player/profile_data.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "core/debug.h"
#include "core/helper.h"
#include "core/ordered_dictionary.h"
#include "engine/world/resettable_static.h"
#include "player/i_advertising.h"
#include "player/i_leaderboards.h"
#include "player/i_player_cars.h"
#include "player/i_progress_achievements.h"
#include "player/player_car.h"
#include "player/player_data.h"
#include "player/save_manager.h"

namespace {

// The default member values are the new profile that Reset assigns. The record stays copyable so
// that a change of several totals can be tried on a copy first.
struct Statistics {
  float totalDistance = 0;
  int64_t totalCash = 0;
  int64_t totalPremium = 0;
  BestTimePair overallBestTime;
  std::array<BestTimePair, ProfileData::kTierCount> tierBestTimes;
  int64_t totalUsedFuel = 0;
  int64_t totalEarlyShifts = 0;
  int64_t totalPerfectShifts = 0;
  int64_t totalLateShifts = 0;
  int64_t totalUsedBoosts = 0;
  int64_t totalCarCash = 0;
  int64_t totalCarPremium = 0;
  int64_t totalUpgradeCash = 0;
  int64_t totalUpgradePremium = 0;
};

// Returns a reference, so assigning to S() replaces the whole record, as Reset and AddShifts do.
Statistics& S() { return engine::ResettableStatic<ProfileData, Statistics>(); }

// The total is written only on success. Zero is accepted, so callers then save and report as for
// any other amount.
bool Add(int64_t& total, int64_t n, std::string_view what) {
  int64_t sum = 0;
  if (n < 0) {
    Debug::LogError(ProfileData::GetTag() + "refused the negative amount " + std::to_string(n) + " for " +
                    std::string(what));
    return false;
  }
  // Signed overflow is undefined in C++, so the check has to be part of the addition. A total 7
  // below the 64-bit maximum accepts 7 and refuses 8.
  if (__builtin_add_overflow(total, n, &sum)) {
    Debug::LogError(ProfileData::GetTag() + "refused " + std::to_string(n) + " for " + std::string(what) +
                    ": the total would pass the largest value");
    return false;
  }
  total = sum;
  return true;
}

// The whole text must be the number: "120" gives 120, while "120x", " 120", an empty text or a
// value past 64 bits gives none.
std::optional<int64_t> ParseTotal(std::string_view text) {
  int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// from_chars also reads "inf" and "nan", hence the isfinite check: either one would spoil every
// later addition to the distance.
std::optional<float> ParseDistance(std::string_view text) {
  float value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

// The invariant general form with up to seven significant digits.
std::string DistanceText(float value) {
  char buffer[32];
  // to_chars ignores the locale, so the decimal point is always '.', as ParseDistance expects.
  // 1234.25 becomes "1234.25", and 12345678 becomes "1.234568e+07", stored with a capital E.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
  std::string text(buffer, ec == std::errc() ? end : buffer);
  for (char& c : text)
    if (c == 'e') c = 'E';
  return text;
}

// Part of the saved format: tier 3 is "tierBest3", kept at array index 2. With another key, Load
// would stop at the first tier of an existing section.
std::string TierKey(int32_t tier) { return "tierBest" + std::to_string(tier); }

// Pairs a saved key with a pointer to member, so one row serves any Statistics object.
struct OptionalTotal {
  const char* key;
  int64_t Statistics::*total;
};

// Load and GetSaveString both walk this table, so a new row is read and written without further
// code. Sections that lack its key still load.
constexpr OptionalTotal kOptionalTotals[] = {
    {"totalFuel", &Statistics::totalUsedFuel},
    {"totalEarly", &Statistics::totalEarlyShifts},
    {"totalPerfects", &Statistics::totalPerfectShifts},
    {"totalLates", &Statistics::totalLateShifts},
    {"totalBoosts", &Statistics::totalUsedBoosts},
    {"totalCarCash", &Statistics::totalCarCash},
    {"totalCarPremium", &Statistics::totalCarPremium},
    {"totalUpgradeCash", &Statistics::totalUpgradeCash},
    {"totalUpgradePremium", &Statistics::totalUpgradePremium},
};

}  // namespace

float ProfileData::TotalDistance() { return S().totalDistance; }
int64_t ProfileData::TotalCash() { return S().totalCash; }
int64_t ProfileData::TotalPremium() { return S().totalPremium; }
const BestTimePair& ProfileData::OverallBestTime() { return S().overallBestTime; }
// Returned by value because a tier out of range has no stored pair to refer to.
BestTimePair ProfileData::TierBestTime(int32_t tier) {
  if (tier < 1 || tier > kTierCount) return BestTimePair();
  return S().tierBestTimes[static_cast<size_t>(tier - 1)];
}
int64_t ProfileData::TotalUsedFuel() { return S().totalUsedFuel; }
int64_t ProfileData::TotalEarlyShifts() { return S().totalEarlyShifts; }
int64_t ProfileData::TotalPerfectShifts() { return S().totalPerfectShifts; }
int64_t ProfileData::TotalLateShifts() { return S().totalLateShifts; }
int64_t ProfileData::TotalUsedBoosts() { return S().totalUsedBoosts; }
int64_t ProfileData::TotalCarCash() { return S().totalCarCash; }
int64_t ProfileData::TotalCarPremium() { return S().totalCarPremium; }
int64_t ProfileData::TotalUpgradeCash() { return S().totalUpgradeCash; }
int64_t ProfileData::TotalUpgradePremium() { return S().totalUpgradePremium; }

bool ProfileData::RaceCompleted(RaceDistance distance, int32_t timeMillis, int32_t tier, const std::string& carId) {
  Statistics& s = S();
  // Counted in miles: two quarter-mile races and one half-mile race add 0.25 + 0.25 + 0.5 = 1.
  s.totalDistance += distance == RaceDistance::Half ? 0.5f : 0.25f;
  // Each best is tried in a statement of its own. Joined with ||, an overall best would skip the
  // tier and the car.
  const bool newOverallBest = s.overallBestTime.TrySetBest(distance, timeMillis);
  bool newTierBest = false;
  if (tier >= 1 && tier <= kTierCount)
    newTierBest = s.tierBestTimes[static_cast<size_t>(tier - 1)].TrySetBest(distance, timeMillis);
  else
    Debug::LogError(GetTag() + "a race of tier " + std::to_string(tier) + " has no tier best");
  bool newCarBest = false;
  // Without a car collection or a matching car, only the car's best is skipped; the race still
  // counts everywhere else.
  PlayerCar* car = IPlayerCars::Current() ? IPlayerCars::Current()->GetPlayerCar(carId) : nullptr;
  if (car)
    newCarBest = car->TrySettingBestTime(distance, timeMillis);
  else
    Debug::LogError(GetTag() + "the player owns no car '" + carId + "' to book a best time on");
  Save();
  // The leaderboard is told about an overall best only, while the return value is also true for a
  // tier or car best.
  if (ILeaderboards* boards = ILeaderboards::Current())
    boards->TryReportTimeAndDistance(timeMillis, tier, carId, distance, s.totalDistance, newOverallBest);
  return newOverallBest || newTierBest || newCarBest;
}

bool ProfileData::AddReward(const Reward& reward) {
  Statistics& s = S();
  if (reward.Cash() < 0 || reward.PremiumCurrency() < 0) {
    Debug::LogError(GetTag() + "refused the reward " + reward.ToString() + " with a negative part");
    return false;
  }
  // Both parts are booked on a copy. If the cash fits but the premium currency would overflow, the
  // copy is dropped and the cash is not counted either.
  Statistics next = s;
  if (!Add(next.totalCash, reward.Cash(), "earned cash") ||
      !Add(next.totalPremium, reward.PremiumCurrency(), "earned premium currency"))
    return false;
  s = next;
  Save();
  TryReportTotalCash();
  TryReportTotalCashAchiev();
  return true;
}

bool ProfileData::AddCash(int64_t n) {
  if (!Add(S().totalCash, n, "earned cash")) return false;
  Save();
  TryReportTotalCash();
  TryReportTotalCashAchiev();
  return true;
}

bool ProfileData::AddPremium(int64_t n) {
  if (!Add(S().totalPremium, n, "earned premium currency")) return false;
  Save();
  return true;
}

bool ProfileData::FuelUsed(int64_t n) {
  if (!Add(S().totalUsedFuel, n, "fuel used")) return false;
  Save();
  if (IAdvertising* ads = IAdvertising::Current()) ads->ConfigureAdSystem();
  return true;
}

// Only the lifetime count moves here; no wallet balance is changed.
bool ProfileData::AddCarCashSpent(int64_t n) {
  if (!Add(S().totalCarCash, n, "cash spent on cars")) return false;
  Save();
  return true;
}

bool ProfileData::AddCarPremiumSpent(int64_t n) {
  if (!Add(S().totalCarPremium, n, "premium currency spent on cars")) return false;
  Save();
  return true;
}

bool ProfileData::AddUpgradeCashSpent(int64_t n) {
  if (!Add(S().totalUpgradeCash, n, "cash spent on upgrades")) return false;
  Save();
  return true;
}

bool ProfileData::AddUpgradePremiumSpent(int64_t n) {
  if (!Add(S().totalUpgradePremium, n, "premium currency spent on upgrades")) return false;
  Save();
  return true;
}

bool ProfileData::AddShifts(int64_t early, int64_t perfect, int64_t late) {
  // Works on a copy so that the three counts go in together: with 3 early, 2 perfect and -1 late,
  // nothing is counted.
  Statistics next = S();
  if (!Add(next.totalEarlyShifts, early, "early shifts") || !Add(next.totalPerfectShifts, perfect, "perfect shifts") ||
      !Add(next.totalLateShifts, late, "late shifts"))
    return false;
  S() = next;
  return true;
}

void ProfileData::AddPowerBoost() { Add(S().totalUsedBoosts, 1, "power boosts"); }

void ProfileData::RaceStartTakenBack(int64_t fuel, bool boost) {
  Statistics& s = S();
  // With 4 units counted, taking back 6 removes 4 and leaves 0; a negative amount removes nothing.
  s.totalUsedFuel -= std::clamp<int64_t>(fuel, 0, s.totalUsedFuel);
  if (boost && s.totalUsedBoosts > 0) --s.totalUsedBoosts;
  Save();
  // The fuel total went down, so the advertising setup made after FuelUsed has to be chosen again.
  if (IAdvertising* ads = IAdvertising::Current()) ads->ConfigureAdSystem();
}

void ProfileData::RaceWonWithCar(const std::string& carId) {
  if (carId != kAchievementCarId) return;
  if (IProgressAchievements* achievements = IProgressAchievements::Current()) achievements->DivoduvuRaceWon();
}

// Sends the whole total, not the last increase, so repeating the call adds nothing to the figure
// passed.
void ProfileData::TryReportTotalCash() {
  if (ILeaderboards* boards = ILeaderboards::Current()) boards->TryReportTotalCash(S().totalCash);
}

void ProfileData::TryReportTotalCashAchiev() {
  if (IProgressAchievements* achievements = IProgressAchievements::Current())
    achievements->CashEarned(S().totalCash);
}

void ProfileData::Load() {
  const std::optional<std::string> text = SaveManager::Instance().GetString(kSection);
  // An empty section counts as a missing one. Reset also saves, so the section is filled
  // afterwards.
  if (!text || text->empty()) {
    Reset();
    return;
  }
  Load(*text);
}

// Values read before a stop stay applied. With a damaged "totalPremium", distance and cash come
// from the text, premium currency and the overall best keep their values in memory, the tier bests
// are emptied and the optional totals are not read. Nothing is saved here.
void ProfileData::Load(std::string_view text) {
  const OrderedDictionary<std::string, std::string> entries = Helper::ParseStringToDictionary(text, ';');
  Statistics& s = S();
  // Clears all tiers because the stop may come midway: a damaged "tierBest3" would otherwise leave
  // tiers 1 and 2 loaded beside older values.
  auto stop = [&](const std::string& key) {
    Debug::LogError(GetTag() + "the saved statistics stop at a missing or damaged '" + key +
                    "'; the tier best times start empty");
    InitTierTimes();
  };
  auto required = [&](const std::string& key, const std::function<bool(const std::string&)>& apply) {
    const std::string* value = entries.Find(key);
    if (value && apply(*value)) return true;
    stop(key);
    return false;
  };
  // Builds a reader bound to one field, which is written only when the text parses. The inner
  // lambda refers to the field itself, so it stays usable after the outer one returns.
  auto total = [](int64_t& target) {
    return [&target](const std::string& value) {
      const std::optional<int64_t> parsed = ParseTotal(value);
      if (parsed) target = *parsed;
      return parsed.has_value();
    };
  };
  auto pair = [](BestTimePair& target) {
    return [&target](const std::string& value) {
      const std::optional<BestTimePair> parsed = BestTimePair::Parse(value);
      if (parsed) target = *parsed;
      return parsed.has_value();
    };
  };
  const bool distanceRead = required("totalDist", [&](const std::string& value) {
    const std::optional<float> parsed = ParseDistance(value);
    if (parsed) s.totalDistance = *parsed;
    return parsed.has_value();
  });
  // The || chain ends at the first failure, so only one entry is logged as the stopping point.
  if (!distanceRead || !required("totalCash", total(s.totalCash)) ||
      !required("totalPremium", total(s.totalPremium)) || !required("bestOverall", pair(s.overallBestTime)))
    return;
  for (int32_t tier = 1; tier <= kTierCount; ++tier)
    if (!required(TierKey(tier), pair(s.tierBestTimes[static_cast<size_t>(tier - 1)]))) return;
  for (const OptionalTotal& optional : kOptionalTotals) {
    const std::string* value = entries.Find(optional.key);
    // An absent optional total is passed over without a log line; only one that is present and
    // unreadable is reported.
    if (!value) continue;
    if (!total(s.*optional.total)(*value))
      Debug::LogError(GetTag() + "the saved '" + optional.key + "' is damaged; it keeps its value");
  }
}

void ProfileData::Reset() {
  S() = Statistics();
  // Must follow the assignment above, which would wipe it. A wallet of 5 gives a total of 5, a
  // negative one gives 0.
  S().totalPremium = std::max<int64_t>(PlayerData::PremiumCurrency(), 0);
  Save();
}

// The overall best is left alone.
void ProfileData::InitTierTimes() { S().tierBestTimes.fill(BestTimePair()); }

// Writes the complete record each time, which is how unsaved shift and boost counts get stored
// along with any other change.
void ProfileData::Save() { SaveManager::Instance().SetString(kSection, GetSaveString()); }

std::string ProfileData::GetSaveString() {
  const Statistics& s = S();
  OrderedDictionary<std::string, std::string> entries;
  // Load does not look at this entry.
  entries["version"] = "1";
  entries["totalDist"] = DistanceText(s.totalDistance);
  entries["totalCash"] = std::to_string(s.totalCash);
  entries["totalPremium"] = std::to_string(s.totalPremium);
  entries["bestOverall"] = s.overallBestTime.ToSaveString();
  // Every tier is written, even one without a time, because Load requires all of these keys.
  for (int32_t tier = 1; tier <= kTierCount; ++tier)
    entries[TierKey(tier)] = s.tierBestTimes[static_cast<size_t>(tier - 1)].ToSaveString();
  for (const OptionalTotal& optional : kOptionalTotals) entries[optional.key] = std::to_string(s.*optional.total);
  return Helper::DictionaryToString(entries, ';');
}
