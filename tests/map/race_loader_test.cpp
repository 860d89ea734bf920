#include "map/race_loader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/m_touch_s_cam_controller.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "engine/world/log.h"
#include "player/player_data.h"
#include "race/scene/game_carrier_scene.h"
#include "race/career/race.h"
#include "race/camera/race_camera_control.h"
#include "race/control/race_control.h"
#include "race/scene/race_scene_support.h"
#include "race/hud/race_ui.h"

namespace {

using namespace race_scene;
using engine::Engine;

class RaceLoaderTest : public RaceSceneTest {
 protected:
  void SetUp() override {
    RaceSceneTest::SetUp();
    RaceLoader::Install();
    engine::SceneManager::RegisterScene(std::string(kMenuSceneName), [] {});
  }
  void TearDown() override {
    IRaceLoader::InstallLoadMap(nullptr);
    RaceSceneTest::TearDown();
  }

  static RaceControl* Controller() { return engine::FindFirstComponent<RaceControl>(); }
};

TEST_F(RaceLoaderTest, TheLoadingScreenCarriesTheGameIntoTheRaceAndHidesOnceItIsLoaded) {
  int32_t hidden = 0;
  bool loaderGoneWhenHidden = false;
  engine::Subscription subscription = IRaceLoader::LoaderHidden().Subscribe([&] {
    ++hidden;
    loaderGoneWhenHidden = IRaceLoader::Instance() == nullptr;
  });
  Race::SetNew(MakeRace(MakeOpponent(kStreetCar, 0)), PlayerCarParams());
  IRaceLoader::LoadMap();

  IRaceLoader* loader = IRaceLoader::Instance();
  ASSERT_TRUE(loader);
  EXPECT_EQ(loader->name(), "RaceLoader");
  EXPECT_FLOAT_EQ(loader->transform().localPosition().y, RaceLoader::kHeight);
  const engine::Ref<IRaceLoader> held(loader);

  StepUntil([] { return engine::SceneManager::ActiveSceneName() == kIntersceneSceneName; }, 10,
            "intermediate scene");
  ASSERT_TRUE(held);
  StepUntil([] { return Controller() != nullptr; }, 10, "race scene");
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), kRaceSceneName);
  ASSERT_TRUE(held);
  EXPECT_FALSE(held->isLoaded);

  // The controller's first frame tells the loading screen; it hides a
  // second later, and the controller opens the race.
  Engine::Step();
  ASSERT_TRUE(held);
  EXPECT_TRUE(held->isLoaded);
  RaceControl* control = Controller();
  EXPECT_FALSE(Hud(*control).input->IsActive());
  StepUntil([&] { return !held; }, 62, "hidden loading screen");
  EXPECT_EQ(hidden, 1);
  EXPECT_TRUE(loaderGoneWhenHidden);
  EXPECT_TRUE(Hud(*control).input->IsActive());
  // The intro has started: its shots are due.
  EXPECT_TRUE(control->cameraControl->IsInvoking(METHOD_NAME(RaceCameraControl, SwitchIntroCamera)));
  // The controller's own stand-by call for a race without a loading screen
  // is not made as well.
  Engine::Run(90);
  EXPECT_EQ(hidden, 1);
}

TEST_F(RaceLoaderTest, ABossRaceHasALoadingScreenOfItsOwn) {
  Race::SetNew(MakeRace<BossRaceData>(MakeOpponent(kStreetCar, 0)), PlayerCarParams());
  RaceLoader::LoadMap();
  ASSERT_TRUE(IRaceLoader::Instance());
  EXPECT_EQ(IRaceLoader::Instance()->name(), "BossRaceLoader");
}

TEST_F(RaceLoaderTest, WithoutItsTemplateThereIsNoLoadingScreen) {
  Race::SetNew(MakeRace(MakeOpponent(kStreetCar, 0)), PlayerCarParams());
  engine::Resources::RegisterTemplate(std::string(RaceLoader::kRaceLoaderPath), []() -> engine::GameObject* {
    return nullptr;
  });
  engine::LogCapture log;
  RaceLoader::LoadMap();
  EXPECT_FALSE(IRaceLoader::Instance());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no loading screen"));
  // Put back for the tests after this one.
  engine::Resources::RegisterTemplate(std::string(RaceLoader::kRaceLoaderPath), [] {
    engine::GameObject* object = engine::GameObject::Create("RaceLoader");
    object->AddComponent<RaceLoader>();
    return object;
  });
}

TEST_F(RaceLoaderTest, ARestartRunsTheSameRaceAgainThroughTheLoadingScreen) {
  Race::SetNew(MakeRace(MakeOpponent(kStreetCar, 0)), PlayerCarParams());
  RaceControl* first = StartScene();
  ASSERT_TRUE(first);
  const std::shared_ptr<Race> before = Race::current;
  first->StartRevving();
  first->RestartRace();
  EXPECT_EQ(PlayerData::Fuel(), PlayerData::MaxFuel() - 2);
  ASSERT_TRUE(IRaceLoader::Instance());
  const engine::Ref<RaceControl> old(first);

  StepUntil([&] { return !old && Controller() != nullptr; }, 20, "the race scene again");
  Engine::Step();
  RaceControl* second = Controller();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->race, Race::current);
  EXPECT_NE(second->race, before);
  EXPECT_EQ(second->race->raceData, before->raceData);
  EXPECT_EQ(second->state, RaceControlState::NotStarted);
  StepUntil([] { return IRaceLoader::Instance() == nullptr; }, 62, "hidden loading screen");
  EXPECT_TRUE(Hud(*second).input->IsActive());
}

TEST_F(RaceLoaderTest, WithoutALoaderInstalledARestartLoadsTheRaceSceneDirectly) {
  IRaceLoader::InstallLoadMap(nullptr);
  Race::SetNew(MakeRace(MakeOpponent(kStreetCar, 0)), PlayerCarParams());
  RaceControl* first = StartScene();
  ASSERT_TRUE(first);
  const engine::Ref<RaceControl> old(first);
  engine::LogCapture log;
  first->RestartRace();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no race loading screen"));
  StepUntil([&] { return !old && Controller() != nullptr; }, 5, "the race scene again");
}

}  // namespace
