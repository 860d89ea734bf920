// The whole road, headless, as a player's fingers travel it.
//
// A returning player with one car boots through "Boot" and "Loader" into the
// main screen, opens the map, taps its race button, rides the loading screen
// into "Game_Carrier", drives the race to its finish with touches on the HUD,
// comes back to "Menu" on the results screen and continues to the main
// screen. The race is booked once, is still booked after a restart, and the
// log holds no error.
//
// A new player types a name into the name window and plays the tutorial:
// the solo race, the first opponent race lost (the race's own retry, then
// the main screen's) and won, the dealer with the first car's cash, and the
// street race explained on the map and raced.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/boot_scene.h"
#include "app/game_boot.h"
#include "content/car_data.h"
#include "content/race_tier.h"
#include "engine/assets/preferences.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/window/key_map.h"
#include "engine/world/game_object.h"
#include "engine/world/log.h"
#include "garage/car_manager.h"
#include "garage/dealer/dealer_pane.h"
#include "map/info/race_info_bar.h"
#include "map/loader.h"
#include "map/map_pane.h"
#include "map/pages/map_tier.h"
#include "map/pages/race_button.h"
#include "map/pages/race_map_item.h"
#include "map/privacy_policy.h"
#include "map/results/results_pane.h"
#include "menu/control/menu_control.h"
#include "menu/control/pane.h"
#include "menu/popups/popup.h"
#include "menu/popups/popup_button.h"
#include "menu/popups/popup_manager.h"
#include "menu/tutorial/tutorial_manager.h"
#include "menu/windows/initial_name_window.h"
#include "menu/displays/option_cycler.h"
#include "platform/on_screen_keyboard.h"
#include "player/game_session_info.h"
#include "player/player_data.h"
#include "player/profile_data.h"
#include "player/save_manager.h"
#include "race/career/race.h"
#include "race/career/race_manager.h"
#include "race/control/race_control.h"
#include "race/hud/shift_button.h"
#include "race/physics/car.h"
#include "support/engine_fixture.h"
#include "support/popup_probe.h"

namespace {

using engine::Engine;
using engine::TouchStage;

// Boot and menu take a few seconds at most; a race with its intro, the
// countdown and the way back well under a minute (two, with a restart).
constexpr int kMenuFrameLimit = 60 * 10;
constexpr int kRaceFrameLimit = 60 * 90;

// How the fingers drive: shifting at the right moment and firing the
// nitrous when the race asks, or never shifting at all.
enum class Driving { ToWin, ToLose };
// Frames the needle may stay past the perfect mark before the shift comes.
constexpr int kLateFramesBeforeShift = 20;
// The gear-up button's row while its light is green.
constexpr int32_t kGreenRow = 2;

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
  static bool SettledOn(PaneType type) { return Settled() && Top() == type; }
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

  static Popup* TopPopup() { return popup_probe::Top(); }
  static std::string TopPopupBody() { return popup_probe::TopBody(); }
  // The popup shows with that body, once its entrance has ended.
  static bool PopupSays(const std::string& bodyId) {
    return FramesUntil([&bodyId] { return Settled() && TopPopupBody() == bodyId; }, kMenuFrameLimit);
  }
  static void TapPopupButton(const std::string& labelId) {
    Popup* popup = TopPopup();
    ASSERT_TRUE(popup) << "no popup";
    Engine::Run(20);
    for (size_t i = 0; i < popup->buttonParams.size(); ++i)
      if (popup->buttonParams[i].labelId == labelId) {
        ASSERT_LT(i, popup->SpawnedButtons().size());
        Tap(popup->SpawnedButtons()[i]->gameObject());
        return;
      }
    ADD_FAILURE() << "the popup has no button " << labelId;
  }

  // Boots the game on the save in the store, to the settled main screen.
  static void Boot() {
    // Read and accepted on the first start.
    engine::Preferences::SetInt(PrivacyPolicy::kAcceptedPrefKey, 1);
    PrepareGame({});
    engine::SceneManager::LoadScene(kBootSceneName);
    ASSERT_TRUE(FramesUntil(Settled, kMenuFrameLimit)) << "the menu never settled after the loader";
    ASSERT_EQ(Top(), PaneType::Main);
  }
  // The save written as the game does when it goes, and the game started again.
  static void Restart() {
    SaveManager::Instance().ForceSave();
    Engine::Reset();
    Boot();
  }

  // Drives every race the road brings (the race's own restarts included)
  // until the menu scene is back; the race's own retry popups are taken as
  // they come. The number of those taps.
  static int DriveUntilTheMenu(Driving driving) {
    int retries = 0;
    // By reference, not address: a restarted race's controller may be made
    // where the last one stood.
    engine::Ref<RaceControl> held;
    engine::Vector2 throttle{-1, -1};
    // The second finger: where it is down, and for how many frames more.
    engine::Vector2 tapAt;
    int tapFrames = 0;
    int lateFrames = 0;
    EXPECT_TRUE(FramesUntil([] { return !MenuControl::instance; }, kMenuFrameLimit)) << "the menu never went";
    for (int i = 0; i < kRaceFrameLimit * 2 && !(MenuControl::instance && Settled()); ++i, Engine::Step()) {
      if (tapFrames > 0 && --tapFrames == 0) engine::Input::FeedTouch(1, TouchStage::Up, tapAt);
      RaceControl* control = MenuControl::instance ? nullptr : Control();
      // The intro runs until the pause is allowed; the end takes it away again.
      if (!control || (!control->pauseAllowed && control->state != RaceControlState::Finished)) continue;
      // A fresh race scene (a restart) takes a fresh press of the pedal.
      if (control != held.Get() && !control->player.finished && control->state != RaceControlState::Finished) {
        if (throttle.x >= 0) engine::Input::FeedTouch(0, TouchStage::Up, throttle);
        Engine::Step();
        throttle = Where("ThrottleButton");
        engine::Input::FeedTouch(0, TouchStage::Down, throttle);
        held = control;
      }
      if (tapFrames > 0) continue;
      const Car* car = control->player.car.Get();
      const ShiftType grade = car ? car->CurrentPotentialShiftType() : ShiftType::Good;
      const bool started = control->state == RaceControlState::Started && !control->player.finished;
      lateFrames = started && grade == ShiftType::Late ? lateFrames + 1 : 0;
      std::string target;
      if (const engine::GameObject* retry = engine::GameObject::Find("TutorialPopupButton");
          retry && retry->activeInHierarchy()) {
        target = "TutorialPopupButton";
        ++retries;
      } else if (const engine::GameObject* tooFast = engine::GameObject::Find("TooFastTap");
                 tooFast && tooFast->activeInHierarchy()) {
        target = "TooFastTap";
      } else if (driving == Driving::ToWin && car && started) {
        // Nitrous when the race asks; up at the perfect moment, or once the
        // needle has stayed past it.
        if (car->GearNum() >= 3 && !car->NitroOn() && car->NitroCurrentTime() > 0)
          target = "NitroButton";
        else if (grade == ShiftType::Perfect || lateFrames > kLateFramesBeforeShift)
          target = "GearUpButton";
      }
      if (target.empty()) continue;
      tapAt = Where(target);
      engine::Input::FeedTouch(1, TouchStage::Down, tapAt);
      tapFrames = 3;
    }
    if (tapFrames > 0) engine::Input::FeedTouch(1, TouchStage::Up, tapAt);
    if (throttle.x >= 0) engine::Input::FeedTouch(0, TouchStage::Up, throttle);
    EXPECT_TRUE(MenuControl::instance && Settled()) << "the road never came back to the menu";
    return retries;
  }

  static void ExpectNoErrorIn(const engine::LogCapture& log) {
    for (const engine::LogEntry& entry : log.Entries())
      EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
  }
  static std::optional<std::string> SavedTutorial() {
    return SaveManager::Instance().GetString(TutorialManager::TutorialSaveKey);
  }
};

TEST_F(WholeRoadTest, BootMenuMapRaceResultsAndBackToTheMainScreen) {
  engine::LogCapture log;
  // A returning player past the tutorial, with the tier-1 car they bought.
  engine::Preferences::SetString(
      SaveManager::kSaveKey,
      R"({"Tut":"100.40.40.40.40","PlayerCars":"10","CurrentPlayerCar":"10",)"
      R"("PC_10":"1;10;1;0;0,0.0.0,1,0.0.0,2,0.0.0,3,0.0.0,4,0.0.0,5,0.0.0,6,0.0.0;5;1;;0;;;0:0","version":"1"})");
  Boot();
  const int32_t cash = PlayerData::Cash();
  const int64_t lifetimeCash = ProfileData::TotalCash();
  const int32_t races = RaceManager::Instance().TotalRacesCompleted();

  Tap("PlayButton");
  ASSERT_TRUE(FramesUntil([] { return SettledOn(PaneType::Map); }, kMenuFrameLimit));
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
  // finger whenever its light is green, as a player shifts.
  const engine::Vector2 throttle = Where("ThrottleButton");
  const engine::Vector2 gearUp = Where("GearUpButton");
  engine::Input::FeedTouch(0, TouchStage::Down, throttle);
  const ShiftButton* button = engine::FindFirstComponent<ShiftButton>();
  ASSERT_TRUE(button);
  for (int i = 0, lift = -1; i < kRaceFrameLimit && !Control()->player.finished; ++i) {
    if (lift < 0 && button->shiftState == kGreenRow) {
      engine::Input::FeedTouch(1, TouchStage::Down, gearUp);
      lift = i + 3;
    } else if (i == lift) {
      engine::Input::FeedTouch(1, TouchStage::Up, gearUp);
      lift = -1;
    }
    Engine::Step();
  }
  ASSERT_TRUE(Control()->player.finished) << "the race never finished";
  engine::Input::FeedTouch(0, TouchStage::Up, throttle);
  ASSERT_TRUE(race->playerResult && race->playerResult->timeMillis > 0);

  ASSERT_TRUE(FramesUntil([] { return SettledOn(PaneType::Results); }, kRaceFrameLimit))
      << "the results screen never came";
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), kMenuSceneName);
  const Reward total = race->GetTotalReward(race->HasPlayerWon());
  EXPECT_EQ(PlayerData::Cash(), cash + total.Cash());
  ResultsPane& results = *MenuControl::instance->resultsPane;
  ASSERT_TRUE(FramesUntil([&results] { return !results.skipCollider->activeSelf(); }, kMenuFrameLimit));
  Engine::Run(40);
  Tap("ResultsContinueButton");
  ASSERT_TRUE(FramesUntil([] { return SettledOn(PaneType::Main); }, kMenuFrameLimit))
      << "continue never led back to the main screen";

  EXPECT_FALSE(Race::current);
  EXPECT_EQ(PlayerData::Cash(), cash + total.Cash()) << "the reward booked once";
  EXPECT_EQ(ProfileData::TotalCash(), lifetimeCash + total.Cash());
  EXPECT_EQ(RaceManager::Instance().TotalRacesCompleted(), races + 1);
  EXPECT_EQ(GameSessionInfo::totalGameCount, 1);
  const int32_t best = race->playerResult->timeMillis;
  EXPECT_EQ(ProfileData::OverallBestTime().BestQuarterTime(), best);
  const std::string career = RaceManager::Instance().GetSaveString();
  const float distance = ProfileData::TotalDistance();
  EXPECT_GT(distance, 0);

  // The next start keeps what the race booked, and books nothing again.
  Restart();
  EXPECT_EQ(PlayerData::Cash(), cash + total.Cash());
  EXPECT_EQ(ProfileData::TotalCash(), lifetimeCash + total.Cash());
  EXPECT_EQ(RaceManager::Instance().TotalRacesCompleted(), races + 1);
  EXPECT_EQ(RaceManager::Instance().GetSaveString(), career) << "the career's progress";
  EXPECT_EQ(ProfileData::OverallBestTime().BestQuarterTime(), best);
  EXPECT_FLOAT_EQ(ProfileData::TotalDistance(), distance);
  EXPECT_EQ(SavedTutorial(), "100.40.40.40.40");
  EXPECT_EQ(PopupManager::Count(), 0) << "nothing the tutorial says to a player past it";
  ExpectNoErrorIn(log);
}

TEST_F(WholeRoadTest, ANewPlayerNamesThemselvesAndPlaysTheTutorialToTheFirstStreetRace) {
  engine::LogCapture log;
  Boot();
  InitialNameWindow& nameWindow = *MenuControl::instance->initialNameWindow;
  ASSERT_TRUE(nameWindow.IsActive()) << "a new player is asked for a name";
  EXPECT_EQ(TutorialManager::Instance().Step(), TutorialStep::ChooseName);
  const int32_t startCash = PlayerData::Cash();

  // The name, typed on the keyboard the field opens, and confirmed.
  Tap("NameField");
  ASSERT_TRUE(platform::OnScreenKeyboard::Current()) << "the tap opened the keyboard";
  platform::OnScreenKeyboard::Current()->Type("Tut");
  Engine::Run(2);
  Tap("NameConfirmButton");
  EXPECT_FALSE(nameWindow.IsActive());
  EXPECT_EQ(PlayerData::Name(), std::optional<std::string>("Tut"));

  // The agent's first word starts the solo race.
  ASSERT_TRUE(PopupSays("tutorial_agent_youre_new"));
  EXPECT_EQ(SavedTutorial(), "10.0.0.0.0");
  TapPopupButton("popup_okay");
  ASSERT_TRUE(Race::current && Race::current->Variant() == RaceVariant::Tutorial);
  DriveUntilTheMenu(Driving::ToWin);
  EXPECT_EQ(Top(), PaneType::Main) << "a tutorial race has no results screen";

  // The opponent race lost: the race offers it again itself, and lost again
  // the main screen offers it once more.
  ASSERT_TRUE(PopupSays("tutorial_agent_try_opponent"));
  TapPopupButton("popup_okay");
  ASSERT_TRUE(Race::current && Race::current->opponent);
  EXPECT_GE(DriveUntilTheMenu(Driving::ToLose), 1) << "the race's own retry";
  EXPECT_EQ(TutorialManager::Instance().Step(), TutorialStep::InitialOpponentRaceLost);
  ASSERT_TRUE(PopupSays("tutorial_agent_try_again"));
  TapPopupButton("popup_sure");
  DriveUntilTheMenu(Driving::ToWin);
  ASSERT_EQ(TutorialManager::Instance().Step(), TutorialStep::BuyCar) << "the opponent race won";

  // To the dealer with the first car's cash.
  ASSERT_TRUE(PopupSays("tutorial_agent_buy_car"));
  TapPopupButton("popup_okay");
  ASSERT_TRUE(FramesUntil([] { return SettledOn(PaneType::CarShop); }, kMenuFrameLimit));
  EXPECT_EQ(PlayerData::Cash(), startCash + TutorialManager::FirstCarCash);
  EXPECT_EQ(SavedTutorial(), "41.0.0.0.0");

  // Gone before buying: the next start sends the player to the dealer again,
  // without the cash a second time.
  Restart();
  EXPECT_EQ(PlayerData::Name(), std::optional<std::string>("Tut"));
  EXPECT_FALSE(MenuControl::instance->initialNameWindow->IsActive());
  ASSERT_TRUE(PopupSays("tutorial_agent_buy_car"));
  TapPopupButton("popup_okay");
  ASSERT_TRUE(FramesUntil([] { return SettledOn(PaneType::CarShop); }, kMenuFrameLimit));
  EXPECT_EQ(PlayerData::Cash(), startCash + TutorialManager::FirstCarCash);

  // Only the buying buttons work until a car is bought: the back key stays.
  engine::Input::PressBackKey();
  Engine::Run(30);
  EXPECT_EQ(Top(), PaneType::CarShop);
  DealerPane& dealer = *MenuControl::instance->dealerPane;
  for (int i = 0; i < 6 && dealer.currentCar && dealer.currentCar->price.Cash() == 0; ++i)
    Tap(dealer.carCycler->nextArrow->gameObject());
  ASSERT_TRUE(dealer.currentCar);
  const CarData bought = *dealer.currentCar;
  ASSERT_GT(bought.price.Cash(), 0);
  ASSERT_LE(bought.price.Cash(), TutorialManager::FirstCarCash) << "a tier-1 car the first car's cash buys";
  Tap("CashButton");
  ASSERT_TRUE(FramesUntil([] { return Settled() && TopPopup(); }, kMenuFrameLimit));
  TapPopupButton("popup_buy");
  EXPECT_TRUE(CarManager::Instance().IsCarOwned(bought.id));
  EXPECT_EQ(PlayerData::Cash(), startCash + TutorialManager::FirstCarCash - bought.price.Cash());
  EXPECT_EQ(TutorialManager::Instance().Step(), TutorialStep::ZoneRace);
  engine::Input::PressBackKey();
  ASSERT_TRUE(FramesUntil([] { return SettledOn(PaneType::Main); }, kMenuFrameLimit)) << "the back key works again";

  // The street race, explained on the map and raced by touch.
  Tap("PlayButton");
  ASSERT_TRUE(PopupSays("tutorial_agent_zone_race_intro"));
  EXPECT_EQ(Top(), PaneType::Map);
  TapPopupButton("popup_okay");
  MapPane& map = *MenuControl::instance->mapPane;
  ASSERT_TRUE(map.currentChosenRace && map.currentChosenRace->Variant() == RaceVariant::Zone);
  Tap(map.raceInfoBar->raceButton->gameObject());
  ASSERT_TRUE(Race::current && Race::current->Variant() == RaceVariant::Zone);
  EXPECT_EQ(Race::current->playerCarParams.id, bought.id);
  DriveUntilTheMenu(Driving::ToWin);
  ASSERT_TRUE(FramesUntil([] { return SettledOn(PaneType::Results); }, kMenuFrameLimit));
  ResultsPane& results = *MenuControl::instance->resultsPane;
  ASSERT_TRUE(FramesUntil([&results] { return !results.skipCollider->activeSelf(); }, kMenuFrameLimit));
  Engine::Run(40);
  Tap("ResultsContinueButton");
  ASSERT_TRUE(FramesUntil([] { return SettledOn(PaneType::Main); }, kMenuFrameLimit));

  const TutorialStep step = TutorialManager::Instance().Step();
  EXPECT_TRUE(step == TutorialStep::ZoneRaceWon || step == TutorialStep::ZoneRaceLost) << static_cast<int>(step);
  EXPECT_EQ(SavedTutorial(), std::to_string(static_cast<int>(step)) + ".0.0.10.0");
  EXPECT_EQ(PopupManager::Count(), 0) << "the street race is commented on the map, not here";
  SaveManager::Instance().ForceSave();
  const std::string saved = engine::Preferences::GetString(SaveManager::kSaveKey);
  EXPECT_NE(saved.find(R"("playername":"Tut")"), std::string::npos) << saved;
  ExpectNoErrorIn(log);
}

}  // namespace
