/*
 * Drives the car dealer inside a running menu, by taps on its widgets and by direct calls of its
 * actions, and checks what the player then sees, owns and has left to spend. Tests enter through
 * OpenDealer, and a tap or a SetFor... call picks the cars to show. A purchase takes two steps:
 * the action opens a popup, and the answer in that popup carries it out. Money, cars, promotions
 * and the tutorial step are global state, so whatever the pane should find on opening is set
 * before OpenDealer.
 */
#include "garage/dealer/dealer_pane.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/render/text_label.h"
#include "garage/car_manager.h"
#include "garage/car_showcase.h"
#include "garage/filter_list.h"
#include "live/delivery_button_group.h"
#include "live/delivery_window.h"
#include "live/price_button_group.h"
#include "live/notifications.h"
#include "live/notifications_prompt_window.h"
#include "live/promotion_manager.h"
#include "live/special_price_button_group.h"
#include "engine/render/rich_text_label.h"
#include "text/rich_string_label.h"
#include "text/spritable_rich_text.h"
#include "menu/displays/option_cycler.h"
#include "menu/tutorial/menu_tutorial_items.h"
#include "menu/widgets/button_list_item.h"
#include "menu/widgets/menu_button.h"
#include "menu/widgets/toggle_menu_button.h"
#include "support/sent_analytics.h"
#include "text/format_helper.h"
#include "player/game_session_info.h"
#include "services/analytics.h"
#include "car_screens_fixture.h"

namespace {

using car_screens::CarScreensTest;

class DealerPaneTest : public CarScreensTest {
 protected:
  // Opens the menu, sends it to the dealer and steps frames until the transition has settled with
  // CarShop on top. The wait is checked with EXPECT, because gtest's ASSERT macros need a function
  // that returns void; after a timeout the failure is noted and the test still gets the pane.
  DealerPane& OpenDealer() {
    OpenMenu();
    MenuControl::instance->ShowDealerFromMain();
    EXPECT_TRUE(StepUntil([] { return Settled() && Top() == PaneType::CarShop; })) << "no dealer";
    return *MenuControl::instance->dealerPane;
  }
  // Finds a strip entry by its id and returns the object of its button, which is what Tap needs.
  // With no match it records a failure and returns the pane's own object, so that the caller still
  // holds a valid reference.
  static engine::GameObject& TierItem(DealerPane& dealer, const std::string& id) {
    for (const engine::Ref<engine::Transform>& item : dealer.filterList->items) {
      ButtonListItem* entry = item->gameObject().GetComponent<ButtonListItem>();
      if (entry && entry->itemId == id) return entry->button->gameObject();
    }
    ADD_FAILURE() << "no item " << id;
    return dealer.gameObject();
  }
  // Ids in the order of the pane's list, so a comparison checks order as well as content. Each
  // pointer is dereferenced, so filteredCars must hold no null.
  static std::vector<std::string> Shown(const DealerPane& dealer) {
    std::vector<std::string> ids;
    for (const CarData* car : dealer.filteredCars) ids.push_back(car->id);
    return ids;
  }
  // activeInHierarchy is false as soon as one parent is off, so a part counts as shown when its
  // whole chain of parents is on. An unset reference counts as hidden.
  static bool On(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }
  template <class T>
  static bool On(const engine::Ref<T>& part) {
    return part && part->gameObject().activeInHierarchy();
  }
};

TEST_F(DealerPaneTest, ATapOnASideFilterMakesItCurrentAndASecondTapOpensItsCars) {
  PromotionManager::Instance().SetNotifiedAboutNormalPromotions(true);  // no promotion word over the list
  // The list opens on the tier's promotion car, the day's choice: fixed here.
  PromotionManager::Instance().normalPromotions[1] = {"21"};
  DealerPane& dealer = OpenDealer();
  ASSERT_EQ(dealer.filterList->Count(), 5);
  EXPECT_EQ(dealer.currentState, DealerPaneState::ChooseFilter);
  EXPECT_TRUE(On(dealer.filterGroup));
  EXPECT_FALSE(On(dealer.carGroup));

  Tap(TierItem(dealer, "T2"));
  EXPECT_EQ(dealer.currentItemId, "T2");
  EXPECT_EQ(dealer.currentState, DealerPaneState::ChooseFilter) << "a side item only becomes current";
  Frames(90);  // the strip eases onto it

  Tap(TierItem(dealer, "T2"));
  EXPECT_EQ(dealer.currentState, DealerPaneState::ShowCar);
  EXPECT_EQ(Shown(dealer), (std::vector<std::string>{"21", "22"}));
  ASSERT_TRUE(dealer.currentCar);
  EXPECT_EQ(dealer.currentCar->id, "21");
  EXPECT_TRUE(On(dealer.carGroup));
  EXPECT_EQ(dealer.carCycler->label->text(), "Car 21");

  // Back from the car view returns to the filters, not out of the dealer.
  EXPECT_FALSE(dealer.CanHide());
  MenuControl::instance->GoBack();
  Frames(2);
  EXPECT_EQ(Top(), PaneType::CarShop);
  EXPECT_EQ(dealer.currentState, DealerPaneState::ChooseFilter);
  EXPECT_EQ(dealer.currentItemId, "T2");
}

// Tier 1 holds cars 11, 12 and 13. One step back from 11 gives 13 and a second gives 12; three
// steps forward come back to 11 and a fourth gives 12.
TEST_F(DealerPaneTest, BrowsingCarsAndColoursWrapsRoundBothEnds) {
  DealerPane& dealer = OpenDealer();
  dealer.SetForSpecificTier(1);
  const struct {
    std::vector<int> steps;
    std::string car;
  } cases[] = {{{-1}, "13"}, {{-1, -1}, "12"}, {{+1, +1, +1}, "11"}, {{+1, +1, +1, +1}, "12"}, {{-1, +1}, "11"}};
  for (const auto& c : cases) {
    // Puts the pane back on car 11 for each case. Without it the second case would start from 13,
    // where the first one ended, and finish on 11 instead of 12.
    dealer.SetForSpecificTier(1);
    for (int step : c.steps) dealer.ChangeCar(step);
    ASSERT_TRUE(dealer.currentCar);
    EXPECT_EQ(dealer.currentCar->id, c.car);
  }
  // With three colours, one step back from index 0 lands on 2, and one step forward from 2 lands
  // on 0.
  dealer.ChangeColor(-1);
  EXPECT_EQ(dealer.colorIndex, 2);
  dealer.ChangeColor(+1);
  EXPECT_EQ(dealer.colorIndex, 0);
}

TEST_F(DealerPaneTest, AnOwnedCarsColourIsSavedAtOnceWithoutCharge) {
  Own("11", true);
  DealerPane& dealer = OpenDealer();
  const int32_t cash = PlayerData::Cash();
  dealer.SetForSpecificCar("11");
  EXPECT_FALSE(On(dealer.priceButtonGroup)) << "an owned car has no price";
  dealer.ChangeColor(+1);
  EXPECT_EQ(CarManager::Instance().GetPlayerCar("11")->currentColorId, 1);
  EXPECT_EQ(PlayerCar::Load("11")->currentColorId, 1) << "saved";
  EXPECT_EQ(PlayerData::Cash(), cash);
}

TEST_F(DealerPaneTest, TheFirstCashCarComesAtOnceAndALaterOneThroughTheDeliveryWindow) {
  // Adding the difference brings the balance to exactly 100000, whatever the player started with.
  PlayerData::AddCash(100000 - PlayerData::Cash());
  DealerPane& dealer = OpenDealer();
  dealer.SetForSpecificCar("11");
  dealer.ChangeColor(+1);
  // This call asks the question; the money and the car change hands when popup_buy is pressed. Car
  // 11 costs 10000, which leaves 90000.
  dealer.BuyWithCashAction();
  EXPECT_EQ(TopPopupBody(), "popup_pay_car");
  ASSERT_TRUE(PressPopupButton("popup_buy"));
  EXPECT_EQ(PlayerData::Cash(), 90000);
  PlayerCar* first = CarManager::Instance().GetPlayerCar("11");
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->IsBeingDelivered());
  EXPECT_EQ(first->currentColorId, 1) << "in the colour chosen";
  EXPECT_EQ(CarManager::Instance().CurrentPlayerCarId(), "11");
  EXPECT_TRUE(On(dealer.useCarButton));
  EXPECT_FALSE(dealer.useCarButton->isEnabled) << "already the current car";
  EXPECT_FALSE(DeliveryWindow::instance && DeliveryWindow::instance->gameObject().activeSelf());

  // The player now owns a car, so this cash purchase starts a delivery, and the use button gives
  // way to the countdown.
  dealer.SetForSpecificCar("12");
  dealer.BuyWithCashAction();
  ASSERT_TRUE(PressPopupButton("popup_buy"));
  PlayerCar* second = CarManager::Instance().GetPlayerCar("12");
  ASSERT_TRUE(second);
  EXPECT_TRUE(second->IsBeingDelivered());
  ASSERT_TRUE(DeliveryWindow::instance);
  EXPECT_TRUE(DeliveryWindow::instance->gameObject().activeSelf());
  EXPECT_EQ(DeliveryWindow::instance->waitSeconds, 3600);
  EXPECT_EQ(DeliveryWindow::instance->carId, "12");
  EXPECT_TRUE(On(dealer.deliveryGroup)) << "the countdown";
  // A lower bound, since some of the 3600 seconds may have passed by the time it is read.
  EXPECT_GT(dealer.deliveryGroup->secondsLeft, 3500);
  EXPECT_FALSE(On(dealer.useCarButton));
  EXPECT_TRUE(dealer.IsInvoking(METHOD_NAME(DealerPane, Refresh))) << "redrawn when it arrives";
}

TEST_F(DealerPaneTest, WaitingOnADeliveredCarAsksAboutNotificationsOnceAndNotesTheWait) {
  // With a car already owned, neither purchase below is the first one, so both open the delivery
  // window.
  Own("11", true);
  PlayerData::AddCash(100000 - PlayerData::Cash());
  DealerPane& dealer = OpenDealer();
  NotificationsPromptWindow& prompt = *MenuControl::instance->notifPromptWindow;
  const char* const cars[] = {"12", "21"};
  for (const char* carId : cars) {
    SCOPED_TRACE(carId);
    dealer.SetForSpecificCar(carId);
    dealer.BuyWithCashAction();
    ASSERT_TRUE(PressPopupButton("popup_buy"));
    ASSERT_TRUE(DeliveryWindow::instance && DeliveryWindow::instance->IsActive());
    DeliveryWindow::instance->WaitAction();
    Frames(2);
    EXPECT_FALSE(DeliveryWindow::instance->IsActive());
    // Compares pointers, not text: carId is a copy of the array's entry, so it equals cars[0] in
    // the first pass.
    const bool first = carId == cars[0];
    EXPECT_EQ(prompt.IsActive(), first) << "the prompt once a run";
    if (first) {
      EXPECT_TRUE(prompt.topicGroups[static_cast<size_t>(NotificationTopic::Car)]->activeSelf());
    }
    // A prompt left open would still be active in the second pass and look as if it had been shown
    // again.
    if (prompt.IsActive()) prompt.Hide();
    Frames(2);
  }
  EXPECT_TRUE(Analytics::FindPendingEvent("tier1_wait_start"));
  EXPECT_TRUE(Analytics::FindPendingEvent("tier2_wait_start"));
}

TEST_F(DealerPaneTest, WithoutTheMoneyTheInsufficientFundsPopupShowsAndNothingIsBought) {
  DealerPane& dealer = OpenDealer();
  PlayerData::TrySpendingCash(PlayerData::Cash());
  dealer.SetForSpecificCar("11");
  dealer.BuyWithCashAction();
  EXPECT_EQ(TopPopupBody(), "popup_not_enough_cash_body");
  ClosePopups();
  // The money went between the question and the answer.
  PlayerData::AddCash(10000);
  dealer.BuyWithCashAction();
  // Brings the balance down to 5000 while the question is open. The answer must check the money
  // again: the purchase is refused and the 5000 stay untouched.
  PlayerData::TrySpendingCash(5000);
  ASSERT_TRUE(PressPopupButton("popup_buy"));
  EXPECT_EQ(TopPopupBody(), "popup_not_enough_cash_body");
  EXPECT_FALSE(CarManager::Instance().IsCarOwned("11"));
  EXPECT_EQ(PlayerData::Cash(), 5000);
}

TEST_F(DealerPaneTest, APremiumCarComesAtOnceAndIsReported) {
  // Keeps car 13 from being the player's first, so its arrival at once is due to the premium
  // payment.
  Own("11", true);
  PlayerData::AddPremium(100);
  DealerPane& dealer = OpenDealer();
  const int32_t premium = PlayerData::PremiumCurrency();
  dealer.SetForSpecificCar("13");
  dealer.BuyWithPremiumAction();
  ASSERT_TRUE(PressPopupButton("popup_buy"));
  EXPECT_EQ(PlayerData::PremiumCurrency(), premium - 80);
  ASSERT_TRUE(CarManager::Instance().GetPlayerCar("13"));
  EXPECT_FALSE(CarManager::Instance().GetPlayerCar("13")->IsBeingDelivered());
  EXPECT_EQ(CarManager::Instance().CurrentPlayerCarId(), "13");
  const std::vector<AnalyticsEvent> reports = SentAnalytics("premium_car");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].TextParameter("prem_car_id"), "c13");
}

TEST_F(DealerPaneTest, ASkipNeedsThePremiumCurrencyAndOtherwiseTheDeliveryGoesOn) {
  Own("11", true);
  PlayerCar& car = Own("12");
  car.StartDelivery();
  ASSERT_TRUE(car.IsBeingDelivered());
  DealerPane& dealer = OpenDealer();
  dealer.SetForSpecificCar("12");
  // Empties the balance so that the next line sets it to 19, one short of the skip price of 20.
  // One more unit further down makes the skip go through and leaves 0.
  PlayerData::TrySpendingPremium(PlayerData::PremiumCurrency());
  PlayerData::AddPremium(19);
  dealer.SkipDeliveryAction();
  EXPECT_EQ(TopPopupBody(), "popup_not_enough_gold_body");
  EXPECT_TRUE(car.IsBeingDelivered());
  EXPECT_EQ(PlayerData::PremiumCurrency(), 19);
  ClosePopups();

  PlayerData::AddPremium(1);
  dealer.SkipDeliveryAction();
  EXPECT_FALSE(car.IsBeingDelivered());
  EXPECT_EQ(PlayerData::PremiumCurrency(), 0);
  EXPECT_TRUE(On(dealer.useCarButton));
  // A skip ends the delivery but leaves the current car as it was, so the button is enabled until
  // UseAction makes 12 the current one.
  EXPECT_TRUE(dealer.useCarButton->isEnabled);
  EXPECT_EQ(SentAnalytics("premium_skipcar").size(), 1u);
  dealer.UseAction();
  EXPECT_EQ(CarManager::Instance().CurrentPlayerCarId(), "12");
  EXPECT_FALSE(dealer.useCarButton->isEnabled);
}

TEST_F(DealerPaneTest, PromotionsChargeAndShowTheirRoundedPrices) {
  PromotionManager& promos = PromotionManager::Instance();
  // The outer index is the tier less one: entry 1 holds the cars of tier 2.
  promos.normalPromotions[1] = {"21"};
  promos.specialPromotions = {"11"};
  DealerPane& dealer = OpenDealer();
  // The discount on 21 depends on this: its tier 2 lies above the unlocked tier 1, while car 12
  // further down belongs to tier 1 itself.
  ASSERT_EQ(RaceManager::Instance().UnlockedTier(), 1);

  dealer.SetForSpecificCar("21");
  EXPECT_EQ(dealer.currentPrice.Cash(), 8500);
  EXPECT_TRUE(On(dealer.discountGroup));
  EXPECT_EQ(dealer.discountDisplay->text(), "15");
  EXPECT_EQ(dealer.priceButtonGroup->cashButton->display->text(), FormatHelper::FormatNumber(8500));

  // A promotion car of the unlocked tier is at full price.
  promos.normalPromotions[0] = {"12"};
  dealer.SetForSpecificCar("12");
  EXPECT_EQ(dealer.currentPrice.Cash(), 20000);
  EXPECT_FALSE(On(dealer.discountGroup));

  // None during the tutorial.
  TutorialManager::Instance().DebugSetStep(TutorialStep::BuyCar);
  dealer.SetForSpecificCar("21");
  EXPECT_EQ(dealer.currentPrice.Cash(), 10000);
  EXPECT_FALSE(On(dealer.discountGroup));
  TutorialManager::Instance().DebugSetStep(TutorialStep::TutorialFinished);

  // The special promotion: 37.5 goes to the even 38.
  dealer.SetForSpecialPromo();
  EXPECT_TRUE(dealer.showingSpecialPromo);
  EXPECT_EQ(dealer.currentPrice.PremiumCurrency(), 38);
  EXPECT_TRUE(On(dealer.specialPriceButtonGroup));
  EXPECT_FALSE(On(dealer.priceButtonGroup));
  // The full price of 50 less 25 percent is 37.5, and the label shows the same 38 that is charged.
  EXPECT_EQ(dealer.specialPriceButtonGroup->inactivePriceDisplay->text(), "50");
  EXPECT_EQ(dealer.specialPriceButtonGroup->activePriceDisplay->text(), "38");
  EXPECT_EQ(dealer.specialPriceButtonGroup->discountDisplay->text(), "25");
  const SpritableRichText& bonus = *dealer.specialPriceButtonGroup->bonusDisplay->display;
  EXPECT_NE(bonus.richText->text().find(
                FormatHelper::FormatNumber(PromotionManager::Instance().GetCurrentSpecialPromoBonus())),
            std::string::npos);
  EXPECT_EQ(bonus.pics.size(), 1u) << "the cash icon inline";
  EXPECT_TRUE(On(dealer.specialStamp));
  // While the offer is open, going back asks a question first; the pane is left once popup_yes is
  // pressed.
  MenuControl::instance->GoBack();
  Frames(2);
  EXPECT_EQ(Top(), PaneType::CarShop) << "the offer is not left without a word";
  EXPECT_EQ(TopPopupBody(), "popup_one_time");
  ASSERT_TRUE(PressPopupButton("popup_yes"));
  EXPECT_FALSE(dealer.showingSpecialPromo);
  EXPECT_NE(promos.GetCurrentSpecialPromoCar(), "11") << "withdrawn";
  // 11 was the list's one entry, so withdrawing it leaves the list empty and a new car is picked.
  EXPECT_EQ(promos.specialPromotions, std::vector<std::string>{"13"}) << "the emptied list chosen anew";
  EXPECT_TRUE(StepUntil([] { return Settled() && Top() == PaneType::Main; }));
}

TEST_F(DealerPaneTest, TheRewardCarShowsItsGreyedGroupAndNoPrice) {
  DealerPane& dealer = OpenDealer();
  dealer.SetForSpecificCar("8");
  EXPECT_TRUE(On(dealer.rewardGroup));
  EXPECT_FALSE(On(dealer.priceButtonGroup));
  EXPECT_FLOAT_EQ(dealer.rewardBtnUnderlay->material()->GetFloat("_GrayscaleFactor"), 1);
  dealer.SetForSpecificCar("38");
  EXPECT_FALSE(On(dealer.rewardGroup));
  EXPECT_TRUE(On(dealer.priceButtonGroup));
  EXPECT_TRUE(On(dealer.logoForCar38));
  EXPECT_FALSE(On(dealer.logoForCar76));
}

TEST_F(DealerPaneTest, AFilterWithoutCarsLogsAndKeepsTheFilterView) {
  DealerPane& dealer = OpenDealer();
  const struct {
    std::function<void(DealerPane&)> open;
    const char* name;
  } cases[] = {{[](DealerPane& d) { d.SetForSpecificCar("nope"); }, "unknown car"},
               {[](DealerPane& d) { d.SetForSpecificManufacturer("99"); }, "maker without cars"},
               {[](DealerPane& d) { d.SetForSpecificTier(5); }, "empty tier"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.open(dealer);
    EXPECT_EQ(dealer.currentState, DealerPaneState::ChooseFilter);
    EXPECT_TRUE(On(dealer.filterGroup));
    // An id that matches nothing must not enter the list as a null, because Shown, for one, reads
    // through these pointers.
    for (const CarData* car : dealer.filteredCars) EXPECT_TRUE(car);
  }
  // From the car view too, an empty filter returns to the filters.
  dealer.SetForSpecificTier(2);
  ASSERT_EQ(dealer.currentState, DealerPaneState::ShowCar);
  dealer.SetForSpecificCar("nope");
  EXPECT_EQ(dealer.currentState, DealerPaneState::ChooseFilter);
  EXPECT_TRUE(On(dealer.filterGroup));
}

TEST_F(DealerPaneTest, TheStageIsHeldOnceWhileTheDealerShowsAndGivenBackWhenItHides) {
  DealerPane& dealer = OpenDealer();
  CarShowcase& stage = *MenuControl::instance->mainShowcase;
  // Repeated selections must add up to one request. If each counted, a single release on hiding
  // would leave some behind and the stage would stay on behind the main screen.
  for (int tier : {1, 2, 1}) dealer.SetForSpecificTier(tier);
  dealer.ChooseCurrentFilterAction();
  EXPECT_EQ(stage.activeRequests, 1);
  MenuControl::instance->GoBack();
  ASSERT_TRUE(StepUntil([] { return Settled() && Top() == PaneType::Main; }));
  EXPECT_EQ(stage.activeRequests, 0) << "no car behind the main screen";
  EXPECT_FALSE(stage.stage->activeSelf());
}

TEST_F(DealerPaneTest, TheFirstCarStepMovesItsHintsAndEndsWithThePurchase) {
  TutorialManager& tutorial = TutorialManager::Instance();
  tutorial.DebugSetStep(TutorialStep::BuyCar);
  tutorial.allowedActions = {"buy_car", "cycle_car", "change_color", "change_car", "escape_shop", "shop_item",
                             "shop_button"};
  PlayerData::AddCash(10000);
  DealerPane& dealer = OpenDealer();
  MenuTutorialItems* hints = MenuTutorialItems::instance.Get();
  ASSERT_TRUE(hints);
  dealer.SetForSpecificTier(1);
  EXPECT_TRUE(hints->dealerCarSwitch->activeSelf());
  // The check comes before the tap, so it runs after 0, 1 and 2 switches: the colour hint has to
  // wait for the third.
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(hints->dealerColorSwitch->activeSelf()) << i;
    Tap(dealer.carCycler->nextArrow->gameObject());
  }
  EXPECT_EQ(dealer.carSwitchCount, 3);
  EXPECT_FALSE(hints->dealerCarSwitch->activeSelf());
  EXPECT_TRUE(hints->dealerColorSwitch->activeSelf());
  for (int i = 0; i < 3; ++i) Tap(dealer.colorPicker->nextArrow->gameObject());
  EXPECT_FALSE(hints->dealerColorSwitch->activeSelf());
  EXPECT_TRUE(hints->dealerBuy->activeSelf());

  ASSERT_TRUE(dealer.currentCar);
  // Three switches in a tier of three cars end where they began: 11, 12, 13, 11.
  EXPECT_EQ(dealer.currentCar->id, "11");
  dealer.BuyWithCashAction();
  ASSERT_TRUE(PressPopupButton("popup_buy"));
  EXPECT_TRUE(CarManager::Instance().IsCarOwned("11"));
  EXPECT_EQ(tutorial.Step(), TutorialStep::ZoneRace);
}

}  // namespace
