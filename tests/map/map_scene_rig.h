#pragma once
// Shared by the race map's tests: a career of three tiers with a car of
// each tier in the catalogue, the tier-1 car owned and current, races timed
// by a stand-in simulator, the tutorial done, and the menu scene with the
// map open, touched as a finger would.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "content/fake_car_collection.h"
#include "content/game_data.h"
#include "core/device/escape_button_handler.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/world/game_object.h"
#include "engine/world/world.h"
#include "garage/car_manager.h"
#include "live/notifications.h"
#include "map/info/race_info_bar.h"
#include "map/map_pane.h"
#include "map/pages/map_tier.h"
#include "map/pages/race_button.h"
#include "map/pages/race_map_item.h"
#include "map/race_loader.h"
#include "menu/control/menu_control.h"
#include "menu/control/pane.h"
#include "menu_scene/menu_scene.h"
#include "menu_scene/menu_scene_control.h"
#include "menu/popups/popup.h"
#include "menu/popups/popup_button.h"
#include "menu/popups/popup_manager.h"
#include "menu/tutorial/tutorial_manager.h"
#include "platform/fake_local_clock.h"
#include "platform/local_clock.h"
#include "player/player_data.h"
#include "player/save_manager.h"
#include "race/career/career_test_support.h"
#include "race/career/race_manager.h"
#include "race/scene/game_carrier_scene.h"
#include "services/analytics.h"
#include "support/engine_fixture.h"
#include "support/popup_probe.h"

namespace map_test {

inline RaceTier& Tier(int32_t tier) { return *RaceManager::Instance().GetTierData(tier); }

// A pane switch of 0.3 s each way, the loader release and a popup's
// entrance take well under two seconds.
constexpr int kFrameLimit = 120;

class MapSceneTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    clock = &platform::FakeLocalClock::Install(platform::LocalClock::TicksFromDate(2024, 5, 1, 12, 0));
    std::shared_ptr<GameData> data = career_test::MakeCareer(3);
    data->levels = {{100, 5, false}, {200, 6, false}, {300, 7, false}};
    data->cars = {FakeCarCollection::Car("7", 1, 200, 100), FakeCarCollection::Car("8", 2, 250, 200),
                  FakeCarCollection::Car("9", 3, 300, 300)};
    GameData::SetInstance(data);
    SaveManager::Create();
    SaveManager::Instance().SetString(TutorialManager::TutorialSaveKey, std::string("100.0.0.0.0"));
    RaceManager::Create();
    CarManager::Create();
    PlayerData::Load();
    EscapeButtonHandler::Init();
    PopupManager::Init();
    // As at start-up: notifications allowed for the run, so the main
    // screen's prompt stays away.
    Notifications::Init();
    Analytics::Init();
    RaceLoader::Install();
    RegisterMenuScene();
    CarParams::Hooks().simulate = [this](CarParams&, bool boosted) { return boosted ? simTime - 300 : simTime; };
    Own("7");
  }

  // Makes that catalogue car owned and current.
  static void Own(const std::string& carId) {
    CarManager::Instance().AddPlayerCar(carId);
    CarManager::Instance().SetCurrentPlayerCarId(carId);
  }

  template <class Condition>
  static bool FramesUntil(Condition done, int limit = kFrameLimit) {
    for (int i = 0; i < limit && !done(); ++i) engine::Engine::Step();
    return done();
  }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::Engine::Step();
  }
  static bool Settled() {
    const Pane* top = MenuControl::instance ? MenuControl::instance->paneStack.Peek().Get() : nullptr;
    return top && MenuControl::InputEnabled() && !top->IsInvoking(METHOD_NAME(Pane, ShowFinished)) &&
           !top->IsInvoking(METHOD_NAME(Pane, HideFinished));
  }
  static PaneType Top() { return MenuControl::instance->paneStack.Peek()->type; }

  // The menu scene loaded and settled on the main screen.
  static MenuSceneControl& OpenMenu() {
    engine::SceneManager::LoadScene(kMenuSceneName);
    engine::Engine::Step();
    EXPECT_TRUE(FramesUntil(Settled)) << "the menu never settled";
    return *engine::FindFirstComponent<MenuSceneControl>();
  }
  // The map shown over the main screen, as the main screen's race button does.
  static MapPane& OpenMap() {
    if (!MenuControl::instance) OpenMenu();
    MenuControl::instance->ShowPane(PaneType::Map, true);
    EXPECT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Map; })) << "the map never showed";
    return Map();
  }
  static MapPane& Map() { return *MenuControl::instance->mapPane; }
  static RaceInfoBar& Bar() { return *Map().raceInfoBar; }

  // A finger down and up on the object's touch target, where the menu
  // camera shows it.
  static void Tap(const engine::GameObject& object) {
    const engine::Collider* collider = object.GetComponent<engine::Collider>();
    ASSERT_TRUE(collider) << object.name << " takes no touches";
    const engine::Vector3 screen = MenuControl::instance->GetUICamera()->WorldToScreen(collider->bounds().center);
    engine::Input::FeedTouch(0, engine::TouchStage::Down, {screen.x, screen.y});
    engine::Engine::Step();
    engine::Input::FeedTouch(0, engine::TouchStage::Up, {screen.x, screen.y});
    engine::Engine::Step();
    engine::Engine::Step();
  }
  // The pin of that kind on the shown tier's page.
  static RaceMapItem* Pin(MapItemType kind) {
    MapPane& map = Map();
    return map.tiers[static_cast<size_t>(map.currentTierIndex)]->GetRaceItem(kind);
  }
  static void TapPin(MapItemType kind) {
    RaceMapItem* pin = Pin(kind);
    ASSERT_TRUE(pin) << "no pin of kind " << static_cast<int>(kind);
    Tap(pin->gameObject());
  }
  static void TapRaceButton() { Tap(Bar().raceButton->gameObject()); }

  // The popup on top of the stack, if any.
  static Popup* TopPopup() { return popup_probe::Top(); }
  static std::string TopPopupBody() { return popup_probe::TopBody(); }
  // The popup's button with that label, tapped.
  static void TapPopupButton(const std::string& labelId) {
    Popup* popup = TopPopup();
    ASSERT_TRUE(popup) << "no popup";
    for (size_t i = 0; i < popup->buttonParams.size(); ++i)
      if (popup->buttonParams[i].labelId == labelId) {
        ASSERT_LT(i, popup->SpawnedButtons().size());
        Tap(popup->SpawnedButtons()[i]->gameObject());
        return;
      }
    ADD_FAILURE() << "the popup has no button " << labelId;
  }

 public:
  platform::FakeLocalClock* clock = nullptr;
  // The player car's simulated quarter-mile time; a boost takes 0.3 s off.
  int32_t simTime = 14000;
};

}  // namespace map_test
