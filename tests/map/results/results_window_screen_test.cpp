// The results screen in a real window, run by test.sh under a virtual
// display: after a won race its panels, rows and bottom bar show; a click
// anywhere early skips to that end; a click on continue leads back to the
// main screen.

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "engine/engine.h"
#include "engine/window/image.h"
#include "engine/world/time.h"
#include "garage/car_model_templates.h"
#include "live/promotion_manager.h"
#include "menu/popups/character_popup.h"
#include "menu/popups/popup_manager.h"
#include "engine/assets/preferences.h"
#include "platform/services/ad_plugin.h"
#include "platform/stand_in_device_facts.h"
#include "player/game_session_info.h"
#include "text/rich_string_label.h"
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
    return WindowTest::PixelOf(shot, *MenuControl::instance->GetUICamera(), objectName, offset);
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
  // Beside the plate's word, on its face.
  x -= 80;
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

// The four pieces of advice after the results, each shown in front of the
// results screen and answered by a click on one of its buttons or by Escape.
struct AdviceCase {
  const char* name;
  const char* body;
  // The races before the one whose results bring the advice.
  std::function<void()> before;
  bool lastWon;
  // "PopupButtonOrange", "PopupButtonGrey" or "" for Escape.
  const char* answer;
  PaneType after;
};

class ResultsAdviceWindowTest : public ResultsWindowTest, public ::testing::WithParamInterface<AdviceCase> {
 public:
  static std::shared_ptr<RaceData> Street() { return RaceManager::Instance().GetTierData(1)->zoneRaceGroup.races.front(); }
  // A race's results run and skipped, as a player tapping through them.
  static void RaceAndSkip(bool won) {
    PopupManager::ClearAll();
    results_test::Finish finish;
    if (!won) finish.player = 16000;
    results_test::FinishRace(Street(), finish);
    results_test::OpenResults().SkipAction();
  }
  static std::string Advice() {
    engine::GameObject* top = PopupManager::Top();
    const CharacterPopup* popup = top ? top->GetComponent<CharacterPopup>() : nullptr;
    return popup && popup->bodyDisplay ? popup->bodyDisplay->id : std::string();
  }

 protected:
  static bool Orange(ByteColor c) { return c.r > 180 && c.r > c.g + 30 && c.g > c.b + 30; }
};

TEST_P(ResultsAdviceWindowTest, TheAdviceShowsInFrontOfTheResultsAndItsAnswerLeadsOn) {
  const AdviceCase& c = GetParam();
  c.before();
  results_test::Finish finish;
  if (!c.lastWon) finish.player = 16000;
  PopupManager::ClearAll();
  results_test::FinishRace(Street(), finish);
  pane = &results_test::OpenResults();
  Frames(10);
  int x = 0, y = 0;
  PointOf(*MenuControl::instance->GetUICamera(), {0, -1.5f, 0}, x, y);
  Mouse(true, x, y);
  Frames(2);
  Mouse(false, x, y);
  ASSERT_TRUE(FramesUntil([] { return PopupManager::Count() > 0; }, kFrameLimit)) << "no advice came";
  Frames(40);
  ASSERT_EQ(Advice(), c.body);
  const Image shown = Shot(c.name);
  EXPECT_TRUE(Orange(PixelOf(shown, "PopupButtonOrange"))) << "its orange button is drawn in front";
  if (*c.answer) {
    Click(c.answer);
  } else {
    BackKey(3);
  }
  EXPECT_EQ(PopupManager::Count(), 0) << "the answer closes it";
  ASSERT_TRUE(FramesUntil(menu_test::MenuSettled, kFrameLimit));
  EXPECT_EQ(MenuControl::instance->GetCurrentPaneType(), c.after);
  const Image after = Shot((std::string(c.name) + "_after").c_str());
  if (c.after == PaneType::Results) {
    int bx = 0, by = 0;
    PointOf(*MenuControl::instance->GetUICamera(), {0, -1.5f, 0}, bx, by);
    EXPECT_FALSE(Orange(At(after, bx, by))) << "the advice has gone from the screen";
  }
}

void NoDecalPrompt() { CarManager::Instance().CurrentPlayerCar()->UnlockDecal("5"); }

INSTANTIATE_TEST_SUITE_P(
    Advice, ResultsAdviceWindowTest,
    ::testing::Values(
        // The second results screen of a car without a decal; "sure" opens the customisation.
        AdviceCase{"DecalPrompt", "popup_get_decal", [] { ResultsAdviceWindowTest::RaceAndSkip(true); }, true,
                   "PopupButtonOrange", PaneType::Customize},
        // The third loss in a row; "no thanks" stays on the results.
        AdviceCase{"ConsecutiveLosses", "popup_consecutive_losses",
                   [] {
                     NoDecalPrompt();
                     for (int i = 0; i < 2; ++i) ResultsAdviceWindowTest::RaceAndSkip(false);
                   },
                   false, "PopupButtonGrey", PaneType::Results},
        // The special promotion; Escape leads to the dealer as its button does.
        AdviceCase{"SpecialPromotion", "popup_special_promotion",
                   [] {
                     NoDecalPrompt();
                     platform::StandInDeviceFacts::Install().networkAccess = platform::NetworkAccess::LocalNetwork;
                     PromotionManager::Instance().specialPromotions = {"8"};
                     GameSessionInfo::winCount = 7;
                   },
                   true, "", PaneType::CarShop},
        // The second loss in a row; "OK" opens the mechanic.
        AdviceCase{"Mechanic", "popup_losses_mechanic",
                   [] {
                     NoDecalPrompt();
                     ResultsAdviceWindowTest::RaceAndSkip(false);
                   },
                   false, "PopupButtonOrange", PaneType::Mechanic}),
    [](const ::testing::TestParamInfo<AdviceCase>& info) { return std::string(info.param.name); });

// The shipped models behind the panels: each car comes in side-on from its
// own edge of the screen and brakes to a stand in its box, with the braking
// sounds as the brakes go on and as it stops.
class ResultsCarsWindowTest : public ResultsWindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    results_test::PrepareGame({"Car_3", "Car_5"});
    car_model_templates::Register();
    OpenWindow("results_cars_");
  }
  // The columns of the row where the picture differs from the empty stage,
  // within [from, to); {-1, -1} when none does.
  static std::pair<int, int> Span(const Image& shot, const Image& empty, int y, int from, int to) {
    std::pair<int, int> span{-1, -1};
    for (int x = from; x < to; ++x) {
      const ByteColor a = At(shot, x, y), b = At(empty, x, y);
      if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 30) continue;
      if (span.first < 0) span.first = x;
      span.second = x;
    }
    return span;
  }
  static int Middle(std::pair<int, int> span) { return (span.first + span.second) / 2; }
};

TEST_F(ResultsCarsWindowTest, BothCarsDriveInSideOnAndBrakeToAStandInTheirBoxesWithTheirSound) {
  OpenAfter(false);
  ResultsCarAnim& cars = *pane->carAnim;
  ASSERT_TRUE(cars.playerCarModel && cars.opponentCarModel) << "both shipped models spawn";
  const engine::Camera& camera = *MenuControl::instance->GetUICamera();
  // The row through the middle of the cars' lower bodies, and each box's column.
  int playerX = 0, opponentX = 0, y = 0, unused = 0;
  PointOf(camera, cars.playerBox->transform().LocalToWorld({0, 0.7f, 0}), playerX, y);
  PointOf(camera, cars.opponentBox->transform().position(), opponentX, unused);
  const int half = engine::Screen::width() / 2;
  // Before the first frame has moved them, the cars stand off the screen.
  const Image empty = Shot("empty");
  ASSERT_EQ(Span(empty, empty, y, 0, engine::Screen::width()).first, -1);

  struct Seen {
    bool braking = false, stopping = false;
  } seen;
  const auto watch = [&] {
    seen.braking = seen.braking || cars.brakingSound->IsPlaying();
    seen.stopping = seen.stopping || cars.brakingSound2->IsPlaying();
  };
  const auto frames = [&](float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      Frame();
      watch();
    }
  };
  frames(0.5f);
  const Image coming = Shot("coming");
  const std::pair<int, int> playerComing = Span(coming, empty, y, 0, half);
  const std::pair<int, int> opponentComing = Span(coming, empty, y, half, engine::Screen::width());
  ASSERT_GE(playerComing.first, 0) << "the player's car is in sight";
  ASSERT_GE(opponentComing.first, 0) << "the opponent's car is in sight";
  EXPECT_LT(Middle(playerComing), playerX - 40) << "the player's car comes from the left";
  EXPECT_GT(Middle(opponentComing), opponentX + 40) << "the opponent's car comes from the right";
  EXPECT_FALSE(seen.braking) << "still at full speed";

  frames(2.5f);
  const Image stopped = Shot("stopped");
  const std::pair<int, int> player = Span(stopped, empty, y, 0, half);
  const std::pair<int, int> opponent = Span(stopped, empty, y, half, engine::Screen::width());
  EXPECT_NEAR(Middle(player), playerX, 12) << "the player's car stands in its box";
  EXPECT_NEAR(Middle(opponent), opponentX, 12) << "the opponent's car stands in its box";
  // Side-on, a car is more than twice as long as it is wide.
  EXPECT_GT(player.second - player.first, 100);
  EXPECT_GT(opponent.second - opponent.first, 100);
  EXPECT_TRUE(seen.braking) << "the brakes' sound";
  EXPECT_TRUE(seen.stopping) << "the stop's sound";

  frames(0.5f);
  const Image later = Shot("later");
  EXPECT_EQ(Span(later, empty, y, 0, half), player) << "it stays where it stopped";
  EXPECT_EQ(Span(later, empty, y, half, engine::Screen::width()), opponent);
}

// A returning player online, 60 fuel spent as the save says, with an
// interstitial loaded and this race the second of two: the results' continue
// brings the ad's card over the whole window; a click takes it away and the
// main screen follows.
class ResultsInterstitialWindowTest : public ResultsWindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    engine::Preferences::SetString(AdManager::kFuelUsedKey, "60");
    platform::StandInAdPlugin& ads = platform::StandInAdPlugin::Install();
    ads.interstitialAnswer = ads.videoAnswer = platform::AdLoadAnswer::Load;
    results_test::PrepareGame();
    platform::StandInDeviceFacts::Install().networkAccess = platform::NetworkAccess::LocalNetwork;
    AdManager::Instance().RequestIngameInterstitial();
    engine::Engine::Run(2);
    OpenWindow("results_ad_");
  }
  static bool CardColoured(ByteColor c) {
    return c.b > c.r && c.b > c.g && c.b >= 80 && c.b <= 150 && c.r >= 50 && c.g - c.r < 20;
  }
};

TEST_F(ResultsInterstitialWindowTest, TheCardFollowsTheResultsAndAClickLeadsToTheMainScreen) {
  ASSERT_TRUE(AdManager::IsInterstitialReady());
  ASSERT_EQ(AdManager::AdFrequency(), 2) << "from the saved fuel spent";
  ASSERT_FALSE(AdManager::CameBackFromGame()) << "the first race of two";
  OpenAfter(false);
  ASSERT_TRUE(FramesUntil([&] { return !pane->skipCollider->activeSelf(); }, kFrameLimit));
  Frames(40);
  ASSERT_TRUE(Greenish(PixelOf(Shot("end"), "ResultsContinueButton", {0.8f, 0.2f, 0})));

  Click("ResultsContinueButton");
  Frames(30);
  const Image card = Shot("card");
  EXPECT_TRUE(AdManager::isAdShowing());
  EXPECT_EQ(MenuControl::instance->GetCurrentPaneType(), PaneType::Results) << "the results wait behind the ad";
  EXPECT_FALSE(Greenish(PixelOf(card, "ResultsContinueButton", {0.8f, 0.2f, 0}))) << "covered by the card";
  for (const auto& [x, y] : {std::pair{40, 40}, std::pair{640, 600}, std::pair{1240, 100}, std::pair{200, 680}})
    EXPECT_TRUE(CardColoured(At(card, x, y))) << x << "," << y;
  // The card's word, white, somewhere along its middle row.
  int white = 0;
  for (int x = 500; x < 780; ++x) {
    const ByteColor c = At(card, x, 360);
    white += c.r > 200 && c.g > 200 && c.b > 200;
  }
  EXPECT_GT(white, 5) << "Advertisement";

  WindowTest::Click(640, 500);
  ASSERT_TRUE(FramesUntil(menu_test::MenuSettled, kFrameLimit));
  EXPECT_EQ(MenuControl::instance->GetCurrentPaneType(), PaneType::Main);
  EXPECT_FALSE(AdManager::isAdShowing());
  const Image main = Shot("main");
  const ByteColor play = PixelOf(main, "PlayButton", {1.5f, 0.5f, 0});
  EXPECT_GT(play.r, play.b) << "the main screen's orange race button";
  EXPECT_FALSE(CardColoured(At(main, 640, 600))) << "the card has gone";
  EXPECT_EQ(PopupManager::Top(), nullptr) << "the click pressed nothing under the card";
}

}  // namespace
