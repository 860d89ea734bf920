/*
 * Hands a car's power, weight, grip and gearbox figures, and its rating, to the displays it refers
 * to. SetBoundsForTier gives the bars their ranges, taken from the catalogue's cars of that tier
 * or, failing that, from the tierBounds table; the Set calls then supply the figures to draw
 * within them. Each display is optional: a reference that yields null is skipped and the others
 * still update.
 */
#include "garage/stat_display_group.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "content/upgrade_vals.h"
#include "engine/world/game_object.h"
#include "garage/car_manager.h"

namespace {

// The catalogue's own spread of a tier, stock to fully upgraded: the table's
// figures are of another catalogue, and ours mostly fall below them, which
// drew the bars empty or reversed.
std::optional<StatTierBounds> CatalogueBounds(int32_t tier) {
  // No car manager, like no car in the tier further down, gives an empty result, which sends the
  // caller to its table.
  if (!CarManager::Exists()) return std::nullopt;
  std::vector<const CarData*> cars;
  for (const CarData& car : CarManager::Instance().CatalogueCars())
    if (car.tier == tier) cars.push_back(&car);
  if (cars.empty()) return std::nullopt;
  // Each minimum starts at the largest int32 and each maximum at the smallest, so the first car's
  // figures replace both.
  StatTierBounds b(INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN);
  const auto widen = [](int32_t value, int32_t& min, int32_t& max) {
    min = std::min(min, value);
    max = std::max(max, value);
  };
  for (const CarData* car : cars)
    for (const StatGroup& stats : {car->stats, car->GetUpgradedStats(UpgradeVals::GetMax())}) {
      widen(stats.Power(), b.powerMin, b.powerMax);
      widen(stats.Weight(), b.weightMin, b.weightMax);
      widen(stats.Grip(), b.gripMin, b.gripMax);
      widen(stats.Gearbox(), b.gearboxMin, b.gearboxMax);
    }
  // One figure shared by every car of the tier draws a full bar.
  for (auto [min, max] : {std::pair{&b.powerMin, &b.powerMax}, std::pair{&b.weightMin, &b.weightMax},
                          std::pair{&b.gripMin, &b.gripMax}, std::pair{&b.gearboxMin, &b.gearboxMax}})
    if (*max <= *min) *min = std::min(0, *max - 1);
  // A figure of 300 shared by the whole tier has become the range 0 to 300, and a shared 0 the
  // range -1 to 0, so the bar still has a width to divide by.
  return b;
}

}  // namespace

void StatDisplayGroup::Set(const StatGroup& stats) {
  if (StatDisplay* d = power.Get()) d->Set(stats.Power());
  if (StatDisplay* d = weight.Get()) d->Set(stats.Weight());
  if (StatDisplay* d = grip.Get()) d->Set(stats.Grip());
  if (StatDisplay* d = gearbox.Get()) d->Set(stats.Gearbox());
}

void StatDisplayGroup::Set(const StatGroup& stats, const StatGroup& change) {
  if (StatDisplay* d = power.Get()) d->Set(stats.Power(), change.Power());
  if (StatDisplay* d = weight.Get()) d->Set(stats.Weight(), change.Weight());
  if (StatDisplay* d = grip.Get()) d->Set(stats.Grip(), change.Grip());
  if (StatDisplay* d = gearbox.Get()) d->Set(stats.Gearbox(), change.Gearbox());
}

void StatDisplayGroup::SetBoundsForTier(int32_t tier) {
  // This also keeps the index tier - 1 inside the five rows of the table.
  if (tier < 1 || tier > kTierCount) return;
  const std::optional<StatTierBounds> fromCatalogue = CatalogueBounds(tier);
  // Binds to the local result or to the table's row without a copy; tier 3 with no catalogue car
  // reads row 2, power 435 to 740.
  const StatTierBounds& b = fromCatalogue ? *fromCatalogue : tierBounds[static_cast<size_t>(tier - 1)];
  if (StatDisplay* d = power.Get()) d->SetBounds(b.powerMin, b.powerMax);
  if (StatDisplay* d = weight.Get()) d->SetBounds(b.weightMin, b.weightMax);
  if (StatDisplay* d = grip.Get()) d->SetBounds(b.gripMin, b.gripMax);
  if (StatDisplay* d = gearbox.Get()) d->SetBounds(b.gearboxMin, b.gearboxMax);
}

void StatDisplayGroup::SetRating(int32_t rating) {
  if (RatingDisplay* d = ratingDisplay.Get()) d->Set(rating);
}

void StatDisplayGroup::SetRating(int32_t rating, int32_t upgradedRating) {
  if (RatingDisplay* d = ratingDisplay.Get()) d->Set(rating, upgradedRating);
}

void StatDisplayGroup::SetRatingAnimated(int32_t from, int32_t to) {
  if (RatingDisplay* d = ratingDisplay.Get()) d->SetAnimated(from, to);
}

void StatDisplayGroup::SetRatingAnimated(int32_t from, int32_t to, int32_t target) {
  if (RatingDisplay* d = ratingDisplay.Get()) d->SetAnimated(from, to, target);
}
