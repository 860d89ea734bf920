// The store-rating question in a real window (test.sh runs this under a
// virtual display), over the packaged game on a phone that is online: the
// rater's document comes from the stand-in server. A won race, back on the
// map, opens the question once; a click on the high rating sends the
// player to the review page the document named, and the next won race asks
// nothing. Each answer is also given by click, and the back key on the
// question puts it off.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "app/boot_scene.h"
#include "app/game_boot.h"
#include "app/race_window_driver.h"
#include "engine/assets/preferences.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "garage/car_manager.h"
#include "map/privacy_policy.h"
#include "map/race_loader.h"
#include "map/ranking/ranking_window.h"
#include "map/results/results_pane.h"
#include "menu/control/menu_control.h"
#include "menu/control/pane.h"
#include "menu/popups/popup_manager.h"
#include "menu/windows/rater_window.h"
#include "platform/network/image_fetch.h"
#include "platform/network/link_opener.h"
#include "platform/stand_in_device_facts.h"
#include "player/game_session_info.h"
#include "player/player_car.h"
#include "player/save_manager.h"
#include "race/career/race.h"
#include "race/career/race_manager.h"
#include "race/control/race_control.h"
#include "services/standard_rater.h"
#include "support/popup_probe.h"
#include "support/returning_player.h"
#include "support/window_test.h"

namespace {

using engine::ByteColor;
using engine::Image;

// The shipped address of the rater's document, and the review page it names.
constexpr const char* kConfigUrl = "https://dragstrip.invalid/apprater-config.json";
constexpr const char* kRemoteReview = "https://dragstrip.invalid/review?from=rater-document";
constexpr int kMenuFrameLimit = 60 * 10;
// A race with its intro and the road back.
constexpr int kRaceFrameLimit = 60 * 90;

// The document: one race won this launch is enough; the third launch, as packaged.
std::string RaterDocument() {
  return std::string(R"({"apprater_config_id": "window-test", "apprater_cond_gamesession": "3",)") +
         R"( "apprater_cond_game_counter": "1", "apprater_cond_minimum_game_balance": "1",)" +
         R"( "apprater_cond_minimum_win_in_row": "1", "apprater_trigger": "show_apprater_1",)" +
         R"( "apprater_enabled": "true", "apprater_config_url": ")" + kConfigUrl + R"(",)" +
         R"( "apprater_link": ")" + kRemoteReview + R"(", "apprater_not_now_never_show": "3"})";
}

class RaterWindowScreenTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    OpenWindow("rater_");
    if (IsSkipped() || HasFatalFailure()) return;
    // At the third launch.
    SeedReturningPlayer(2);
    platform::StandInDeviceFacts::Install().networkAccess = platform::NetworkAccess::LocalNetwork;
    platform::StandInImageFetch::Install().answers[kConfigUrl] =
        platform::StandInImageFetch::Answer::Body(RaterDocument());
    links = &platform::StandInLinkOpener::Install();
    PrepareGame({});
    engine::SceneManager::LoadScene(kBootSceneName);
    ASSERT_TRUE(FramesUntil([] { return Settled(PaneType::Main); }, kMenuFrameLimit)) << "the menu never settled";
    // The coupe wears a decal already, so no results screen suggests one.
    CarManager::Instance().CurrentPlayerCar()->UnlockDecal("5");
  }

  static bool Settled(PaneType type) {
    const Pane* top = MenuControl::instance ? MenuControl::instance->paneStack.Peek().Get() : nullptr;
    return top && top->type == type && MenuControl::InputEnabled() &&
           !top->IsInvoking(METHOD_NAME(Pane, ShowFinished));
  }
  static bool Pressable(const std::string& name) {
    engine::Vector2 point;
    std::string why;
    return engine::KeyMap::TouchPoint(name, point, why);
  }
  static RaterWindow* Window() { return MenuControl::instance ? MenuControl::instance->raterWindow.Get() : nullptr; }
  static bool RaterShown() { return Window() && Window()->IsActive(); }

  // The main screen's race button, and the map settled.
  void OpenTheMap() {
    ClickNamed("PlayButton");
    ASSERT_TRUE(FramesUntil([] { return Settled(PaneType::Map); }, kMenuFrameLimit)) << "no map";
    Frames(5);
  }
  // From the map: the ranking pin, the race button, the race driven to its
  // end, the results skipped through to the main screen. Whether it was won.
  bool RaceFromTheMap() {
    ClickNamed("RankingRaceMapItem");
    Frames(5);
    ClickNamed("RaceButton");
    if (!FramesUntil([] { return engine::FindFirstComponent<RaceControl>() && !RaceLoader::instance(); },
                     kMenuFrameLimit)) {
      ADD_FAILURE() << "the map's race button started no race";
      return false;
    }
    const std::shared_ptr<Race> race = Race::current;
    race_window::RaceDriver::StartWithAI();
    // The race is not what is looked at here: its frames go undrawn.
    if (!FramesUntil([] { return Settled(PaneType::Results); }, kRaceFrameLimit)) {
      const RaceControl* control = engine::FindFirstComponent<RaceControl>();
      ADD_FAILURE() << "the race never came back to its results; in scene "
                    << engine::SceneManager::ActiveSceneName() << ", race state "
                    << (control ? static_cast<int>(control->state) : -1);
      return false;
    }
    const bool won = race && race->HasPlayerWon();
    // A won ranking race brings its ladder over the results first; its OK
    // closes it. Then the results' continue.
    RankingWindow* ladder = MenuControl::instance->rankingWindow.Get();
    if (won && ladder) {
      if (!FramesUntil([ladder] { return ladder->IsActive() && ladder->escapeEnabled; }, kMenuFrameLimit)) {
        ADD_FAILURE() << "no ladder after the won ranking race";
        return false;
      }
      Frames(10);
      ClickNamed("RankingCloseButton");
    }
    if (!FramesUntil([] { return Pressable("ResultsContinueButton"); }, kMenuFrameLimit)) {
      ADD_FAILURE() << "no continue button on the results";
      return false;
    }
    Frames(30);
    ClickNamed("ResultsContinueButton");
    if (!FramesUntil([] { return Settled(PaneType::Main) && PopupManager::Count() == 0; }, kMenuFrameLimit)) {
      Shot("stuck_after_results");
      ADD_FAILURE() << "the results did not lead to the main screen: on pane "
                    << static_cast<int>(MenuControl::instance->GetCurrentPaneType()) << ", popup \""
                    << popup_probe::TopBody() << "\"";
      return false;
    }
    return won;
  }

  // The window pixel of a part of the rater's window (shown or not), through the menu's camera.
  static ByteColor Seen(const Image& shot, const std::string& path) {
    const engine::Transform* part = Window() ? Window()->transform().Find(path) : nullptr;
    EXPECT_TRUE(part) << path;
    if (!part) return {};
    int x = 0, y = 0;
    PointOf(*MenuControl::instance->GetUICamera(), part->position(), x, y);
    return At(shot, x, y);
  }
  // The window's deep blue panel, and the answers' colours on it.
  static bool Panel(ByteColor c) { return c.b > c.r + 20 && c.b > c.g + 12 && c.r < 60 && c.b < 110; }
  static bool Green(ByteColor c) { return c.g > c.r + 60 && c.g > c.b + 30; }

  platform::StandInLinkOpener* links = nullptr;
};

TEST_F(RaterWindowScreenTest, AWonRaceOpensTheQuestionOnceAndTheHighRatingOpensTheReviewPage) {
  OpenTheMap();
  EXPECT_FALSE(RaterShown()) << "no race won yet";
  ASSERT_TRUE(RaceFromTheMap()) << "the AI lost the race the test needs won";
  OpenTheMap();
  ASSERT_TRUE(FramesUntil(RaterShown, 30)) << "no question after a won race: "
                                           << StandardRater::Instance()->GetDebugString();
  Frames(10);
  const Image asked = Shot("question");
  EXPECT_TRUE(Panel(Seen(asked, "Blocker"))) << "the window's panel over the map";
  EXPECT_TRUE(Green(Seen(asked, "RaterQuestion/RaterHighButton"))) << "the high rating's button";

  ClickNamed("RaterHighButton");
  EXPECT_EQ(links->opened, std::vector<std::string>{kRemoteReview}) << "the review page the document named";
  Frames(5);
  ASSERT_TRUE(RaterShown());
  EXPECT_TRUE(Window()->thanksGroup->activeSelf());
  const Image thanked = Shot("thanks");
  EXPECT_TRUE(Green(Seen(thanked, "RaterThanks/RaterThanksButton"))) << "the thanks with its button";
  ClickNamed("RaterThanksButton");
  EXPECT_FALSE(RaterShown());
  engine::Preferences::ReloadForTests();
  EXPECT_EQ(engine::Preferences::GetInt(StandardRater::kRatedKey, 0), 1) << "the rating is on disk";

  BackKey(3);
  ASSERT_TRUE(FramesUntil([] { return Settled(PaneType::Main); }, kMenuFrameLimit));
  OpenTheMap();
  ASSERT_TRUE(RaceFromTheMap()) << "the AI lost the second race";
  OpenTheMap();
  Frames(30);
  EXPECT_FALSE(RaterShown()) << "a second question in the same launch";
  const Image after = Shot("second_win");
  EXPECT_FALSE(Panel(Seen(after, "Blocker"))) << "nothing of the window over the map";
  EXPECT_EQ(links->opened.size(), 1u);
}

// Each answer as a person gives it, the window opened over the map by a
// launch whose statistics meet the packaged targets.
struct AnswerCase {
  const char* name;
  // A button's object, or none for the back key.
  const char* button;
  bool thanked;
  int32_t rated;
  int32_t skips;
  size_t opened;
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class RaterAnswerScreenTest : public RaterWindowScreenTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(RaterAnswerScreenTest, EachAnswerIsTakenByClickOrBackKey) {
  const AnswerCase& c = GetParam();
  // Five races, the last two won.
  GameSessionInfo::totalGameCount = 5;
  for (bool won : {false, false, false, true, true})
    GameSessionInfo::RaceCompleted(RaceManager::Instance().GetTierData(1)->zoneRaceGroup.races.front(), won);
  OpenTheMap();
  ASSERT_TRUE(FramesUntil(RaterShown, 30)) << StandardRater::Instance()->GetDebugString();
  Frames(10);
  Shot((std::string(c.name) + "_question").c_str());
  if (c.button)
    ClickNamed(c.button);
  else
    BackKey(3);
  Frames(5);
  EXPECT_EQ(RaterShown(), c.thanked);
  const Image answered = Shot((std::string(c.name) + "_answered").c_str());
  EXPECT_EQ(Green(Seen(answered, "RaterThanks/RaterThanksButton")), c.thanked);
  EXPECT_EQ(Panel(Seen(answered, "Blocker")), c.thanked) << "the window's panel";
  engine::Preferences::ReloadForTests();
  EXPECT_EQ(engine::Preferences::GetInt(StandardRater::kRatedKey, 0), c.rated);
  EXPECT_EQ(engine::Preferences::GetInt(StandardRater::kSkipsKey, 0), c.skips);
  EXPECT_EQ(links->opened.size(), c.opened);
}

INSTANTIATE_TEST_SUITE_P(Answers, RaterAnswerScreenTest,
                         ::testing::Values(AnswerCase{"high", "RaterHighButton", true, 1, 0, 1},
                                           AnswerCase{"low", "RaterLowButton", true, 1, 0, 0},
                                           AnswerCase{"later", "RaterNoButton", false, 0, 1, 0},
                                           AnswerCase{"back_key", nullptr, false, 0, 1, 0}),
                         [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

}  // namespace
