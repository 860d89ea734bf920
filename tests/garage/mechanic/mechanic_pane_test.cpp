/*
 * Drives the mechanic pane through the real menu scene and checks its race boosts, its fuel refill
 * and its free-fuel offers. A test first puts gold, fuel, tutorial step or stored preferences in
 * place, then opens the pane in race or fuel mode, since that opening draws what the test looks
 * at. Taps and popup buttons follow, and the outcome is read from the pane's fields, the top
 * popup, the player data and the sent analytics. That state sits in singletons, so tests that loop
 * over different starting states call SetUp() again before each one.
 */
#include "garage/mechanic/mechanic_pane.h"

#include <gtest/gtest.h>

#include <string>

#include "ads/ad_manager.h"
#include "engine/assets/preferences.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/log.h"
#include "garage/mechanic/mechanic_button.h"
#include "live/fuel_countdown_display.h"
#include "mechanic_fixture.h"
#include "menu/tutorial/menu_tutorial_items.h"
#include "menu/widgets/disableable_menu_button.h"
#include "platform/network/link_opener.h"
#include "services/additional_analytics_data.h"
#include "services/analytics.h"
#include "support/sent_analytics.h"
#include "text/string_label.h"
#include "text/string_manager.h"
#include "support/ad_network_script.h"

namespace {

using engine::Preferences;
using mechanic_test::MechanicTest;
using platform::LocalClock;

// Post times are stored in clock ticks, so ages such as "11 hours ago" are built by subtracting
// multiples of this.
constexpr int64_t kHour = LocalClock::kTicksPerHour;

class MechanicPaneTest : public MechanicTest {
 protected:
  static MechanicButton& Offer(MechanicPane& pane, size_t index) { return *pane.buttons.at(index); }
  // Takes a pointer to member, so one helper serves both the buy and the leave hint. With no
  // MenuTutorialItems alive the hint counts as not shown instead of crashing the test.
  static bool HintShown(engine::Ref<engine::GameObject> MenuTutorialItems::*hint) {
    MenuTutorialItems* items = MenuTutorialItems::instance.Get();
    return items && Shown((items->*hint).Get());
  }
  // Fills the tank first and then spends the difference, so the result does not depend on the
  // level before the call. With a maximum of 10, FuelTo(4) spends 6.
  static void FuelTo(int32_t fuel) {
    PlayerData::RefillFuel();
    PlayerData::TrySpendingFuel(PlayerData::MaxFuel() - fuel, true);
  }
  // Reaches the exact balance from either side, because the starting gold is not assumed to be
  // zero. From 50, PremiumTo(20) spends 30; from 5 it adds 15.
  static void PremiumTo(int32_t premium) {
    const int32_t now = PlayerData::PremiumCurrency();
    if (now > premium)
      PlayerData::TrySpendingPremium(now - premium);
    else
      PlayerData::AddPremium(premium - now);
  }
  static size_t Reports(const char* name) { return SentAnalytics(name).size(); }
  // Reads the newest report of that name. With none sent it gives nullopt, which equals no number,
  // so a comparison fails plainly instead of reading the back of an empty vector.
  static std::optional<int64_t> LastReport(const char* name, const char* key) {
    const std::vector<AnalyticsEvent> events = SentAnalytics(name);
    if (events.empty()) return std::nullopt;
    return events.back().IntParameter(key);
  }
  // The free-fuel panel of the fuel mode, open.
  MechanicPane& OpenFreeFuel() {
    // Fuel, preferences and ads must be set up before this call, as the panel is open when it
    // returns. The button is looked up by its object name, and a missing one is recorded as a
    // failure without being dereferenced.
    MechanicPane& pane = OpenMechanic(MechanicPaneMode::Fuel);
    engine::Transform* button = pane.fuelGroup->transform().Find("MechanicFreeFuelButton");
    EXPECT_TRUE(button) << "the free-fuel button";
    if (button) Tap(button->gameObject());
    return pane;
  }
  // Looks at the alpha alone and wants the exact constant, while White() compares the whole
  // colour. An icon of another tint or alpha is neither, which is why a test may check both.
  static bool Faded(const engine::Ref<engine::SpriteDisplay>& icon) {
    return icon->color().a == MechanicPane::kUsedOfferAlpha;
  }
  static bool White(const engine::Ref<engine::SpriteDisplay>& icon) { return icon->color() == engine::Color::White(); }
};

TEST_F(MechanicPaneTest, BoostedRacesLeftHideTheOffersUntilTheyAreUsedUp) {
  const struct {
    int32_t racesLeft;
    bool offers;
  } cases[] = {{2, false}, {1, false}, {0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.racesLeft);
    // gtest has already run SetUp() once before the body. Running it again installs fresh game
    // data and creates the managers anew, so that one case does not lean on the last.
    SetUp();
    // Set before the pane opens, so the first draw already has to choose between the active and
    // the inactive group.
    PlayerData::SetMechanicRaces(c.racesLeft);
    MechanicPane& pane = OpenMechanic(MechanicPaneMode::Race);
    EXPECT_TRUE(Shown(pane.mainGroup.Get()));
    EXPECT_FALSE(Shown(pane.fuelGroup.Get()));
    EXPECT_EQ(Shown(pane.mechInactiveGroup.Get()), c.offers);
    EXPECT_EQ(Shown(pane.mechActiveGroup.Get()), !c.offers);
    if (!c.offers) {
      EXPECT_EQ(pane.racesLeftDisplay->text(), std::to_string(c.racesLeft));
      continue;
    }
    // The same three offers as in the fixture's game data, in button order: 5 gold for 3 races, 9
    // for 6, 15 for 10.
    const char* costs[] = {"5", "9", "15"};
    const char* races[] = {"3", "6", "10"};
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(Offer(pane, i).costDisplay->text(), costs[i]);
      // The count is compared as the label's parameter, not as finished text, so the check does
      // not hang on the wording of a language.
      EXPECT_EQ(Offer(pane, i).raceCountDisplay->parameters, std::vector<std::string>{races[i]});
      EXPECT_TRUE(Shown(&Offer(pane, i).icon->gameObject()));
    }
  }
}

TEST_F(MechanicPaneTest, ContentWithFewerOffersThanButtonsLeavesTheSpareButtonsAway) {
  // Drops the 15-gold offer before the menu loads. Indexes 0 and 1 still have data, while the
  // third button has none.
  GameData::instance()->mechanic.helpDatas.resize(2);
  MechanicPane& pane = OpenMechanic(MechanicPaneMode::Race);
  EXPECT_TRUE(Shown(&Offer(pane, 1).gameObject()));
  EXPECT_FALSE(Shown(&Offer(pane, 2).gameObject()));
  // A hidden button cannot be tapped, so the purchase is called directly with the first index past
  // the offers. It must return without a dialog or a report.
  pane.TryBuyingMechanic(2);
  EXPECT_EQ(PopupManager::Top(), nullptr);
  EXPECT_EQ(Reports("premium_boost"), 0u);
}

TEST_F(MechanicPaneTest, ABoughtOfferChargesItsPriceAndShowsTheRacesLeft) {
  PremiumTo(20);
  MechanicPane& pane = OpenMechanic(MechanicPaneMode::Race);
  Tap(Offer(pane, 1));
  ASSERT_EQ(TopPopupBody(), "popup_pay_mech");
  // The price comes first, then the races. The second offer costs 9 for 6, so the 20 gold drops to
  // 11 after the purchase.
  EXPECT_EQ(TopPopup()->bodyDisplay->parameters, (std::vector<std::string>{"9", "6"}));
  ASSERT_TRUE(PressPopupButton("popup_buy"));
  EXPECT_EQ(PlayerData::PremiumCurrency(), 11);
  EXPECT_EQ(PlayerData::MechanicRaces(), 6);
  EXPECT_TRUE(Shown(pane.mechActiveGroup.Get()));
  EXPECT_FALSE(Shown(pane.mechInactiveGroup.Get()));
  EXPECT_EQ(pane.racesLeftDisplay->text(), "6");
}

TEST_F(MechanicPaneTest, TheTutorialsFirstOfferIsFreeOnceAndFullPriceAfterwards) {
  // The first offer is free at both of these steps, so the whole path is walked from each.
  for (MechanicTutorialStep step : {MechanicTutorialStep::Started, MechanicTutorialStep::Explained}) {
    SCOPED_TRACE(static_cast<int>(step));
    SetUp();
    TutorialManager& tutorial = TutorialManager::Instance();
    // Replaces the finished tutorial that SetUp() put in place. Both tutorial values must be set
    // before the pane opens, because the free price is part of its first draw.
    tutorial.DebugSetStep(TutorialStep::BossRace);
    tutorial.mechanicStep = static_cast<int32_t>(step);
    // Enough to pay the normal price of 5, so an unchanged balance later shows that the offer was
    // free and not merely unaffordable.
    PremiumTo(30);
    MechanicPane& pane = OpenMechanic(MechanicPaneMode::Race);
    ClosePopups();  // the tutorial's own word, when it has one
    MechanicButton& first = Offer(pane, 0);
    EXPECT_EQ(first.costDisplay->text(), StringManager::Get("upgrades_free"));
    // The free word stands at x 0 because no icon shares the space. Once the price is back the
    // label has to move to the right of the icon, as checked further down.
    EXPECT_EQ(first.costDisplay->transform().localPosition().x, 0);
    EXPECT_FALSE(Shown(&first.icon->gameObject())) << "no currency beside a free offer";
    EXPECT_EQ(Offer(pane, 1).costDisplay->text(), "9") << "the others keep their prices";
    EXPECT_TRUE(Shown(&Offer(pane, 1).icon->gameObject()));
    EXPECT_TRUE(HintShown(&MenuTutorialItems::mechanicBuy));

    Tap(first);
    ASSERT_EQ(TopPopupBody(), "popup_pay_mech");
    EXPECT_EQ(TopPopup()->bodyDisplay->parameters.front(), "0");
    // The report leaves when the confirmation opens, before anything is bought. The free offer
    // keeps the total at 0, so the paid one later reports 1 and not 2.
    EXPECT_EQ(LastReport("premium_boost", "mechanic_id_1"), 0) << "sent, without counting a free offer";
    ASSERT_TRUE(PressPopupButton("popup_buy"));
    EXPECT_EQ(PlayerData::PremiumCurrency(), 30) << "nothing spent";
    EXPECT_EQ(PlayerData::MechanicRaces(), 3);
    EXPECT_EQ(tutorial.mechanicStep, static_cast<int32_t>(MechanicTutorialStep::Finished)) << "FreeMechanicUsed";
    EXPECT_FALSE(HintShown(&MenuTutorialItems::mechanicBuy));
    EXPECT_TRUE(HintShown(&MenuTutorialItems::mechanicLeave));

    // The boost used up: the same offer now costs its price.
    PlayerData::SetMechanicRaces(0);
    // The race count was changed directly in the player data, so the pane is told to redraw before
    // its labels are read.
    pane.Refresh();
    EXPECT_EQ(first.costDisplay->text(), "5");
    EXPECT_TRUE(Shown(&first.icon->gameObject()));
    EXPECT_GT(first.costDisplay->transform().localPosition().x, 0) << "beside the icon";
    Tap(first);
    ASSERT_TRUE(PressPopupButton("popup_buy"));
    EXPECT_EQ(PlayerData::PremiumCurrency(), 25);
    EXPECT_EQ(LastReport("premium_boost", "mechanic_id_1"), 1);
    EXPECT_EQ(tutorial.mechanicStep, static_cast<int32_t>(MechanicTutorialStep::Finished));
  }
}

TEST_F(MechanicPaneTest, EachOfferIsCountedAndReportedWhenItsConfirmationOpensEvenIfDeclined) {
  // Ties each button to its report key and to the function that reads its running total, so a
  // counter wired to the wrong offer fails.
  const struct {
    size_t offer;
    const char* key;
    int32_t (*counter)();
  } cases[] = {{0, "mechanic_id_1", AdditionalAnalyticsData::TotalMechanicBoosts1Bought},
               {1, "mechanic_id_2", AdditionalAnalyticsData::TotalMechanicBoosts2Bought},
               {2, "mechanic_id_3", AdditionalAnalyticsData::TotalMechanicBoosts3Bought}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    SetUp();
    PremiumTo(50);
    MechanicPane& pane = OpenMechanic(MechanicPaneMode::Race);
    // Two rounds tell a running total from a plain flag: the first confirmation must report 1 and
    // the second 2, though both are declined.
    for (int64_t time = 1; time <= 2; ++time) {
      Tap(Offer(pane, c.offer));
      EXPECT_EQ(Reports("premium_boost"), static_cast<size_t>(time));
      EXPECT_EQ(LastReport("premium_boost", c.key), time);
      ASSERT_TRUE(PressPopupButton("popup_no_thanks"));
    }
    EXPECT_EQ(c.counter(), 2);
    // The offer's own counter was just found to be 2, so a sum of 2 leaves nothing for the other
    // two.
    EXPECT_EQ(AdditionalAnalyticsData::TotalMechanicBoosts1Bought() + AdditionalAnalyticsData::TotalMechanicBoosts2Bought() +
                  AdditionalAnalyticsData::TotalMechanicBoosts3Bought(),
              2)
        << "the other offers' counters stay";
    EXPECT_EQ(PlayerData::PremiumCurrency(), 50) << "declined twice";
    EXPECT_EQ(PlayerData::MechanicRaces(), 0);
  }
}

TEST_F(MechanicPaneTest, TooLittleGoldOpensTheMechanicsNotEnoughDialogAndChangesNothing) {
  // Short before the confirmation: no confirmation and no report.
  PremiumTo(4);
  // The balance of 4 is one short of the cheapest offer, which costs 5.
  MechanicPane& pane = OpenMechanic(MechanicPaneMode::Race);
  Tap(Offer(pane, 0));
  EXPECT_EQ(TopPopupBody(), "popup_mech_not_enough");
  EXPECT_EQ(Reports("premium_boost"), 0u);
  ClosePopups();

  // The balance falls while the confirmation is open.
  PlayerData::AddPremium(16);
  // 4 plus 16 makes 20, enough for the 15-gold offer, so this time the confirmation does open.
  Tap(Offer(pane, 2));
  ASSERT_EQ(TopPopupBody(), "popup_pay_mech");
  // Leaves 10 while the dialog still offers the boost for 15. The balance has to be checked again
  // at the press, or the purchase would go through on the earlier check.
  ASSERT_TRUE(PlayerData::TrySpendingPremium(10));
  ASSERT_TRUE(PressPopupButton("popup_buy"));
  EXPECT_EQ(TopPopupBody(), "popup_mech_not_enough");
  EXPECT_EQ(PlayerData::PremiumCurrency(), 10);
  EXPECT_EQ(PlayerData::MechanicRaces(), 0);
  EXPECT_TRUE(Shown(pane.mechInactiveGroup.Get()));
}

TEST_F(MechanicPaneTest, AFullTankDisablesTheRefillAndHidesTheCountdown) {
  const struct {
    int32_t fuel;
    bool full;
  } cases[] = {{10, true}, {4, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fuel);
    SetUp();
    FuelTo(c.fuel);
    MechanicPane& pane = OpenMechanic(MechanicPaneMode::Fuel);
    EXPECT_TRUE(Shown(pane.fuelGroup.Get()));
    EXPECT_FALSE(Shown(pane.mainGroup.Get()));
    EXPECT_EQ(pane.refillCostDisplay->text(), "6");
    EXPECT_EQ(pane.fullRefillButton->isEnabled, !c.full);
    EXPECT_EQ(Shown(&pane.fuelCountdownDisplay->gameObject()), !c.full);
    // The pane keeps a Refresh call pending while units are still to come. With a full tank there
    // is nothing to wait for, so none may be pending.
    EXPECT_EQ(pane.IsInvoking(METHOD_NAME(MechanicPane, Refresh)), !c.full) << "the self-refresh";
    if (!c.full) {
      EXPECT_EQ(pane.fuelCountdownDisplay->secondsLeft, FreeFuelTimer::Instance()->NextRefillSeconds());
    }
  }
}

TEST_F(MechanicPaneTest, TheCountdownRunsAndTheScreenRedrawsItselfOnceTheLastUnitIsIn) {
  // One unit short, so the next one to arrive fills the tank and ends the countdown.
  FuelTo(9);
  MechanicPane& pane = OpenMechanic(MechanicPaneMode::Fuel);
  FuelCountdownDisplay& countdown = *pane.fuelCountdownDisplay;
  const int32_t start = countdown.secondsLeft;
  // Leaves room for the three seconds stepped below, so the countdown cannot run out during the
  // first check.
  ASSERT_GT(start, 10);
  // The refill counts by the wall clock: it passes with the frames.
  const auto second = [this] {
    // Both have to move: the clock makes the refill due, and the one-second frame lets the
    // countdown and the pane's delayed calls run.
    clock->AdvanceSeconds(1);
    engine::Engine::Step(1);
  };
  for (int i = 0; i < 3; ++i) second();
  EXPECT_EQ(countdown.secondsLeft, start - 3);
  // The label gets whole minutes and the remaining seconds. Had the countdown started at 360,
  // three seconds later 357 would give "5" and "57".
  EXPECT_EQ(countdown.display->parameters,
            (std::vector<std::string>{std::to_string((start - 3) / 60), std::to_string((start - 3) % 60)}));
  // One-second frames, at most a little past the unit and the redraw.
  for (int i = 0; i < start + 5 && pane.fullRefillButton->isEnabled; ++i) second();
  // The loop above stops when the button goes dark or after start + 5 seconds, so a pane that
  // fails to redraw ends in a failed check here and not in an endless loop.
  EXPECT_TRUE(PlayerData::IsFuelFull());
  EXPECT_FALSE(pane.fullRefillButton->isEnabled);
  EXPECT_FALSE(Shown(&countdown.gameObject()));
}

TEST_F(MechanicPaneTest, ARefillFillsTheTankReportsItAndClosesTheScreen) {
  FuelTo(3);
  PremiumTo(10);
  MechanicPane& pane = OpenMechanic(MechanicPaneMode::Fuel);
  Tap(*pane.fullRefillButton);
  EXPECT_EQ(PlayerData::Fuel(), PlayerData::MaxFuel());
  // The refill is charged on the tap itself, with no confirmation to press: 10 less 6 leaves 4.
  EXPECT_EQ(PlayerData::PremiumCurrency(), 4);
  EXPECT_EQ(LastReport("premium_fuel", "refills_total"), 1);
  EXPECT_TRUE(StepUntil([] { return Settled() && Top() == PaneType::Main; })) << "the screen closes";

  // Without the gold: the premium dialog, and the screen stays.
  FuelTo(3);
  // Reopens the pane in the running menu, without loading the scene again. The 4 gold left over is
  // below the cost of 6, so this refill must be refused.
  MenuControl::instance->ShowMechanic(MechanicPaneMode::Fuel);
  ASSERT_TRUE(StepUntil([] { return Settled() && Top() == PaneType::Mechanic; }));
  Tap(*pane.fullRefillButton);
  EXPECT_EQ(TopPopupBody(), "popup_not_enough_gold_body");
  EXPECT_EQ(PlayerData::Fuel(), 3);
  // Still the one report from the first refill; the refused tap adds none.
  EXPECT_EQ(Reports("premium_fuel"), 1u);
  ClosePopups();
  EXPECT_EQ(Top(), PaneType::Mechanic);
}

// The last fuel unit arrives; the screen redraws itself a second later. A
// tap on the refill in that second buys nothing and charges nothing.
TEST_F(MechanicPaneTest, ARefillTappedAfterTheTankFilledChargesNothing) {
  FuelTo(9);
  PremiumTo(10);
  MechanicPane& pane = OpenMechanic(MechanicPaneMode::Fuel);
  const int32_t left = pane.fuelCountdownDisplay->secondsLeft;
  // The refill counts by the wall clock: it passes with the frames.
  for (int i = 0; i < left + 2 && !PlayerData::IsFuelFull(); ++i) {
    clock->AdvanceSeconds(1);
    engine::Engine::Step(1);
  }
  // The loop leaves in the first second that finds the tank full. The next line makes sure the
  // button is still enabled from the earlier draw, because otherwise the tap would not reach the
  // case under test.
  ASSERT_TRUE(PlayerData::IsFuelFull());
  ASSERT_TRUE(pane.fullRefillButton->isEnabled) << "not redrawn yet";
  Tap(*pane.fullRefillButton);
  EXPECT_EQ(PlayerData::PremiumCurrency(), 10);
  EXPECT_EQ(Reports("premium_fuel"), 0u);
  EXPECT_FALSE(pane.fullRefillButton->isEnabled) << "redrawn for the full tank";
  EXPECT_EQ(Top(), PaneType::Mechanic);
}

TEST_F(MechanicPaneTest, TheBackKeyClosesTheFreeFuelPanelBeforeTheScreen) {
  FuelTo(3);
  MechanicPane& pane = OpenFreeFuel();
  EXPECT_TRUE(Shown(pane.freeFuelGroup.Get()));
  EXPECT_FALSE(Shown(pane.fuelGroup.Get()));
  BackKey();
  EXPECT_FALSE(Shown(pane.freeFuelGroup.Get()));
  EXPECT_TRUE(Shown(pane.fuelGroup.Get()));
  // Waits for the menu to come to rest before reading the top pane. A screen wrongly closing could
  // still be on its way out and pass an earlier check.
  EXPECT_TRUE(StepUntil(Settled));
  EXPECT_EQ(Top(), PaneType::Mechanic) << "the screen stays";
  BackKey();
  EXPECT_TRUE(StepUntil([] { return Settled() && Top() == PaneType::Main; }));
}

TEST_F(MechanicPaneTest, ThePostOfferIsFadedForTwelveHoursAfterAPostAndAStoredTimeThatIsNoTimeReadsAsNone) {
  // The same moment the fixture sets its fake clock to, and the clock is not moved here, so each
  // stored time has an exact age.
  const int64_t now = LocalClock::TicksFromDate(2024, 5, 1, 12);
  // At 11 hours, and at exactly 12, the offer stays closed; at 13 it is open. A time one hour
  // ahead also keeps it closed. Text with letters, a negative number, a number too long for 64
  // bits and one tick past the maximum all count as no post: the offer is open and one line is
  // logged.
  const struct {
    std::string stored;
    bool open;
    size_t logLines;
  } cases[] = {
      {"", true, 0},
      {std::to_string(now - 11 * kHour), false, 0},
      {std::to_string(now - 13 * kHour), true, 0},
      {std::to_string(now - 12 * kHour), false, 0},
      {std::to_string(now + kHour), false, 0},  // a clock set back since
      {"yesterday", true, 1},
      {"123abc", true, 1},
      {"-5", true, 1},
      {"99999999999999999999999", true, 1},
      {std::to_string(LocalClock::kMaxTicks + 1), true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    SetUp();
    Preferences::SetString(SocialMedia::kPrevTweetKey, c.stored);
    // Created after SetUp() and before the panel opens, so it collects what reading the stored
    // time logs. Lines that do not mention the key are left out of the count below.
    engine::LogCapture log;
    MechanicPane& pane = OpenFreeFuel();
    EXPECT_EQ(White(pane.twitterFuelIcon), c.open);
    EXPECT_EQ(Faded(pane.twitterFuelIcon), !c.open);
    size_t lines = 0;
    for (const engine::LogEntry& entry : log.Entries())
      if (entry.message.find(SocialMedia::kPrevTweetKey) != std::string::npos) ++lines;
    EXPECT_EQ(lines, c.logLines);
  }
}

TEST_F(MechanicPaneTest, PostingAndFollowingPayOnceAndFadeTheirOffers) {
  FuelTo(2);
  // Installed before any tap, so the followed page is recorded in its list, which is counted at
  // the end.
  platform::StandInLinkOpener& links = platform::StandInLinkOpener::Install();
  MechanicPane& pane = OpenFreeFuel();
  EXPECT_TRUE(White(pane.followFuelIcon));
  engine::Transform& panel = pane.freeFuelGroup->transform();

  Tap(panel.Find("PostButton")->gameObject());
  // The post time is kept as the clock's ticks in decimal text, the same form the twelve-hour test
  // stores by hand.
  EXPECT_EQ(Preferences::GetString(SocialMedia::kPrevTweetKey), std::to_string(LocalClock::LocalTicks()));
  // Stops the test when no share is pending, since the next line reads through it.
  ASSERT_TRUE(SocialMedia::Instance()->pendingShare);
  EXPECT_EQ(SocialMedia::Instance()->pendingShare->kind, ShareKind::ShareForFuel);
  EXPECT_TRUE(Faded(pane.twitterFuelIcon));

  Tap(panel.Find("FollowButton")->gameObject());
  // The second tap must do nothing. The first has already filled the tank, so the fuel cannot show
  // a second payment; the single opened page does.
  Tap(panel.Find("FollowButton")->gameObject());
  EXPECT_EQ(PlayerData::Fuel(), PlayerData::MaxFuel()) << "10 units, capped at the tank";
  EXPECT_EQ(Preferences::GetInt(SocialMedia::kFollowedKey), 1);
  EXPECT_EQ(links.opened.size(), 1u) << "the page opens once";
  EXPECT_TRUE(Faded(pane.followFuelIcon));
}

TEST_F(MechanicPaneTest, OfflineTheSocialOffersAndTheVideoOpenTheirDialogsOnly) {
  FuelTo(2);
  AdManager::InitInternal();
  // A video is ready before the network goes away, so the "no_video" dialog below comes from being
  // offline and not from an empty ad slot.
  ad_script::VideoLoaded();
  MechanicPane& pane = OpenFreeFuel();
  // Cut after the panel is open, so the buttons have to look at the network when tapped and not
  // when drawn.
  platform::StandInDeviceFacts::Install().networkAccess = platform::NetworkAccess::None;
  engine::Transform& panel = pane.freeFuelGroup->transform();
  const struct {
    const char* button;
    const char* body;
  } cases[] = {{"PostButton", "popup_no_net"}, {"FollowButton", "popup_no_net"}, {"WatchButton", "no_video"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    Tap(panel.Find(c.button)->gameObject());
    EXPECT_EQ(TopPopupBody(), c.body);
    // Clears the dialog so the next body read belongs to the next button's tap.
    ClosePopups();
  }
  // No post time and no follow mark may be stored, or the offers would be closed later without
  // having paid.
  EXPECT_EQ(Preferences::GetString(SocialMedia::kPrevTweetKey), "");
  EXPECT_EQ(Preferences::GetInt(SocialMedia::kFollowedKey), 0);
  EXPECT_EQ(PlayerData::Fuel(), 2);
  EXPECT_EQ(ad_script::VideosShown(), 0u);

  // Back online with a video loaded: it plays.
  platform::StandInDeviceFacts::Install().networkAccess = platform::NetworkAccess::LocalNetwork;
  // The same panel and the same loaded video, with the network as the one thing changed, so the
  // tap now plays it.
  Tap(panel.Find("WatchButton")->gameObject());
  EXPECT_EQ(ad_script::VideosShown(), 1u);
  EXPECT_EQ(PopupManager::Top(), nullptr);
}

}  // namespace
