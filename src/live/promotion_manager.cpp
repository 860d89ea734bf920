/*
 * Chooses which cars are promoted and keeps the choice in one section of the save. Each tier has a
 * daily normal promotion, taken from cars with a cash price, and one ranked special list holds
 * premium-only cars the player cannot yet afford. Create spawns the manager and calls Load, which
 * restores the saved lists or chooses anew when the day has passed. Purchases, ignored offers and
 * finished tiers then change the lists, and the changes are written back through Save.
 */
#include "live/promotion_manager.h"

#include <algorithm>
#include <limits>
#include <map>

#include "content/game_data.h"
#include "content/i_car_collection.h"
#include "core/creation_helper.h"
#include "core/debug.h"
#include "core/persistent_anchor.h"
#include "core/string_extensions.h"
#include "engine/world/object.h"
#include "engine/world/random.h"
#include "engine/world/resettable_static.h"
#include "platform/local_clock.h"
#include "player/game_session_info.h"
#include "player/player_data.h"
#include "player/save_manager.h"
#include "race/career/race_manager.h"
#include "services/connectivity.h"

namespace {

using platform::LocalClock;

// Tiers count from 1. Check or clamp the tier first: 0 would become -1 and wrap to a huge index.
size_t TierIndex(int32_t tier) { return static_cast<size_t>(tier - 1); }
bool ValidTier(int32_t tier) { return tier >= 1 && tier <= PromotionManager::kTierCount; }

engine::Ref<PromotionManager>& Held() {
  return engine::ResettableStatic<PromotionManager, engine::Ref<PromotionManager>>();
}

// The pointer leads into the catalogue's own vector, so use it at once and do not keep it across a
// change of catalogue.
const CarData* CatalogueCar(const std::string& carId) {
  const std::shared_ptr<GameData>& data = GameData::instance();
  if (!data) return nullptr;
  for (const CarData& car : data->cars)
    if (car.id == carId) return &car;
  return nullptr;
}

// With no collection set, a car counts as not owned.
bool Owned(const CarData& car) {
  const ICarCollection* collection = ICarCollection::Current();
  return collection && collection->IsCarOwned(car.id);
}

// Catalogue cars the player may still buy, in catalogue order.
template <class Keep>
std::vector<const CarData*> BuyableCars(Keep keep) {
  std::vector<const CarData*> cars;
  const std::shared_ptr<GameData>& data = GameData::instance();
  if (!data) return cars;
  for (const CarData& car : data->cars)
    if (car.buyable && !Owned(car) && keep(car)) cars.push_back(&car);
  return cars;
}

std::string Join(const std::vector<std::string>& ids, char separator) {
  std::string text;
  for (size_t i = 0; i < ids.size(); ++i) {
    if (i > 0) text += separator;
    text += ids[i];
  }
  return text;
}

// The catalogue cars among the ids of a saved list; others are logged and dropped.
std::vector<std::string> CatalogueIds(std::string_view field) {
  std::vector<std::string> ids;
  for (std::string_view id : StringExtensions::Split(field, '.')) {
    if (CatalogueCar(std::string(id))) {
      ids.emplace_back(id);
    } else {
      Debug::LogWarningFormat("PromotionManager: dropped the unknown car \"{0}\" from the saved promotions",
                              std::string(id));
    }
  }
  return ids;
}

}  // namespace

void PromotionManager::Create() {
  if (Held()) return;
  PromotionManager* manager = CreationHelper::SpawnScriptInstance<PromotionManager>(&PersistentAnchor::Get());
  // Held stays empty after a failed spawn, so the next call tries again.
  if (!manager) return;
  Held() = manager;
  for (std::vector<std::string>& tier : manager->normalPromotions) tier.clear();
  manager->Load();
}

PromotionManager& PromotionManager::Instance() {
  Create();
  if (PromotionManager* manager = Held().Get()) return *manager;
  // Only once the game has quit can nothing be created; a manager that
  // belongs to no object takes the calls then.
  static PromotionManager detached;
  return detached;
}

void PromotionManager::Awake() { IPromotions::SetCurrent(this); }

void PromotionManager::OnDestroy() { IPromotions::ClearCurrent(this); }

void PromotionManager::Load() {
  const std::string text = SaveManager::Instance().GetString(kSection).value_or("");
  std::map<std::string, std::string, std::less<>> values;
  if (!text.empty()) {
    const std::vector<std::string_view> parts = StringExtensions::Split(text, '|');
    // The text alternates key and value. A last key without a value is dropped, and of a repeated
    // key the first value stays, since emplace does not overwrite.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) values.emplace(std::string(parts[i]), std::string(parts[i + 1]));
  }
  // With no saved pairs both kinds are chosen at once, and each choice saves itself.
  if (values.empty()) {
    ChooseNormalPromotions();
    ChooseSpecialPromotions();
    return;
  }
  const auto value = [&values](std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? std::string() : found->second;
  };

  // Kept in a named string because Split returns views into it; splitting the temporary directly
  // would leave them dangling.
  const std::string main = value("main");
  const std::vector<std::string_view> tiers = StringExtensions::Split(main, ';');
  std::vector<int32_t> emptiedTiers;
  for (size_t i = 0; i < tiers.size() && i < normalPromotions.size(); ++i) {
    // An empty field means the tier had no promotion when saved. That differs from a tier whose
    // saved cars have all left the catalogue, which is noted below for a new choice.
    if (tiers[i].empty()) continue;
    normalPromotions[i] = CatalogueIds(tiers[i]);
    if (normalPromotions[i].empty()) emptiedTiers.push_back(static_cast<int32_t>(i) + 1);
  }

  const std::string dateText = value("date");
  const std::optional<int64_t> date = StringExtensions::ParseWhole<int64_t>(dateText);
  // "0" is what SaveText writes once the day is over. It fails this test like a broken date but is
  // not logged.
  const bool dated = date && *date > 0 && *date <= LocalClock::kMaxTicks;
  if (!dateText.empty() && dateText != "0" && !dated)
    Debug::LogWarningFormat("PromotionManager: the saved date \"{0}\" is no time; promotions chosen anew", dateText);
  // Set before the check further down, because SecondsUntilDayEnd reads it.
  if (dated) normalPromotionsDate = *date;

  specialPromotions.clear();
  const std::string special = value("special");
  if (!special.empty()) specialPromotions = CatalogueIds(special);
  freeFuelRefillUsed = value("freefuel") == "1";

  // The lists restored above stay in place as history, so the new day's choice passes over cars
  // already promoted in the current cycle.
  if (!dated || SecondsUntilDayEnd() < 0) {
    ChooseNormalPromotions();
  } else if (!emptiedTiers.empty()) {
    // A tier whose saved cars are all gone gets its promotion back today.
    for (int32_t tier : emptiedTiers) ChooseNormalPromotions(tier);
    Save();
  }
  if (specialPromotions.empty()) ChooseSpecialPromotions();
}

// Three levels of separators: "|" between keys and values, ";" between tiers, "." between cars. A
// main value beginning "a.b;;c" means a then b for tier 1, none for tier 2 and c for tier 3. Car
// ids must therefore contain none of the three.
std::string PromotionManager::SaveText() const {
  std::vector<std::string> tiers;
  for (const std::vector<std::string>& tier : normalPromotions) tiers.push_back(Join(tier, '.'));
  // In the day's last second, or after it, the date is saved as "0", which makes the next Load
  // choose anew.
  const std::string date = SecondsUntilDayEnd() < 1 ? "0" : std::to_string(normalPromotionsDate);
  return "version|1|main|" + Join(tiers, ';') + "|date|" + date + "|special|" + Join(specialPromotions, '.') +
         "|freefuel|" + (freeFuelRefillUsed ? "1" : "0");
}

void PromotionManager::Save() const { SaveManager::Instance().SetString(kSection, SaveText()); }

int32_t PromotionManager::SecondsUntilDayEnd() const {
  // The whole division gives the day's number, and the next day's start is the end. For a date at
  // 14:00 the result is 30 at 23:59:30 and -10 ten seconds after midnight. The clamp below matters
  // for dates more than about 68 years off, whose seconds do not fit an int32_t.
  const int64_t dayEnd = (normalPromotionsDate / LocalClock::kTicksPerDay + 1) * LocalClock::kTicksPerDay;
  const int64_t seconds = (dayEnd - LocalClock::LocalTicks()) / LocalClock::kTicksPerSecond;
  return static_cast<int32_t>(std::clamp<int64_t>(seconds, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

void PromotionManager::ChooseNormalPromotions() {
  normalPromotionsDate = LocalClock::LocalTicks();
  for (int32_t tier = 1; tier <= kTierCount; ++tier) ChooseNormalPromotions(tier);
  Save();
}

// The tier's list is a history whose last entry is the current promotion. This overload does not
// save, so its callers do that once they are done.
void PromotionManager::ChooseNormalPromotions(int32_t tier) {
  if (!ValidTier(tier)) return;
  std::vector<std::string>& promoted = normalPromotions[TierIndex(tier)];
  std::vector<std::string> candidates;
  for (const CarData* car : BuyableCars([tier](const CarData& c) { return c.tier == tier && c.price.HasCashPrice(); }))
    candidates.push_back(car->id);
  if (candidates.empty()) {
    promoted.clear();
    return;
  }
  // With candidates A, B and C and a history of A, B, just C is left and becomes current. The time
  // after that nothing is left, the history is cleared and any of the three may come.
  std::vector<std::string> left;
  for (const std::string& id : candidates)
    if (std::find(promoted.begin(), promoted.end(), id) == promoted.end()) left.push_back(id);
  if (left.empty()) {
    // A new cycle: every candidate again, the current car among them.
    promoted.clear();
    left = candidates;
  }
  // There is at least one id in left here, as empty candidates returned earlier.
  promoted.push_back(left[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(left.size())))]);
}

std::optional<std::string> PromotionManager::GetNormalPromoCar(int32_t tier) const {
  if (!ValidTier(tier) || normalPromotions[TierIndex(tier)].empty()) return std::nullopt;
  return normalPromotions[TierIndex(tier)].back();
}

std::optional<std::string> PromotionManager::GetBestNormalPromoCar() const {
  const int32_t unlocked = RaceManager::Instance().UnlockedTier();
  // Tries the tier above the unlocked one first, then goes down, skipping the unlocked tier
  // itself: with 2 unlocked it looks at 3, then 1. An unlocked value beyond the last tier starts
  // at the last tier and skips none.
  for (int32_t tier = std::min(unlocked + 1, kTierCount); tier >= 1; --tier) {
    if (tier == unlocked) continue;
    if (std::optional<std::string> car = GetNormalPromoCar(tier)) return car;
  }
  return std::nullopt;
}

// The discount grows as the car falls behind: a tier 2 car with tier 4 unlocked gets 0.33. A car
// of the unlocked tier or above it falls to the default, and past the last tier the car's own tier
// no longer counts.
float PromotionManager::GetNormalPromoDiscount(int32_t carTier, int32_t unlockedTier) {
  if (unlockedTier > kTierCount) return 0.75f;
  switch (unlockedTier - carTier) {
    case 1: return 0.25f;
    case 2: return 0.33f;
    case 3: return 0.5f;
    case 4: return 0.75f;
    default: return 0.15f;
  }
}

void PromotionManager::ChooseSpecialPromotions() {
  const int32_t premium = PlayerData::PremiumCurrency();
  std::vector<const CarData*> cars = BuyableCars([premium](const CarData& c) {
    return !c.price.HasCashPrice() && c.price.PremiumCurrency() > premium;
  });
  // Random within a tier: shuffle, then a stable sort by tier.
  for (size_t i = cars.size(); i > 1; --i)
    std::swap(cars[i - 1], cars[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(i)))]);
  // The clamped tier is ranked behind all the others: with tiers 1 to 3 and 2 current, the order
  // is 1, 3, 2. GetCurrentSpecialPromoCar takes the first car at or above the current tier, so a
  // tier 3 car is offered before a tier 2 one.
  const int32_t clamped = RaceManager::Instance().ClampedUnlockedTier();
  const auto rank = [clamped](const CarData* car) { return car->tier == clamped ? kTierCount + 1 : car->tier; };
  std::stable_sort(cars.begin(), cars.end(), [&rank](const CarData* a, const CarData* b) { return rank(a) < rank(b); });
  specialPromotions.clear();
  for (const CarData* car : cars) specialPromotions.push_back(car->id);
  Save();
}

std::optional<std::string> PromotionManager::GetCurrentSpecialPromoCar() const {
  if (specialPromotions.empty()) return std::nullopt;
  const int32_t clamped = RaceManager::Instance().ClampedUnlockedTier();
  // At the last tier there is nothing higher to offer, so the list is simply used from its front,
  // lowest tier first.
  if (clamped == kTierCount) return specialPromotions.front();
  for (const std::string& id : specialPromotions) {
    const CarData* car = CatalogueCar(id);
    if (car && car->tier >= clamped) return id;
  }
  return std::nullopt;
}

int32_t PromotionManager::GetCurrentSpecialPromoBonus() const {
  // The clamp to 1 and kTierCount keeps the index inside the bonus table.
  return kSpecialBonuses[TierIndex(std::clamp(RaceManager::Instance().ClampedUnlockedTier(), 1, kTierCount))];
}

bool PromotionManager::IsEligibleForSpecialPromo() const {
  // The wins are counted from the last time ShownPromoCar ran. That mark is not part of SaveText.
  return GameSessionInfo::winCount >= winsAtLastSpecialPromotion + kWinsBetweenSpecialPromotions &&
         Connectivity::IsInternetConnected() && GetCurrentSpecialPromoCar().has_value();
}

void PromotionManager::ShownPromoCar() {
  winsAtLastSpecialPromotion = GameSessionInfo::winCount;
  viewingSpecialPromo = true;
}

void PromotionManager::SpecialCarIgnored(const CarData& car) {
  // With no current car the optional is empty, which never equals an id, so nothing is removed.
  if (GetCurrentSpecialPromoCar() == car.id) RemoveSpecialPromotionCar(car.id);
}

void PromotionManager::RemoveSpecialPromotionCar(const std::string& carId) {
  std::erase(specialPromotions, carId);
  // The refill may find no suitable car, in which case the list stays empty and there is no
  // special promotion.
  if (specialPromotions.empty()) ChooseSpecialPromotions();
  Save();
}

// Call this once the collection reports the car as owned; until then BuyableCars still counts it
// among the candidates for the replacement.
void PromotionManager::CarBought(const CarData& car) {
  if (ValidTier(car.tier) && GetNormalPromoCar(car.tier) == car.id) {
    ChooseNormalPromotions(car.tier);
    Save();
  }
  if (GetCurrentSpecialPromoCar() == car.id) {
    // The bonus is paid just for the current special car, and only after ShownPromoCar has set the
    // flag. A car further down the list is removed without one.
    if (viewingSpecialPromo) PlayerData::AddCash(GetCurrentSpecialPromoBonus());
    RemoveSpecialPromotionCar(car.id);
  } else if (std::find(specialPromotions.begin(), specialPromotions.end(), car.id) != specialPromotions.end()) {
    RemoveSpecialPromotionCar(car.id);
  }
}

void PromotionManager::MarkTierFinished(int32_t) {
  // The ranking depends on the tier RaceManager reports, not on the argument, so that tier has to
  // be up to date before this call.
  ChooseSpecialPromotions();
  Save();
}

void PromotionManager::MarkFreeFuelUsed() {
  freeFuelRefillUsed = true;
  Save();
}
