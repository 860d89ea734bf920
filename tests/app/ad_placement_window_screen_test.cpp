// The game's advertisements in a real window (test.sh runs this under a
// virtual display), on a returning player's save with 60 fuel spent and the
// stand-in ad network online and loading: the entry interstitial's card at
// the end of the start-up, clicked away; then a race from the map, driven
// by the AI, whose results' continue brings the in-game interstitial's card
// over the whole window; a click takes it away and the main screen follows.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "ads/ad_manager.h"
#include "app/boot_scene.h"
#include "app/game_boot.h"
#include "app/race_window_driver.h"
#include "engine/assets/preferences.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "map/privacy_policy.h"
#include "map/race_loader.h"
#include "map/ranking/ranking_window.h"
#include "map/results/results_pane.h"
#include "menu/control/menu_control.h"
#include "menu/control/pane.h"
#include "menu/popups/popup_level.h"
#include "platform/services/ad_plugin.h"
#include "platform/stand_in_device_facts.h"
#include "player/profile_data.h"
#include "player/save_manager.h"
#include "race/control/race_control.h"
#include "support/popup_probe.h"
#include "support/stand_in_card.h"
#include "support/returning_player.h"
#include "support/window_test.h"

namespace {

using engine::ByteColor;
using engine::Image;

constexpr int kFrameLimit = 60 * 8;
constexpr int kRaceFrames = 60 * 90;

class AdPlacementWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    OpenWindow("ads_");
    if (IsSkipped() || HasFatalFailure()) return;
    // A returning player who has burnt 60 fuel: every second race back
    // brings an interstitial.
    SeedReturningPlayer();
    engine::Preferences::SetString(AdManager::kFuelUsedKey, "60");
    platform::StandInDeviceFacts::Install().networkAccess = platform::NetworkAccess::LocalNetwork;
    ads = &platform::StandInAdPlugin::Install();
    ads->interstitialAnswer = ads->videoAnswer = platform::AdLoadAnswer::Load;
    PrepareGame({});
    engine::SceneManager::LoadScene(kBootSceneName);
  }
  static bool Settled(PaneType type) {
    const Pane* top = MenuControl::instance ? MenuControl::instance->paneStack.Peek().Get() : nullptr;
    return top && top->type == type && MenuControl::InputEnabled() && !top->IsInvoking(METHOD_NAME(Pane, ShowFinished));
  }
  void ClickOn(const std::string& name) {
    int x = 0, y = 0;
    TouchPoint(name, x, y);
    Click(x, y);
  }
  static void ExpectCard(const Image& shot) { ExpectStandInCard(shot, 500, 780, "Advertisement"); }
  // One turn of the loop, the picture painted now and then while racing.
  void RaceFrame(int frame) {
    window.PollEvents();
    engine::Engine::Step();
    if (frame % 10 == 0) window.Present();
  }

  platform::StandInAdPlugin* ads = nullptr;
};

TEST_F(AdPlacementWindowTest, TheEntryAndTheInGameInterstitialsShowAsCardsThatAClickCloses) {
  // The loader waits for the entry interstitial and shows it.
  ASSERT_TRUE(FramesUntil([&] { return ads->ShowingAd(); }, kFrameLimit)) << "no entry interstitial";
  Frames(5);
  ExpectCard(Shot("entry"));
  Click(640, 500);
  ASSERT_TRUE(FramesUntil([] { return Settled(PaneType::Main); }, kFrameLimit)) << "the menu never settled";
  EXPECT_FALSE(AdManager::isAdShowing());
  EXPECT_EQ(popup_probe::Top(), nullptr) << "the click pressed nothing under the card";

  // The seeded save has no statistics section: the profile's own lifetime
  // total is made to agree with the saved copy the ad manager started from.
  ASSERT_EQ(ProfileData::TotalUsedFuel(), 0);
  ProfileData::FuelUsed(60);
  // This run's first race back from the track, the next one is due.
  ASSERT_FALSE(AdManager::CameBackFromGame());
  ASSERT_TRUE(FramesUntil([] { return AdManager::IsInterstitialReady(); }, kFrameLimit)) << "the next one loaded";

  ClickOn("PlayButton");
  ASSERT_TRUE(FramesUntil([] { return Settled(PaneType::Map); }, kFrameLimit)) << "no map";
  ClickOn("RankingRaceMapItem");
  Frames(10);
  ClickOn("RaceButton");
  ASSERT_TRUE(FramesUntil([] { return engine::FindFirstComponent<RaceControl>() && !RaceLoader::instance(); },
                          kFrameLimit * 2))
      << "no race after the map's race button";
  race_window::RaceDriver::StartWithAI();
  for (int frame = 0; frame < kRaceFrames && !Settled(PaneType::Results); ++frame) RaceFrame(frame);
  ASSERT_TRUE(Settled(PaneType::Results)) << "no results after the race";
  // A click anywhere early skips the results to their bottom bar.
  Click(640, 400);
  ASSERT_TRUE(FramesUntil([] {
    const auto* pane = dynamic_cast<const ResultsPane*>(MenuControl::instance->paneStack.Peek().Get());
    return pane && !pane->skipCollider->activeSelf();
  }, kFrameLimit));
  // The won race's ladder, and a level reached, come first; each is closed as a person closes it.
  RankingWindow& ladder = *MenuControl::instance->rankingWindow;
  PopupLevel& level = *MenuControl::instance->levelPopup;
  for (int i = 0; i < kFrameLimit * 2; ++i) {
    if (ladder.IsActive()) {
      if (ladder.escapeEnabled) ClickOn("RankingCloseButton");
      Frame();
      continue;
    }
    if (level.gameObject().activeSelf()) {
      Frames(90);
      ClickOn("LevelCollectButton");
      continue;
    }
    if (i > 60 && !popup_probe::Top()) break;
    Frame();
  }
  Shot("results");
  ClickOn("ResultsContinueButton");
  Frames(20);
  ASSERT_TRUE(ads->ShowingAd()) << "no interstitial after the results";
  EXPECT_EQ(MenuControl::instance->GetCurrentPaneType(), PaneType::Results) << "the results wait behind the card";
  ExpectCard(Shot("ingame"));

  Click(640, 500);
  ASSERT_TRUE(FramesUntil([] { return Settled(PaneType::Main); }, kFrameLimit)) << "no main screen after the card";
  EXPECT_FALSE(AdManager::isAdShowing());
  const Image main = Shot("main");
  const ByteColor middle = At(main, 640, 600);
  EXPECT_FALSE(middle.g - middle.r < 20 && middle.b <= 150) << "the card has gone";
  EXPECT_EQ(ads->calls.Count("showInterstitialAd"), 2u);
}

}  // namespace
