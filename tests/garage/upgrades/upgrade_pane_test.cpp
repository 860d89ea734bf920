/*
 * Plays the upgrade screen as a player would, with taps on its buttons, answers to its popups and
 * swipes over the picture, then checks the money, the car's stages, the hints and the reports
 * sent. A purchase runs from a price button through an optional wheelspin warning and a
 * confirmation to either a stage fitted at once or a delivery with a countdown. Tests set funds,
 * owned stages and the tutorial step first, because entering the screen already acts on them.
 * Choosing a kind without a stage shows the next one to buy, which the price checks rely on.
 */
#include "garage/upgrades/upgrade_pane.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/text_label.h"
#include "garage/car_manager.h"
#include "garage/stat_display_group.h"
#include "garage/upgrades/upgrade_button_group.h"
#include "garage/upgrades/upgrade_swipe.h"
#include "live/delivery_button_group.h"
#include "engine/input/input.h"
#include "live/delivery_window.h"
#include "live/price_button_group.h"
#include "menu/displays/option_cycler.h"
#include "menu/displays/rating_display.h"
#include "menu/tutorial/menu_tutorial_items.h"
#include "menu/widgets/toggle_menu_button.h"
#include "player/player_data.h"
#include "services/analytics.h"
#include "support/sent_analytics.h"
#include "text/format_helper.h"
#include "text/string_manager.h"
#include "upgrade_screens_fixture.h"

namespace {

using upgrade_screens::UpgradeScreensTest;
using Stages = std::vector<std::pair<UpgradeType, int32_t>>;

// Adds short forms for the two price buttons, the tutorial hints and screen positions. The buttons
// are looked up through the pane at each tap, so the helpers hold no state between tests.
class UpgradePaneTest : public UpgradeScreensTest {
 protected:
  static void TapCash(UpgradePane& pane) { Tap(*pane.priceButtonGroup->cashButton); }
  static void TapPremium(UpgradePane& pane) { Tap(*pane.priceButtonGroup->premiumButton); }
  // Takes a pointer to the member that holds the hint, so one helper serves them all. With no
  // tutorial items in the scene the answer is false, not a failure.
  static bool HintShown(engine::Ref<engine::GameObject> MenuTutorialItems::*hint) {
    return MenuTutorialItems::instance && On(MenuTutorialItems::instance.Get()->*hint);
  }
  // The screen pixel of a world point the menu camera shows.
  static engine::Vector3 OnScreen(const engine::Transform& transform) {
    return MenuControl::instance->GetUICamera()->WorldToScreen(transform.position());
  }
};

// Power parts more than a stage ahead of the tyres ask first; the answer
// "buy" goes on to the usual confirmation, "no" asks again next time.
TEST_F(UpgradePaneTest, APowerPartFarAheadOfTheTyresWarnsOfWheelspinBeforeTheConfirmation) {
  // Plenty of cash, so that the popup for too little money cannot take the place of the one under
  // test.
  Funds(100000, 0);
  PlayerCar& car = OwnUpgraded({});
  UpgradePane& pane = OpenUpgrades();
  // The lead is counted in owned stages: engine 3 against tyres 1 is two ahead and warns, 3
  // against 2 is one ahead and does not. Only engine, turbo and intake are expected to ask; nitro,
  // body and gearbox stay quiet even at 3 or 4 over no tyres.
  const struct {
    const char* name;
    UpgradeType type;
    Stages owned;
    bool warns;
  } cases[] = {
      {"engine 3 over tyres 1", UpgradeType::Engine, {{UpgradeType::Engine, 3}, {UpgradeType::Tires, 1}}, true},
      {"engine 3 over tyres 2", UpgradeType::Engine, {{UpgradeType::Engine, 3}, {UpgradeType::Tires, 2}}, false},
      {"turbo 2 over no tyres", UpgradeType::Turbo, {{UpgradeType::Turbo, 2}}, true},
      {"intake 4 over tyres 2", UpgradeType::Intake, {{UpgradeType::Intake, 4}, {UpgradeType::Tires, 2}}, true},
      {"intake 1 over no tyres", UpgradeType::Intake, {{UpgradeType::Intake, 1}}, false},
      {"nitro", UpgradeType::Nitro, {{UpgradeType::Nitro, 3}}, false},
      {"body", UpgradeType::Body, {{UpgradeType::Body, 4}}, false},
      {"gearbox", UpgradeType::Gearbox, {{UpgradeType::Gearbox, 4}}, false},
      {"tyres over everything", UpgradeType::Tires, {{UpgradeType::Tires, 2}, {UpgradeType::Engine, 4}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one car, so the stages of the case before are cleared first; leftover tyres
    // would hide a warning.
    for (UpgradeType type : allUpgradeTypes) car.SetOwnedUpgradeStage(type, 0, true);
    for (const auto& [type, stage] : c.owned) car.SetOwnedUpgradeStage(type, stage, true);
    pane.SetUpgrade(c.type);
    TapCash(pane);
    if (c.warns) {
      EXPECT_EQ(TopPopupBody(), "popup_warning_wheelspin");
      // Agreeing to the warning buys nothing yet. It only leads to the confirmation, which both
      // kinds of case must reach.
      ASSERT_TRUE(PressPopupButton("popup_buy"));
    }
    EXPECT_EQ(TopPopupBody(), "popup_pay_upgrade") << "the usual confirmation";
    // Leaves the purchase unconfirmed, so the cash stays whole and the next case starts with no
    // popup open.
    ClosePopups();
  }

  // "No" forgets the answer: the next tap asks again.
  car.SetOwnedUpgradeStage(UpgradeType::Engine, 3, true);
  // The last case left tyres at 2 and engine at 4; 3 over 0 is a pair that warns.
  car.SetOwnedUpgradeStage(UpgradeType::Tires, 0, true);
  pane.SetUpgrade(UpgradeType::Engine);
  TapCash(pane);
  ASSERT_TRUE(PressPopupButton("popup_no"));
  EXPECT_FALSE(TopPopup());
  TapCash(pane);
  EXPECT_EQ(TopPopupBody(), "popup_warning_wheelspin");
  ClosePopups();
  // Two warnings and the confirmations of nine cases have been opened by now, and none of them may
  // have changed the stage or the cash.
  EXPECT_EQ(car.GetMaxOwnedStage(UpgradeType::Engine, true), 3) << "nothing bought on the way";
  EXPECT_EQ(PlayerData::Cash(), 100000);
}

TEST_F(UpgradePaneTest, TheTutorialsEngineIsFreeAndMovesTheHintsToTheWayOut) {
  // Set before the screen opens, since entering it is what moves the step from Started to
  // Explained.
  SetUpgradeStep(UpgradeTutorialStep::Started);
  Funds(500, 3);
  PlayerCar& car = OwnUpgraded({});
  UpgradePane& pane = OpenUpgrades();
  EXPECT_EQ(TutorialManager::Instance().upgradeStep, static_cast<int32_t>(UpgradeTutorialStep::Explained))
      << "entering explains";
  EXPECT_TRUE(HintShown(&MenuTutorialItems::upgradeChange));

  // Browsing to another kind is what the first hint asks for, so this one call both advances the
  // step and swaps the hint.
  pane.NextUpgradeAction();
  EXPECT_EQ(TutorialManager::Instance().upgradeStep, static_cast<int32_t>(UpgradeTutorialStep::Changed));
  EXPECT_FALSE(HintShown(&MenuTutorialItems::upgradeChange));
  EXPECT_TRUE(HintShown(&MenuTutorialItems::upgradeEngine)) << "pointing at the engine";
  pane.SetUpgrade(UpgradeType::Engine);
  // The free offer is for engine stage 1, so the car must own no engine stage at this point.
  ASSERT_EQ(pane.stage, 1);
  EXPECT_TRUE(HintShown(&MenuTutorialItems::upgradeBuy));
  EXPECT_EQ(pane.priceButtonGroup->cashButton->display->text(), StringManager::Get("upgrades_free")) << "the free look";
  EXPECT_FALSE(pane.priceButtonGroup->cashButton->sprite->gameObject().activeSelf()) << "no icon when free";
  EXPECT_FALSE(On(pane.priceButtonGroup->premiumButton));

  TapCash(pane);
  // A free stage has its own question, not the popup_pay_upgrade of a paid one.
  EXPECT_EQ(TopPopupBody(), "popup_get_upgrade");
  ASSERT_TRUE(PressPopupButton("popup_buy"));
  EXPECT_EQ(PlayerData::Cash(), 500);
  EXPECT_EQ(PlayerData::PremiumCurrency(), 3);
  EXPECT_EQ(car.GetUsedUpgradeStage(UpgradeType::Engine), 1);
  EXPECT_EQ(TutorialManager::Instance().upgradeStep, static_cast<int32_t>(UpgradeTutorialStep::Upgraded));
  EXPECT_TRUE(HintShown(&MenuTutorialItems::upgradeLeave));
  EXPECT_FALSE(HintShown(&MenuTutorialItems::upgradeBuy));
  // Moving on to stage 2 also ends the free offer: the button has to show a price and its icon
  // again, although the tutorial is not over.
  EXPECT_EQ(pane.stage, 2) << "on to the next stage";
  EXPECT_EQ(pane.priceButtonGroup->cashButton->display->text(), FormatHelper::FormatNumber(2000)) << "free no more";
  EXPECT_TRUE(pane.priceButtonGroup->cashButton->sprite->gameObject().activeSelf());
}

TEST_F(UpgradePaneTest, ACashStageWithAWaitShowsTheDeliveryWindowThenItsCountdown) {
  Funds(5000, 0);
  PlayerCar& car = OwnUpgraded({});
  UpgradePane& pane = OpenUpgrades();
  pane.SetUpgrade(UpgradeType::Body);
  ASSERT_EQ(pane.stage, 1);
  EXPECT_TRUE(On(pane.deliveryPic)) << "this stage is delivered later";
  TapCash(pane);
  ASSERT_TRUE(PressPopupButton("popup_buy"));

  // Body stage 1 costs 1000 and is paid in full when ordered, not when it arrives.
  EXPECT_EQ(PlayerData::Cash(), 4000);
  ASSERT_TRUE(DeliveryWindow::instance);
  EXPECT_TRUE(DeliveryWindow::instance->IsActive());
  EXPECT_EQ(DeliveryWindow::instance->waitSeconds, 600);
  EXPECT_EQ(DeliveryWindow::instance->skipPrice, 15);
  ASSERT_TRUE(DeliveryWindow::instance->shownObject) << "the part's picture";
  EXPECT_EQ(DeliveryWindow::instance->shownObject->name, "body_1");
  EXPECT_TRUE(car.IsUpgradeBeingDelivered(UpgradeType::Body, 0));
  EXPECT_EQ(car.GetUsedUpgradeStage(UpgradeType::Body), 0) << "not fitted before it arrives";

  EXPECT_EQ(pane.upgradeType, UpgradeType::Body);
  // A stage fitted at once moves the screen on to the next one. A delivery keeps it here, so that
  // the countdown and its skip stay in view.
  EXPECT_EQ(pane.stage, 1) << "the stage on its way";
  EXPECT_TRUE(On(pane.deliveryButtonGroup));
  // The wait is 600 seconds; the bound leaves ten for time that passes between the purchase and
  // this check.
  EXPECT_GT(pane.deliveryButtonGroup->secondsLeft, 590);
  EXPECT_FALSE(On(pane.fitButton));
  EXPECT_FALSE(On(pane.priceButtonGroup));
  EXPECT_FALSE(pane.stageDisplay->hasNext) << "nothing beyond a stage on its way";
  // The pending call is what replaces the countdown once the time is up; without it the screen
  // would keep showing a delivery that has ended.
  EXPECT_TRUE(pane.IsInvoking(METHOD_NAME(UpgradePane, Refresh))) << "redrawn when it arrives";
  EXPECT_EQ(CarManager::Instance().PendingDeliveries().size(), 1u);

  // Skipping costs its premium price and fits the stage; the player closes
  // the window first, which keeps touches off the screen under it.
  engine::Input::PressBackKey();
  Frames(1);
  EXPECT_FALSE(DeliveryWindow::instance->IsActive());
  // The test began with no premium currency. With 20, the skip price of 15 leaves 5; the cash is
  // set to what it already was.
  Funds(4000, 20);
  engine::Transform* skip = pane.deliveryButtonGroup->transform().Find("SkipButton");
  ASSERT_TRUE(skip);
  Tap(skip->gameObject());
  EXPECT_EQ(PlayerData::PremiumCurrency(), 5);
  EXPECT_EQ(car.GetUsedUpgradeStage(UpgradeType::Body), 1);
  EXPECT_FALSE(car.IsUpgradeBeingDelivered(UpgradeType::Body, 0));
  EXPECT_EQ(SentAnalytics("premium_skippart").size(), 1u);
}

TEST_F(UpgradePaneTest, APremiumStageFitsAtOnceAndReportsItsTierAndStage) {
  Funds(0, 100);
  // Tyres at 3 keep the engine from being ahead of them, so the first popup is the confirmation
  // and not the wheelspin warning.
  PlayerCar& car = OwnUpgraded({{UpgradeType::Engine, 3}, {UpgradeType::Tires, 3}});
  UpgradePane& pane = OpenUpgrades();
  pane.SetUpgrade(UpgradeType::Engine);
  ASSERT_EQ(pane.stage, 4);
  const int32_t before = car.GetRating();
  TapPremium(pane);
  EXPECT_EQ(TopPopupBody(), "popup_pay_upgrade");
  ASSERT_TRUE(PressPopupButton("popup_buy"));
  // Stage 4 costs 40 of the 100. With no cash at all, the purchase can only have been paid in
  // premium currency.
  EXPECT_EQ(PlayerData::PremiumCurrency(), 60);
  EXPECT_EQ(car.GetUsedUpgradeStage(UpgradeType::Engine), 4);
  EXPECT_EQ(car.GetRating(), before + 3);
  const std::vector<AnalyticsEvent> reports = SentAnalytics("premium_part");
  ASSERT_EQ(reports.size(), 1u);
  // The report names the stage just bought, 4, although the screen has already moved on to 5.
  EXPECT_EQ(reports[0].TextParameter("part_stage"), "tier_3_stage_4");
  EXPECT_EQ(pane.stage, 5) << "the next stage shows";
}

TEST_F(UpgradePaneTest, TooLittleMoneyOpensTheInsufficientFundsPopupAndChangesNothing) {
  // Cash is one short of the 1000 that nitro stage 1 costs, and 9 is below its premium price.
  // Nitro never asks about wheelspin, so the funds popup comes first.
  Funds(999, 9);
  PlayerCar& car = OwnUpgraded({});
  UpgradePane& pane = OpenUpgrades();
  pane.SetUpgrade(UpgradeType::Nitro);
  TapCash(pane);
  EXPECT_EQ(TopPopupBody(), "popup_not_enough_cash_body");
  ClosePopups();
  TapPremium(pane);
  EXPECT_EQ(TopPopupBody(), "popup_not_enough_gold_body");
  ClosePopups();
  // The money went between the button and the confirmation.
  Funds(1000, 0);
  TapCash(pane);
  // 1000 was enough to open the confirmation, and now 999 is left. The price has to be checked
  // again on the answer, and a purchase refused there takes nothing.
  PlayerData::TrySpendingCash(1);
  ASSERT_TRUE(PressPopupButton("popup_buy"));
  EXPECT_EQ(TopPopupBody(), "popup_not_enough_cash_body");
  EXPECT_EQ(car.GetMaxOwnedStage(UpgradeType::Nitro, true), 0);
  EXPECT_EQ(PlayerData::Cash(), 999);
}

TEST_F(UpgradePaneTest, TheStageArrowsLookOneStageBeyondWhatIsOwnedAndNoFurther) {
  Own("11");
  PlayerCar& car = OwnUpgraded({{UpgradeType::Turbo, 2}, {UpgradeType::Nitro, 5}});
  // Turbo is owned up to 2 but fitted at 1, which gives the table an owned stage that can be
  // fitted.
  car.SetUsedUpgradeStage(UpgradeType::Turbo, 1);
  UpgradePane& pane = OpenUpgrades();
  // With turbo owned to 2, stage 3 can be looked at but has no next and nothing to fit. Stage 1 is
  // already fitted, so only stage 2 offers the button. Nitro 5 ends the row because no stage
  // follows it. On car "11" the same request has no arrows at all.
  const struct {
    const char* carId;
    UpgradeType type;
    int32_t stage;
    bool previous;
    bool next;
    bool fit;  // shown and enabled
  } cases[] = {
      {"31", UpgradeType::Engine, 0, false, true, false},  {"31", UpgradeType::Engine, 1, true, false, false},
      {"31", UpgradeType::Turbo, 2, true, true, true},    {"31", UpgradeType::Turbo, 1, true, true, false},
      {"31", UpgradeType::Turbo, 3, true, false, false},  {"31", UpgradeType::Nitro, 5, true, false, false},
      {"11", UpgradeType::Nitro, 5, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.carId) + " " + std::to_string(static_cast<int>(c.type)) + " stage " +
                 std::to_string(c.stage));
    pane.LoadPlayerCar(c.carId);
    pane.SetUpgrade(c.type, c.stage);
    EXPECT_EQ(pane.stageDisplay->hasPrevious, c.previous);
    EXPECT_EQ(pane.stageDisplay->hasNext, c.next);
    // A hidden button and one shown but disabled both count as no fit.
    EXPECT_EQ(On(pane.fitButton) && pane.fitButton->isEnabled, c.fit);
  }
  // Fitting a lower owned stage again.
  pane.LoadPlayerCar("31");
  pane.SetUpgrade(UpgradeType::Turbo, 2);
  Tap(pane.fitButton->gameObject());
  EXPECT_EQ(car.GetUsedUpgradeStage(UpgradeType::Turbo), 2);
  // The stage on the screen is now the fitted one, so there is nothing left to fit.
  EXPECT_FALSE(pane.fitButton->isEnabled);
  EXPECT_EQ(pane.stageDisplay->label->text(), "STAGE 2");
  pane.SetUpgrade(UpgradeType::Turbo, 0);
  EXPECT_EQ(pane.stageDisplay->label->text(), "STOCK");
}

TEST_F(UpgradePaneTest, ASwipeAcrossThePictureBrowsesTheKindsAndWrapsRoundTheEnds) {
  OwnUpgraded({});
  UpgradePane& pane = OpenUpgrades();
  const float width = static_cast<float>(engine::Screen::width());
  // Taken from the picture's place on the screen, so that the swipe crosses the picture at
  // whatever size the screen has.
  const float middle = OnScreen(*pane.pic).x;
  // A swipe to the right goes back one kind and one to the left goes forward. Body and tyres are
  // the two ends, so they lead to each other. The last case, a twentieth of the width, is too
  // short to count.
  const struct {
    UpgradeType from;
    float distance;  // a share of the screen's width, to the right
    UpgradeType to;
  } cases[] = {
      {UpgradeType::Body, 0.3f, UpgradeType::Tires},   {UpgradeType::Tires, -0.3f, UpgradeType::Body},
      {UpgradeType::Tires, 0.3f, UpgradeType::Nitro},  {UpgradeType::Engine, -0.3f, UpgradeType::Intake},
      {UpgradeType::Engine, 0.05f, UpgradeType::Engine},
  };
  for (const auto& c : cases) {
    pane.SetUpgrade(c.from);
    // Centred on the picture: a distance of 0.3 runs from 0.15 of the width left of the middle to
    // 0.15 right of it, and a negative one runs the other way.
    Swipe(middle - c.distance * width / 2, middle + c.distance * width / 2);
    EXPECT_EQ(pane.upgradeType, c.to) << static_cast<int>(c.from) << " by " << c.distance;
  }
  // The kind buttons show which kind is on the screen.
  for (const engine::Ref<UpgradeButton>& button : pane.buttonGroup->buttons)
    EXPECT_EQ(button->isEnabled, button->upgradeType != pane.upgradeType);
  Tap(pane.buttonGroup->buttons.front()->gameObject());
  EXPECT_EQ(pane.upgradeType, pane.buttonGroup->buttons.front()->upgradeType);
}

TEST_F(UpgradePaneTest, SetForShowsThatCarKindAndStageOnceThenTheNextBuyableStage) {
  Own("31");
  PlayerCar& car = *CarManager::Instance().GetPlayerCar("31");
  car.SetOwnedUpgradeStage(UpgradeType::Nitro, 3, true);
  Own("11", true);
  OpenMenu();
  // Asks for stage 2 although nitro is owned up to 3, so the screen cannot arrive at it by its
  // usual choice of the next stage to buy.
  MenuControl::instance->ShowUpgrades("31", UpgradeType::Nitro, 2);
  ASSERT_TRUE(StepUntil([] { return Settled() && Top() == PaneType::Upgrades; }));
  UpgradePane& pane = *MenuControl::instance->upgradePane;
  EXPECT_EQ(CarManager::Instance().CurrentPlayerCarId(), "31");
  EXPECT_EQ(pane.upgradeType, UpgradeType::Nitro);
  EXPECT_EQ(pane.stage, 2);
  EXPECT_EQ(pane.upgradeNameDisplay->text(), "Nitrous");

  MenuControl::instance->GoBack();
  ASSERT_TRUE(StepUntil([] { return Settled() && Top() == PaneType::Main; }));
  Open(PaneType::Upgrades);
  EXPECT_EQ(pane.upgradeType, UpgradeType::Nitro) << "the kind stays for the same car";
  // The requested stage was used up by the first visit. The screen now picks for itself: 3 owned,
  // so 4.
  EXPECT_EQ(pane.stage, 4);
  // Another car starts again at the engine.
  MenuControl::instance->GoBack();
  ASSERT_TRUE(StepUntil([] { return Settled() && Top() == PaneType::Main; }));
  CarManager::Instance().SetCurrentPlayerCarId("11");
  Open(PaneType::Upgrades);
  EXPECT_EQ(pane.upgradeType, UpgradeType::Engine);
}

TEST_F(UpgradePaneTest, TheRatingShowsNowAndWithTheStage) {
  PlayerCar& car = OwnUpgraded({{UpgradeType::Gearbox, 2}});
  UpgradePane& pane = OpenUpgrades();
  // Stage 4 is two above the fitted 2, so the second figure is 2 * 3 = 6 points higher: 306 now
  // and 312 with the stage. The preview does not need the stage to be owned.
  pane.SetUpgrade(UpgradeType::Gearbox, 4);
  const RatingDisplay& rating = *pane.statDisplay->ratingDisplay;
  EXPECT_EQ(rating.display->text(), std::to_string(car.GetRating()));
  EXPECT_TRUE(On(rating.upgradeGroup));
  EXPECT_EQ(rating.toDisplay->text(), std::to_string(car.GetRating() + 6));
  // Back on the fitted stage, the second figure has to go away and not repeat the first.
  pane.SetUpgrade(UpgradeType::Gearbox, 2);
  EXPECT_EQ(rating.display->text(), std::to_string(car.GetRating()));
  EXPECT_FALSE(On(rating.upgradeGroup)) << "the fitted stage changes nothing";
}

}  // namespace
