// The race a person drives in the window: nobody drives for them, and the
// game comes back to the race whenever the way back ends in the menu.

#include "app/player_races.h"

#include <gtest/gtest.h>

#include "engine/assets/scene_manager.h"
#include "menu/menu_scene.h"
#include "race/scene/race_scene_support.h"

namespace {

using race_scene::RaceSceneTest;

class PlayerRacesTest : public RaceSceneTest {
 protected:
  static bool InRace() {
    return !engine::SceneManager::IsLoadPending() && engine::SceneManager::ActiveSceneName() == kRaceSceneName;
  }
};

TEST_F(PlayerRacesTest, TheRaceWaitsForThePlayerAndComesBackAfterTheMenu) {
  RegisterMenuScene();
  Race::SetNew(race_scene::MakeRace(race_scene::MakeOpponent(race_scene::kStreetCar, 230)),
               race_scene::PlayerCarParams());
  PlayerRaces* races = PlayerRaces::Create();
  ASSERT_TRUE(races);
  StepUntil(InRace, 60, "the race scene");
  RaceControl* control = engine::FindFirstComponent<RaceControl>();
  ASSERT_TRUE(control);

  // Ten seconds untouched: no one else holds the pedal.
  engine::Engine::Run(60 * 10);
  EXPECT_EQ(control->state, RaceControlState::NotStarted);
  EXPECT_FALSE(control->player.car->IsRaceStarted());

  engine::SceneManager::LoadScene(kMenuSceneName);
  StepUntil([] { return engine::SceneManager::ActiveSceneName() == kMenuSceneName; }, 60, "the menu");
  StepUntil(InRace, 60, "the race again");
  EXPECT_EQ(races->racesOpened, 2);
  EXPECT_TRUE(engine::FindFirstComponent<RaceControl>());
}

}  // namespace
