// The skip buttons of a delivery stay up until their screen's redraw, a
// second after the countdown reaches 0. A tap in that second, on the
// dealer, the garage or the upgrade screen, charges nothing: the delivery
// has ended, and the screen is redrawn without the countdown.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/assets/preferences.h"
#include "engine/input/input.h"
#include "garage/car_manager.h"
#include "garage/dealer/dealer_pane.h"
#include "garage/dealer/garage_pane.h"
#include "live/delivery_button_group.h"
#include "live/delivery_window.h"
#include "live/price_button_group.h"
#include "platform/fake_local_clock.h"
#include "services/analytics.h"
#include "support/sent_analytics.h"
#include "upgrade_screens_fixture.h"

namespace {

using platform::FakeLocalClock;
using platform::LocalClock;
using upgrade_screens::UpgradeScreensTest;

class LateSkipTest : public UpgradeScreensTest {
 protected:
  static bool Up(const DeliveryButtonGroup* group) { return group && group->gameObject().activeInHierarchy(); }
  static void TapSkip(DeliveryButtonGroup& group) {
    engine::Transform* skip = group.transform().Find("SkipButton");
    ASSERT_TRUE(skip);
    Tap(skip->gameObject());
  }

  FakeLocalClock* clock = nullptr;
};

TEST_F(LateSkipTest, ASkipTappedAfterTheDeliveryEndedChargesNothing) {
  struct Case {
    const char* screen;
    // Starts the delivery and opens the screen on it; the screen's countdown.
    std::function<DeliveryButtonGroup*(LateSkipTest&)> open;
    int32_t deliverySeconds;
    const char* skipEvent;
  };
  const Case cases[] = {
      {"the dealer",
       [](LateSkipTest&) {
         CarManager::Instance().BuyCar("11", false, 0, false);
         MenuControl::instance->dealerPane->SetForSpecificCar("11");
         MenuControl::instance->ShowPane(PaneType::CarShop, true);
         EXPECT_TRUE(StepUntil([] { return Settled() && Top() == PaneType::CarShop; }));
         return MenuControl::instance->dealerPane->deliveryGroup.Get();
       },
       3600, "premium_skipcar"},
      {"the garage",
       [](LateSkipTest&) {
         CarManager::Instance().BuyCar("11", false, 0, false);
         MenuControl::instance->garagePane->ForceCar("11");
         MenuControl::instance->ShowPane(PaneType::Garage, true);
         EXPECT_TRUE(StepUntil([] { return Settled() && Top() == PaneType::Garage; }));
         return MenuControl::instance->garagePane->deliveryButton.Get();
       },
       3600, nullptr},
      {"the upgrade screen",
       [](LateSkipTest&) {
         MenuControl::instance->ShowPane(PaneType::Upgrades, true);
         EXPECT_TRUE(StepUntil([] { return Settled() && Top() == PaneType::Upgrades; }));
         UpgradePane& pane = *MenuControl::instance->upgradePane;
         pane.SetUpgrade(UpgradeType::Body);
         Tap(*pane.priceButtonGroup->cashButton);
         EXPECT_TRUE(PressPopupButton("popup_buy"));
         // The deliveries window opened over the screen: the back key closes it.
         EXPECT_TRUE(DeliveryWindow::instance->IsActive());
         engine::Input::PressBackKey();
         Frames(1);
         return pane.deliveryButtonGroup.Get();
       },
       600, "premium_skippart"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    // Each screen on a new device.
    engine::Engine::Reset();
    engine::Preferences::DeleteAll();
    engine::Preferences::Save();
    clock = &FakeLocalClock::Install(LocalClock::TicksFromDate(2024, 5, 1, 12));
    StartGame();
    SetUpgradeStep(UpgradeTutorialStep::Finished);
    Own("31", true);
    Funds(1000, 50);
    OpenMenu();
    DeliveryButtonGroup* countdown = c.open(*this);
    ASSERT_TRUE(Up(countdown)) << "the countdown with its skip";
    const int32_t premium = PlayerData::PremiumCurrency();

    // The delivery ends; the redraw is still a second away.
    clock->AdvanceSeconds(c.deliverySeconds);
    ASSERT_TRUE(Up(countdown));
    ASSERT_NO_FATAL_FAILURE(TapSkip(*countdown));
    EXPECT_EQ(PlayerData::PremiumCurrency(), premium) << "nothing to skip, nothing charged";
    EXPECT_FALSE(Up(countdown)) << "redrawn without the countdown";
    EXPECT_FALSE(TopPopup());
    if (c.skipEvent) {
      EXPECT_TRUE(SentAnalytics(c.skipEvent).empty());
    }
  }
}

}  // namespace
