#pragma once
// The mechanic over the real menu scene, headless: three boost offers (5 gold
// for 3 races, 9 for 6, 15 for 10), a 6-gold refill, a fuel timer of 360 s,
// the device online, the tutorial finished unless a test says otherwise, and
// taps fed as touches where a button is on the screen.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/game_data.h"
#include "core/device/escape_button_handler.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/world/game_object.h"
#include "garage/mechanic/mechanic_pane.h"
#include "live/free_fuel_timer.h"
#include "menu/control/menu_control.h"
#include "menu_scene/menu_scene.h"
#include "menu/menu_test_support.h"
#include "menu/popups/popup.h"
#include "menu/popups/popup_manager.h"
#include "menu/tutorial/tutorial_manager.h"
#include "platform/fake_local_clock.h"
#include "platform/stand_in_device_facts.h"
#include "player/player_data.h"
#include "player/save_manager.h"
#include "race/career/career_test_support.h"
#include "race/career/race_manager.h"
#include "race/career/race_scenes.h"
#include "services/analytics.h"
#include "social/social_media.h"
#include "support/engine_fixture.h"
#include "support/popup_probe.h"

namespace mechanic_test {

inline constexpr int kFrameLimit = 240;

class MechanicTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::SetResolution(1440, 1080);
    platform::StandInDeviceFacts::Install().networkAccess = platform::NetworkAccess::LocalNetwork;
    clock = &platform::FakeLocalClock::Install(platform::LocalClock::TicksFromDate(2024, 5, 1, 12));
    std::shared_ptr<GameData> data = career_test::MakeCareer(1);
    data->mechanic.helpDatas = {MechanicHelpData(5, 3, 10), MechanicHelpData(9, 6, 10), MechanicHelpData(15, 10, 10)};
    data->mechanic.fullRefillCost = 6;
    data->fuelRefillSeconds = 360;
    GameData::SetInstance(data);
    SaveManager::Create();
    RaceManager::Create();
    PlayerData::Load();
    EscapeButtonHandler::Init();
    PopupManager::Init();
    SocialMedia::Init();
    FreeFuelTimer::Create();
    Analytics::Init();
    TutorialManager::Instance().DebugSetStep(TutorialStep::TutorialFinished);
    RegisterMenuScene();
  }

  // The menu, then the mechanic on top of the main screen in that mode.
  MechanicPane& OpenMechanic(MechanicPaneMode mode) {
    engine::SceneManager::LoadScene(kMenuSceneName);
    EXPECT_TRUE(StepUntil(Settled)) << "the menu never settled";
    MenuControl::instance->ShowMechanic(mode);
    EXPECT_TRUE(StepUntil([] { return Settled() && Top() == PaneType::Mechanic; })) << "no mechanic";
    return *MenuControl::instance->mechanicPane;
  }

  template <class Condition>
  static bool StepUntil(Condition done) {
    for (int i = 0; i < kFrameLimit && !done(); ++i) engine::Engine::Step();
    return done();
  }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::Engine::Step();
  }
  static bool Settled() { return menu_test::MenuSettled(); }
  static PaneType Top() { return MenuControl::instance->paneStack.Peek()->type; }
  static bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }

  static void Tap(const engine::GameObject& object) { menu_test::TapObject(object); }
  static void Tap(const engine::Behaviour& button) { Tap(button.gameObject()); }

  static Popup* TopPopup() { return popup_probe::Top(); }
  static std::string TopPopupBody() { return popup_probe::TopBody(); }
  // Presses the popup's button of that label (the close follows a frame later).
  static bool PressPopupButton(const std::string& labelId) {
    if (!popup_probe::Press(labelId)) return false;
    Frames(2);
    return true;
  }
  static void ClosePopups() {
    PopupManager::ClearAll();
    Frames(2);
  }
  static void BackKey() {
    EscapeButtonHandler::EscapePressed();
    Frames(2);
  }

  platform::FakeLocalClock* clock = nullptr;
};

}  // namespace mechanic_test
