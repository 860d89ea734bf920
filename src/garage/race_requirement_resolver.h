#pragma once
// When the current car may not enter the race the player picked, works out
// which requirement it misses, explains it in a popup and offers the way
// out: select a suitable owned car, buy one at the dealer, or, for a
// rating-limited race, fit lower upgrade stages automatically or by hand.
// The menu controller keeps one for the whole menu scene; the popup buttons
// act later, on the requirements resolved last (the rating popup's buttons on
// the race they were shown for).
//
// A car exactly at a race's rating limit may enter it, so the resolver
// offers to bring a car down to the limit whenever its stock rating is at or
// under it, never to buy another car.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/race_requirement_group.h"

class CarData;
class CarParams;
class RaceData;

class RaceRequirementResolver {
 public:
  // The race chosen, the current car's configuration and its catalogue car.
  void ResolveRequirements(std::shared_ptr<RaceData> race, CarParams& carParams, const CarData* car);

  // Button actions; each does nothing before the first resolve.
  // The dealer on the race's highest allowed tier.
  void BuyTierCar();
  void BuyTierCarUnderRating();
  // The dealer on the required car / the required maker's cars.
  void BuySpecificCar();
  void BuyManufacturerCar();
  // Makes an owned car that meets the requirements current, or opens the
  // garage where one would be.
  void SelectCarForRequirements();

  // Makes the best owned car of those tiers current and shows the garage;
  // without one, the garage opens on the largest of the tiers (5 for none).
  static void ShowCarInGarage(const std::vector<int32_t>& tiers);
  // A popup with a title and a body by text id, a grey "popup_no_thanks" and
  // an orange button that runs the action; both close it.
  static void SpawnPopup(const std::string& labelId, const std::string& bodyId, const std::string& buttonLabelId,
                         std::function<void()> action);
  static std::string_view GetTag() { return "[RaceReqResolver] "; }

  std::optional<RaceRequirementGroup> currentRaceRequirements;

 private:
  void SpawnSelectPopup();
  void SpawnBuyPopup(void (RaceRequirementResolver::*action)());
  void SpawnRatingPopup(const RaceData& race, int32_t rating, int32_t ratingLimit);
  void ShowDealerForTier();
};
