#include "garage/stat_display_group.h"

#include "engine/world/game_object.h"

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
  if (tier < 1 || tier > kTierCount) return;
  const StatTierBounds& b = tierBounds[static_cast<size_t>(tier - 1)];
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
