/*
 * Turns a race's entry requirements into one popup and carries out the button the player presses.
 * ResolveRequirements stores the requirements and tests them from the most specific to the least:
 * a named car, a maker, a rating limit, then the allowed tiers; the first that applies decides the
 * popup. The select and buy buttons call back into the resolver later and read the stored
 * requirements again, while the rating popup's buttons carry their own copies. The menus are
 * looked up afresh for each action, and without them it ends after an error in the log.
 */
#include "garage/race_requirement_resolver.h"

#include <algorithm>
#include <utility>

#include "content/car_data.h"
#include "content/car_params.h"
#include "content/race_data.h"
#include "core/composite_format.h"
#include "core/debug.h"
#include "garage/car_manager.h"
#include "garage/i_menu_screens.h"
#include "text/format_helper.h"
#include "text/string_manager.h"

namespace {

IMenuScreens* Menus(std::string_view caller) {
  IMenuScreens* menus = IMenuScreens::Current();
  if (!menus)
    Debug::LogError(std::string(RaceRequirementResolver::GetTag()) + std::string(caller) + ": there are no menus");
  return menus;
}

// A translated text with one number, "n0" in the game's number format, as
// its argument 0; none when the text's format items do not fit.
std::optional<std::string> TextWithNumber(const std::string& text, int32_t number) {
  // Two passes: the number is first turned into text, then put into the sentence. With a number
  // format that groups by commas, 1250 goes in as "1,250".
  const std::optional<std::string> formatted =
      CompositeFormat::FormatValue(FormatArgument(number), "n0", FormatHelper::numberFormatter);
  if (!formatted) return std::nullopt;
  const FormatArguments arguments{FormatArgument(*formatted)};
  return CompositeFormat::Format(text, arguments);
}

}  // namespace

void RaceRequirementResolver::ResolveRequirements(std::shared_ptr<RaceData> race, CarParams& carParams,
                                                  const CarData* car) {
  if (!race) {
    Debug::LogError(std::string(GetTag()) + "no race to resolve");
    return;
  }
  // Replaces the requirements of an earlier race, so a select or buy button that is still open
  // acts on the new ones.
  currentRaceRequirements.emplace(race);
  const RaceRequirementGroup& requirements = *currentRaceRequirements;
  CarManager& cars = CarManager::Instance();
  // An empty car id counts as no car requirement, and the maker is tested next.
  if (requirements.carRequired && !requirements.carRequired->empty()) {
    if (cars.IsCarOwned(*requirements.carRequired))
      SpawnSelectPopup();
    else
      SpawnBuyPopup(&RaceRequirementResolver::BuySpecificCar);
    return;
  }
  if (requirements.manuRequired) {
    if (cars.GetPlayerCarCountForManufacturer(*requirements.manuRequired) >= 1)
      SpawnSelectPopup();
    else
      SpawnBuyPopup(&RaceRequirementResolver::BuyManufacturerCar);
    return;
  }
  // Applies only if the current car's tier is allowed; with no car or a wrong tier, lowering
  // stages would not help and the tier test below decides. With a limit of 400, a car of base 380
  // now rated 430 gets the rating popup, one of base 420 the buy popup.
  if (requirements.ratingRequired && car && requirements.IsTierAllowed(car->tier)) {
    // Stock, the car rates its base rating; at or under the limit it may
    // enter once stages come off.
    if (car->ratingBase <= *requirements.ratingRequired)
      SpawnRatingPopup(*race, carParams.Rating(), *requirements.ratingRequired);
    else
      SpawnBuyPopup(&RaceRequirementResolver::BuyTierCarUnderRating);
    return;
  }
  if (cars.GetPlayerCarCountForTiers(requirements.allowedTiers) >= 1)
    SpawnSelectPopup();
  else
    SpawnBuyPopup(&RaceRequirementResolver::BuyTierCar);
}

// The button's action holds this, so the resolver must outlive the popup.
void RaceRequirementResolver::SpawnSelectPopup() {
  SpawnPopup("popup_car_invalid_label", "popup_car_invalid_owned", "popup_car_select",
             [this] { SelectCarForRequirements(); });
}

// The caller chooses the dealer action as a pointer to member, so the different purchases share
// one popup and differ only in what the orange button runs.
void RaceRequirementResolver::SpawnBuyPopup(void (RaceRequirementResolver::*action)()) {
  SpawnPopup("popup_car_invalid_label", "popup_car_invalid_buy", "popup_car_buy",
             [this, action] { (this->*action)(); });
}

void RaceRequirementResolver::SpawnRatingPopup(const RaceData& race, int32_t rating, int32_t ratingLimit) {
  IMenuScreens* menus = Menus("the rating popup");
  if (!menus) return;
  IPopup* popup = menus->GetCleanBigCharPopup();
  if (!popup) return;
  // The back key is "popup_okay": it only closes.
  popup->Init(nullptr);
  popup->SetPic("agent");
  const std::optional<std::string> yours = TextWithNumber(StringManager::Get("popup_your_overall"), rating);
  const std::optional<std::string> limit = TextWithNumber(StringManager::Get("popup_max_overall"), ratingLimit);
  // Both lines are needed to compare the ratings; if either text fails to format, a general body
  // replaces the pair.
  if (yours && limit)
    popup->SetBodyExplicit(*yours + "\n<#E48900>" + *limit + "</color>");
  else
    popup->SetBody("popup_car_invalid_upgradable");
  // Copied out because the buttons run after this call has returned, when the reference to the
  // race may no longer be valid.
  const int32_t targetTime = race.targetTime;
  const int32_t tier = race.Tier();
  popup->SetButtons({
      PopupButtonParams(PopupButtonVariant::Grey, nullptr, true, "popup_okay"),
      PopupButtonParams(
          PopupButtonVariant::Orange,
          [ratingLimit] {
            // Looked up again at the press instead of capturing the pointer from above, as the
            // menus may have changed since the popup opened.
            if (IMenuScreens* current = Menus("popup_modified_auto")) current->AutoAdjustAndGoRace(ratingLimit);
          },
          true, "popup_modified_auto"),
      PopupButtonParams(
          PopupButtonVariant::Orange,
          [ratingLimit, targetTime, tier] {
            if (IMenuScreens* current = Menus("popup_modified_manual"))
              current->ShowQuickUpgrades(ratingLimit, targetTime, tier);
          },
          true, "popup_modified_manual"),
  });
}

void RaceRequirementResolver::SpawnPopup(const std::string& labelId, const std::string& bodyId,
                                         const std::string& buttonLabelId, std::function<void()> action) {
  IMenuScreens* menus = Menus("SpawnPopup");
  if (!menus) return;
  IPopup* popup = menus->GetCleanPopup();
  if (!popup) return;
  // The back key is "popup_no_thanks": it only closes.
  popup->Init(nullptr);
  popup->SetLabel(labelId);
  popup->SetBody(bodyId);
  popup->SetButtons({
      PopupButtonParams(PopupButtonVariant::Grey, nullptr, true, "popup_no_thanks"),
      PopupButtonParams(PopupButtonVariant::Orange, std::move(action), true, buttonLabelId),
  });
}

void RaceRequirementResolver::ShowDealerForTier() {
  if (!currentRaceRequirements) return;
  IMenuScreens* menus = Menus("the dealer");
  if (!menus) return;
  // The dealer gets its tier before its pane is shown; the car and maker actions below keep the
  // same order.
  menus->DealerSetForSpecificTier(currentRaceRequirements->GetHighestAllowedTier());
  menus->ShowPane(PaneType::CarShop, true);
}

void RaceRequirementResolver::BuyTierCar() { ShowDealerForTier(); }

void RaceRequirementResolver::BuyTierCarUnderRating() { ShowDealerForTier(); }

void RaceRequirementResolver::BuySpecificCar() {
  // Does nothing unless the last resolved race names a car, since the optional is dereferenced
  // below.
  if (!currentRaceRequirements || !currentRaceRequirements->carRequired) return;
  IMenuScreens* menus = Menus("BuySpecificCar");
  if (!menus) return;
  menus->DealerSetForSpecificCar(*currentRaceRequirements->carRequired);
  menus->ShowPane(PaneType::CarShop, true);
}

void RaceRequirementResolver::BuyManufacturerCar() {
  if (!currentRaceRequirements || !currentRaceRequirements->manuRequired) return;
  IMenuScreens* menus = Menus("BuyManufacturerCar");
  if (!menus) return;
  menus->DealerSetForSpecificManufacturer(*currentRaceRequirements->manuRequired);
  menus->ShowPane(PaneType::CarShop, true);
}

// Follows the order of ResolveRequirements, so that the car chosen meets the same requirement the
// popup was about.
void RaceRequirementResolver::SelectCarForRequirements() {
  if (!currentRaceRequirements) return;
  const RaceRequirementGroup& requirements = *currentRaceRequirements;
  CarManager& cars = CarManager::Instance();
  if (requirements.carRequired && !requirements.carRequired->empty()) {
    // Ownership is tested again, because the press comes later than the check that opened the
    // popup.
    if (!cars.IsCarOwned(*requirements.carRequired)) return;
    cars.SetCurrentPlayerCarId(*requirements.carRequired);
    if (IMenuScreens* menus = Menus("SelectCarForRequirements")) {
      menus->RefreshCurrentPane();
      menus->InfoBarResetCar();
    }
    return;
  }
  if (requirements.manuRequired) {
    cars.SelectBestPlayerCarForManufacturer(*requirements.manuRequired);
    if (IMenuScreens* menus = Menus("SelectCarForRequirements")) menus->InfoBarResetCar();
    return;
  }
  if (requirements.ratingRequired) {
    const PlayerCar* current = cars.CurrentPlayerCar();
    const CarData* car = current ? current->Data() : nullptr;
    // A current car of an allowed tier is kept: the rating limit is then a matter of its upgrade
    // stages, not of changing cars.
    if (car && requirements.IsTierAllowed(car->tier)) return;
  }
  ShowCarInGarage(requirements.allowedTiers);
}

void RaceRequirementResolver::ShowCarInGarage(const std::vector<int32_t>& tiers) {
  IMenuScreens* menus = Menus("ShowCarInGarage");
  if (!menus) return;
  CarManager& cars = CarManager::Instance();
  const std::optional<std::string> best = cars.GetBestPlayerCarForTiers(tiers);
  // The id found serves only as a test for a suitable car; the selection itself is made by
  // SelectBestPlayerCarForTiers. No value and an empty id both count as none.
  if (!best || best->empty()) {
    const int32_t tier =
        tiers.empty() ? RaceRequirementGroup::kHighestTier : *std::max_element(tiers.begin(), tiers.end());
    // Told first, so that the garage opens on it.
    menus->GarageForceTier(tier);
    menus->ShowPane(PaneType::Garage, true);
    return;
  }
  // The car is made current and the info bar reset before the garage is shown.
  cars.SelectBestPlayerCarForTiers(tiers);
  menus->InfoBarResetCar();
  menus->ShowPane(PaneType::Garage, true);
}
