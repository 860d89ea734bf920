#include "content/race_requirement_group.h"

#include <algorithm>
#include <string>
#include <utility>

#include "content/race_data.h"
#include "core/helper.h"

RaceRequirementGroup::RaceRequirementGroup(std::shared_ptr<RaceData> race) : raceData(std::move(race)) {
  if (!raceData) return;
  tierRequired = raceData->allowedTiers && !raceData->allowedTiers->empty();
  if (tierRequired) {
    if (std::optional<std::vector<int32_t>> tiers = Helper::ParseStringToIntArray(*raceData->allowedTiers, ';'))
      allowedTiers = std::move(*tiers);
    else
      tiersUnreadable = true;
  }
  if (const auto* limited = dynamic_cast<const LimitedRaceData*>(raceData.get())) carRequired = limited->requiredCarId;
  if (const auto* brand = dynamic_cast<const BrandRaceData*>(raceData.get()))
    manuRequired = brand->requiredManufacturerId;
  if (const auto* modified = dynamic_cast<const ModifiedRaceData*>(raceData.get()))
    ratingRequired = modified->maxRating;
}

bool RaceRequirementGroup::IsTierAllowed(int32_t tier) const {
  if (!tierRequired) return true;
  // The entry rule reads the list as text; a list that is no list of numbers
  // is decided the same way, so the popup never contradicts the entry.
  if (tiersUnreadable) return raceData->IsTierAllowed(std::to_string(tier));
  return std::find(allowedTiers.begin(), allowedTiers.end(), tier) != allowedTiers.end();
}

int32_t RaceRequirementGroup::GetHighestAllowedTier() const {
  if (!tierRequired || allowedTiers.empty()) return kHighestTier;
  return *std::max_element(allowedTiers.begin(), allowedTiers.end());
}
