/*
 * Runs the menu scene frame by frame and checks how its controller keeps the pane history, shuts
 * input off during a switch, answers the back key and books a finished race on entry. Time moves
 * only when a test steps the engine, so a check placed between a call and the next step sees the
 * switch half done. The fixture prepares the menu's data first; a test then opens the scene, waits
 * for it to settle and may put a counting pane into the controller's table. The entry tests set up
 * a race before the scene is opened, because opening it is what books the race.
 */
#include "menu_scene/menu_scene_control.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/game_data.h"
#include "core/device/escape_button_handler.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/world/game_object.h"
#include "engine/world/lifecycle.h"
#include "engine/world/time.h"
#include "engine/world/world.h"
#include "fake_car_collection.h"
#include "garage/car_manager.h"
#include "garage/car_showcase.h"
#include "garage/i_menu_screens.h"
#include "map/daily/daily_pane.h"
#include "map/results/results_pane.h"
#include "menu/panes/main_pane.h"
#include "menu/popups/popup_level.h"
#include "live/achievement_manager.h"
#include "menu/control/pane.h"
#include "menu_scene/menu_scene.h"
#include "menu_test_support.h"
#include "menu/player_info/info_bar.h"
#include "online/multiplayer_controller.h"
#include "platform/current_activity.h"
#include "player/game_session_info.h"
#include "player/player_data.h"
#include "player/save_manager.h"
#include "race/scene/game_carrier_scene.h"
#include "race/career/race.h"
#include "race/career/race_manager.h"
#include "support/engine_fixture.h"

namespace {

using engine::Engine;

// The menu's start, its 0.25 s loader release and a pane switch of 0.3 s
// each way take well under a second.
constexpr int kFrameLimit = 120;

// A pane that counts what the controller asks of it, and may refuse to be left.
class CountingPane : public Pane {
 public:
  // The base still does its own initialising; the counter only records how often the controller
  // asks for it.
  void Init() override {
    Pane::Init();
    ++inits;
  }
  void Refresh() override { ++refreshes; }
  // Asked of the pane that is being left. With canHide false the controller calls PrepareToHide
  // and leaves the history alone.
  bool CanHide() override { return canHide; }
  void PrepareToHide() override { ++prepares; }

  int inits = 0;
  int refreshes = 0;
  int prepares = 0;
  bool canHide = true;
};

// What the device told the game about its focus and pause, in order.
class FocusRecorder : public engine::Behaviour {
 public:
  std::vector<std::string> events;

 protected:
  void OnApplicationFocus(bool focused) override { events.push_back(focused ? "focus" : "focus lost"); }
  void OnApplicationPause(bool paused) override { events.push_back(paused ? "pause" : "resume"); }
};

// Lists the history from the root to the current pane. An empty reference is reported as Gallery,
// a type that none of the expected stacks contains, so a pane that has gone fails the comparison
// instead of crashing it.
std::vector<PaneType> StackOf(const MenuControl& control) {
  std::vector<PaneType> types;
  for (const engine::Ref<Pane>& pane : control.paneStack) types.push_back(pane ? pane->type : PaneType::Gallery);
  return types;
}

class MenuControlTest : public EngineTest {
 protected:
  // The menu's data has to be ready before the scene loads, so this runs here and not in OpenMenu.
  // Tests can then change races or cars in between.
  void SetUp() override {
    EngineTest::SetUp();
    menu_test::PrepareMenu();
  }

  template <class Condition>
  static bool FramesUntil(Condition done, int limit = kFrameLimit) {
    // The condition is tried before a frame is run, so one that already holds costs no frame. It
    // is called again for the result and must therefore have no side effects.
    for (int i = 0; i < limit && !done(); ++i) Engine::Step();
    return done();
  }

  // The menu scene loaded and settled: Main shown and touches let through.
  MenuSceneControl& OpenMenu() {
    engine::SceneManager::LoadScene(kMenuSceneName);
    // This frame lets the load take effect before the settled check, which matters when a test
    // opens the menu a second time.
    Engine::Step();
    // EXPECT and not ASSERT, because a gtest ASSERT can only be used in a function that returns
    // void.
    EXPECT_TRUE(FramesUntil(menu_test::MenuSettled)) << "the menu never settled";
    return Control();
  }
  // Looks the controller up anew on each call, since loading the scene again replaces it and a
  // reference from before is dead. The result is dereferenced unchecked, so the menu must be open.
  static MenuSceneControl& Control() { return *engine::FindFirstComponent<MenuSceneControl>(); }

  // A counting pane in the table's place of that type.
  static CountingPane& Replace(PaneType type) {
    engine::GameObject* object = engine::GameObject::Create("CountingPane");
    // Switched off before the pane is added, so it starts hidden like the scene's own panes that
    // are not on show.
    object->SetActive(false);
    CountingPane* pane = object->AddComponent<CountingPane>();
    pane->type = type;
    pane->showTime = 0.3f;
    pane->hideTime = 0.3f;
    // Only the table entry changes. Members such as optionsPane still name the scene's own pane,
    // so tests must look at the returned one. The new pane also missed the initialising of the
    // first frame and gets it when first shown.
    Control().panes[type] = engine::Ref<Pane>(pane);
    return *pane;
  }

  static void ShowAndSettle(PaneType type) {
    Control().ShowPane(type, true);
    // Input comes back when the new pane has finished showing, so the gate marks the end of the
    // switch. A failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_TRUE(FramesUntil([] { return MenuControl::InputEnabled(); })) << "the switch never finished";
  }
  static void BackAndSettle() {
    // The key press is handled in the frame that follows, so the step is needed before the gate is
    // read. Otherwise input would still be on and the wait would end at once.
    engine::Input::PressBackKey();
    Engine::Step();
    ASSERT_TRUE(FramesUntil([] { return MenuControl::InputEnabled(); })) << "the switch never finished";
  }
};

TEST_F(MenuControlTest, TheMenuRegistersItsPanesInTableOrderAndShowsMain) {
  std::vector<PaneType> loaded;
  // Subscribed before the menu opens, or Main's own event would be missed. The subscription is
  // held in a local so that it lasts as long as the vector it fills is needed.
  engine::Subscription subscription = MenuControl::PaneLoadedEvent.Subscribe([&](PaneType t) { loaded.push_back(t); });
  MenuSceneControl& control = OpenMenu();

  std::vector<PaneType> table;
  for (const auto& [type, pane] : control.panes) {
    table.push_back(type);
    EXPECT_EQ(pane->type, type);
    EXPECT_TRUE(pane->initialised) << "every pane is initialised on the first frame";
    EXPECT_EQ(pane->gameObject().activeSelf(), type == PaneType::Main);
  }
  EXPECT_EQ(table, (std::vector<PaneType>{PaneType::Main, PaneType::CarShop, PaneType::Options, PaneType::Profile,
                                          PaneType::Garage, PaneType::Map, PaneType::Mechanic, PaneType::Upgrades,
                                          PaneType::Customize, PaneType::Results, PaneType::Daily,
                                          PaneType::SocialRewards}));
  EXPECT_EQ(StackOf(control), std::vector<PaneType>{PaneType::Main});
  EXPECT_EQ(loaded, std::vector<PaneType>{PaneType::Main});
  // The controller is compared through its interface types, since the address of a base part can
  // differ from that of the whole object.
  EXPECT_EQ(IMenuScreens::Current(), static_cast<IMenuScreens*>(&control));
  EXPECT_EQ(EscapeButtonHandler::Top(), static_cast<IEscapeBackable*>(&control));
  EXPECT_EQ(control.mainShowcase->activeRequests, 0) << "the stage is off until a car screen asks";
  EXPECT_FALSE(control.mainShowcase->stage->activeSelf());
  EXPECT_FALSE(control.specialShowcase->stage->activeSelf()) << "and so is the special stage";

  // Leaving the scene takes the controller's registrations with it.
  engine::SceneManager::RegisterScene("Empty", [] {});
  // The controller goes with its scene, so nothing below may use the control reference; the checks
  // read static state instead.
  engine::SceneManager::LoadScene("Empty");
  Engine::Step();
  EXPECT_EQ(IMenuScreens::Current(), nullptr);
  EXPECT_EQ(EscapeButtonHandler::Count(), 0);
  EXPECT_FALSE(MenuControl::instance);
}

TEST_F(MenuControlTest, ShowingOptionsFromMainSwitchesOnceBehindTheInputGate) {
  MenuSceneControl& control = OpenMenu();
  // The options screen without the bar's back button shows the bar switching.
  control.optionsPane->hasBackOnTopBar = false;
  std::vector<PaneType> loaded;
  // Subscribed after the menu has settled, so Main's event is not in the list and one entry means
  // one switch.
  engine::Subscription subscription = MenuControl::PaneLoadedEvent.Subscribe([&](PaneType t) { loaded.push_back(t); });

  // The history and the info bar change inside the call, while the panes themselves take turns
  // over the following frames.
  control.ShowPane(PaneType::Options, true);
  EXPECT_EQ(StackOf(control), (std::vector<PaneType>{PaneType::Main, PaneType::Options}));
  EXPECT_FALSE(InfoBar::instance->IsBackButtonShown()) << "the info bar switches at the call";
  EXPECT_TRUE(InfoBar::instance->IsShown());
  int blockedFrames = 0;
  // The limit ends the loop if the gate never opens. Inside it the list must stay empty, because a
  // listener that reacts to the event may count on input being on again.
  while (!MenuControl::InputEnabled() && blockedFrames < kFrameLimit) {
    EXPECT_TRUE(loaded.empty()) << "the pane reported itself shown while input was still off";
    Engine::Step();
    ++blockedFrames;
  }
  // 0.3 s of hiding and 0.3 s of showing at 60 frames a second.
  EXPECT_GE(blockedFrames, 36);
  EXPECT_LT(blockedFrames, kFrameLimit);
  EXPECT_EQ(loaded, std::vector<PaneType>{PaneType::Options});
  EXPECT_FALSE(control.mainPane->gameObject().activeSelf());
  EXPECT_TRUE(control.optionsPane->gameObject().activeSelf());

  // The same call again: no hide, no event, the gates as they were.
  control.ShowPane(PaneType::Options, true);
  EXPECT_TRUE(MenuControl::InputEnabled());
  // 40 frames are longer than a whole switch, so a second one started by mistake would have
  // finished and sent its event.
  Engine::Run(40);
  EXPECT_EQ(loaded, std::vector<PaneType>{PaneType::Options});
  EXPECT_TRUE(control.optionsPane->gameObject().activeSelf());
  EXPECT_EQ(StackOf(control), (std::vector<PaneType>{PaneType::Main, PaneType::Options}));
}

TEST_F(MenuControlTest, TheBackKeyAtTheRootTogglesTheQuitQuestion) {
  MenuSceneControl& control = OpenMenu();
  ASSERT_FALSE(control.quitConfirmPopup->activeSelf());
  engine::Input::PressBackKey();
  Engine::Step();
  EXPECT_TRUE(control.quitConfirmPopup->activeSelf());
  engine::Input::PressBackKey();
  Engine::Step();
  EXPECT_FALSE(control.quitConfirmPopup->activeSelf());
  EXPECT_EQ(StackOf(control), std::vector<PaneType>{PaneType::Main});
  EXPECT_TRUE(MenuControl::InputEnabled()) << "the question is no pane switch";
}

TEST_F(MenuControlTest, AForcedNextPaneRedirectsOneSwitchOnly) {
  MenuSceneControl& control = OpenMenu();
  ShowAndSettle(PaneType::Results);
  // Back from the results would lead to Main. The forced type takes effect on the way: Results
  // leaves the history, Daily goes on top of Main, and the field is cleared so that the next back
  // press is an ordinary one.
  control.forceNextPane = PaneType::Daily;
  BackAndSettle();
  EXPECT_EQ(StackOf(control), (std::vector<PaneType>{PaneType::Main, PaneType::Daily}));
  EXPECT_TRUE(control.dailyPane->gameObject().activeSelf());
  EXPECT_FALSE(control.forceNextPane);
  BackAndSettle();
  EXPECT_EQ(StackOf(control), std::vector<PaneType>{PaneType::Main});
}

TEST_F(MenuControlTest, APaneRefusingToBeLeftStaysAndIsAskedToPrepare) {
  MenuSceneControl& control = OpenMenu();
  CountingPane& dealer = Replace(PaneType::CarShop);
  // Refusing matters only when a pane is left, so showing this one still works.
  dealer.canHide = false;
  ShowAndSettle(PaneType::CarShop);

  engine::Input::PressBackKey();
  // Long enough for a full switch of 36 frames, so a pane that left in spite of its refusal would
  // be gone by now.
  Engine::Run(40);
  EXPECT_EQ(dealer.prepares, 1);
  EXPECT_EQ(StackOf(control), (std::vector<PaneType>{PaneType::Main, PaneType::CarShop}));
  EXPECT_TRUE(dealer.gameObject().activeSelf());
  EXPECT_TRUE(MenuControl::InputEnabled());
}

TEST_F(MenuControlTest, RemovingAPaneTakesItOutOfTheHistoryButNeverTheCurrentOne) {
  MenuSceneControl& control = OpenMenu();
  ShowAndSettle(PaneType::Results);
  control.RemovePane(PaneType::Results);
  EXPECT_EQ(StackOf(control), (std::vector<PaneType>{PaneType::Main, PaneType::Results})) << "the current pane stays";

  // Profile is now on top of Results, which makes Results a history entry that may be removed. The
  // back press then has to go straight to Main.
  ShowAndSettle(PaneType::Profile);
  control.RemovePane(PaneType::Results);
  EXPECT_EQ(StackOf(control), (std::vector<PaneType>{PaneType::Main, PaneType::Profile}));
  BackAndSettle();
  EXPECT_EQ(StackOf(control), std::vector<PaneType>{PaneType::Main});
  control.RemovePane(PaneType::Main);
  EXPECT_EQ(StackOf(control), std::vector<PaneType>{PaneType::Main}) << "the root is never removed";
}

TEST_F(MenuControlTest, AResumeRefreshesTheCurrentPaneOnlyWhenNoSwitchIsUnderWay) {
  OpenMenu();
  CountingPane& options = Replace(PaneType::Options);
  ShowAndSettle(PaneType::Options);

  engine::Lifecycle::EnterBackground();
  engine::Lifecycle::ReturnToForeground();
  Engine::Step();
  // Showing the pane did not refresh it, so the single count comes from the resume.
  EXPECT_EQ(options.refreshes, 1);

  // Starts a switch and leaves it unfinished, so the second resume arrives while input is
  // suppressed.
  Control().GoBack();
  ASSERT_TRUE(MenuControl::InputSuppressed());
  engine::Lifecycle::EnterBackground();
  engine::Lifecycle::ReturnToForeground();
  Engine::Step();
  EXPECT_EQ(options.refreshes, 1) << "no refresh while the pane is leaving";
}

// Timed steps of the pane base.
TEST_F(MenuControlTest, ZeroSwitchTimesStillReleaseInputOnALaterTimedCall) {
  MenuSceneControl& control = OpenMenu();
  CountingPane& options = Replace(PaneType::Options);
  options.showTime = 0;
  // Both halves of the switch need a zero time: the hiding of the pane that leaves and the showing
  // of the one that comes.
  control.mainPane->hideTime = 0;

  control.ShowPane(PaneType::Options, true);
  EXPECT_FALSE(MenuControl::InputEnabled()) << "nothing finishes inside the call";
  EXPECT_TRUE(control.mainPane->gameObject().activeSelf());
  Engine::Step();  // Main's hide finishes; Options starts showing
  EXPECT_FALSE(control.mainPane->gameObject().activeSelf());
  EXPECT_TRUE(options.gameObject().activeSelf());
  EXPECT_FALSE(MenuControl::InputEnabled());
  Engine::Step();  // Options' show finishes
  EXPECT_TRUE(MenuControl::InputEnabled());
}

TEST_F(MenuControlTest, APaneShownAgainIsNotInitialisedAgain) {
  OpenMenu();
  CountingPane& options = Replace(PaneType::Options);
  ShowAndSettle(PaneType::Options);
  BackAndSettle();
  ShowAndSettle(PaneType::Options);
  // The replacement was put in after the first frame had initialised the scene's panes, so the one
  // call comes from its first showing.
  EXPECT_EQ(options.inits, 1);
}

TEST_F(MenuControlTest, TheBackKeyDoesNothingWhileASwitchIsUnderWay) {
  MenuSceneControl& control = OpenMenu();
  ShowAndSettle(PaneType::Profile);
  control.ShowPane(PaneType::Options, true);
  ASSERT_FALSE(MenuControl::InputEnabled());
  engine::Input::PressBackKey();
  Engine::Step();
  // Calls the pane's own back action without the key, so this way in has to respect the gate too.
  // If either got through, Options would be missing from the stack below.
  control.optionsPane->EscapeButtonAction();
  ASSERT_TRUE(FramesUntil([] { return MenuControl::InputEnabled(); }));
  EXPECT_EQ(StackOf(control), (std::vector<PaneType>{PaneType::Main, PaneType::Profile, PaneType::Options}));
  EXPECT_FALSE(control.quitConfirmPopup->activeSelf());
}

TEST_F(MenuControlTest, QuitConfirmedSendsTheGameToTheBackgroundAndItRunsOn) {
  // Installed before the quit is confirmed, so the request to go to the background is recorded
  // here.
  platform::StandInCurrentActivity& activity = platform::StandInCurrentActivity::Install();
  MenuSceneControl& control = OpenMenu();
  FocusRecorder* recorder = engine::GameObject::Create("Recorder")->AddComponent<FocusRecorder>();
  // Both flags are raised first so that the checks below can show the quit clearing them.
  MultiplayerController::SetDeclinedMultiplayer(true);
  MultiplayerController::SetLostConnectionInThisSession(true);
  engine::Input::PressBackKey();
  Engine::Step();
  ASSERT_TRUE(control.quitConfirmPopup->activeSelf());

  control.QuitConfirmedAction();
  EXPECT_EQ(activity.moveTaskToBackCalls, std::vector<bool>{true});
  EXPECT_FALSE(control.quitConfirmPopup->activeSelf());
  EXPECT_FALSE(MultiplayerController::DeclinedMultiplayer());
  EXPECT_FALSE(MultiplayerController::lostConnectionInThisSession());
  // Taken after the quit, so the ten frames counted below are frames run in the background.
  const int frame = engine::Time::frameCount();
  Engine::Run(10);
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"focus lost", "pause"}));
  EXPECT_FALSE(Engine::HasQuit());
  EXPECT_EQ(engine::Time::frameCount(), frame + 10) << "the game keeps running in the background";
  EXPECT_TRUE(MenuControl::instance);
}

TEST_F(MenuControlTest, QuitCancelledHidesTheQuestion) {
  MenuSceneControl& control = OpenMenu();
  engine::Input::PressBackKey();
  Engine::Step();
  control.QuitCancelledAction();
  EXPECT_FALSE(control.quitConfirmPopup->activeSelf());
  EXPECT_EQ(StackOf(control), std::vector<PaneType>{PaneType::Main});
}

// Coming back from a race.
enum class Outcome { Won, Lost, Forfeited };

// One way of coming back from a race, with the pane history and the win streak expected after the
// menu has opened.
struct EntryCase {
  const char* name;
  RaceVariant variant;
  Outcome outcome;
  std::vector<PaneType> stack;
  int32_t winStreak;
};

class MenuEntryTest : public MenuControlTest, public ::testing::WithParamInterface<EntryCase> {
 protected:
  // Leaves Race::current as a finished race would, without running one. Called again, it sets up a
  // new race, which is what lets the menu book a second game.
  static void RunRace(RaceVariant variant, Outcome outcome) {
    std::shared_ptr<RaceData> data;
    // The tutorial race is built by hand with its own tier and opponent; the other variant takes
    // the current influence race of tier 1 from the manager.
    if (variant == RaceVariant::Tutorial) {
      data = std::make_shared<TutorialRaceData>();
      data->SetTier(1);
      data->opponent = career_test::MakeOpponent("7", 100);
    } else {
      data = RaceManager::Instance().GetTierData(1)->influenceRaceGroup.GetCurrentRace();
    }
    CarParams car;
    car.id = "7";
    Race::SetNew(data, car);
    Race::RaceResult player;
    // The opponent needs 12500 ms, so 12000 wins and 13000 loses. A forfeit also has the slower
    // time and differs from a loss only by the flag set below.
    player.timeMillis = outcome == Outcome::Won ? 12000 : 13000;
    Race::RaceResult opponent;
    opponent.timeMillis = 12500;
    Race::current->SetPlayerResult(player);
    Race::current->SetOpponentResult(opponent);
    Race::current->forfeited = outcome == Outcome::Forfeited;
  }
};

TEST_P(MenuEntryTest, TheRaceIsBookedOnceOnEntry) {
  const EntryCase& entry = GetParam();
  AchievementManager::Create();
  // Starting at 3 keeps the outcomes apart: a win makes it 4, a loss 0, and a forfeit or the
  // tutorial leaves 3.
  AchievementManager::Instance().racesWonStreak = 3;
  RunRace(entry.variant, entry.outcome);
  // Read after the race is set up and before the menu opens, so the difference is what the entry
  // itself booked.
  const int32_t racesBefore = RaceManager::Instance().TotalRacesCompleted();

  MenuSceneControl& control = OpenMenu();
  EXPECT_EQ(StackOf(control), entry.stack);
  EXPECT_EQ(GameSessionInfo::totalGameCount, 1);
  EXPECT_EQ(AchievementManager::Instance().racesWonStreak, entry.winStreak);
  const int32_t racesBooked = RaceManager::Instance().TotalRacesCompleted();
  // A forfeit counts as a game played but not as a race completed. The tutorial adds to both,
  // although it shows no results and leaves the streak alone.
  EXPECT_EQ(racesBooked, racesBefore + (entry.outcome == Outcome::Forfeited ? 0 : 1));
  EXPECT_TRUE(Race::current) << "the race stays for the results screen";

  // The scene again with the same race (a language switch, a save taken over).
  OpenMenu();
  // The race is still current but already booked, so even a won or lost one no longer leads to the
  // results.
  EXPECT_EQ(StackOf(Control()), std::vector<PaneType>{PaneType::Main});
  EXPECT_EQ(GameSessionInfo::totalGameCount, 1);
  EXPECT_EQ(RaceManager::Instance().TotalRacesCompleted(), racesBooked);
  EXPECT_EQ(AchievementManager::Instance().racesWonStreak, entry.winStreak);

  // A new race is booked again.
  RunRace(entry.variant, entry.outcome);
  OpenMenu();
  EXPECT_EQ(GameSessionInfo::totalGameCount, 2);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Races, MenuEntryTest,
    ::testing::Values(EntryCase{"Won", RaceVariant::Influence, Outcome::Won, {PaneType::Main, PaneType::Results}, 4},
                      EntryCase{"Lost", RaceVariant::Influence, Outcome::Lost, {PaneType::Main, PaneType::Results}, 0},
                      EntryCase{"Forfeited", RaceVariant::Influence, Outcome::Forfeited, {PaneType::Main}, 3},
                      EntryCase{"TutorialRace", RaceVariant::Tutorial, Outcome::Won, {PaneType::Main}, 3}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

// Without a results screen, the menu itself gives a car lowered for a
// rating-capped race its stages back.
TEST_P(MenuEntryTest, ALoweredCarGetsItsStagesBackWhereNoResultsAreShown) {
  const EntryCase& entry = GetParam();
  // The extra car goes into a copy that then replaces the game data. This comes before the car
  // manager is created and asked to buy that car.
  std::shared_ptr<GameData> data = std::make_shared<GameData>(*GameData::instance());
  data->cars.push_back(FakeCarCollection::Car("12", 2, 250, 100));
  GameData::SetInstance(data);
  CarManager::Create();
  PlayerCar* car = CarManager::Instance().BuyCar("12", true, 0, true);
  ASSERT_NE(car, nullptr);
  car->SetAllUpgrades(5);
  const UpgradeVals fitted = car->GetUsedUpgrades();
  // Recorded before the car is lowered, since the record is what the stages are restored from.
  // Swapped with the next line, it would hold the lowered ones.
  CarManager::Instance().RecordPreRaceUpgrades();
  CarManager::Instance().AutoAdjustCurrentPlayerCar(110);
  // If the cap had changed nothing, the comparison after the menu opens would hold without
  // anything being given back.
  ASSERT_NE(car->GetUsedUpgrades(), fitted);

  RunRace(entry.variant, entry.outcome);
  OpenMenu();
  const bool resultsShown = entry.stack.size() > 1;
  // The results screen gives them back when it hides, not the menu's entry.
  EXPECT_EQ(car->GetUsedUpgrades() == fitted, !resultsShown);
  EXPECT_EQ(CarManager::Instance().preRacePlayerUpgrades.has_value(), resultsShown);
}

TEST_F(MenuControlTest, TheBackKeyLeavesTheResultsForMain) {
  CarParams car;
  car.id = "7";
  // No result is set on this race; being the new current race is enough for the menu to open on
  // the results.
  Race::SetNew(RaceManager::Instance().GetTierData(1)->influenceRaceGroup.GetCurrentRace(), car);
  MenuSceneControl& control = OpenMenu();
  ASSERT_EQ(StackOf(control), (std::vector<PaneType>{PaneType::Main, PaneType::Results}));
  EXPECT_TRUE(control.resultsPane->gameObject().activeSelf());
  BackAndSettle();
  EXPECT_EQ(StackOf(control), std::vector<PaneType>{PaneType::Main});
  EXPECT_TRUE(control.mainPane->gameObject().activeSelf());
}

TEST_F(MenuControlTest, OneLevelIsAwardedPerCall) {
  MenuSceneControl& control = OpenMenu();
  // Enough experience for two levels at once, so a call that awarded everything pending would show
  // up as a jump of two.
  PlayerData::AddExp(310);
  ASSERT_TRUE(PlayerData::IsLevelPending());
  const int32_t level = PlayerData::Level();
  control.AwardPendingLevels();
  EXPECT_EQ(PlayerData::Level(), level + 1);
  EXPECT_EQ(control.levelPopup->timesShown, 1);
  EXPECT_EQ(control.levelPopup->level, level + 1);
  EXPECT_TRUE(control.levelPopup->gameObject().activeSelf());
  control.AwardPendingLevels();
  EXPECT_EQ(PlayerData::Level(), level + 2) << "the second level waits for the next call";
  EXPECT_EQ(control.levelPopup->timesShown, 2);
}

}  // namespace
