/*
 * Chooses which of the player's cars to list, shows one of them on the main menu's stage and
 * carries out the use and skip buttons. Opening the pane, picking a tier and stepping with the
 * arrows change cars or carIndex and then end in ShowCurrentCar, which redraws the displays from
 * those two and sets currentCar for the button actions. Loading a tier with cars resets carIndex,
 * so a wanted index is set after the load. The PlayerCar pointers come from CarManager and are not
 * owned here.
 */
#include "garage/dealer/garage_pane.h"

#include <algorithm>
#include <charconv>

#include "core/behaviour_extensions.h"
#include "core/currency_type.h"
#include "core/debug.h"
#include "garage/car_manager.h"
#include "garage/car_showcase.h"
#include "garage/stat_display_group.h"
#include "live/delivery_button_group.h"
#include "menu/control/menu_control.h"
#include "menu/displays/option_cycler.h"
#include "menu/player_info/info_bar.h"
#include "menu/popups/popup_manager.h"
#include "menu/widgets/compact_list.h"
#include "menu/widgets/toggle_menu_button.h"
#include "player/player_data.h"

namespace {

void Toggle(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

void ResetInfoBarCar() {
  if (InfoBar* bar = InfoBar::instance.Get()) bar->ResetCar();
}

// A car without data counts as tier 0, which sorts it first in StartCar and makes LoadCarsForTier
// take the load-all branch.
int32_t CarTier(const PlayerCar& car) {
  const CarData* data = car.Data();
  return data ? data->tier : 0;
}

}  // namespace

CarShowcase* GaragePane::Showcase() const {
  MenuControl* control = MenuControl::instance.Get();
  return control ? control->mainShowcase.Get() : nullptr;
}

void GaragePane::Init() {
  Pane::Init();
  // Both callbacks capture this, so the pane has to outlive the widgets' use of them.
  if (OptionCycler* cycler = carCycler.Get()) cycler->SetChangeAction([this](int step) { ChangeCar(step); });
  if (CompactList* tiers = tierFilterList.Get())
    tiers->SetItemPressedAction([this](const std::string& tier) { TierChanged(tier); });
}

PlayerCar* GaragePane::StartCar() {
  CarManager& manager = CarManager::Instance();
  if (!forcedCarId.empty()) {
    const std::string id = forcedCarId;
    // The request is used up before the lookup, so a car that is not owned is not tried again at
    // the next opening; the copy keeps the id for the warning.
    forcedCarId.clear();
    if (PlayerCar* forced = manager.GetPlayerCar(id)) return forced;
    Debug::LogWarning(GetTag() + "the forced car \"" + id + "\" is not owned");
  }
  if (PlayerCar* current = manager.CurrentPlayerCar()) return current;
  // No current car: the first owned one, by tier.
  PlayerCar* first = nullptr;
  // The strict comparison keeps the earlier car on a tie: tiers 3, 1, 1 give the second car.
  for (PlayerCar* car : manager.GetPlayerCars())
    if (car && (!first || CarTier(*car) < CarTier(*first))) first = car;
  return first;
}

void GaragePane::WillShow() {
  Pane::WillShow();
  PlayerCar* start = StartCar();
  LoadCarsForTier(start ? CarTier(*start) : 1);
  // The load put carIndex at 0, so the start car's place is looked up only now; a car missing from
  // the list leaves the index at 0.
  const auto at = std::find(cars.begin(), cars.end(), start);
  carIndex = at == cars.end() ? 0 : static_cast<int>(at - cars.begin());
  ResetInfoBarCar();
  // A forced tier overrides the start car: TierChanged reloads the list, which puts the index back
  // to the first car.
  if (forcedTier)
    TierChanged(std::to_string(*forcedTier));
  else
    ShowCurrentCar();
  // A forced tier holds for one opening only.
  forcedTier.reset();
  if (CarShowcase* stage = Showcase()) {
    stage->SetForDealer();
    stage->SetActive(true);
  }
}

void GaragePane::HideFinished() {
  Pane::HideFinished();
  if (CarShowcase* stage = Showcase()) stage->SetActive(false);
}

void GaragePane::LoadCarsForTier(int32_t tier) {
  shownTier = tier;
  if (tier == 0)
    LoadAllCars();
  else
    LoadCars(CarManager::Instance().GetPlayerCarsByTier(tier, true));
  if (CompactList* tiers = tierFilterList.Get()) tiers->SetItemActive(std::to_string(tier));
}

void GaragePane::LoadAllCars() { LoadCars(CarManager::Instance().GetPlayerCars()); }

void GaragePane::LoadCars(std::vector<PlayerCar*> tierCars) {
  // Nulls go first, so the rest of the pane can dereference each entry and the size counts real
  // cars.
  std::erase(tierCars, nullptr);
  cars = std::move(tierCars);
  if (cars.empty()) {
    Toggle(noCars, true);
    if (CompactList* list = carList.Get()) list->SetActive(false);
    if (carCountDisplay) carCountDisplay->gameObject().SetActive(false);
    return;
  }
  carIndex = 0;
  Toggle(noCars, false);
  CreateList();
  // A single car gets neither markers nor counter; 2 to 20 cars get the markers, 21 or more the
  // counter.
  if (CompactList* list = carList.Get()) list->SetActive(cars.size() >= 2 && !ShouldShowNumericList());
  if (carCountDisplay) carCountDisplay->gameObject().SetActive(ShouldShowNumericList());
}

void GaragePane::CreateList() {
  CompactList* list = carList.Get();
  if (!list) return;
  std::vector<std::string> ids;
  for (const PlayerCar* car : cars) ids.push_back(car->carId);
  list->Create(ids);
}

void GaragePane::TierChanged(const std::string& tierText) {
  int32_t tier = 0;
  const char* end = tierText.data() + tierText.size();
  const auto [at, error] = std::from_chars(tierText.data(), end, tier);
  // The whole text has to be a number that fits: "3" passes, while "" and "3a" leave the list and
  // the shown car as they are.
  if (error != std::errc() || at != end) {
    Debug::LogWarning(GetTag() + "no tier \"" + tierText + "\"");
    return;
  }
  LoadCarsForTier(tier);
  ShowCurrentCar();
}

void GaragePane::ShowCurrentCar() {
  CarShowcase* stage = Showcase();
  // With no cars, clearing currentCar turns the use and skip actions into no-ops.
  if (cars.empty()) {
    currentCar = nullptr;
    if (stage) stage->ClearModel();
    if (OptionCycler* cycler = carCycler.Get()) cycler->Set("", false, false);
    if (StatDisplayGroup* stats = statDisplay.Get()) stats->SetActive(false);
    if (ToggleMenuButton* use = useButton.Get()) use->Set(false, false);
    if (DeliveryButtonGroup* delivery = deliveryButton.Get()) delivery->SetActive(false);
    return;
  }
  // Drops the refresh scheduled for the car shown before, so repeated calls do not pile up
  // countdowns.
  BehaviourExtensions::CancelInvoke(*this, METHOD_NAME(GaragePane, Refresh));
  carIndex = std::clamp(carIndex, 0, static_cast<int>(cars.size()) - 1);
  PlayerCar& car = *cars[static_cast<size_t>(carIndex)];
  const CarData* data = car.Data();
  if (stage) {
    // A car without a decal id is shown with decal "1".
    stage->ShowCar(car.carId, car.currentColorId, car.GetCurrentDecalId().value_or("1"));
    stage->SetCurrentCarDecalColorId(car.currentDecalColorId);
    if (data && data->HasPartGroups()) stage->SetCurrentCarPartGroupId(car.carId, car.GetCurrentPartGroupId().value_or(""));
  }
  if (OptionCycler* cycler = carCycler.Get())
    cycler->Set(data ? data->displayName : car.carId, cars.size() > 1, cars.size() > 1);
  currentCar = &car;
  if (ShouldShowNumericList()) {
    if (carCountDisplay)
      carCountDisplay->SetText(std::to_string(carIndex + 1) + " / " + std::to_string(cars.size()));
  } else if (CompactList* list = carList.Get()) {
    list->SetItemActive(car.carId);
  }
  if (StatDisplayGroup* stats = statDisplay.Get()) {
    stats->SetActive(true);
    stats->SetBoundsForTier(data ? data->tier : 1);
    stats->Set(car.GetCurrentStats());
    stats->SetRating(car.GetRating());
  }
  if (car.IsBeingDelivered()) {
    if (ToggleMenuButton* use = useButton.Get()) use->Set(false, false);
    if (DeliveryButtonGroup* delivery = deliveryButton.Get()) {
      delivery->SetActive(true);
      delivery->SetDelivery(data ? data->deliverySkipCost : 0, car.DeliverySeconds());
    }
    // Set one second past the remaining time: 30 seconds left schedule it for 31. Refresh runs
    // this method again, which then swaps the countdown for the use button, or schedules anew if
    // the car is still on its way.
    BehaviourExtensions::Invoke(*this, METHOD_NAME(GaragePane, Refresh), static_cast<float>(car.DeliverySeconds() + 1));
  } else {
    if (ToggleMenuButton* use = useButton.Get())
      use->Set(true, CarManager::Instance().CurrentPlayerCarId() != car.carId);
    if (DeliveryButtonGroup* delivery = deliveryButton.Get()) delivery->SetActive(false);
  }
}

// Wraps once round the list: with 5 cars, index 4 and step 1 give 5, then 0; index 0 and step -1
// give -1, then 4. A step longer than the list is caught by the clamp in ShowCurrentCar.
void GaragePane::ChangeCar(int step) {
  const int n = static_cast<int>(cars.size());
  carIndex += step;
  if (n <= 1)
    carIndex = 0;
  else if (carIndex > n - 1)
    carIndex -= n;
  else if (carIndex < 0)
    carIndex += n;
  ShowCurrentCar();
}

void GaragePane::UseAction() {
  if (!currentCar) return;
  CarManager::Instance().SetCurrentPlayerCar(*currentCar);
  CarManager::Instance().SaveCurrentPlayerCar();
  ResetInfoBarCar();
  // Has to follow the switch, because the use button is set by comparing against the manager's
  // current car id.
  Refresh();
}

void GaragePane::SkipDeliveryAction() {
  if (!currentCar) return;
  // The countdown's last second: a car that has arrived needs no skip.
  if (!currentCar->IsBeingDelivered()) {
    Refresh();
    return;
  }
  const CarData* data = currentCar->Data();
  // The delivery is cut short only once the spend has succeeded; otherwise the car stays as it is
  // and the popup appears.
  if (PlayerData::TrySpendingPremium(data ? data->deliverySkipCost : 0))
    DeliverySkipConfirmed();
  else
    PopupManager::CreateInsufficientFundsPopup(CurrencyType::Premium);
}

void GaragePane::DeliverySkipConfirmed() {
  if (currentCar) currentCar->SkipDelivery();
  Refresh();
}
