#pragma once
// The whole road as a player's fingers travel it, shared by the road's
// tests: booting through "Boot" and "Loader", taps where the menu camera
// shows an object, and the fingers that drive every race the road brings
// until the menu is back (the boss loading screen's race button and the
// after-boss scene's Continue included).

#include <gtest/gtest.h>

#include <functional>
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
#include "map/boss_menu_loader.h"
#include "map/boss_race_loader.h"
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
#include "race/physics/car.h"
#include "support/engine_fixture.h"
#include "support/popup_probe.h"

namespace whole_road {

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
  static void Tap(const std::string& objectName, int finger = 0) { TapFinger(finger, objectName); }
  static void TapFinger(int finger, const std::string& objectName) {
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
    BootToAnyPane();
    ASSERT_EQ(Top(), PaneType::Main);
  }
  // The same, to whichever screen the menu opens on.
  static void BootToAnyPane() {
    // Read and accepted on the first start.
    engine::Preferences::SetInt(PrivacyPolicy::kAcceptedPrefKey, 1);
    PrepareGame({});
    engine::SceneManager::LoadScene(kBootSceneName);
    ASSERT_TRUE(FramesUntil(Settled, kMenuFrameLimit)) << "the menu never settled after the loader";
  }
  // The save written as the game does when it goes, and the game started again.
  static void Restart() {
    SaveManager::Instance().ForceSave();
    Engine::Reset();
    Boot();
  }

  // Drives every race the road brings (the race's own restarts included)
  // until the menu scene is back; the race's own retry popups, the boss
  // loading screen's race button and the after-boss scene's Continue are
  // taken as they come. `eachFrame`, when given, is asked after every frame
  // and ends the drive where it answers true. The number of retry taps.
  static int DriveUntilTheMenu(Driving driving, const std::function<bool()>& eachFrame = {}) {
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
      if (eachFrame && eachFrame()) {
        if (tapFrames > 0) engine::Input::FeedTouch(1, TouchStage::Up, tapAt);
        if (throttle.x >= 0) engine::Input::FeedTouch(0, TouchStage::Up, throttle);
        return retries;
      }
      if (tapFrames > 0 && --tapFrames == 0) engine::Input::FeedTouch(1, TouchStage::Up, tapAt);
      // The boss loading screen waits for its race button, the after-boss
      // scene for Continue.
      if (const BossRaceLoader* boss = engine::FindFirstComponent<BossRaceLoader>();
          boss && boss->raceButton && boss->raceButton->activeInHierarchy()) {
        TapFinger(1, boss->raceButton->name);
        continue;
      }
      if (const BossMenuLoader* after = engine::FindFirstComponent<BossMenuLoader>();
          after && after->continueButton && after->continueButton->activeInHierarchy()) {
        TapFinger(1, after->continueButton->name);
        continue;
      }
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

  // The results screen played to its bar and left with Continue, to the
  // main screen.
  static void ContinueFromTheResults() {
    ASSERT_TRUE(FramesUntil([] { return SettledOn(PaneType::Results); }, kRaceFrameLimit))
        << "the results screen never came";
    ResultsPane& results = *MenuControl::instance->resultsPane;
    ASSERT_TRUE(FramesUntil([&results] { return !results.skipCollider->activeSelf(); }, kMenuFrameLimit));
    Engine::Run(40);
    Tap("ResultsContinueButton");
    ASSERT_TRUE(FramesUntil([] { return SettledOn(PaneType::Main); }, kMenuFrameLimit))
        << "continue never led back to the main screen";
  }

  static void ExpectNoErrorIn(const engine::LogCapture& log) {
    for (const engine::LogEntry& entry : log.Entries())
      EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
  }
  static std::optional<std::string> SavedTutorial() {
    return SaveManager::Instance().GetString(TutorialManager::TutorialSaveKey);
  }
};

}  // namespace whole_road
