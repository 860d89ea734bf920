// The profile, the options with their credits and the customisation screen
// in a real window, run by test.sh under a virtual display: each is reached
// by clicking the main screen's button, its name and plate are typed on the
// window's keyboard, and what shows is looked at in the picture.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/text_label.h"
#include "engine/window/image.h"
#include "engine/world/game_object.h"
#include "fake_car_collection.h"
#include "garage/car_manager.h"
#include "garage/car_model_templates.h"
#include "garage/customize/customize_car_pane.h"
#include "garage/customize/plate_window.h"
#include "menu/panes/profile_pane.h"
#include "menu/widgets/vertical_roller.h"
#include "menu/windows/credits_window.h"
#include "menu/windows/on_screen_keyboard_field.h"
#include "menu_test_support.h"
#include "race/scene/game_carrier_scene.h"
#include "support/window_test.h"

namespace {

using engine::ByteColor;
using engine::Image;

constexpr int kFrameLimit = 120;

class ScreensWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    menu_test::PrepareMenu();
    auto data = std::make_shared<GameData>(*GameData::instance());
    data->cars.push_back(FakeCarCollection::Car("21", 1, 200, 100));
    data->creditsJoined = "Design\nAnn\n\nCode\nBo";
    GameData::SetInstance(data);
    CarManager::Create();
    car_model_templates::Register();
    car_model_templates::RegisterModel("0");
    CarManager::Instance().BuyCar("21", true, 0, true);
    OpenWindow("screens_");
    if (IsSkipped() || HasFatalFailure()) return;
    engine::SceneManager::LoadScene(kMenuSceneName);
    ASSERT_TRUE(FramesUntil(menu_test::MenuSettled, kFrameLimit)) << "the menu never settled";
  }
  void ClickOn(const std::string& name) {
    int x = 0, y = 0;
    TouchPoint(name, x, y);
    for (bool down : {true, false}) {
      Mouse(down, x, y);
      Frames(2);
    }
  }
  bool Reached(PaneType type) {
    return FramesUntil([type] { return menu_test::MenuSettled() && MenuControl::instance->paneStack.Peek()->type == type; },
                       kFrameLimit);
  }
  static void Key(SDL_Keycode key) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event e{};
      e.type = type;
      e.key.keysym.sym = key;
      Push(e);
    }
  }
  static void Type(const char* characters) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, characters, sizeof(e.text.text) - 1);
    Push(e);
  }
  static ByteColor PixelOf(const Image& shot, const std::string& objectName, engine::Vector3 offset = {}) {
    const engine::GameObject* object = engine::GameObject::Find(objectName);
    EXPECT_TRUE(object) << objectName;
    if (!object) return {};
    int x = 0, y = 0;
    PointOf(*MenuControl::instance->GetUICamera(), object->transform().position() + offset, x, y);
    return At(shot, x, y);
  }
  static bool Same(ByteColor a, ByteColor b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
};

TEST_F(ScreensWindowTest, TheProfileNameIsTypedOnTheWindowsKeyboardAndStoredOnLeaving) {
  PlayerData::SetName(std::string("Al"));
  ClickOn("ProfileButton");
  ASSERT_TRUE(Reached(PaneType::Profile));
  const Image profile = Shot("profile");
  const ByteColor field = PixelOf(profile, "NameButton", {2.5f, 0, 0});
  EXPECT_GT(field.b, field.r) << "the blue name field";
  auto& pane = static_cast<ProfilePane&>(*MenuControl::instance->profilePane);
  EXPECT_EQ(pane.playerNameField->display->text(), "Al");

  ClickOn("NameButton");
  ASSERT_TRUE(pane.playerNameField->keyboard) << "the click opened the keyboard";
  Type("<b>");
  Key(SDLK_RETURN);
  Frames(2);
  EXPECT_EQ(pane.playerNameField->display->text(), "Al<b>");
  Shot("profile_typed");
  Key(SDLK_ESCAPE);
  Frames(2);
  Key(SDLK_ESCAPE);
  ASSERT_TRUE(Reached(PaneType::Main));
  EXPECT_EQ(PlayerData::Name(), std::optional<std::string>("Al<b>"));
}

TEST_F(ScreensWindowTest, TheCreditsOpenFromTheOptionsOverTheScreenAndEscapeClosesThem) {
  ClickOn("OptionsButton");
  ASSERT_TRUE(Reached(PaneType::Options));
  const Image options = Shot("options");
  ClickOn("CreditsButton");
  CreditsWindow& credits = *MenuControl::instance->creditsWindow;
  ASSERT_TRUE(credits.IsActive());
  ASSERT_TRUE(FramesUntil([&] { return credits.roller->end > 0; }, kFrameLimit)) << "the roller learned the height";
  const Image shown = Shot("credits");
  EXPECT_FALSE(Same(PixelOf(shown, "CreditsWindow", {-4, 3, 0}), PixelOf(options, "CreditsWindow", {-4, 3, 0})))
      << "the window's panel shows";
  Key(SDLK_ESCAPE);
  Frames(2);
  EXPECT_FALSE(credits.IsActive());
  EXPECT_EQ(MenuControl::instance->paneStack.Peek()->type, PaneType::Options) << "only the window closed";
}

TEST_F(ScreensWindowTest, ThePlateIsTypedOnTheWindowsKeyboardAndKeepsEightCharacters) {
  ClickOn("CustomizeButton");
  ASSERT_TRUE(Reached(PaneType::Customize));
  Shot("customize");
  ClickOn("PlateButton");
  auto& pane = static_cast<CustomizeCarPane&>(*MenuControl::instance->carPane);
  PlateWindow& plate = *pane.plateWindow;
  ASSERT_TRUE(plate.gameObject().activeSelf());
  Type("ABCDEFGHIJKL");
  Frames(2);
  EXPECT_EQ(plate.plateTextDisplay->text(), "ABCDEFGH");
  Key(SDLK_RETURN);
  Frames(2);
  const Image typed = Shot("plate_typed");
  EXPECT_TRUE(plate.confirmationWindow->activeSelf());
  const ByteColor buy = PixelOf(typed, "PlateBuy", {0.9f, 0.3f, 0});
  EXPECT_GT(buy.g, buy.r) << "the green buy button";
}

}  // namespace
