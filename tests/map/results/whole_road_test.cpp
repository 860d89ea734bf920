// The whole road, headless: a returning player with one car boots through
// "Boot" and "Loader" into the main screen, opens the map, taps its race
// button, rides the loading screen into "Game_Carrier", drives the race to
// its finish with touches on the HUD, comes back to "Menu" on the results
// screen and continues to the main screen. The race is booked once and the
// log holds no error.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/boot_scene.h"
#include "app/game_boot.h"
#include "engine/assets/preferences.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/window/key_map.h"
#include "engine/world/game_object.h"
#include "engine/world/log.h"
#include "map/info/race_info_bar.h"
#include "map/loader.h"
#include "map/map_pane.h"
#include "map/pages/map_tier.h"
#include "map/pages/race_button.h"
#include "map/pages/race_map_item.h"
#include "map/results/results_pane.h"
#include "menu/control/menu_control.h"
#include "menu/control/pane.h"
#include "player/game_session_info.h"
#include "player/player_data.h"
#include "player/profile_data.h"
#include "player/save_manager.h"
#include "race/career/race.h"
#include "race/career/race_manager.h"
#include "race/control/race_control.h"
#include "support/engine_fixture.h"

namespace {

using engine::Engine;
using engine::TouchStage;

// Boot and menu take a few seconds at most; a race with its intro, the
// countdown and the way back well under a minute.
constexpr int kMenuFrameLimit = 60 * 10;
constexpr int kRaceFrameLimit = 60 * 90;

class WholeRoadTest : public EngineTest {
 protected:
  template <class Condition>
  static bool FramesUntil(Condition done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) Engine::Step();
    return done();
  }
  static bool Settled() {
    const Pane* top = MenuControl::instance ? MenuControl::instance->paneStack.Peek().Get() : nullptr;
    return !Loader::instance && top && MenuControl::InputEnabled() && !top->IsInvoking(METHOD_NAME(Pane, ShowFinished));
  }
  static PaneType Top() { return MenuControl::instance->paneStack.Peek()->type; }
  static engine::Vector2 Where(const std::string& objectName) {
    engine::Vector2 point;
    std::string why;
    EXPECT_TRUE(engine::KeyMap::TouchPoint(objectName, point, why)) << why;
    return point;
  }
  // A finger down and up again on the object.
  static void Tap(const std::string& objectName, int finger = 0) {
    const engine::Vector2 at = Where(objectName);
    engine::Input::FeedTouch(finger, TouchStage::Down, at);
    Engine::Run(2);
    engine::Input::FeedTouch(finger, TouchStage::Up, at);
    Engine::Run(2);
  }
  // A finger down and up on the middle of the object's touch target, as the
  // menu camera shows it.
  static void Tap(const engine::GameObject& object) {
    const engine::Collider* collider = object.GetComponent<engine::Collider>();
    ASSERT_TRUE(collider) << object.name << " takes no taps";
    const engine::Vector3 screen = MenuControl::instance->GetUICamera()->WorldToScreen(collider->bounds().center);
    const engine::Vector2 at{screen.x, screen.y};
    engine::Input::FeedTouch(0, TouchStage::Down, at);
    Engine::Run(2);
    engine::Input::FeedTouch(0, TouchStage::Up, at);
    Engine::Run(2);
  }
  static RaceControl* Control() { return engine::FindFirstComponent<RaceControl>(); }
};

TEST_F(WholeRoadTest, BootMenuMapRaceResultsAndBackToTheMainScreen) {
  engine::LogCapture log;
  // A returning player past the tutorial, with the tier-1 car they bought.
  engine::Preferences::SetString(
      SaveManager::kSaveKey,
      R"({"Tut":"100.0.0.0.0","PlayerCars":"10","CurrentPlayerCar":"10",)"
      R"("PC_10":"1;10;1;0;0,0.0.0,1,0.0.0,2,0.0.0,3,0.0.0,4,0.0.0,5,0.0.0,6,0.0.0;5;1;;0;;;0:0","version":"1"})");
  PrepareGame({});
  engine::SceneManager::LoadScene(kBootSceneName);
  ASSERT_TRUE(FramesUntil(Settled, kMenuFrameLimit)) << "the menu never settled after the loader";
  ASSERT_EQ(Top(), PaneType::Main);
  const int32_t cash = PlayerData::Cash();
  const int32_t races = RaceManager::Instance().TotalRacesCompleted();

  Tap("PlayButton");
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Map; }, kMenuFrameLimit));
  Engine::Run(30);
  MapPane& map = *MenuControl::instance->mapPane;
  Tap(map.tiers[static_cast<size_t>(map.currentTierIndex)]->GetRaceItem(MapItemType::RaceZone)->gameObject());
  Engine::Run(20);
  Tap(map.raceInfoBar->raceButton->gameObject());
  ASSERT_TRUE(Race::current) << "the race button made the race";
  const std::shared_ptr<Race> race = Race::current;
  ASSERT_TRUE(FramesUntil([] { return Control() && Control()->pauseAllowed && !MenuControl::instance; }, kRaceFrameLimit))
      << "the race scene's intro never ended";
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), kRaceSceneName);

  // The throttle held from the intro's end; the gear-up tapped with a second
  // finger as the race goes.
  const engine::Vector2 throttle = Where("ThrottleButton");
  const engine::Vector2 gearUp = Where("GearUpButton");
  engine::Input::FeedTouch(0, TouchStage::Down, throttle);
  for (int i = 0; i < kRaceFrameLimit && !Control()->player.finished; ++i) {
    if (i % 40 == 0) engine::Input::FeedTouch(1, TouchStage::Down, gearUp);
    if (i % 40 == 3) engine::Input::FeedTouch(1, TouchStage::Up, gearUp);
    Engine::Step();
  }
  ASSERT_TRUE(Control()->player.finished) << "the race never finished";
  engine::Input::FeedTouch(0, TouchStage::Up, throttle);
  ASSERT_TRUE(race->playerResult && race->playerResult->timeMillis > 0);

  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Results; }, kRaceFrameLimit))
      << "the results screen never came";
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), kMenuSceneName);
  const Reward total = race->GetTotalReward(race->HasPlayerWon());
  EXPECT_EQ(PlayerData::Cash(), cash + total.Cash());
  ResultsPane& results = *MenuControl::instance->resultsPane;
  ASSERT_TRUE(FramesUntil([&results] { return !results.skipCollider->activeSelf(); }, kMenuFrameLimit));
  Engine::Run(40);
  Tap("ResultsContinueButton");
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Main; }, kMenuFrameLimit))
      << "continue never led back to the main screen";

  EXPECT_FALSE(Race::current);
  EXPECT_EQ(PlayerData::Cash(), cash + total.Cash()) << "the reward booked once";
  EXPECT_EQ(RaceManager::Instance().TotalRacesCompleted(), races + 1);
  EXPECT_EQ(GameSessionInfo::totalGameCount, 1);
  EXPECT_EQ(ProfileData::OverallBestTime().BestQuarterTime(), race->playerResult->timeMillis);
  for (const engine::LogEntry& entry : log.Entries())
    EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
}

}  // namespace
