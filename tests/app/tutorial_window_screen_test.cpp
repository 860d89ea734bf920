// The tutorial in a real window, run by test.sh under a virtual display: a
// new player's name typed on the window's keyboard into the name window,
// the agent's first word over the main screen, the test drive and the first
// opponent race driven on the keys as a person drives them, and on a save
// waiting for the first car the dealer with its cash, the purchase and the
// street race's word on the map, each reached by clicks and Escape and
// looked at.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/boot_scene.h"
#include "app/game_boot.h"
#include "engine/assets/preferences.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/text_label.h"
#include "engine/window/image.h"
#include "engine/world/game_object.h"
#include "engine/world/time.h"
#include "garage/car_manager.h"
#include "garage/dealer/dealer_pane.h"
#include "map/loader.h"
#include "map/map_pane.h"
#include "map/privacy_policy.h"
#include "menu/control/menu_control.h"
#include "menu/control/pane.h"
#include "menu/displays/option_cycler.h"
#include "menu/popups/popup.h"
#include "menu/popups/popup_button.h"
#include "menu/popups/popup_manager.h"
#include "menu/tutorial/menu_tutorial_items.h"
#include "menu/tutorial/tutorial_manager.h"
#include "menu/windows/initial_name_window.h"
#include "menu/windows/on_screen_keyboard_field.h"
#include "platform/stand_in_device_facts.h"
#include "platform/services/stand_in_social_network_client.h"
#include "player/player_data.h"
#include "player/save_manager.h"
#include "race/career/race.h"
#include "race/control/race_control.h"
#include "race/hud/race_tutorial_elements.h"
#include "race/hud/race_ui.h"
#include "race/hud/shift_button.h"
#include "race/physics/car.h"
#include "support/popup_probe.h"
#include "support/window_test.h"

namespace {

using engine::ByteColor;
using engine::GameObject;
using engine::Image;

constexpr int kFrameLimit = 240;

int Difference(ByteColor a, ByteColor b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

class TutorialWindowTest : public WindowTest {
 protected:
  void Boot(const char* prefix) {
    OpenWindow(prefix);
    if (IsSkipped() || HasFatalFailure()) return;
    // The privacy policy was accepted on the first start.
    engine::Preferences::SetInt(PrivacyPolicy::kAcceptedPrefKey, 1);
    PrepareGame({});
    engine::SceneManager::LoadScene(kBootSceneName);
    ASSERT_TRUE(FramesUntil(Settled, kFrameLimit)) << "the menu never settled";
  }
  static bool Settled() {
    const Pane* top = MenuControl::instance ? MenuControl::instance->paneStack.Peek().Get() : nullptr;
    return !Loader::instance && top && MenuControl::InputEnabled() && !top->IsInvoking(METHOD_NAME(Pane, ShowFinished));
  }
  static PaneType Top() { return MenuControl::instance->paneStack.Peek()->type; }
  void ClickAt(int x, int y) {
    for (bool down : {true, false}) {
      Mouse(down, x, y);
      Frames(2);
    }
  }
  void Click(const std::string& name) {
    int x = 0, y = 0;
    TouchPoint(name, x, y);
    ClickAt(x, y);
  }
  void Click(const GameObject& object) {
    int x = 0, y = 0;
    PointOf(*MenuControl::instance->GetUICamera(), object.transform().position(), x, y);
    ClickAt(x, y);
  }
  static Popup* TopPopup() { return popup_probe::Top(); }
  static std::string TopPopupBody() { return popup_probe::TopBody(); }
  // The popup with that body, in place once its entrance has ended.
  bool PopupSays(const std::string& bodyId) {
    const bool shown = FramesUntil([&bodyId] { return Settled() && TopPopupBody() == bodyId; }, kFrameLimit);
    Frames(30);
    return shown;
  }
  void ClickPopupButton(const std::string& labelId) {
    Popup* popup = TopPopup();
    ASSERT_TRUE(popup);
    for (size_t i = 0; i < popup->buttonParams.size(); ++i)
      if (popup->buttonParams[i].labelId == labelId) {
        Click(popup->SpawnedButtons()[i]->gameObject());
        return;
      }
    ADD_FAILURE() << "no button " << labelId;
  }
  ByteColor PixelOf(const Image& shot, const GameObject& object, engine::Vector3 offset = {}) {
    int x = 0, y = 0;
    PointOf(*MenuControl::instance->GetUICamera(), object.transform().position() + offset, x, y);
    return At(shot, x, y);
  }

  // The yellow of the tutorial's arrows.
  static bool Yellow(ByteColor c) { return c.r > 200 && c.g > 180 && c.b < 90; }
  // The middle of a hint's arrow on the picture: yellow where it shows.
  ByteColor ArrowOf(const Image& shot, const GameObject& hint) {
    int x = 0, y = 0;
    PointOf(*MenuControl::instance->GetUICamera(), hint.transform().LocalToWorld({-0.4f, 0, 0}), x, y);
    return At(shot, x, y);
  }
  // The tutorial's hints that show on screen now.
  static std::vector<std::string> HintsShown() {
    std::vector<std::string> shown;
    const MenuTutorialItems& items = *MenuTutorialItems::instance;
    for (const engine::Ref<GameObject>* hint :
         {&items.goMap, &items.goRace, &items.raceCosts, &items.dealerGoBack, &items.dealerCarSwitch,
          &items.dealerColorSwitch, &items.dealerBuy, &items.getMoneyForUpgrades, &items.goUpgrades, &items.mapBack,
          &items.mechanicBuy, &items.mechanicLeave, &items.upgradeBuy, &items.upgradeEngine, &items.upgradeChange,
          &items.upgradeLeave})
      if (*hint && (*hint)->activeInHierarchy()) shown.push_back((*hint)->name);
    return shown;
  }

  void KeyDown(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = window.windowId();
    e.key.keysym.sym = key;
    Push(e);
  }

  // What one tutorial race showed the person driving it.
  struct Drive {
    bool finished = false;
    int32_t shifts = 0;
    // Frames on which a too-early notice, or the retry popup, showed.
    int32_t earlyNoticeFrames = 0;
    int32_t retryPopups = 0;
    // The gear-up button's face, sampled on the picture at each press.
    int32_t pressesOnGreen = 0;
  };

  // A race of the tutorial driven as a person drives it, from the picture:
  // the throttle (Up) held to keep the needle in the green before the start,
  // each gear-up (Space) pressed 200 ms (12 frames) after the button's light
  // turned green, the nitro (N) when the race asks for it.
  Drive DriveTutorialRace() {
    Drive drive;
    const auto control = [] { return engine::FindFirstComponent<RaceControl>(); };
    for (int i = 0; i < kRaceFrames && !(control() && control()->pauseAllowed && !MenuControl::instance); ++i)
      Step();
    if (!control() || !control()->pauseAllowed) return drive;
    RaceControl& race = *control();
    RaceUI& hud = *engine::RefCast<RaceUI>(race.ui).Get();
    Car& car = *race.player.car;
    const ShiftButton& button = *hud.gearUp;
    RaceTutorialElements& elements = *hud.tutorialElements;
    int greenFrames = -1;
    int watchedGear = -1;
    bool throttle = false;
    int lift = -1;
    for (int frame = 0; frame < kRaceFrames && !race.player.finished; ++frame) {
      const GameObject* retry = GameObject::Find("TutorialPopupButton");
      if (retry && retry->activeInHierarchy()) {
        ++drive.retryPopups;
        int x = 0, y = 0;
        PointOf(*hud.hudCamera, retry->transform().position(), x, y);
        ClickAt(x, y);
        continue;
      }
      if (elements.tooFast->activeInHierarchy() || elements.tooFastTap->activeInHierarchy()) ++drive.earlyNoticeFrames;
      // Before the start: the needle held in the middle of the gear's green.
      const bool started = race.state == RaceControlState::Started;
      const CarGear& gear = car.GetCurrentGearData();
      const bool wanted =
          started || car.RPM() < (static_cast<float>(gear.perfectRPM) + static_cast<float>(gear.perfectMaxRPM)) / 2;
      if (wanted != throttle) KeyDown(SDLK_UP, wanted);
      throttle = wanted;
      if (elements.nitro->activeInHierarchy()) {
        Key(SDLK_n);
      } else if (started && lift < 0) {
        if (car.GearNum() != watchedGear) {
          watchedGear = car.GearNum();
          greenFrames = -1;
        }
        if (greenFrames >= 0) ++greenFrames;
        else if (button.shiftState == kGreenRow) greenFrames = 0;
        if (greenFrames >= kReactionFrames) {
          const ByteColor face = FaceOf(hud);
          if (face.g > face.r + 80 && face.g > face.b + 80) ++drive.pressesOnGreen;
          KeyDown(SDLK_SPACE, true);
          lift = frame + 2;
          greenFrames = -1;
          ++drive.shifts;
        }
      }
      if (frame == lift) {
        KeyDown(SDLK_SPACE, false);
        lift = -1;
      }
      // The light is looked at on the picture at the press (the shot draws
      // the state then); the frames between go undrawn, which spares the
      // sanitized build its painting.
      Step();
    }
    KeyDown(SDLK_UP, false);
    if (lift >= 0) KeyDown(SDLK_SPACE, false);
    Frames(2);
    drive.finished = race.player.finished;
    return drive;
  }
  // A new player's name typed and confirmed, and the agent's welcome taken:
  // the test drive begins.
  void NameTheNewPlayer() {
    Frames(5);
    Click("NameField");
    Type("Dana");
    Key(SDLK_RETURN);
    Frames(3);
    Click("NameConfirmButton");
    ASSERT_TRUE(PopupSays("tutorial_agent_youre_new"));
    ClickPopupButton("popup_okay");
  }
  // Into a tutorial race and up to its start, the needle held in the
  // middle of the green as a person does; the throttle held from the start.
  bool RevToTheStart() {
    const auto control = [] { return engine::FindFirstComponent<RaceControl>(); };
    int i = 0;
    for (; i < kRaceFrames && !(control() && control()->pauseAllowed && !MenuControl::instance); ++i)
      Step();
    if (!control() || !control()->pauseAllowed) return false;
    RaceControl& race = *control();
    Car& car = *race.player.car;
    bool throttle = false;
    for (; i < kRaceFrames && race.state != RaceControlState::Started; ++i) {
      const CarGear& gear = car.GetCurrentGearData();
      const bool wanted = car.RPM() < (static_cast<float>(gear.perfectRPM) + static_cast<float>(gear.perfectMaxRPM)) / 2;
      if (wanted != throttle) KeyDown(SDLK_UP, wanted);
      throttle = wanted;
      Step();
    }
    KeyDown(SDLK_UP, true);
    Frames(2);
    return race.state == RaceControlState::Started;
  }
  // The gear-up button's face on the picture now, beside its label.
  ByteColor FaceOf(const RaceUI& hud) {
    const Image shot = Shot("tutorial_press");
    int x = 0, y = 0;
    PointOf(*hud.hudCamera, hud.gearUp->transform().position() + engine::Vector3{0.9f, 1.1f, 0}, x, y);
    return At(shot, x, y);
  }
  static constexpr int kRaceFrames = 60 * 90;
  static constexpr int32_t kGreenRow = 2;
  static constexpr int kReactionFrames = 12;
};

TEST_F(TutorialWindowTest, ANewPlayerTypesANameAndTheAgentsFirstWordShowsOverTheMainScreen) {
  Boot("tutorial_name_");
  if (IsSkipped() || HasFatalFailure()) return;
  InitialNameWindow& window = *MenuControl::instance->initialNameWindow;
  ASSERT_TRUE(window.IsActive());
  Frames(5);
  const Image asked = Shot("window");
  const GameObject& field = window.nameField->gameObject();
  const ByteColor fieldColour = PixelOf(asked, field, {-3, 0.4f, 0});
  EXPECT_GT(fieldColour.b, fieldColour.r + 60) << "the blue name field shows";
  const ByteColor panel = PixelOf(asked, window.gameObject(), {-4.6f, 3.4f, 0});
  EXPECT_LT(panel.r + panel.g + panel.b, 200) << "the window's dark panel over the main screen";

  // A click under the window reaches nothing beneath it.
  Click("OptionsButton");
  Frames(20);
  EXPECT_EQ(Top(), PaneType::Main);
  // Nor does the back key.
  BackKey(10);
  EXPECT_TRUE(window.IsActive());
  EXPECT_FALSE(MenuControl::instance->quitConfirmPopup->activeSelf());

  Click("NameField");
  ASSERT_TRUE(window.nameField->keyboard) << "the click opened the keyboard";
  Type("Dana");
  Key(SDLK_RETURN);
  Frames(3);
  EXPECT_EQ(window.nameField->display->text(), "Dana");
  Shot("typed");
  Click("NameConfirmButton");
  EXPECT_FALSE(window.IsActive());
  EXPECT_EQ(PlayerData::Name(), std::optional<std::string>("Dana"));

  ASSERT_TRUE(PopupSays("tutorial_agent_youre_new"));
  const Image popup = Shot("first_popup");
  Popup& agent = *TopPopup();
  const GameObject& okay = agent.SpawnedButtons().front()->gameObject();
  EXPECT_GT(Difference(PixelOf(popup, okay), PixelOf(asked, okay)), 60) << "the popup's button over the main screen";
  EXPECT_EQ(TutorialManager::Instance().Step(), TutorialStep::SoloRace);

  // Its button starts the solo race.
  ClickPopupButton("popup_okay");
  ASSERT_TRUE(Race::current);
  EXPECT_EQ(Race::current->Variant(), RaceVariant::Tutorial);
}

// The name window's social button as a person presses it: offline the
// no-connection popup; online a refused login leaves the field as it was;
// a login that goes through fills in the network's name, drawn in the field.
TEST_F(TutorialWindowTest, TheSocialButtonSaysNoConnectionOfflineAndOnceLoggedInFillsInTheNetworksName) {
  Boot("tutorial_social_");
  if (IsSkipped() || HasFatalFailure()) return;
  InitialNameWindow& window = *MenuControl::instance->initialNameWindow;
  ASSERT_TRUE(window.IsActive());
  Frames(5);
  const Image before = Shot("before");
  Click("SocialNameButton");
  ASSERT_TRUE(PopupSays("popup_no_net"));
  const Image offline = Shot("offline");
  const GameObject& okay = TopPopup()->SpawnedButtons().front()->gameObject();
  EXPECT_GT(Difference(PixelOf(offline, okay), PixelOf(before, okay)), 60) << "the popup's button shows";
  ClickPopupButton("popup_ok");
  ASSERT_TRUE(FramesUntil([] { return TopPopup() == nullptr; }, kFrameLimit)) << "the popup never closed";

  platform::StandInDeviceFacts::Install().networkAccess = platform::NetworkAccess::LocalNetwork;
  platform::StandInSocialNetworkClient& social = platform::StandInSocialNetworkClient::Install();
  const std::string shown = window.nameField->display->text();
  Click("SocialNameButton");
  Frames(10);
  EXPECT_EQ(social.readLogins.size(), 1u);
  EXPECT_EQ(TopPopup(), nullptr) << "a refused login shows nothing";
  EXPECT_EQ(window.nameField->display->text(), shown);
  const Image refused = Shot("refused");

  social.accountAvailable[0] = true;
  social.account.player = {"1001", "Robin"};
  Click("SocialNameButton");
  Frames(10);
  EXPECT_EQ(window.nameField->display->text(), "Robin");
  const Image named = Shot("named");
  const GameObject& field = window.nameField->gameObject();
  int changed = 0;
  for (float x = -3; x <= 3; x += 0.1f)
    for (float y : {-0.15f, 0.0f, 0.15f})
      if (Difference(PixelOf(named, field, {x, y, 0}), PixelOf(refused, field, {x, y, 0})) > 60) ++changed;
  EXPECT_GT(changed, 5) << "the new name is drawn in the field";
  Click("NameConfirmButton");
  EXPECT_EQ(PlayerData::Name(), std::optional<std::string>("Robin"));
}

// The test drive and the first opponent race, each gear left 200 ms after
// its light turned green: no too-early notice, no retry, and the button was
// green on the picture at every press.
TEST_F(TutorialWindowTest, TheTestDriveAndTheFirstRaceShiftedOnTheGreenLightShowNoEarlyNotice) {
  Boot("tutorial_races_");
  if (IsSkipped() || HasFatalFailure()) return;
  NameTheNewPlayer();
  if (HasFatalFailure()) return;
  struct Leg {
    const char* name;
    const char* nextWord;
  };
  for (const Leg& leg : {Leg{"test drive", "tutorial_agent_try_opponent"}, Leg{"first race", nullptr}}) {
    SCOPED_TRACE(leg.name);
    const Drive drive = DriveTutorialRace();
    ASSERT_TRUE(drive.finished) << "the race never finished";
    EXPECT_GE(drive.shifts, 4);
    EXPECT_EQ(drive.pressesOnGreen, drive.shifts) << "presses on a button that was not green";
    EXPECT_EQ(drive.earlyNoticeFrames, 0) << "a too-early notice showed";
    EXPECT_EQ(drive.retryPopups, 0);
    Shot(leg.name == std::string("test drive") ? "test_drive_finished" : "first_race_finished");
    if (!leg.nextWord) break;
    ASSERT_TRUE(PopupSays(leg.nextWord));
    ClickPopupButton("popup_okay");
  }
  // The first race is booked, won or lost.
  ASSERT_TRUE(FramesUntil(Settled, kRaceFrames));
  const TutorialStep step = TutorialManager::Instance().Step();
  EXPECT_TRUE(step != TutorialStep::InitialOpponentRace && step != TutorialStep::SoloRace)
      << "the tutorial is still at " << static_cast<int>(step);
}

TEST_F(TutorialWindowTest, TheFirstCarIsBoughtWithTheDealersCashAndTheMapExplainsTheStreetRace) {
  // Won the opponent race, waiting for the first car.
  engine::Preferences::SetString(SaveManager::kSaveKey, R"({"Tut":"40.0.0.0.0","playername":"Dana"})");
  Boot("tutorial_car_");
  if (IsSkipped() || HasFatalFailure()) return;
  const int32_t cash = PlayerData::Cash();
  ASSERT_TRUE(PopupSays("tutorial_agent_buy_car"));
  ClickPopupButton("popup_okay");
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::CarShop; }, kFrameLimit));
  EXPECT_EQ(PlayerData::Cash(), cash + TutorialManager::FirstCarCash);
  Frames(10);
  Shot("dealer");

  EXPECT_EQ(HintsShown(), std::vector<std::string>{"DealerCarSwitchHint"});

  // Escape is held while the first car is to be bought; the bar's back
  // button, the shop's own way out, is not.
  BackKey(30);
  EXPECT_EQ(Top(), PaneType::CarShop);
  Click("BackButton");
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Main; }, kFrameLimit)) << "no way out of the shop";
  ASSERT_TRUE(PopupSays("tutorial_agent_buy_car")) << "and the agent asks again";
  ClickPopupButton("popup_okay");
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::CarShop; }, kFrameLimit));
  EXPECT_EQ(PlayerData::Cash(), cash + TutorialManager::FirstCarCash) << "the car's cash comes once";
  DealerPane& dealer = *MenuControl::instance->dealerPane;
  for (int i = 0; i < 6 && dealer.currentCar && dealer.currentCar->price.Cash() == 0; ++i) {
    Click(dealer.carCycler->nextArrow->gameObject());
    Frames(5);
  }
  ASSERT_TRUE(dealer.currentCar && dealer.currentCar->price.Cash() > 0);
  const std::string carId = dealer.currentCar->id;
  Click("CashButton");
  ASSERT_TRUE(FramesUntil([] { return Settled() && TopPopup(); }, kFrameLimit));
  Frames(30);
  ClickPopupButton("popup_buy");
  Frames(5);
  EXPECT_TRUE(CarManager::Instance().IsCarOwned(carId));
  EXPECT_EQ(TutorialManager::Instance().Step(), TutorialStep::ZoneRace);

  BackKey(2);
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Main; }, kFrameLimit)) << "Escape works again";
  Click("PlayButton");
  ASSERT_TRUE(PopupSays("tutorial_agent_zone_race_intro"));
  EXPECT_EQ(Top(), PaneType::Map);
  Shot("map_street_race");
  BackKey(10);
  EXPECT_EQ(PopupManager::Count(), 0) << "Escape closes the agent's word";
  EXPECT_EQ(Top(), PaneType::Map);
  ASSERT_TRUE(MenuControl::instance->mapPane->currentChosenRace);
  EXPECT_EQ(MenuControl::instance->mapPane->currentChosenRace->Variant(), RaceVariant::Zone);
}

// A hint shows with its own screen only, as an arrow at what it points to:
// the main screen's at its race button, the map's at the race button there,
// and none on the screens between.
TEST_F(TutorialWindowTest, EachHintShowsOnlyOnItsOwnScreenPointingAtItsButton) {
  // The first car bought, the street race to run.
  engine::Preferences::SetString(
      SaveManager::kSaveKey,
      R"({"Tut":"50.0.0.10.0","playername":"Dana","PlayerCars":"10","CurrentPlayerCar":"10",)"
      R"("PC_10":"1;10;1;0;0,0.0.0,1,0.0.0,2,0.0.0,3,0.0.0,4,0.0.0,5,0.0.0,6,0.0.0;5;1;;0;;;0:0","version":"1"})");
  Boot("tutorial_hints_");
  if (IsSkipped() || HasFatalFailure()) return;
  Frames(10);
  const MenuTutorialItems& items = *MenuTutorialItems::instance;
  const Image main = Shot("main");
  EXPECT_EQ(HintsShown(), std::vector<std::string>{"GoMapHint"});
  EXPECT_TRUE(Yellow(ArrowOf(main, *items.goMap))) << "the arrow beside the race button";
  // Its tip at the button's edge, pointing at it.
  int tipX = 0, tipY = 0, playX = 0, playY = 0;
  PointOf(*MenuControl::instance->GetUICamera(), items.goMap->transform().position(), tipX, tipY);
  TouchPoint("PlayButton", playX, playY);
  EXPECT_NEAR(tipY, playY, 3);
  EXPECT_GT(tipX, playX);
  EXPECT_TRUE(Yellow(At(main, tipX + 10, tipY))) << "the head just behind the tip";

  for (const char* button : {"OptionsButton", "ProfileButton", "GarageButton"}) {
    SCOPED_TRACE(button);
    Click(button);
    ASSERT_TRUE(FramesUntil([] { return Settled() && Top() != PaneType::Main; }, kFrameLimit));
    Frames(5);
    const Image other = Shot((std::string("on_") + button).c_str());
    EXPECT_EQ(HintsShown(), std::vector<std::string>{});
    EXPECT_FALSE(Yellow(ArrowOf(other, *items.goMap))) << "nothing drawn where the main screen's arrow was";
    BackKey(2);
    ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Main; }, kFrameLimit));
  }

  Click("PlayButton");
  ASSERT_TRUE(PopupSays("tutorial_agent_zone_race_intro"));
  BackKey(10);
  ASSERT_TRUE(FramesUntil([] { return Settled() && PopupManager::Count() == 0; }, kFrameLimit));
  Frames(10);
  const Image map = Shot("map");
  EXPECT_EQ(HintsShown(), std::vector<std::string>{"GoRaceHint"});
  EXPECT_TRUE(Yellow(ArrowOf(map, *items.goRace))) << "the arrow over the map's race button";
  EXPECT_FALSE(Yellow(ArrowOf(map, *items.goMap)));
}

// The test drive's "Too early! Tap to go on." goes on at Space, at the
// other shift key and at a tap anywhere on the screen; the race runs again
// each time.
TEST_F(TutorialWindowTest, TheTestDrivesEarlyNoticeGoesOnAtTheShiftKeysOrATapAnywhere) {
  Boot("tutorial_early_");
  if (IsSkipped() || HasFatalFailure()) return;
  NameTheNewPlayer();
  if (HasFatalFailure()) return;

  const auto control = [] { return engine::FindFirstComponent<RaceControl>(); };
  // Two notices a race; the third early shift asks for a retry, which
  // starts the drive again.
  struct Way {
    const char* name;
    std::function<void()> goOn;
  };
  const Way ways[] = {{"Space", [this] { Key(SDLK_SPACE); }},
                      {"Right", [this] { Key(SDLK_RIGHT); }},
                      {"a tap at the top of the screen", [this] { ClickAt(engine::Screen::width() / 2, 40); }}};
  for (size_t i = 0; i < std::size(ways); ++i) {
    SCOPED_TRACE(ways[i].name);
    ASSERT_TRUE(RevToTheStart()) << "the drive never started";
    RaceControl& race = *control();
    RaceUI& hud = *engine::RefCast<RaceUI>(race.ui).Get();
    RaceTutorialElements& elements = *hud.tutorialElements;
    // An early shift: at once, with the needle low.
    Key(SDLK_SPACE);
    ASSERT_TRUE(FramesUntil([&] { return elements.tooFastTap->activeInHierarchy(); }, 60)) << "no early notice";
    Frames(10);
    Shot((std::string("notice_") + std::to_string(i)).c_str());
    EXPECT_EQ(engine::Time::timeScale(), 0) << "the race waits";
    ways[i].goOn();
    Frames(3);
    EXPECT_FALSE(elements.tooFastTap->activeInHierarchy());
    EXPECT_EQ(engine::Time::timeScale(), 1) << "the race runs on";
    KeyDown(SDLK_UP, false);
    if (i == 1) {
      // The third early shift of the drive: the retry.
      KeyDown(SDLK_UP, true);
      Key(SDLK_SPACE);
      ASSERT_TRUE(FramesUntil(
          [] {
            const GameObject* retry = GameObject::Find("TutorialPopupButton");
            return retry && retry->activeInHierarchy();
          },
          60));
      KeyDown(SDLK_UP, false);
      int x = 0, y = 0;
      PointOf(*hud.hudCamera, GameObject::Find("TutorialPopupButton")->transform().position(), x, y);
      const engine::Ref<RaceControl> held(&race);
      ClickAt(x, y);
      ASSERT_TRUE(FramesUntil([&] { return !held; }, 600)) << "the drive never started again";
    }
  }
}

}  // namespace
