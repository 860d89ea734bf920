// The results screen in a real window, run by test.sh under a virtual
// display: after a won race its panels, rows and bottom bar show; a click
// anywhere early skips to that end; a click on continue leads back to the
// main screen.

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/window/image.h"
#include "engine/world/time.h"
#include "map/ranking/ranking_window.h"
#include "map/ranking/ranking_window_item.h"
#include "menu/popups/popup_level.h"
#include "results_rig.h"
#include "text/format_helper.h"
#include "support/window_test.h"

namespace {

using engine::ByteColor;
using engine::Image;

constexpr int kFrameLimit = 60 * 12;

class ResultsWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    results_test::PrepareGame();
    OpenWindow("results_");
  }
  // The results of a won race on the screen: a street race, or a ranking
  // race, after which the ladder comes up.
  void OpenAfter(bool ranking) {
    results_test::FinishRace(ranking ? results_test::RankingRace()
                                     : RaceManager::Instance().GetTierData(1)->zoneRaceGroup.races.front(),
                             {});
    pane = &results_test::OpenResults();
    window.Present();
  }

  // The pixel the menu camera shows the named object at, off its centre by
  // `offset` world units.
  static ByteColor PixelOf(const Image& shot, const std::string& objectName, engine::Vector3 offset = {}) {
    const engine::GameObject* object = engine::GameObject::Find(objectName);
    EXPECT_TRUE(object) << objectName;
    if (!object) return {};
    int x = 0, y = 0;
    PointOf(*MenuControl::instance->GetUICamera(), object->transform().position() + offset, x, y);
    return At(shot, x, y);
  }
  void Click(const std::string& objectName) {
    int x = 0, y = 0;
    TouchPoint(objectName, x, y);
    Mouse(true, x, y);
    Frames(2);
    Mouse(false, x, y);
    Frames(3);
  }
  static bool Greenish(ByteColor c) { return c.g > c.r + 40 && c.g > c.b + 40; }
  static bool Reddish(ByteColor c) { return c.r > c.g + 60 && c.r > c.b + 60; }

  ResultsPane* pane = nullptr;
};

TEST_F(ResultsWindowTest, AfterAWonRaceThePanelsRowsAndBarShowAndContinueLeadsToMain) {
  OpenAfter(false);
  Frames(60 * 4);
  const Image playing = Shot("panels");
  EXPECT_TRUE(Greenish(PixelOf(playing, "ResultPlate"))) << "the player's winner plate";
  const engine::GameObject* opponentPlate = engine::GameObject::Find("OpponentDisplay");
  ASSERT_TRUE(opponentPlate);
  int x = 0, y = 0;
  PointOf(*MenuControl::instance->GetUICamera(),
          opponentPlate->transform().Find("ResultGroup/ResultPlate")->position(), x, y);
  EXPECT_TRUE(Reddish(At(playing, x, y))) << "the opponent's loser plate";

  ASSERT_TRUE(FramesUntil([&] { return !pane->skipCollider->activeSelf(); }, kFrameLimit));
  Frames(40);
  const Image done = Shot("end");
  EXPECT_TRUE(Greenish(PixelOf(done, "ResultsContinueButton", {0.8f, 0.2f, 0}))) << "the continue button is in";
  EXPECT_FALSE(Reddish(At(done, x, y))) << "the opponent's panel has left";
  EXPECT_EQ(pane->rewardDisplays->totalCashReward->rewardDisplay->text(),
            FormatHelper::FormatNumber(pane->rewardDisplays->totalCash));

  Click("ResultsContinueButton");
  ASSERT_TRUE(FramesUntil(menu_test::MenuSettled, kFrameLimit));
  EXPECT_EQ(MenuControl::instance->GetCurrentPaneType(), PaneType::Main);
  const Image main = Shot("main");
  const ByteColor play = PixelOf(main, "PlayButton", {1.5f, 0.5f, 0});
  EXPECT_GT(play.r, play.b) << "the main screen's orange race button";
  EXPECT_FALSE(Race::current);
}

TEST_F(ResultsWindowTest, AClickEarlySkipsToTheBottomBar) {
  OpenAfter(false);
  Frames(50);
  int x = 0, y = 0;
  PointOf(*MenuControl::instance->GetUICamera(), {0, -1.5f, 0}, x, y);
  Mouse(true, x, y);
  Frames(2);
  Mouse(false, x, y);
  Frames(4);
  EXPECT_TRUE(pane->skipped);
  EXPECT_FALSE(pane->opponentDisplay->gameObject().activeSelf());
  const Image skipped = Shot("skipped");
  EXPECT_TRUE(Greenish(PixelOf(skipped, "ResultsContinueButton", {0.8f, 0.2f, 0}))) << "the bar is in at once";
  EXPECT_TRUE(Greenish(PixelOf(skipped, "ResultPlate"))) << "the player's panel stands at its end";
}

TEST_F(ResultsWindowTest, APendingLevelComesUpAfterTheResultsAndItsRewardIsCollectedByClick) {
  CarManager::Instance().CurrentPlayerCar()->UnlockDecal("5");
  OpenAfter(true);
  PlayerData::AddExp(PlayerData::NextLevelXP());
  const int32_t premium = PlayerData::PremiumCurrency();
  PopupLevel& popup = *MenuControl::instance->levelPopup;
  // The won ranking race's ladder comes first, the level once it closes.
  RankingWindow& ladder = *MenuControl::instance->rankingWindow;
  ASSERT_TRUE(FramesUntil([&ladder] { return ladder.IsActive(); }, kFrameLimit));
  EXPECT_FALSE(popup.gameObject().activeSelf());
  BackKey(2);
  EXPECT_TRUE(ladder.IsActive()) << "Escape waits for the advance";
  ASSERT_TRUE(FramesUntil([&ladder] { return ladder.escapeEnabled; }, kFrameLimit));
  const Image ranked = Shot("ranking");
  const RankingWindowItem& player = *ladder.items[static_cast<size_t>(ladder.playerRow)];
  int x = 0, y = 0;
  PointOf(*MenuControl::instance->GetUICamera(), player.transform().position() + engine::Vector3{-1.5f, 0, 0}, x, y);
  EXPECT_TRUE(Greenish(At(ranked, x, y))) << "the player's row";
  Click("RankingCloseButton");
  EXPECT_FALSE(ladder.IsActive());
  ASSERT_TRUE(FramesUntil([&popup] { return popup.gameObject().activeSelf(); }, kFrameLimit))
      << "the level-up popup after the results";
  Frames(90);
  const Image shown = Shot("level_up");
  EXPECT_TRUE(Greenish(PixelOf(shown, "LevelCollectButton", {1.0f, 0.3f, 0}))) << "its collect button is in";
  const int32_t reward = popup.reward;
  Click("LevelCollectButton");
  EXPECT_FALSE(popup.gameObject().activeSelf());
  EXPECT_EQ(PlayerData::PremiumCurrency(), premium + reward);
  Frames(10);
  Click("ResultsContinueButton");
  ASSERT_TRUE(FramesUntil(menu_test::MenuSettled, kFrameLimit));
  EXPECT_EQ(MenuControl::instance->GetCurrentPaneType(), PaneType::Main);
}

}  // namespace
