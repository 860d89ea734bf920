/*
 * Runs the car shop as two views, a strip of filters and a car view, with SetState switching the
 * object groups and taking the showcase stage. ShowFilteredCars turns a filter into filteredCars
 * and carIndex, and ShowCar makes one entry the current car, resets its price and branches to the
 * owned or the for-sale display. The buy actions charge currentPrice, which that display may have
 * discounted, and finish in FinalizePurchase, whose refresh shows the car as owned. currentItemId
 * and previousItemId remember the filter to return to, while openedForTarget, enteredFromMain and
 * showingSpecialPromo record how the pane was opened and decide how it may be left.
 */
#include "garage/dealer/dealer_pane.h"

#include <charconv>
#include <cmath>

#include "core/behaviour_extensions.h"
#include "core/currency_type.h"
#include "core/debug.h"
#include "core/helper.h"
#include "garage/car_manager.h"
#include "garage/car_showcase.h"
#include "garage/filter_display.h"
#include "garage/filter_list.h"
#include "garage/stat_display_group.h"
#include "live/achievement_manager.h"
#include "live/delivery_button_group.h"
#include "live/delivery_window.h"
#include "live/price_button_group.h"
#include "live/promotion_manager.h"
#include "live/special_price_button_group.h"
#include "menu/control/menu_control.h"
#include "menu/displays/option_cycler.h"
#include "menu/player_info/info_bar.h"
#include "menu/popups/character_popup.h"
#include "menu/popups/popup_manager.h"
#include "menu/tutorial/menu_tutorial_items.h"
#include "menu/tutorial/tutorial_manager.h"
#include "menu/widgets/button_list_item.h"
#include "menu/widgets/compact_list.h"
#include "menu/widgets/toggle_menu_button.h"
#include "player/game_session_info.h"
#include "player/player_data.h"
#include "player/profile_data.h"
#include "race/career/race_manager.h"
#include "services/analytics.h"

namespace {

// An unset reference is ignored, so callers can switch optional scene objects without testing them
// first.
void Toggle(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

// Takes a pointer to member so that one function serves every hint field. Does nothing while no
// MenuTutorialItems instance exists.
void Hint(engine::Ref<engine::GameObject> MenuTutorialItems::*hint, bool shown) {
  if (MenuTutorialItems* items = MenuTutorialItems::instance.Get()) Toggle(items->*hint, shown);
}

void ResetInfoBarCar() {
  if (InfoBar* bar = InfoBar::instance.Get()) bar->ResetCar();
}

// The id is sent with a leading "c", so car "38" is reported as "c38", next to the total of used
// fuel at the time of the call.
AnalyticsParameters CarReport(const char* idKey, const std::string& carId) {
  return AnalyticsParameters{{idKey, AnalyticsValue("c" + carId)},
                             {"burned_fuel", AnalyticsValue(ProfileData::TotalUsedFuel())}};
}

}  // namespace

// Looked up on each call instead of being stored. The result is null without a MenuControl or a
// main showcase, so every caller tests it.
CarShowcase* DealerPane::Showcase() const {
  MenuControl* control = MenuControl::instance.Get();
  return control ? control->mainShowcase.Get() : nullptr;
}

// Entry operations.

void DealerPane::SetForSpecificTier(int32_t tier) {
  // Entering the car view first requests the stage before ShowFilteredCars puts a car on it.
  SetState(DealerPaneState::ShowCar);
  // ShowFilteredCars drops the first character of a tier id, so the "T" has to be there: tier 3
  // goes in as "T3" and is looked up as "3".
  ShowFilteredCars(CarFilterType::Tier, "T" + std::to_string(tier));
  openedForTarget = true;
  enteredFromMain = false;
  ClearSpecialPromo();
}

void DealerPane::SetForSpecificManufacturer(const std::string& manufacturerId) {
  SetState(DealerPaneState::ShowCar);
  ShowFilteredCars(CarFilterType::Manufacturer, manufacturerId);
  openedForTarget = true;
  enteredFromMain = false;
  ClearSpecialPromo();
}

void DealerPane::SetForSpecificCar(const std::string& carId) {
  SetState(DealerPaneState::ShowCar);
  ShowFilteredCars(CarFilterType::Car, carId);
  openedForTarget = true;
  enteredFromMain = false;
  ClearSpecialPromo();
}

void DealerPane::SetForSpecialPromo() {
  const std::optional<std::string> carId = PromotionManager::Instance().GetCurrentSpecialPromoCar();
  if (!carId) {
    Debug::LogWarning(GetTag() + "no special promotion to show");
    return;
  }
  // Must be set before ShowFilteredCars, because ShowCarForSale reads it to choose between the
  // special price and the normal one.
  showingSpecialPromo = true;
  SetState(DealerPaneState::ShowCar);
  ShowFilteredCars(CarFilterType::Car, *carId);
  PromotionManager::Instance().ShownPromoCar();
  GameSessionInfo::isViewingPromotion = true;
  openedForTarget = true;
  enteredFromMain = false;
}

// Only sets the flags. WillShow reads enteredFromMain later to start on the filters and perhaps
// offer the promotion, and ShowFilteredCars reads it to open a tier on its promotion car.
void DealerPane::EnteredFromMain() {
  openedForTarget = false;
  enteredFromMain = true;
  ClearSpecialPromo();
}

// Pane operations.

void DealerPane::Init() {
  Pane::Init();
  if (FilterList* list = filterList.Get()) list->Init();
  if (OptionCycler* picker = colorPicker.Get()) {
    picker->SetChangeAction([this](int step) { ChangeColor(step); });
    picker->Set(true, true);
  }
  if (OptionCycler* cycler = carCycler.Get()) {
    cycler->SetChangeAction([this](int step) { ChangeCar(step); });
    cycler->Set(true, true);
  }
  if (PriceButtonGroup* prices = priceButtonGroup.Get()) prices->Init();
  // Items are built only for an empty list, so a second Init does not add the tiers again.
  if (filterList && filterList->Count() == 0) CreateFilterList();
}

void DealerPane::WillShow() {
  Pane::WillShow();
  if (CarShowcase* stage = Showcase()) stage->SetForDealer();
  if (enteredFromMain) {
    // Has to come before bestPromoCarId is filled, since switching to the filter view resets that
    // field.
    SetState(DealerPaneState::ChooseFilter);
    bestPromoCarId = PromotionManager::Instance().GetBestNormalPromoCar();
    if (!PromotionManager::Instance().NotifiedAboutNormalPromotions() && TutorialManager::Instance().IsDone() &&
        bestPromoCarId && !bestPromoCarId->empty())
      ShowNormalPromoPopup();
  } else {
    // Applies the remembered view again. HideFinished gave the stage back, so a car view has to
    // request it anew here and redraw its car.
    SetState(currentState);
  }
  if (carSwitchCount == 0 && TutorialManager::Instance().ShouldBuyCar()) Hint(&MenuTutorialItems::dealerCarSwitch, true);
  // The bar's back button is the way out of the shop, which the tutorial
  // leaves open while the first car is to be bought.
  if (InfoBar* bar = InfoBar::instance.Get()) bar->SetBackButtonActionName(kEscapeActionName);
}

void DealerPane::Refresh() {
  // The state test matters because a delayed Refresh can arrive after the player has gone back to
  // the filters, where no car should be drawn.
  if (currentState == DealerPaneState::ShowCar && currentCar) ShowCar(*currentCar);
}

bool DealerPane::CanHide() {
  // From the car view the pane may hide only if another screen opened it there; otherwise the way
  // back leads through the filters. A special promotion blocks hiding until ClearSpecialPromo has
  // run.
  return Pane::CanHide() && (currentState == DealerPaneState::ChooseFilter || openedForTarget) && !showingSpecialPromo;
}

void DealerPane::PrepareToHide() {
  Pane::PrepareToHide();
  // Only the yes button has an action, ConfirmExitSpecialPromo. The no button has none, so the
  // promotion flag stays set and the offer remains on show.
  if (showingSpecialPromo) {
    CharacterPopup* popup = PopupManager::GetCleanCharPopup();
    if (!popup) {
      Debug::LogWarning(GetTag() + "no popup to ask about leaving the promotion");
      return;
    }
    popup->closableByEscape = true;
    popup->SetLabel("popup_boss_hello_label");
    popup->SetBody("popup_one_time");
    popup->SetButtons({PopupButtonParams(PopupButtonVariant::Grey, [this] { ConfirmExitSpecialPromo(); }, true, "popup_yes"),
                       PopupButtonParams(PopupButtonVariant::Orange, nullptr, true, "popup_no")});
    return;
  }
  if (currentState == DealerPaneState::ShowCar) {
    // ShowFilteredCars replaced currentItemId with a car id. The saved filter id must be back
    // before SetState, which uses it to find the element to focus.
    currentItemId = previousItemId;
    SetState(DealerPaneState::ChooseFilter);
  }
}

void DealerPane::HideFinished() {
  Pane::HideFinished();
  enteredFromMain = false;
  // Gives back the one request made in SetState, and only if it was made. Clearing the flag
  // afterwards lets the next car view request the stage again.
  if (CarShowcase* stage = Showcase(); stage && stageRequested) stage->SetActive(false);
  stageRequested = false;
  ResetInfoBarCar();
  if (InfoBar* bar = InfoBar::instance.Get()) bar->SetBackButtonActionName(InfoBar::kBackActionName);
}

// The filter view.

void DealerPane::CreateFilterList() {
  FilterList* list = filterList.Get();
  if (!list) return;
  list->Clear();
  for (int tier = 1; tier <= kTierCount; ++tier) {
    ButtonListItem* item = ButtonListItem::CreateFilter();
    if (!item) {
      Debug::LogWarning(GetTag() + "no filter item template");
      return;
    }
    item->SetTier(std::to_string(tier));
    item->SetAction([this](ButtonListItemType type, const std::string& id) { ButtonPressed(type, id); });
    item->SetRoller(list);
    list->AddElement(item->transform());
  }
  list->RefreshEnd();
  list->MoveBoundsBack();
  list->FocusElement(0);
  list->ForceCurrentElement(0, false);
  list->BalanceList();
  ShowFilter(CarFilterType::Tier, "1");
  // Attached last, so the focus and balance calls above cannot reach ElementChanged and overwrite
  // currentItemId while the list is being built.
  list->onElementChange = [this](ButtonListItemType type, const std::string& id) { ElementChanged(type, id); };
}

namespace {

// Elements without a ButtonListItem component never match, so other children of the list are
// passed over.
bool IsItem(const engine::Transform& element, const std::string& id) {
  const ButtonListItem* item = element.gameObject().GetComponent<ButtonListItem>();
  return item && item->itemId == id;
}

}  // namespace

// Follows the list's focus: a filter is only previewed in the display here, and its cars are not
// opened.
void DealerPane::ElementChanged(ButtonListItemType type, const std::string& id) {
  if (type == ButtonListItemType::Car)
    ShowCar(id);
  else if (type == ButtonListItemType::FilterManufacturer)
    ShowFilter(CarFilterType::Manufacturer, id);
  else if (type == ButtonListItemType::FilterTier)
    ShowFilter(CarFilterType::Tier, id);
  currentItemId = id;
}

void DealerPane::ButtonPressed(ButtonListItemType type, const std::string& id) {
  if (type == ButtonListItemType::Car) {
    ShowCar(id);
  } else if (type == ButtonListItemType::FilterTier) {
    ShowFilter(CarFilterType::Tier, id);
    if (FilterList* list = filterList.Get())
      list->ForceCurrentElement([&id](const engine::Transform& element) { return IsItem(element, id); }, false);
    // A tier opens its cars only if it is already the current item at this point; otherwise the
    // press just previews and focuses it, and the id is stored below. With "T1" stored, a press
    // whose id still differs here stores that id, and pressing it again opens it. The early return
    // keeps the car id that ShowFilteredCars has just put in currentItemId.
    if (id == currentItemId) {
      ShowFilteredCars(CarFilterType::Tier, id);
      return;
    }
  }
  currentItemId = id;
}

void DealerPane::ShowFilter(CarFilterType kind, const std::string& id) {
  filterType = kind;
  if (FilterDisplay* display = filterDisplay.Get()) display->SetFilter(kind, id);
}

void DealerPane::ChooseCurrentFilterAction() { ShowFilteredCars(filterType, currentItemId); }

// Replaces the browsing list and shows its first car, or the tier's promotion car when the dealer
// was entered from the main screen. If nothing matches, filteredCars and carIndex keep their
// former values.
void DealerPane::ShowFilteredCars(CarFilterType kind, const std::string& id) {
  const std::string key = kind == CarFilterType::Tier && !id.empty() ? id.substr(1) : id;
  std::vector<const CarData*> cars = CarManager::Instance().GetCars(kind, key, false);
  // The list building, the promotion search and ChangeCar all dereference these pointers untested,
  // so nulls have to go before the list is stored.
  std::erase(cars, nullptr);
  if (cars.empty()) {
    // Nothing to browse: the filter view stays.
    Debug::LogWarning(GetTag() + "no car for the filter \"" + id + "\"");
    SetState(DealerPaneState::ChooseFilter);
    return;
  }
  filteredCars = std::move(cars);
  carIndex = 0;
  if (kind == CarFilterType::Tier && enteredFromMain) SwapPromoCarToBeginning(id);
  CreateCarList();
  ShowCar(*filteredCars[static_cast<size_t>(carIndex)]);
  // Keeps the filter id for the way back, then lets the car id take its place. The order of these
  // two assignments matters.
  previousItemId = currentItemId;
  currentItemId = filteredCars.front()->id;
  SetState(DealerPaneState::ShowCar);
}

// The order of filteredCars stays as it is; only carIndex moves. With three cars and the promotion
// car last, carIndex becomes 2. The search starts at 1 because index 0 is already the default,
// which also holds when nothing matches.
void DealerPane::SwapPromoCarToBeginning(const std::string& itemId) {
  const std::optional<int32_t> tier = TierIdToTier(itemId);
  if (!tier) return;
  const std::optional<std::string> promo = GetNormalPromoCarId(*tier);
  if (!promo || promo->empty()) return;
  for (size_t i = 1; i < filteredCars.size(); ++i)
    if (filteredCars[i]->id == *promo) carIndex = static_cast<int>(i);
}

void DealerPane::CreateCarList() {
  CompactList* list = carCompactList.Get();
  if (!list) return;
  std::vector<std::string> ids;
  for (const CarData* car : filteredCars) ids.push_back(car->id);
  list->Create(ids);
  // A strip with a single entry gives nothing to choose, so it is hidden.
  list->SetActive(filteredCars.size() > 1);
}

// currentState is assigned at the very end, so code called from here still sees the former state.
void DealerPane::SetState(DealerPaneState state) {
  if (state == DealerPaneState::ShowCar) {
    // One request for the stage while the dealer holds it, however often the
    // car view is entered; the hide gives it back.
    if (CarShowcase* stage = Showcase(); stage && !stageRequested) {
      stage->SetActive(true);
      stageRequested = true;
    }
    Toggle(filterGroup, false);
    Toggle(carGroup, true);
    // Refresh tests currentState, which still holds the former value. It therefore redraws only if
    // the car view was already current; coming from the filters it does nothing, and the caller
    // has to show the car itself, as ShowFilteredCars does.
    if (currentCar) Refresh();
  } else {
    Toggle(filterGroup, true);
    Toggle(carGroup, false);
    ResetInfoBarCar();
    if (CarShowcase* stage = Showcase()) stage->ShowCurrentPlayerCar();
    if (FilterList* list = filterList.Get()) {
      // A copy, because the list's change callback assigns currentItemId. The search must keep
      // looking for the same id should that callback run during the call.
      const std::string id = currentItemId;
      list->ForceCurrentElement([&id](const engine::Transform& element) { return IsItem(element, id); }, true);
    }
    bestPromoCarId.reset();
  }
  currentState = state;
}

void DealerPane::SetState(DealerPaneState state, const std::string& itemId) {
  // Stored first, since the filter branch of SetState focuses the element with this id.
  currentItemId = itemId;
  SetState(state);
}

// The car view.

void DealerPane::ShowCar(const std::string& carId) {
  if (const CarData* car = CarManager::Instance().GetCar(carId))
    ShowCar(*car);
  else
    Debug::LogWarning(GetTag() + "no car \"" + carId + "\" to show");
}

void DealerPane::ShowCar(const CarData& car) {
  // Only the address is kept, so the CarData must outlive its time as current car. The buy, skip,
  // use and refresh actions all work on this pointer.
  currentCar = &car;
  // Starts from the list price each time. ShowCarForSale may lower it afterwards, and this field,
  // not car.price, is what the buy actions charge.
  currentPrice = car.price;
  if (StatDisplayGroup* stats = statDisplayGroup.Get()) {
    stats->SetBoundsForTier(car.tier);
    stats->Set(car.stats);
    stats->SetRating(car.ratingBase);
  }
  // Drops the refresh scheduled for a car in delivery. Without this, browsing through such cars
  // would leave several pending, each redrawing whatever car is current by then.
  BehaviourExtensions::CancelInvoke(*this, METHOD_NAME(DealerPane, Refresh));
  colorIds = car.colorIds;
  if (InfoBar* bar = InfoBar::instance.Get()) bar->SetCar(car);
  if (CompactList* list = carCompactList.Get()) list->SetItemActive(car.id);
  if (OptionCycler* cycler = carCycler.Get()) cycler->Set(car.displayName, true, true);
  Toggle(logoForCar38, car.id == "38");
  Toggle(logoForCar76, car.id == "76");
  Toggle(rewardGroup, false);
  if (PriceButtonGroup* prices = priceButtonGroup.Get()) {
    // Shown with the list price for now; the owned and for-sale branches then hide the group or
    // set a discounted price as needed.
    prices->SetActive(true);
    prices->SetPrice(currentPrice);
  }
  if (CarManager::Instance().IsCarOwned(car.id))
    ShowOwnedCar(car);
  else
    ShowCarForSale(car);
}

void DealerPane::ShowOwnedCar(const CarData& car) {
  if (SpecialPriceButtonGroup* special = specialPriceButtonGroup.Get()) special->SetActive(false);
  if (PriceButtonGroup* prices = priceButtonGroup.Get()) prices->SetActive(false);
  if (OptionCycler* cycler = carCycler.Get()) cycler->SetActive(true);
  Toggle(discountGroup, false);
  PlayerCar* owned = CarManager::Instance().GetPlayerCar(car.id);
  if (!owned) return;
  if (owned->IsBeingDelivered()) {
    if (DeliveryButtonGroup* delivery = deliveryGroup.Get()) {
      delivery->SetActive(true);
      delivery->SetDelivery(car.deliverySkipCost, owned->DeliverySeconds());
    }
    // One second past the remaining time, so the redraw finds the delivery over: with 90 seconds
    // left it is scheduled for 91. That redraw cancels and reschedules as necessary.
    BehaviourExtensions::Invoke(*this, METHOD_NAME(DealerPane, Refresh), static_cast<float>(owned->DeliverySeconds() + 1));
    if (ToggleMenuButton* use = useCarButton.Get()) use->Set(false, false);
  } else {
    if (DeliveryButtonGroup* delivery = deliveryGroup.Get()) delivery->SetActive(false);
    // The button appears for every delivered car, but its second argument is false for the car
    // already in use.
    if (ToggleMenuButton* use = useCarButton.Get())
      use->Set(true, CarManager::Instance().CurrentPlayerCarId() != car.id);
  }
  if (CarShowcase* stage = Showcase()) {
    stage->ShowCar(car.id, owned->currentColorId, owned->GetCurrentDecalId().value_or("1"));
    stage->SetCurrentCarDecalColorId(owned->currentDecalColorId);
    if (car.HasPartGroups()) stage->SetCurrentCarPartGroupId(car.id, owned->GetCurrentPartGroupId().value_or(""));
  }
  // Lets the paint chooser continue from the car's present colour. If that colour is not among the
  // car's choices, the index falls back to 0.
  const auto at = std::find(colorIds.begin(), colorIds.end(), owned->currentColorId);
  colorIndex = at == colorIds.end() ? 0 : static_cast<int>(at - colorIds.begin());
}

// Sets currentPrice as well as the display, so it has to run before a purchase can charge the
// right amount.
void DealerPane::ShowCarForSale(const CarData& car) {
  if (ToggleMenuButton* use = useCarButton.Get()) use->Set(false, false);
  if (DeliveryButtonGroup* delivery = deliveryGroup.Get()) delivery->SetActive(false);
  if (showingSpecialPromo) {
    if (PriceButtonGroup* prices = priceButtonGroup.Get()) prices->SetActive(false);
    if (OptionCycler* cycler = carCycler.Get()) cycler->SetActive(false);
    const double d = PromotionManager::Instance().GetCurrentSpecialPromoDiscount();
    // The special promotion lowers the premium price only; cash stays as listed. With d = 0.3 and
    // a premium price of 50, the charge is 0.7 * 50 = 35 and the label gets 30.
    const int32_t premium = Nearest((1 - d) * car.price.PremiumCurrency());
    currentPrice = Price(car.price.Cash(), premium);
    if (SpecialPriceButtonGroup* special = specialPriceButtonGroup.Get()) {
      special->SetActive(true);
      special->Set(car.price.PremiumCurrency(), premium, PromotionManager::Instance().GetCurrentSpecialPromoBonus(),
                   Nearest(d * 100));
    }
    Toggle(specialStamp, true);
  } else {
    if (SpecialPriceButtonGroup* special = specialPriceButtonGroup.Get()) special->SetActive(false);
    if (OptionCycler* cycler = carCycler.Get()) cycler->SetActive(true);
    const int32_t unlocked = RaceManager::Instance().UnlockedTier();
    // An absent promotion id never equals the car's id, so no separate test is needed. A car of
    // the currently unlocked tier gets no discount even if it is the promotion car.
    if (GetNormalPromoCarId(car.tier) == car.id && car.tier != unlocked) {
      const double d = PromotionManager::Instance().GetNormalPromoDiscount(car.tier, unlocked);
      // Here the cash price is lowered and premium stays as listed. With d = 0.25 a cash price of
      // 1000 becomes 750 and the label reads 25.
      currentPrice = Price(Nearest((1 - d) * car.price.Cash()), car.price.PremiumCurrency());
      Toggle(discountGroup, true);
      if (engine::TextLabel* label = discountDisplay.Get()) label->SetText(std::to_string(Nearest(d * 100)));
    } else {
      Toggle(discountGroup, false);
    }
    const bool reward = car.id == kRewardCarId;
    if (PriceButtonGroup* prices = priceButtonGroup.Get()) {
      prices->SetActive(!reward);
      // Set again because the price given in ShowCar was the list price, before any discount.
      if (!reward) prices->SetPrice(currentPrice);
    }
    Toggle(rewardGroup, reward);
    if (reward && rewardBtnUnderlay) rewardBtnUnderlay->material()->SetFloat("_GrayscaleFactor", 1);
    Toggle(specialStamp, false);
  }
  // The import marks need all three: the player already owns a car, the car has a delivery time,
  // and it can be bought for cash. This fits the cash purchase, which opens the delivery window
  // only from the second car on.
  const bool later = CarManager::Instance().GetPlayerCarCount() > 0 && car.deliveryTime > 0 && car.price.HasCashPrice();
  Toggle(importPic, later);
  Toggle(noImportStamp, later);
  LoadModel(car);
}

void DealerPane::LoadModel(const CarData& car) {
  // The stage shows the first colour, so the index returns to 0 with it. The purchase reads the
  // colour through this index and would otherwise buy another paint than the one shown.
  colorIndex = 0;
  CarShowcase* stage = Showcase();
  if (!stage) return;
  stage->ShowCar(car.id, colorIds.empty() ? 0 : colorIds.front(), "1");
  if (car.HasPartGroups()) stage->SetCurrentCarPartGroupId(car.id, car.GetDefaultPartGroupId().value_or(""));
}

// Browsing.

void DealerPane::ChangeCar(int step) {
  // With no cars the upper bound below would be -1 and there would be no element to show.
  if (filteredCars.empty()) return;
  carIndex = Helper::ClampRepeat(carIndex + step, 0, static_cast<int>(filteredCars.size()) - 1);
  ShowCar(*filteredCars[static_cast<size_t>(carIndex)]);
  // The count is compared before it is raised, so this holds on the third change (0, 1, 2) and not
  // again, as the count keeps growing.
  if (carSwitchCount++ == 2 && TutorialManager::Instance().ShouldBuyCar()) {
    Hint(&MenuTutorialItems::dealerCarSwitch, false);
    Hint(&MenuTutorialItems::dealerColorSwitch, true);
    // Colours tried before this point must not count. After five early changes the counter would
    // stand at 5 and never equal 2 again, so the buy hint would not appear.
    colorSwitchCount = 0;
  }
}

void DealerPane::ChangeColor(int step) {
  if (colorIds.empty() || !currentCar) return;
  colorIndex = Helper::ClampRepeat(colorIndex + step, 0, static_cast<int>(colorIds.size()) - 1);
  const int32_t colorId = colorIds[static_cast<size_t>(colorIndex)];
  // An owned car takes the new colour at once, with no charge here. For a car not owned only the
  // stage changes, and colorIndex carries the choice to the purchase.
  if (PlayerCar* owned = CarManager::Instance().GetPlayerCar(currentCar->id)) owned->SetColorId(colorId);
  if (CarShowcase* stage = Showcase()) stage->SetCurrentCarColorId(colorId);
  if (colorSwitchCount++ == 2 && carSwitchCount > 2 && TutorialManager::Instance().ShouldBuyCar()) {
    Hint(&MenuTutorialItems::dealerColorSwitch, false);
    Hint(&MenuTutorialItems::dealerBuy, true);
    colorSwitchCount = 0;
  }
}

// Purchases: test, confirm, spend, then the car.

void DealerPane::BuyWithCashAction() {
  if (!currentCar) return;
  if (GameSessionInfo::IsFirst() && !CarManager::Instance().PlayerHasAnyCars())
    Analytics::AddPendingEvent("1st_session_firstcar", AnalyticsParameters{{"cardealer_buy_clicked", AnalyticsValue(int64_t{1})}});
  if (!PlayerData::CanSpendCash(currentPrice.Cash()))
    PopupManager::CreateInsufficientFundsPopup(CurrencyType::Cash);
  else
    PopupManager::CreateBuyCarPopup(CurrencyType::Cash, currentPrice.Cash(), [this] { BuyWithCashConfirmed(); });
}

void DealerPane::BuyWithCashConfirmed() {
  if (!currentCar) return;
  const CarData& car = *currentCar;
  // Copied because FinalizePurchase refreshes the view, which sets currentPrice back to the list
  // price. The totals recorded at the end need the amount really paid.
  const int32_t cash = currentPrice.Cash();
  // The balance is tested again as it is spent, since it may have changed while the popup was
  // open. A failure leaves before the car is granted.
  if (!PlayerData::TrySpendingCash(cash)) {
    PopupManager::CreateInsufficientFundsPopup(CurrencyType::Cash);
    return;
  }
  // Read before BuyCar, which changes the number of owned cars.
  const bool first = CarManager::Instance().GetPlayerCarCount() == 0;
  const int32_t colorId = colorIds.empty() ? 0 : colorIds[static_cast<size_t>(colorIndex)];
  CarManager::Instance().BuyCar(car.id, first, colorId, true);
  if (!first) {
    if (DeliveryWindow* window = DeliveryWindow::instance.Get()) {
      window->SetDeliveryConfirmation(car.deliveryTime, car.deliverySkipCost, [this] { DeliverySkipConfirmed(); });
      window->SetForCar(car);
      window->Show();
    }
  }
  FinalizePurchase();
  AchievementManager::Instance().CarCashSpent(cash);
  ProfileData::AddCarCashSpent(cash);
}

void DealerPane::BuyWithPremiumAction() {
  if (!currentCar) return;
  if (!PlayerData::CanSpendPremium(currentPrice.PremiumCurrency()))
    PopupManager::CreateInsufficientFundsPopup(CurrencyType::Premium);
  else
    PopupManager::CreateBuyCarPopup(CurrencyType::Premium, currentPrice.PremiumCurrency(),
                                    [this] { BuyWithPremiumConfirmed(); });
}

void DealerPane::BuyWithPremiumConfirmed() {
  if (!currentCar) return;
  const CarData& car = *currentCar;
  // Copied for the same reason as in the cash purchase: after a special offer at 35 instead of 50,
  // the refreshed currentPrice would read 50 again.
  const int32_t premium = currentPrice.PremiumCurrency();
  if (!PlayerData::TrySpendingPremium(premium)) {
    PopupManager::CreateInsufficientFundsPopup(CurrencyType::Premium);
    return;
  }
  const int32_t colorId = colorIds.empty() ? 0 : colorIds[static_cast<size_t>(colorIndex)];
  CarManager::Instance().BuyCar(car.id, true, colorId, true);
  FinalizePurchase();
  Analytics::ReportEvent("premium_car", CarReport("prem_car_id", car.id));
  ProfileData::AddCarPremiumSpent(premium);
}

// Shared end of both purchases. It needs currentCar to be set, and the car must already be
// granted, so that the last refresh takes the owned branch.
void DealerPane::FinalizePurchase() {
  const CarData& car = *currentCar;
  PlayerData::AddExp(car.xpForBuying);
  // Comes after the experience is added, so that a level reached through this purchase is awarded
  // now.
  if (MenuControl* control = MenuControl::instance.Get()) control->AwardPendingLevels();
  PromotionManager::Instance().CarBought(car);
  // Ends the special offer, so that hiding the pane no longer asks whether to give it up.
  ClearSpecialPromo();
  if (!TutorialManager::Instance().IsDone()) TutorialManager::Instance().TutorialEventCompleted(TutorialEvent::CarBought);
  Refresh();
}

void DealerPane::SkipDeliveryAction() {
  if (!currentCar) return;
  // The countdown's last second: a car that has arrived needs no skip.
  const PlayerCar* owned = CarManager::Instance().GetPlayerCar(currentCar->id);
  if (!owned || !owned->IsBeingDelivered()) {
    Refresh();
    return;
  }
  // DeliverySkipConfirmed takes no currency itself, so the charge has to succeed here first.
  if (PlayerData::TrySpendingPremium(currentCar->deliverySkipCost))
    DeliverySkipConfirmed();
  else
    PopupManager::CreateInsufficientFundsPopup(CurrencyType::Premium);
}

// Also serves as the callback given to the delivery window after a cash purchase, hence its own
// test of currentCar.
void DealerPane::DeliverySkipConfirmed() {
  if (!currentCar) return;
  if (PlayerCar* owned = CarManager::Instance().GetPlayerCar(currentCar->id)) owned->SkipDelivery();
  Analytics::ReportEvent("premium_skipcar", CarReport("skip_car_id", currentCar->id));
  Refresh();
}

void DealerPane::RewardAction() {
  // A window that is already active is left alone, so repeated presses do not show it twice.
  if (Window* window = rewardWindow.Get(); window && !window->IsActive()) window->Show();
}

void DealerPane::UseAction() {
  if (!currentCar) return;
  CarManager::Instance().SetCurrentPlayerCarId(currentCar->id);
  CarManager::Instance().SaveCurrentPlayerCar();
  // Redraws the car so that the use button reflects the new current car.
  Refresh();
}

// Promotions.

void DealerPane::ShowNormalPromoPopup() {
  // Set before the popup is fetched, so the flag stands even if no popup is available. WillShow
  // tests it before offering again.
  PromotionManager::Instance().SetNotifiedAboutNormalPromotions(true);
  CharacterPopup* popup = PopupManager::GetCleanCharPopup();
  if (!popup) return;
  popup->closableByEscape = true;
  popup->SetPic("");
  popup->SetLabel("popup_boss_hello_label");
  popup->SetBody("popup_normal_promotion");
  popup->SetButtons({PopupButtonParams(PopupButtonVariant::Grey, nullptr, true, "popup_no_thanks"),
                     PopupButtonParams(PopupButtonVariant::Orange, [this] { SetForBestPromo(); }, true, "popup_ok")});
}

void DealerPane::SetForBestPromo() {
  if (!bestPromoCarId) return;
  const CarData* car = CarManager::Instance().GetCar(*bestPromoCarId);
  if (!car) return;
  // Opens the whole tier, not just the one car. While enteredFromMain is set, ShowFilteredCars
  // starts it on the promotion car.
  ShowFilteredCars(CarFilterType::Tier, "T" + std::to_string(car->tier));
}

// Keeps three flags in step: the pane's own, the promotion manager's and the session's. Change
// them together.
void DealerPane::ClearSpecialPromo() {
  showingSpecialPromo = false;
  PromotionManager::Instance().IsViewingSpecialPromo(false);
  GameSessionInfo::isViewingPromotion = false;
}

void DealerPane::ConfirmExitSpecialPromo() {
  // Must precede GoBack: while showingSpecialPromo is set, CanHide refuses and PrepareToHide asks
  // again.
  ClearSpecialPromo();
  if (currentCar) PromotionManager::Instance().SpecialCarIgnored(*currentCar);
  if (MenuControl* control = MenuControl::instance.Get()) control->GoBack();
}

std::optional<std::string> DealerPane::GetNormalPromoCarId(int32_t tier) {
  if (!TutorialManager::Instance().IsDone()) return std::nullopt;
  return PromotionManager::Instance().GetNormalPromoCar(tier);
}

// The first character is skipped without being checked. "T" alone is too short, and "T3a" gives
// none because parsing stops before the end; a number too large for the type also gives none.
std::optional<int32_t> DealerPane::TierIdToTier(const std::string& itemId) {
  if (itemId.size() < 2) return std::nullopt;
  int32_t tier = 0;
  const char* end = itemId.data() + itemId.size();
  const auto [at, error] = std::from_chars(itemId.data() + 1, end, tier);
  if (error != std::errc() || at != end) return std::nullopt;
  return tier;
}

int32_t DealerPane::Nearest(double value) { return static_cast<int32_t>(std::nearbyint(value)); }
