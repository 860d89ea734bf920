#pragma once
// The dealer and the garage over the real menu scene, headless: a small
// catalogue (three tier-1 cars, two of tier 2, the reward car "8" and car
// "38" of tier 3), the tutorial finished unless a test says otherwise, and
// taps fed as touches where a button is on the screen.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/game_data.h"
#include "core/behaviour_extensions.h"
#include "core/device/escape_button_handler.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/world/game_object.h"
#include "engine/animation/animator.h"
#include "engine/assets/resources.h"
#include "engine/physics/collider.h"
#include "garage/car_manager.h"
#include "garage/car_model.h"
#include "menu/control/menu_control.h"
#include "menu_scene/menu_scene.h"
#include "menu/menu_test_support.h"
#include "menu/popups/popup.h"
#include "menu/popups/popup_manager.h"
#include "menu/tutorial/tutorial_manager.h"
#include "player/player_data.h"
#include "player/save_manager.h"
#include "race/career/career_test_support.h"
#include "race/career/race_manager.h"
#include "race/career/race_scenes.h"
#include "services/analytics.h"
#include "support/engine_fixture.h"
#include "support/popup_probe.h"

namespace car_screens {

inline constexpr int kFrameLimit = 240;

inline CarData Car(const std::string& id, int tier, int32_t cash, int32_t premium, const std::string& maker = "1") {
  CarData car;
  car.id = id;
  car.displayName = "Car " + id;
  car.tier = tier;
  car.price = Price(cash, premium);
  car.buyable = true;
  car.manufacturerId = maker;
  car.colorIds = {0, 1, 2};
  car.deliveryTime = 3600;
  car.deliverySkipCost = 20;
  car.xpForBuying = 10;
  car.ratingBase = 100 * tier;
  car.modelId = "Test_Car";
  return car;
}

class CarScreensTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    StartGame();
  }
  // What a start of the game makes, on whatever the store holds.
  void StartGame() {
    engine::Screen::SetResolution(1440, 1080);
    std::shared_ptr<GameData> data = career_test::MakeCareer(3);
    data->cars = Catalogue();
    data->carColors = {CarColorPreset(engine::Color::Red(), engine::Color::Gray()),
                       CarColorPreset(engine::Color::Blue(), engine::Color::Gray()),
                       CarColorPreset(engine::Color::Green(), engine::Color::Gray())};
    GameData::SetInstance(data);
    SaveManager::Create();
    RaceManager::Create();
    PlayerData::Load();
    EscapeButtonHandler::Init();
    PopupManager::Init();
    Analytics::Init();
    TutorialManager::Instance().DebugSetStep(TutorialStep::TutorialFinished);
    RegisterMenuScene();
    engine::Resources::RegisterTemplate("Prefabs/Test_Car", [] {
      engine::GameObject* object = engine::GameObject::Create("Test_Car");
      object->AddComponent<CarModel>()->length = 4.4f;
      object->AddComponent<engine::Animator>();
      return object;
    });
  }

  virtual std::vector<CarData> Catalogue() const {
    return {Car("11", 1, 10000, 50), Car("12", 1, 20000, 0), Car("13", 1, 0, 80),
            Car("21", 2, 10000, 0, "2"), Car("22", 2, 30000, 0, "2"),
            Car("8", 3, 0, 0, "3"), Car("38", 3, 90000, 0, "3")};
  }

  void OpenMenu() {
    engine::SceneManager::LoadScene(kMenuSceneName);
    ASSERT_TRUE(StepUntil(Settled)) << "the menu never settled";
  }
  void Open(PaneType type) {
    MenuControl::instance->ShowPane(type, true);
    ASSERT_TRUE(StepUntil([type] { return Settled() && Top() == type; })) << "the pane never showed";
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

  // A frame more than a plain tap: the price and skip buttons pass their
  // press on to the screen by name.
  static void Tap(const engine::GameObject& object) {
    menu_test::TapObject(object);
    engine::Engine::Step();
  }
  static void Tap(const engine::Component& part) { Tap(part.gameObject()); }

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

  static PlayerCar& Own(const std::string& carId, bool current = false) {
    PlayerCar* car = CarManager::Instance().BuyCar(carId, true, 0, current);
    EXPECT_TRUE(car);
    return *car;
  }
};

}  // namespace car_screens
