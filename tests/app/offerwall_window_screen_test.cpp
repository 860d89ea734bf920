// The main menu's video promotion and free premium currency in a real
// window (test.sh runs this under a virtual display), on a returning
// player's save with the stand-in offerwall service online: the promotion,
// given an ad to offer, slides in with its light sweep and a click sends it
// away; the free-currency button opens the offerwall's card, whose close
// brings 25 premium currency and the popup that says so.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "ads/instant_video.h"
#include "ads/shine_ad_colony.h"
#include "app/boot_scene.h"
#include "app/game_boot.h"
#include "engine/assets/preferences.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/world/game_object.h"
#include "map/privacy_policy.h"
#include "menu/control/menu_control.h"
#include "menu/control/pane.h"
#include "menu/player_info/animated_display.h"
#include "menu/player_info/funds_display.h"
#include "menu/popups/popup.h"
#include "menu/popups/popup_button.h"
#include "platform/services/offerwall_service.h"
#include "platform/stand_in_device_facts.h"
#include "player/player_data.h"
#include "player/profile_data.h"
#include "player/save_manager.h"
#include "support/popup_probe.h"
#include "support/stand_in_card.h"
#include "support/returning_player.h"
#include "support/window_test.h"

namespace {

using engine::ByteColor;
using engine::Image;

constexpr int kFrameLimit = 60 * 8;

class OfferwallWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    OpenWindow("offerwall_");
    if (IsSkipped() || HasFatalFailure()) return;
    SeedReturningPlayer();
    platform::StandInDeviceFacts::Install().networkAccess = platform::NetworkAccess::LocalNetwork;
    offers = &platform::StandInOfferwallService::Install();
    offers->connectAnswer = offers->requestAnswer = platform::OfferwallAnswer::Succeed;
    offers->earnedOnClose = {{"currency", "25"}};
    PrepareGame({});
    engine::SceneManager::LoadScene(kBootSceneName);
  }
  static bool Settled() {
    const Pane* top = MenuControl::instance ? MenuControl::instance->paneStack.Peek().Get() : nullptr;
    return top && top->type == PaneType::Main && MenuControl::InputEnabled() &&
           !top->IsInvoking(METHOD_NAME(Pane, ShowFinished));
  }
  static const engine::Camera& MenuCamera() {
    return *engine::GameObject::Find("MenuCamera")->GetComponent<engine::Camera>();
  }
  // The promotion's purple face.
  static bool Promotion(ByteColor c) { return c.b > 120 && c.r > 90 && c.g < 90; }
  static bool Light(ByteColor c) { return c.r > 180 && c.g > 150 && c.b > 190; }
  ByteColor PromotionAt(const Image& shot, engine::Vector3 offset = {}) const {
    return PixelOf(shot, MenuCamera(), std::string(InstantVideo::kTargetAnchor), offset);
  }
  static void ExpectCard(const Image& shot) { ExpectStandInCard(shot, 560, 720, "Offers"); }

  platform::StandInOfferwallService* offers = nullptr;
};

TEST_F(OfferwallWindowTest, ThePromotionSlidesInWithItsSweepAndAClickSendsItAway) {
  ASSERT_TRUE(FramesUntil(Settled, kFrameLimit)) << "the menu never settled";
  InstantVideo* widget = InstantVideo::instance.Get();
  ASSERT_NE(widget, nullptr);
  EXPECT_FALSE(widget->hasAd) << "the game offers no video it would not give";
  EXPECT_FALSE(Promotion(PromotionAt(Shot("main"))));

  widget->SetHasAd(true);
  ASSERT_TRUE(FramesUntil([widget] { return widget->shown; }, 90)) << "a second's slide";
  const Image in = Shot("promotion_in");
  EXPECT_TRUE(Promotion(PromotionAt(in, {-0.9f, 0.3f, 0})));
  EXPECT_TRUE(Promotion(PromotionAt(in, {0.9f, -0.3f, 0})));
  int words = 0;
  int cx = 0, cy = 0;
  PointOf(MenuCamera(), widget->TargetAnchor()->transform().position(), cx, cy);
  for (int dx = -60; dx <= 60; ++dx)
    for (int dy = -25; dy <= 25; dy += 5) words += Light(At(in, cx + dx, cy + dy));
  EXPECT_GT(words, 20) << "its words, over its face";

  // The sweep crosses it from right to left: light where "_Progress" puts it.
  ShineAdColony* shine = widget->GetComponent<ShineAdColony>();
  ASSERT_NE(shine, nullptr);
  ASSERT_TRUE(FramesUntil([shine] { return shine->Progress() < 0.3f && shine->Progress() > 0; }, 120));
  const float at = shine->Progress();
  const Image sweep = Shot("sweep");
  EXPECT_TRUE(Light(PromotionAt(sweep, {(at - 0.5f) * 2.4f, 0.4f, 0})));
  EXPECT_TRUE(Promotion(PromotionAt(sweep, {0.9f, 0.4f, 0}))) << "no light away from the band";

  // A click on it: it jumps out of view for the rest of the run.
  int x = 0, y = 0;
  PointOf(MenuCamera(), widget->TargetAnchor()->transform().position() + engine::Vector3{0.9f, 0.3f, 0}, x, y);
  Click(x, y);
  Frames(70);
  EXPECT_FALSE(Promotion(PromotionAt(Shot("promotion_gone"), {0.9f, 0.3f, 0})));
  EXPECT_FALSE(widget->canShow);
}

TEST_F(OfferwallWindowTest, FreeGoldOpensTheOffersCardAndItsCloseBringsTheCurrencyWithItsPopup) {
  ASSERT_TRUE(FramesUntil(Settled, kFrameLimit)) << "the menu never settled";
  const int32_t premium = PlayerData::PremiumCurrency();
  const int64_t lifetime = ProfileData::TotalPremium();

  ClickNamed("FreeGoldButton");
  ASSERT_TRUE(FramesUntil([this] { return offers->ShowingContent(); }, 60)) << "no offerwall";
  Frames(3);
  ExpectCard(Shot("card"));
  EXPECT_EQ(offers->calls.Count("connect"), 1u);
  EXPECT_EQ(offers->placements.size(), 1u);

  Click(640, 500);
  ASSERT_TRUE(FramesUntil([] { return popup_probe::TopBody() == "popup_iap"; }, 60)) << "no popup";
  EXPECT_EQ(PlayerData::PremiumCurrency(), premium + 25);
  EXPECT_EQ(ProfileData::TotalPremium(), lifetime + 25);
  // The top bar has counted up to it.
  Frames(90);
  const Image popup = Shot("received");
  const FundsDisplay* funds = engine::FindFirstComponent<FundsDisplay>();
  ASSERT_NE(funds, nullptr);
  EXPECT_EQ(funds->premiumDisplay->shownValue, premium + 25);
  ASSERT_NE(popup_probe::Top(), nullptr);
  int px = 0, py = 0;
  PointOf(MenuCamera(), popup_probe::Top()->transform().position(), px, py);
  EXPECT_FALSE(Same(At(popup, px, py), At(popup, 20, py))) << "the popup is drawn";

  // Its button closes it; the click pressed nothing under the card before.
  Popup* shown = popup_probe::Top();
  ASSERT_EQ(shown->buttonParams.size(), 1u);
  EXPECT_EQ(shown->buttonParams[0].labelId, "popup_ok");
  int bx = 0, by = 0;
  PointOf(MenuCamera(), shown->SpawnedButtons()[0]->gameObject().transform().position(), bx, by);
  Click(bx, by);
  Frames(30);
  EXPECT_EQ(popup_probe::Top(), nullptr);
  EXPECT_TRUE(Settled());
  EXPECT_EQ(offers->placements.size(), 1u);
}

}  // namespace
