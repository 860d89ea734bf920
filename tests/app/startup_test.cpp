// The game's start-up as a whole: the real steps over the packaged content.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ads/tapjoy_manager.h"
#include "app/boot_scene.h"
#include "app/game_boot.h"
#include "startup/startup_sequence.h"
#include "content/game_data.h"
#include "core/app_state_event_dispatcher.h"
#include "core/device/date_time_store.h"
#include "core/device/escape_button_listener.h"
#include "core/global.h"
#include "core/options.h"
#include "core/persistent_anchor.h"
#include "engine/assets/preferences.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "engine/world/log.h"
#include "engine/world/world.h"
#include "garage/car_manager.h"
#include "live/daily_manager.h"
#include "live/free_fuel_timer.h"
#include "live/graphical_notifications.h"
#include "live/notifications.h"
#include "menu/popups/popup_manager.h"
#include "online/multiplayer_controller.h"
#include "platform/stand_in_device_facts.h"
#include "platform/services/stand_in_game_service_client.h"
#include "player/distributed_prefs.h"
#include "player/game_session_info.h"
#include "map/loader.h"
#include "player/i_cloud_save_service.h"
#include "player/i_tutorial.h"
#include "player/player_data.h"
#include "player/profile_data.h"
#include "player/save_manager.h"
#include "race/scene/game_carrier_scene.h"
#include "race/career/race_manager.h"
#include "services/analytics.h"
#include "services/hide_navigation_bar.h"
#include "services/standard_rater.h"
#include "social/social_media.h"
#include "support/engine_fixture.h"
#include "support/sent_analytics.h"
#include "support/temp_data_dir.h"

namespace {

using engine::Engine;
using engine::LogCapture;
using engine::LogLevel;
using engine::Preferences;
using Names = std::vector<std::string>;

// The most frames a test steps while it waits. Waits end as soon as their condition holds, so the
// number matters only when something does not come.
constexpr int kStepLimit = 60;

// Looks for the manager's object by name under the persistent anchor. A search creates nothing, so
// asking whether a manager is there cannot bring it about.
bool UnderAnchor(std::string_view name) { return PersistentAnchor::Get().Find(name) != nullptr; }

// The managers of the first pass that are not there, by what they are.
Names MissingAfterInit() {
  // Each check has a label, and the labels of the failing ones are returned. Comparing that list
  // with an empty one makes a failure print what is missing and not just that something is.
  const std::vector<std::pair<const char*, std::function<bool()>>> checks = {
      {"app-state dispatcher", [] { return static_cast<bool>(AppStateEventDispatcher::instance); }},
      {"navigation bar", [] { return HideNavigationBar::instance() != nullptr; }},
      {"online game service", [] { return ICloudSaveService::Current() != nullptr; }},
      {"save store", [] { return UnderAnchor("SaveManager"); }},
      {"ad manager", [] { return UnderAnchor("AdManager"); }},
      {"game data", [] { return GameData::instance() != nullptr; }},
      {"car collection",
       [] {
         // The object alone is not enough: the first car of the game data has to be found in the
         // collection as well, which shows that it was filled. Without game data this check fails,
         // as the test without content expects.
         const std::shared_ptr<GameData>& data = GameData::instance();
         return UnderAnchor("CarManager") && data && !data->cars.empty() &&
                CarManager::Instance().GetCar(data->cars.front().id) != nullptr;
       }},
      {"career",
       [] {
         // The career counts as present only when it holds as many tiers as the game data, so a
         // manager that was made but never filled is listed as missing.
         const std::shared_ptr<GameData>& data = GameData::instance();
         return UnderAnchor("RaceManager") && data &&
                RaceManager::Instance().TierCount() == static_cast<int32_t>(data->raceTiers.size());
       }},
      // The career's set-up handed the chain the first tier's daily races.
      {"daily chain",
       [] {
         const std::shared_ptr<GameData>& data = GameData::instance();
         // The chain has to be both made and registered as the current one. What it should hold
         // then depends on the content: no races without tiers, else exactly the first tier's
         // daily races. This is why the daily chain does not appear among the missing parts when
         // there is no content.
         if (!UnderAnchor("DailyManager") || IDailyChain::Current() == nullptr) return false;
         // Without content a chain of no days.
         if (!data || data->raceTiers.empty()) return DailyManager::Instance().Races().empty();
         return DailyManager::Instance().Races() == data->raceTiers.front().dailyRaceGroup.races;
       }},
      {"player", [] { return PlayerData::Level() >= 1; }},
      {"profile", [] { return ProfileData::TotalPremium() == PlayerData::PremiumCurrency(); }},
      {"back key", [] { return EscapeButtonListener::created; }},
      {"popups", [] { return PopupManager::PopupClosedEvent.HasSubscribers(); }},
      {"social networks",
       [] { return SocialMedia::Instance() && UnderAnchor("FBEventListener") && UnderAnchor("TWEventListener"); }},
      {"no offerwall object", [] { return TapjoyManager::Instance() == nullptr && !UnderAnchor("TapjoyManager"); }},
      {"notifications", [] { return Notifications::instance() != nullptr; }},
      {"widget timers", [] { return GraphicalNotifications::initialised(); }},
      {"analytics", [] { return UnderAnchor("Analytics"); }},
      {"online play", [] { return MultiplayerController::instance() != nullptr; }},
  };
  Names missing;
  // The labels come out in the order of the table, so a test can compare the result with a written
  // list.
  for (const auto& [what, present] : checks)
    if (!present()) missing.emplace_back(what);
  return missing;
}

Names MissingAfterLateInit() {
  const std::vector<std::pair<const char*, std::function<bool()>>> checks = {
      {"fuel timer", [] { return UnderAnchor("FreeFuelTimer"); }},
      {"tutorial", [] { return UnderAnchor("TutorialManager") && ITutorial::Current() != nullptr; }},
      {"achievements", [] { return UnderAnchor("AchievementManager"); }},
      {"promotions", [] { return UnderAnchor("PromotionManager"); }},
      {"session", [] { return GameSessionInfo::sessionNumber == 1; }},
      {"rater",
       [] {
         // The rater is looked for by its object's name in the world and not under the anchor, and
         // it must have been initialised as well as created.
         engine::GameObject* rater = engine::GameObject::Find("StandardRater");
         return rater && rater->GetComponent<StandardRater>()->initialised;
       }},
      {"clock", [] { return DateTimeStore::lastSeenTime() != 0; }},
  };
  // Starts from the first pass's list, so an empty result speaks for both passes, and the missing
  // parts of the first pass come before those of the second.
  Names missing = MissingAfterInit();
  for (const auto& [what, present] : checks)
    if (!present()) missing.emplace_back(what);
  return missing;
}

// Counts the objects of that name in the whole world, so a manager made twice shows up as 2. Empty
// entries in the list are passed over.
size_t ObjectsNamed(std::string_view name) {
  const auto& objects = engine::World::Objects();
  return static_cast<size_t>(std::count_if(objects.begin(), objects.end(), [name](const auto& object) {
    return object && object->name == name;
  }));
}

// A scene controller as every scene that can come first has one: the first
// pass when it is created, the second when it starts, then its own set-up,
// which here records what it would have found.
class FirstSceneController : public engine::Behaviour {
 public:
  // Static because the engine creates the component and the test never holds it. The values
  // outlast the object, so a test has to set them before loading its scene.
  static inline Names missingAtCreation;
  static inline Names missingAtSetUp;

 protected:
  void Awake() override {
    Global::Init();
    missingAtCreation = MissingAfterInit();
  }
  void Start() override {
    Global::LateInit();
    missingAtSetUp = MissingAfterLateInit();
  }
};

class StartUpTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Prepares the game but runs neither pass, so each test decides what calls Init and LateInit,
    // and when.
    PrepareGame({});
  }
  // Frames until start-up has run, at most a second's worth.
  static void RunUntilStarted() {
    for (int i = 0; i < kStepLimit && !Global::lateInitDone(); ++i) Engine::Step();
    // Without this a start-up that never finished would look like the end of a normal wait. The
    // failure leaves only this helper, and the caller's own checks still run.
    ASSERT_TRUE(Global::lateInitDone());
  }
};

TEST_F(StartUpTest, ASceneThatComesFirstFindsEveryManagerBeforeItSetsItselfUp) {
  engine::SceneManager::RegisterScene("FirstScene", [] {
    engine::GameObject::Create("Controller")->AddComponent<FirstSceneController>();
  });
  // Both lists start with a marker, since an empty list means success. A controller that was never
  // created or never started therefore leaves "not created" or "not started" and the test fails.
  FirstSceneController::missingAtCreation = {"not created"};
  FirstSceneController::missingAtSetUp = {"not started"};
  engine::SceneManager::LoadScene("FirstScene");
  RunUntilStarted();
  EXPECT_EQ(FirstSceneController::missingAtCreation, Names{});
  EXPECT_EQ(FirstSceneController::missingAtSetUp, Names{});
}

// The game's own scenes that can be the first of a process (the boot scene
// hands the passes on to the loading scene: see loader_test.cpp).
TEST_F(StartUpTest, EveryGameSceneThatCanComeFirstRunsBothPasses) {
  for (std::string_view scene : {kRaceSceneName, kMenuSceneName}) {
    SCOPED_TRACE(scene);
    if (!engine::SceneManager::HasScene(scene)) continue;
    // Clears what the scene before left behind, so that this one is again the first to run the
    // passes.
    Engine::Reset();
    // Each scene is the first of a new player's first process.
    dataDir = std::make_unique<TempDataDir>();
    engine::Application::SetPersistentDataPath(dataDir->path());
    // The new folder is set both as the data path and in the environment before PrepareGame runs.
    // With the old folder the second scene would find a used store, and the check for session
    // number 1 would fail.
    setenv("DRAGSTRIP_DATA_DIR", dataDir->path().c_str(), 1);
    PrepareGame({});
    Names missingAtLoad = {"not loaded"};
    // Looks at the managers at the moment the scene is reported as loaded, which lies between the
    // controllers' creation and their start. The list is declared before the subscription that
    // refers to it, so it outlives it.
    engine::Subscription loaded = engine::SceneManager::sceneLoaded.Subscribe(
        [&missingAtLoad](const std::string&) { missingAtLoad = MissingAfterInit(); });
    engine::SceneManager::LoadScene(scene);
    Engine::Step();
    EXPECT_EQ(missingAtLoad, Names{}) << "the first pass runs as the scene is created";
    Engine::Step();
    EXPECT_TRUE(Global::lateInitDone()) << "the second as it starts";
    EXPECT_EQ(MissingAfterLateInit(), Names{});
  }
}

// Offline, online play starts the loader's menu load from its own set-up,
// within the first pass: boot never waits on a sign-in that cannot come.
TEST_F(StartUpTest, AnOfflineStartWithALoaderStartsTheMenuLoadOnce) {
  // The loader has to exist before Init, because it is the first pass that asks it to start the
  // menu load.
  Loader* loader = engine::GameObject::Create("Loader")->AddComponent<Loader>();
  Global::Init();
  EXPECT_EQ(loader->manualStartCalls, 1);
  EXPECT_TRUE(Loader::manualLoadStarted());
  Global::LateInit();
  // Still 1 after the second pass, so the load was not asked for again.
  EXPECT_EQ(loader->manualStartCalls, 1);
}

// A race ends by the way back through the scene in between; every scene on it
// is the game's, so the finish card never stops short of the menu.
// The first pass in its order: later steps use what earlier ones made.
TEST_F(StartUpTest, TheFirstPassRunsItsStepsInOrder) {
  // The whole list is compared, so a step that is added, dropped or moved has to be changed here
  // too. The save store, for example, precedes the three Load steps, and the daily chain precedes
  // the career that hands it the first tier's races.
  const Names order = {
      "AppStateEventDispatcher.Create",
      "HideNavigationBar.Init",
      "GameServices.Init",
      "DistributedPrefs.Init",
      "SaveManager.Create",
      "AdManager.InitInternal",
      "GameData.Init",
      "CarManager.Create",
      "DailyManager.Create",
      "RaceManager.Create",
      "PlayerData.Load",
      "Options.Load",
      "ProfileData.Load",
      "EscapeButtonHandler.Init",
      "PopupManager.Init",
      "SocialMedia.Init",
      "SocialMediaRewardChecker.Init",
      "TapjoyManager.Init",
      "Notifications.Init",
      "GraphicalNotifications.Init",
      "Analytics.Init",
      "MultiplayerController.Init",
      "CarManager.ReportCarDeliveriesToAnalytics",
  };
  Names steps;
  for (const Global::Step& step : StartupSequence::Build().init) steps.push_back(step.name);
  EXPECT_EQ(steps, order);
}

// A car that arrived while the game was closed is reported by the first
// pass, once, through the analytics it has just made.
TEST_F(StartUpTest, TheFirstPassReportsACarThatArrivedWhileTheGameWasClosed) {
  // The save is written before Init because the first pass reads it. It describes a car the player
  // owns, and the report is expected to come out of that pass with nothing else calling for it.
  Preferences::SetString(
      "Main",
      R"({"PlayerCars":"10","CurrentPlayerCar":"10",)"
      R"("PC_10":"1;10;1;0;0,0.0.0,1,0.0.0,2,0.0.0,3,0.0.0,4,0.0.0,5,0.0.0,6,0.0.0;5;1;;0;;;0:0","version":"1"})");
  Global::Init();
  Global::LateInit();
  const std::vector<AnalyticsEvent> reports = SentAnalytics("tier1_wait_finish");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].IntParameter("end"), 1);
  ASSERT_NE(CarManager::Instance().GetPlayerCar("10"), nullptr);
  // The flag on the car is what limits the report to one. It is cleared when the report goes out,
  // so the extra call below finds nothing to send and the count stays at 1.
  EXPECT_FALSE(CarManager::Instance().GetPlayerCar("10")->reportToAnalytics);
  CarManager::Instance().ReportCarDeliveriesToAnalytics();
  EXPECT_EQ(SentAnalytics("tier1_wait_finish").size(), 1u);
}

TEST_F(StartUpTest, TheGameHasEverySceneOnTheWayIntoARaceAndBack) {
  for (std::string_view scene : {kMenuSceneName, kIntersceneSceneName, kRaceSceneName, kAfterBossSceneName})
    EXPECT_TRUE(engine::SceneManager::HasScene(scene)) << scene;
}

TEST_F(StartUpTest, ASecondInitAndLateInitCreateAndReadNothing) {
  Global::Init();
  Global::LateInit();
  // The plug-ins' first answers to the start-up are in.
  Engine::Run(2);
  // The counts are taken after both passes and two further frames, so that objects and answers
  // from the first start-up are not charged to the second.
  const size_t objects = engine::World::Objects().size();
  const int anchored = PersistentAnchor::Get().childCount();
  const int32_t sessions = Preferences::GetInt(GameSessionInfo::kSessionCountKey);
  // The store's table would go back to the stored save if it were read again.
  SaveManager::Instance().SetString("probe", "in memory only");
  // A new player has no cash, so the 250 exists in memory alone. If the player's data were loaded
  // again it would be lost, just as the probe value would.
  PlayerData::AddCash(250);
  // Capturing starts after the first start-up, so the check for no entries at all covers the
  // repeated calls alone.
  LogCapture log;

  // The next scene's controller calls both again.
  engine::SceneManager::RegisterScene("Next", [] {
    engine::GameObject::Create("Controller")->AddComponent<FirstSceneController>();
  });
  engine::SceneManager::LoadScene("Next");
  Engine::Run(2);
  EXPECT_EQ(engine::World::Objects().size(), objects + 1) << "the new scene's controller alone";
  EXPECT_EQ(PersistentAnchor::Get().childCount(), anchored);
  EXPECT_EQ(Preferences::GetInt(GameSessionInfo::kSessionCountKey), sessions);
  EXPECT_EQ(GameSessionInfo::sessionNumber, 1);
  EXPECT_EQ(SaveManager::Instance().GetString("probe"), "in memory only");
  EXPECT_EQ(PlayerData::Cash(), 250);
  EXPECT_EQ(log.Entries().size(), 0u);
}

TEST_F(StartUpTest, APassThatFailsPartWayMakesNoManagerTwiceAndGoesOn) {
  // SetUp has already prepared the game, so the engine is reset before a changed sequence is
  // installed in place of the usual one.
  Engine::Reset();
  Global::Sequence sequence = StartupSequence::Build();
  // Gives the position just behind the named step, so an insert there runs directly after it. The
  // name has to be in the list: for an unknown one the search returns the end and adding 1 would
  // go past it.
  auto after = [&](std::vector<Global::Step>& steps, std::string_view name) {
    return std::find_if(steps.begin(), steps.end(), [name](const Global::Step& step) { return step.name == name; }) +
           1;
  };
  sequence.init.insert(after(sequence.init, "SaveManager.Create"),
                       {"Throws", []() -> bool { throw std::runtime_error("out of memory"); }});
  // The second way to fail: this step returns false where the other two throw. All of them sit in
  // the middle of a pass, so there are managers made before them and others still to come.
  sequence.init.insert(after(sequence.init, "Analytics.Init"), {"Refuses", [] { return false; }});
  sequence.lateInit.insert(after(sequence.lateInit, "GameSessionInfo.Init"),
                           {"LateThrows", []() -> bool { throw std::runtime_error("late"); }});
  Global::Install(std::move(sequence));
  LogCapture log;
  // Three rounds, as when three scenes in turn call both passes. A pass that began again after a
  // failure would make its earlier managers a second time.
  for (int scene = 0; scene < 3; ++scene) {
    Global::Init();
    Global::LateInit();
  }
  EXPECT_TRUE(log.Contains(LogLevel::Error, "(Throws) threw: out of memory"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "(Refuses) failed"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "(LateThrows) threw: late"));
  // Three failing steps over three rounds give three errors and not nine, so no failed step is run
  // and logged again.
  EXPECT_EQ(log.Count(LogLevel::Error), 3u);
  EXPECT_EQ(MissingAfterLateInit(), Names{});
  for (const char* manager : {"SaveManager", "AdManager", "Analytics", "TutorialManager", "StandardRater"})
    EXPECT_EQ(ObjectsNamed(manager), 1u) << manager;
  // The step that throws in the late pass comes right after the one that counts the session, so a
  // late pass that was repeated would show here as 2 or more.
  EXPECT_EQ(Preferences::GetInt(GameSessionInfo::kSessionCountKey), 1);
}

TEST_F(StartUpTest, WithoutItsContentStartUpLogsTheFailureAndMakesEveryOtherManager) {
  TempDataDir empty;
  // An empty folder becomes the content's root before the first pass, so the game data step finds
  // nothing to load.
  engine::Resources::SetRoot(empty.path());
  LogCapture log;
  Global::Init();
  Global::LateInit();
  // Steps are counted from one: GameData.Init is the seventh name in the list the order test
  // compares with.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Init step 7 (GameData.Init) failed"));
  EXPECT_EQ(MissingAfterLateInit(), (Names{"game data", "car collection", "career"}))
      << "the collection and the career exist, without content";
  EXPECT_TRUE(UnderAnchor("CarManager"));
  EXPECT_TRUE(UnderAnchor("RaceManager"));
}

class CloudStartUpTest : public StartUpTest {
 protected:
  void SetUp() override {
    StartUpTest::SetUp();
    // The network and the account are made available before any pass runs, and after the base
    // set-up, which prepares the game. A test of this class adds the saved copy and then calls
    // Init.
    platform::StandInDeviceFacts::Install().networkAccess = platform::NetworkAccess::LocalNetwork;
    service = &platform::StandInGameServiceClient::Install();
    service->accountAvailable = true;
  }
  // Points at the service the platform installed; the test does not own it.
  platform::StandInGameServiceClient* service = nullptr;
};

TEST_F(CloudStartUpTest, TheFirstCloudCopyReachesEveryOwnerOnceStartUpHasRun) {
  // Handed to the service before Init so that the first load finds it. The checks below show how
  // the player's section is read: the second number, 5000, is the cash, and the fourth, 3, is the
  // level.
  service->SetSavedGameText(
      "Main", R"({"player":"1.5000.7.3.0.0.0.10.0.0","totalraces":"3","Tut":"100.0.0.0.0","version":"1"})");
  Global::Init();
  // The cloud's copy arrives some frames after Init, so frames are stepped until the loaded
  // snapshot is no longer empty. The late pass has not run yet, which is the situation the test
  // needs.
  for (int i = 0; i < kStepLimit && DistributedPrefs::loadedAndSnapshot().empty(); ++i) Engine::Step();
  ASSERT_FALSE(DistributedPrefs::loadedAndSnapshot().empty());
  EXPECT_TRUE(Global::reloadPending());
  EXPECT_EQ(PlayerData::Cash(), 0) << "held until the late pass has run";
  EXPECT_EQ(ITutorial::Current(), nullptr) << "the reload made no manager of the late pass early";

  // Running the late pass also carries out the reload that was being held, so the cloud's values
  // appear in their owners without a further call.
  Global::LateInit();
  EXPECT_FALSE(Global::reloadPending());
  EXPECT_EQ(PlayerData::Cash(), 5000);
  EXPECT_EQ(PlayerData::Level(), 3);
  EXPECT_EQ(RaceManager::Instance().TotalRacesCompleted(), 3);
  ASSERT_NE(ITutorial::Current(), nullptr);
  EXPECT_TRUE(ITutorial::Current()->IsDone());
}

TEST_F(StartUpTest, AReloadReadsTheStoredSaveAgainOnlyWhenAskedTo) {
  Preferences::SetString("Main", R"({"player":"1.100.0.1.0.0.0.10.0.0","version":"1"})");
  // Init is not called first here. The player's data is loaded by a step of the first pass, so the
  // 100 below relies on LateInit running that pass itself when it has not run.
  Global::LateInit();
  ASSERT_EQ(PlayerData::Cash(), 100);
  Preferences::SetString("Main", R"({"player":"1.900.0.1.0.0.0.10.0.0","version":"1"})");
  // The preferences now say 900, but the save store still holds the sections it read before. With
  // false the owners read those again and stay at 100; with true the store is read anew first and
  // they get 900.
  Global::ForceReload(false);
  EXPECT_EQ(PlayerData::Cash(), 100) << "the owners read the store's sections as they are";
  Global::ForceReload(true);
  EXPECT_EQ(PlayerData::Cash(), 900);
}

TEST_F(StartUpTest, TheReportSaysWhatWasLoadedAndWhereTheSaveIsKept) {
  Global::LateInit();
  const std::shared_ptr<GameData>& data = GameData::instance();
  ASSERT_NE(data, nullptr);
  const std::string report = BootReport({});
  EXPECT_NE(report.find("game data: " + std::to_string(data->raceTiers.size()) + " tiers, " +
                        std::to_string(data->cars.size()) + " cars"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("content: " + engine::Resources::Root() + "\n"), std::string::npos) << report;
  EXPECT_NE(report.find("save: none yet, a new player"), std::string::npos) << report;
  EXPECT_NE(report.find(Preferences::StorePath()), std::string::npos) << report;
  EXPECT_NE(report.find("language: en"), std::string::npos) << report;
  // With the default options the report gives no advice on stopping the game, since that belongs
  // to the modes below.
  EXPECT_EQ(report.find("Ctrl+C"), std::string::npos);
  // Each mode says what it will do and how it ends.
  const struct {
    BootOptions options;
    const char* says;
  } modes[] = {
      {{.realTime = true}, "running until the game quits; press Ctrl+C to stop"},
      {{.realTime = true, .race = true}, "the game quits after the finish (Ctrl+C stops it sooner)"},
      {{.realTime = false, .race = true}, "the game quits after the finish or the last frame"},
  };
  for (const auto& mode : modes) {
    const std::string said = BootReport(mode.options);
    EXPECT_NE(said.find(mode.says), std::string::npos) << said;
    // Holds in both directions: a mode without a race must say "running until", and a race mode,
    // which ends by itself, must not.
    EXPECT_EQ(said.find("running until") != std::string::npos, !mode.options.race) << said;
  }

  // The save has three keys, player, RM and version, which makes 3 sections. It was written after
  // start-up and nothing was reloaded, so the report goes by what is stored and not by what was
  // loaded.
  Preferences::SetString("Main", R"({"player":"1.100.0.1.0.0.0.10.0.0","RM":"1;1","version":"1"})");
  EXPECT_NE(BootReport({}).find("save: 3 sections"), std::string::npos);
}

TEST_F(StartUpTest, TheGameHasItsRaceScene) { EXPECT_TRUE(RaceSceneAvailable()); }

}  // namespace
