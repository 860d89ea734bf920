#pragma once
// A car's four main figures as bars against the bounds of the tier shown,
// and its rating.

#include <array>
#include <cstdint>

#include "content/stat_group.h"
#include "engine/world/component.h"
#include "engine/world/game_object.h"
#include "engine/world/object.h"
#include "garage/stat_display.h"
#include "garage/stat_tier_bounds.h"
#include "menu/displays/rating_display.h"

class StatDisplayGroup : public engine::Behaviour {
 public:
  static constexpr int32_t kTierCount = 5;

  engine::Ref<StatDisplay> power;
  engine::Ref<StatDisplay> weight;
  engine::Ref<StatDisplay> grip;
  engine::Ref<StatDisplay> gearbox;
  engine::Ref<RatingDisplay> ratingDisplay;
  // Index tier - 1.
  std::array<StatTierBounds, kTierCount> tierBounds{{
      {220, 390, 2250, 4000, 2250, 13000, 0, 550},
      {280, 515, 2250, 3500, 2800, 13000, 0, 690},
      {435, 740, 2100, 3600, 3800, 16000, 150, 690},
      {590, 920, 2300, 4000, 6900, 27000, 100, 690},
      {950, 2050, 2300, 4000, 11000, 93230, 0, 700},
  }};

  void Set(const StatGroup& stats);
  void Set(const StatGroup& stats, const StatGroup& change);
  // Before Set; a tier outside 1..5 keeps the bounds as they are.
  void SetBoundsForTier(int32_t tier);
  void SetRating(int32_t rating);
  void SetRating(int32_t rating, int32_t upgradedRating);
  void SetRatingAnimated(int32_t from, int32_t to);
  void SetRatingAnimated(int32_t from, int32_t to, int32_t target);
  void SetActive(bool active) { gameObject().SetActive(active); }
};
