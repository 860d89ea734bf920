#pragma once
// What a race asks of the car that enters it: the car tiers it allows, and by
// its kind one required car (limited races), one required maker (brand
// races) or a rating limit (modified races).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class RaceData;

class RaceRequirementGroup {
 public:
  static constexpr int32_t kHighestTier = 5;

  explicit RaceRequirementGroup(std::shared_ptr<RaceData> race);

  // Every tier when the race lists none.
  bool IsTierAllowed(int32_t tier) const;
  // The largest tier the race allows, whatever order it lists them in; 5
  // when it lists none.
  int32_t GetHighestAllowedTier() const;

  std::shared_ptr<RaceData> raceData;
  bool tierRequired = false;
  // As listed; empty when no tier is required.
  std::vector<int32_t> allowedTiers;
  std::optional<std::string> carRequired;
  std::optional<std::string> manuRequired;
  // A car rated at most this may enter.
  std::optional<int32_t> ratingRequired;

 private:
  // The list did not read (logged): the tier checks are the race's own.
  bool tiersUnreadable = false;
};
