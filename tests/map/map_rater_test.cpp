// The rater as the race map asks for it: back on the map after a lost race
// it never opens, after a won one with every condition met it opens once,
// and never a second time in the same launch.

#include <gtest/gtest.h>

#include <memory>

#include "map/map_scene_rig.h"
#include "menu/windows/rater_window.h"
#include "platform/stand_in_device_facts.h"
#include "player/game_session_info.h"
#include "services/standard_rater.h"
#include "startup/standard_rater_hooks.h"
#include "support/rater_parameters.h"

namespace {

using map_test::MapSceneTest;
using map_test::Tier;

constexpr const char* kTrigger = "show_apprater_1";

class MapRaterTest : public MapSceneTest {
 protected:
  void SetUp() override {
    MapSceneTest::SetUp();
    platform::StandInDeviceFacts::Install().networkAccess = platform::NetworkAccess::LocalNetwork;
    // Targets a lost race meets as well: one launch, one race, no streak.
    rater_test::ChangeParameters({{"apprater_cond_gamesession", "1"},
                                  {"apprater_cond_game_counter", "1"},
                                  {"apprater_cond_minimum_game_balance", "0"},
                                  {"apprater_cond_minimum_win_in_row", "0"}});
    GameSessionInfo::Init();
    StandardRater::SetGameHooks(StandardRaterGameHooks());
    StandardRater::Instance()->Init();
    // The run's download fails a frame later (nothing answers it).
    engine::Engine::Run(2);
  }
  // A race of this launch finished, as the menu books it on its return.
  static void Finished(bool won) {
    ++GameSessionInfo::totalGameCount;
    GameSessionInfo::RaceCompleted(Tier(1).zoneRaceGroup.races.front(), won);
  }
  static void BackToMain() {
    MenuControl::instance->GoBack();
    ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Main; }));
  }
  static bool RaterShown() { return MenuControl::instance->raterWindow->IsActive(); }
};

TEST_F(MapRaterTest, TheRaterOpensOnceBackOnTheMapAfterAWonRaceAndNeverAfterALostOne) {
  OpenMenu();
  Finished(false);
  OpenMap();
  EXPECT_EQ(StandardRater::Instance()->GetDebugResultForTrigger(kTrigger), RaterShowResult::Ok)
      << "every condition holds";
  EXPECT_FALSE(RaterShown()) << "not after a lost race";
  BackToMain();

  Finished(true);
  OpenMap();
  EXPECT_TRUE(RaterShown()) << "after a won race";
  MenuControl::instance->raterWindow->NoAction();
  EXPECT_FALSE(RaterShown());
  BackToMain();

  Finished(true);
  OpenMap();
  EXPECT_FALSE(RaterShown()) << "once per launch";
  EXPECT_FALSE(StandardRater::Instance()->Show(kTrigger));
  EXPECT_EQ(StandardRater::Instance()->GetDebugResultForTrigger(kTrigger), RaterShowResult::AlreadyShown);
}

// In the race the menu's window is gone: the rater waits for it.
TEST_F(MapRaterTest, WithoutTheMenuTheWindowIsNotReady) {
  Finished(true);
  EXPECT_EQ(StandardRater::Instance()->GetDebugResultForTrigger(kTrigger), RaterShowResult::WindowNotReady);
  EXPECT_FALSE(StandardRater::Instance()->Show(kTrigger));
  OpenMenu();
  EXPECT_EQ(StandardRater::Instance()->GetDebugResultForTrigger(kTrigger), RaterShowResult::Ok);
}

}  // namespace
