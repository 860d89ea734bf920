/*
 * Steps the race loading screen frame by frame, from the menu through the scene in between into
 * the race, and checks when it appears, what it shows and when it goes. The state under test is
 * global: the race set by Race::SetNew, the installed loader, the active scene and the menu's
 * input hold. A race is therefore set before LoadMap asks for its screen, and the fixture installs
 * and removes the loader around each test. Times are counted in frames, 60 to the second, with a
 * little slack either way.
 */
#include "map/race_loader.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "core/device/m_touch_s_cam_controller.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "engine/world/log.h"
#include "map/boss_race_loader.h"
#include "map/interscene_loader.h"
#include "map/normal_race_loader.h"
#include "menu/control/menu_control.h"
#include "menu/pictures/menu_pictures.h"
#include "menu/pictures/menu_sprites.h"
#include "online/multiplayer_controller.h"
#include "player/player_data.h"
#include "race/camera/race_camera_control.h"
#include "race/career/race.h"
#include "race/control/race_control.h"
#include "race/hud/race_ui.h"
#include "race/scene/game_carrier_scene.h"
#include "race/scene/race_scene_support.h"
#include "text/string_label.h"

namespace {

using namespace race_scene;
using engine::Engine;
using engine::SceneManager;

bool InScene(std::string_view name) { return SceneManager::ActiveSceneName() == name; }

class RaceLoaderTest : public RaceSceneTest {
 protected:
  void SetUp() override {
    RaceSceneTest::SetUp();
    menu_pictures::Register();
    RaceLoader::Install();
    // An empty builder is enough here, as the tests only ask whether the menu scene is the active
    // one. LoadScene needs the Step below it before a test can count on starting in the menu.
    SceneManager::RegisterScene(std::string(kMenuSceneName), [] {});
    SceneManager::LoadScene(kMenuSceneName);
    Engine::Step();
  }
  void TearDown() override {
    // The installed loader is static and would outlive the fixture, so it is taken out before the
    // base class tears down the rest.
    IRaceLoader::InstallLoadMap(nullptr);
    RaceSceneTest::TearDown();
  }

  // Null while no race scene is up, which lets the tests poll it to learn that the race scene has
  // come.
  static RaceControl* Controller() { return engine::FindFirstComponent<RaceControl>(); }
  // The race as the menu's race start leaves it: fuel spent, input held.
  static void StartFromTheMenu(std::shared_ptr<RaceData> race) {
    // The cost has to be read first: the next line moves the pointer away and leaves race null.
    PlayerData::TrySpendingFuel(race->fuelCost, false);
    Race::SetNew(std::move(race), PlayerCarParams());
    MenuControl::SetInputSuppressed(true);
    RaceLoader::LoadMap();
  }
  // Gives the label's text id, not the words on screen. A missing label becomes "(none)", so a
  // comparison fails with a readable value instead of dereferencing null.
  static std::string Shown(const engine::Ref<StringLabel>& label) { return label ? label->id : "(none)"; }
};

TEST_F(RaceLoaderTest, TheLoadingScreenCarriesTheGameIntoTheRaceAndBackToTheMenu) {
  int32_t hidden = 0;
  bool loaderGoneWhenHidden = false;
  // The handler captures both locals by reference, so the subscription is declared after them and
  // destroyed before them. It also records that Instance() is already null at the moment listeners
  // are told.
  engine::Subscription subscription = IRaceLoader::LoaderHidden().Subscribe([&] {
    ++hidden;
    loaderGoneWhenHidden = IRaceLoader::Instance() == nullptr;
  });
  // Called only for its effect: the sprites have to exist now, or the later check that
  // MenuSprites::instance is empty would prove nothing.
  MenuSprites::Instance();
  StartFromTheMenu(MakeRace(MakeOpponent(kStreetCar, 0)));

  RaceLoader* loader = RaceLoader::instance();
  ASSERT_TRUE(dynamic_cast<NormalRaceLoader*>(loader));
  EXPECT_FLOAT_EQ(loader->transform().localPosition().y, RaceLoader::kHeight);
  // The Ref turns false once the loader is destroyed, which the raw pointer cannot show; the later
  // waits and checks on held depend on that.
  const engine::Ref<RaceLoader> held(loader);

  // Its first frame fills it; one frame later the scene in between, where
  // the menu's pictures go.
  Engine::Step();
  EXPECT_TRUE(InScene(kMenuSceneName));
  ASSERT_TRUE(held->watchdog);
  // Searching backwards from position 0 can only match at the start, so this is a prefix test:
  // "WD1" gives 0, while "xWD" gives npos and fails.
  EXPECT_EQ(held->watchdog->gameObject().name.rfind("WD", 0), 0u);
  Engine::Step();
  EXPECT_TRUE(InScene(kIntersceneSceneName));
  ASSERT_TRUE(held);
  EXPECT_FALSE(MenuSprites::instance);
  EXPECT_TRUE(held->continueStarted);
  EXPECT_TRUE(engine::FindFirstComponent<IntersceneLoader>());

  StepUntil([] { return Controller() != nullptr; }, 10, "race scene");
  EXPECT_TRUE(InScene(kRaceSceneName));
  ASSERT_TRUE(held);
  // Ready after its first frame; the normal screen hides a second later and
  // never counts as loaded, so the race's back key leaves it alone.
  Engine::Step();
  RaceControl* control = Controller();
  EXPECT_FALSE(Hud(*control).input->IsActive());
  const int32_t frames = StepUntil([&] { return !held; }, 90, "hidden loading screen");
  // One second at 60 frames. The limit of 90 above leaves room for a late screen to fail here with
  // its frame count.
  EXPECT_NEAR(frames, 60, 2);
  EXPECT_EQ(hidden, 1);
  EXPECT_TRUE(loaderGoneWhenHidden);
  EXPECT_FALSE(engine::FindFirstComponent<DebugLoaderWatchdog>());
  EXPECT_TRUE(Hud(*control).input->IsActive());
  EXPECT_TRUE(control->cameraControl->IsInvoking(METHOD_NAME(RaceCameraControl, SwitchIntroCamera)));

  // The race, driven by the AI, and the way back.
  StartWithAI(*control);
  RunToTheEnd(*control);
  StepUntil([] { return InScene(kMenuSceneName); }, 60 * 30, "menu");
  // Still one: the way back to the menu must not announce a hidden loader again.
  EXPECT_EQ(hidden, 1);
}

TEST_F(RaceLoaderTest, TheNormalScreenShowsTheRaceAndATipButNeverTipsFourteenOrSixteen) {
  std::set<std::string> tips;
  // The tip varies from screen to screen, so one draw says little about the two excluded ids. If
  // there were 30 equally likely tips, 200 draws would miss a given one only about once in 900
  // runs.
  for (int i = 0; i < 200; ++i) {
    Race::SetNew(MakeRace(MakeOpponent(kStreetCar, 0)), PlayerCarParams());
    RaceLoader::LoadMap();
    auto* loader = dynamic_cast<NormalRaceLoader*>(RaceLoader::instance());
    ASSERT_TRUE(loader);
    loader->Setup();
    tips.insert(Shown(loader->tipDisplay));
    EXPECT_EQ(Shown(loader->raceNameDisplay), Race::current->raceData->NameId());
    EXPECT_FALSE(loader->multiplayerOpponentBox->activeSelf());
    // Destroyed before any frame is stepped, so the screen never moves on to the scene in between
    // and the next round starts from the menu again.
    engine::Destroy(loader->gameObject());
  }
  EXPECT_FALSE(tips.contains("hint_14"));
  EXPECT_FALSE(tips.contains("hint_16"));
  EXPECT_GT(tips.size(), 25u);
  for (const std::string& tip : tips) EXPECT_EQ(tip.rfind("hint_", 0), 0u) << tip;
}

TEST_F(RaceLoaderTest, AnOnlineRestartIsSaidOnceOnTheNextScreen) {
  MultiplayerController::SetIsInMultiplayerRace(true);
  // Set once, outside the loop. The first Setup uses the flag up, so the second screen falls back
  // to the race's own description, while the opponent box shows on both because the multiplayer
  // state stays.
  MultiplayerController::SetRaceWasRestarted(true);
  std::string descriptions[2];
  for (std::string& description : descriptions) {
    Race::SetNew(MakeRace(MakeOpponent(kStreetCar, 0)), PlayerCarParams());
    RaceLoader::LoadMap();
    auto* loader = dynamic_cast<NormalRaceLoader*>(RaceLoader::instance());
    ASSERT_TRUE(loader);
    loader->Setup();
    EXPECT_TRUE(loader->multiplayerOpponentBox->activeSelf());
    description = Shown(loader->descriptionDisplay);
    engine::Destroy(loader->gameObject());
  }
  EXPECT_EQ(descriptions[0], "multiplayer_restart");
  EXPECT_EQ(descriptions[1], Race::current->raceData->DescriptionId());
}

TEST_F(RaceLoaderTest, WithoutTheSceneLoadedNoticeTheWatchStartsTheRaceAfterTenSecondsOnce) {
  Race::SetNew(MakeRace(MakeOpponent(kStreetCar, 0)), PlayerCarParams());
  RaceLoader::LoadMap();
  const engine::Ref<RaceLoader> loader(RaceLoader::instance());
  // The notice of the scene in between never comes.
  SceneManager::sceneLoaded.Clear();
  StepUntil([] { return InScene(kIntersceneSceneName); }, 3, "scene in between");
  engine::LogCapture log;
  const int32_t frames = StepUntil([&] { return loader->continueStarted; }, 60 * 12, "race scene load");
  EXPECT_NEAR(frames, 600, 2);
  StepUntil([] { return InScene(kRaceSceneName); }, 30, "race scene");
  // Long enough for a second start to reach the log, yet short of the 60 or so frames after which
  // the normal screen goes; loader is still dereferenced below.
  Engine::Run(30);
  int32_t watchStarts = 0;
  for (const engine::LogEntry& entry : log.Entries())
    watchStarts += entry.message.find("loading the race on") != std::string::npos ? 1 : 0;
  EXPECT_EQ(watchStarts, 1);
  // Read more than half a second after the watch acted. A timer still running would be past 10.5
  // and outside the tolerance, so this shows that it stopped.
  EXPECT_NEAR(loader->intersceneTime, 10, 0.1f);
}

TEST_F(RaceLoaderTest, ABossRaceScreenWaitsForItsRaceButton) {
  int32_t hidden = 0;
  engine::Subscription subscription = IRaceLoader::LoaderHidden().Subscribe([&] { ++hidden; });
  Race::SetNew(MakeRace<BossRaceData>(MakeOpponent(kStreetCar, 0)), PlayerCarParams());
  RaceLoader::LoadMap();
  auto* boss = dynamic_cast<BossRaceLoader*>(RaceLoader::instance());
  ASSERT_TRUE(boss);
  const engine::Ref<RaceLoader> held(boss);
  StepUntil([] { return Controller() != nullptr; }, 10, "race scene");
  EXPECT_FALSE(boss->raceButton->activeSelf());
  EXPECT_TRUE(boss->loadingSpinner->activeSelf());
  // 150 frames are two and a half seconds, well past the one second after which a normal screen
  // would have hidden itself.
  Engine::Run(150);
  ASSERT_TRUE(held);
  EXPECT_TRUE(boss->isLoaded);
  EXPECT_TRUE(boss->raceButton->activeSelf());
  EXPECT_FALSE(boss->loadingSpinner->activeSelf());
  EXPECT_EQ(hidden, 0);
  // Hides the screen at once, with no step needed. The raw boss pointer must not be used from here
  // on, so only held is asked.
  boss->HideAction();
  EXPECT_FALSE(held);
  EXPECT_EQ(hidden, 1);
}

// Every race kind but the boss's gets the normal screen.
TEST_F(RaceLoaderTest, EveryRaceButABossRaceGetsTheNormalScreen) {
  const std::pair<std::shared_ptr<RaceData>, const char*> cases[] = {
      {MakeRace<InfluenceRaceData>(MakeOpponent(kStreetCar, 0)), "RaceLoader"},
      {MakeRace<TutorialRaceData>(MakeOpponent(kStreetCar, 0)), "RaceLoader"},
      {MakeRace<BossRaceData>(MakeOpponent(kStreetCar, 0)), "BossRaceLoader"}};
  for (const auto& [race, screen] : cases) {
    Race::SetNew(race, PlayerCarParams());
    RaceLoader::LoadMap();
    ASSERT_TRUE(RaceLoader::instance());
    EXPECT_EQ(RaceLoader::instance()->name(), screen);
    engine::Destroy(RaceLoader::instance()->gameObject());
    Engine::Step();
  }
}

// What the race start spent is the starter's to give back (the menu's race
// start tests show it); the loader tells it so and frees the menu.
TEST_F(RaceLoaderTest, WithoutItsTemplateTheMenuGetsItsInputBackAndNoRaceStaysCurrent) {
  // With a template that yields no object, LoadMap cannot build a screen. It has to fail cleanly:
  // return null, log an error, drop the current race and release the menu's input.
  engine::Resources::RegisterTemplate(std::string(RaceLoader::kRaceLoaderPath),
                                      []() -> engine::GameObject* { return nullptr; });
  engine::LogCapture log;
  MenuControl::SetInputSuppressed(true);
  Race::SetNew(MakeRace(MakeOpponent(kStreetCar, 0)), PlayerCarParams());
  EXPECT_FALSE(RaceLoader::LoadMap());
  EXPECT_FALSE(IRaceLoader::Instance());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no loading screen"));
  EXPECT_FALSE(Race::current);
  EXPECT_TRUE(MenuControl::InputEnabled());
  // A few more frames show that the failed start left nothing pending that would still change the
  // scene or take the input again.
  Engine::Run(5);
  EXPECT_TRUE(InScene(kMenuSceneName));
  EXPECT_TRUE(MenuControl::InputEnabled());

  // A start that holds the input only after asking for the screen (with
  // unlimited fuel it asks at once) gets it back a frame later.
  Race::SetNew(MakeRace(MakeOpponent(kStreetCar, 0)), PlayerCarParams());
  RaceLoader::LoadMap();
  MenuControl::SetInputSuppressed(true);
  Engine::Step();
  EXPECT_TRUE(MenuControl::InputEnabled());
  // Comes last because both halves of the test need the template that yields nothing.
  RaceLoader::Install();
}

TEST_F(RaceLoaderTest, AfterADelayTheScreenComes) {
  Race::SetNew(MakeRace(MakeOpponent(kStreetCar, 0)), PlayerCarParams());
  RaceLoader::LoadMap(1);
  // The delay is in seconds, so the screen is due around frame 60: absent after 58, and present by
  // 62 at the latest.
  Engine::Run(58);
  EXPECT_FALSE(IRaceLoader::Instance());
  StepUntil([] { return IRaceLoader::Instance() != nullptr; }, 4, "loading screen");
}

TEST_F(RaceLoaderTest, ARestartRunsTheSameRaceAgainThroughTheLoadingScreen) {
  Race::SetNew(MakeRace(MakeOpponent(kStreetCar, 0)), PlayerCarParams());
  RaceControl* first = StartScene();
  ASSERT_TRUE(first);
  // Holding the old race keeps its memory in use, so the new one cannot land on the same address
  // and the inequality below is meaningful.
  const std::shared_ptr<Race> before = Race::current;
  first->StartRevving();
  first->RestartRace();
  EXPECT_EQ(PlayerData::Fuel(), PlayerData::MaxFuel() - 2);
  ASSERT_TRUE(IRaceLoader::Instance());
  const engine::Ref<RaceControl> old(first);

  // The first control can still be found until its scene is replaced, so waiting for Controller()
  // alone could end at once with the old one.
  StepUntil([&] { return !old && Controller() != nullptr; }, 20, "the race scene again");
  Engine::Step();
  RaceControl* second = Controller();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->race, Race::current);
  EXPECT_NE(second->race, before);
  // A restart makes a new Race around the same RaceData: the run's state is fresh, the race's
  // definition is shared.
  EXPECT_EQ(second->race->raceData, before->raceData);
  EXPECT_EQ(second->state, RaceControlState::NotStarted);
  StepUntil([] { return IRaceLoader::Instance() == nullptr; }, 62, "hidden loading screen");
  EXPECT_TRUE(Hud(*second).input->IsActive());
}

TEST_F(RaceLoaderTest, WithoutALoaderInstalledARestartLoadsTheRaceSceneDirectly) {
  // Undoes the install from SetUp, so RestartRace has no screen to ask for and must log a warning
  // and load the scene itself.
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
