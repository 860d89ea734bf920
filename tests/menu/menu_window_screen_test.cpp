// The menu scene in a real window, run by test.sh under a virtual display:
// the back key in the window brings up the quit question, its yes sends the
// window away while the game runs on, and the window's keyboard types into
// the game's on-screen keyboard only while it is open.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/render/screen.h"
#include "engine/window/desktop_window.h"
#include "engine/window/image.h"
#include "engine/render/camera.h"
#include "engine/window/png_writer.h"
#include "engine/world/game_object.h"
#include "engine/world/time.h"
#include "menu_scene/menu_scene_control.h"
#include "menu_test_support.h"
#include "platform/on_screen_keyboard.h"
#include "race/scene/game_carrier_scene.h"
#include "support/window_test.h"

namespace {

using engine::ByteColor;
using engine::DesktopWindow;
using engine::Engine;
using engine::Image;

constexpr int kFrameLimit = 120;

class FocusRecorder : public engine::Behaviour {
 public:
  std::vector<std::string> events;

 protected:
  void OnApplicationFocus(bool focused) override { events.push_back(focused ? "focus" : "focus lost"); }
  void OnApplicationPause(bool paused) override { events.push_back(paused ? "pause" : "resume"); }
};

class MenuWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    menu_test::PrepareMenu();
    OpenWindow("menu_");
    if (IsSkipped() || HasFatalFailure()) return;
    engine::SceneManager::LoadScene(kMenuSceneName);
    ASSERT_TRUE(FramesUntil(menu_test::MenuSettled)) << "the menu never settled";
  }
  template <class Condition>
  bool FramesUntil(Condition done, int limit = kFrameLimit) {
    return WindowTest::FramesUntil(done, limit);
  }


  // The pixel the menu camera shows the named object at, off its centre by
  // `offset` world units (clear of its label).
  static ByteColor PixelOf(const Image& shot, const std::string& objectName, engine::Vector3 offset) {
    const engine::GameObject* object = engine::GameObject::Find(objectName);
    EXPECT_TRUE(object) << objectName;
    if (!object) return {};
    int x = 0, y = 0;
    PointOf(*MenuControl::instance->GetUICamera(), object->transform().position() + offset, x, y);
    return At(shot, x, y);
  }
  static ByteColor Centre(const Image& shot) { return shot.at(shot.width / 2, shot.height / 2); }
  static bool Same(ByteColor a, ByteColor b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

  SDL_Window* Sdl() const { return SDL_GetWindowFromID(window.windowId()); }
};

TEST_F(MenuWindowTest, EscapeBringsUpTheQuitQuestionAndItsYesSendsTheWindowAway) {
  MenuSceneControl& control = *engine::FindFirstComponent<MenuSceneControl>();
  const ByteColor empty = Centre(Shot("main"));

  Key(SDLK_ESCAPE);
  Frames(2);
  const Image asked = Shot("quit_question");
  ASSERT_TRUE(control.quitConfirmPopup->activeSelf());
  const ByteColor panel = Centre(asked);
  EXPECT_FALSE(Same(panel, empty)) << "the question shows in the middle of the screen";
  const ByteColor yes = PixelOf(asked, "QuitYesButton", {-1.1f, 0.3f, 0});
  const ByteColor no = PixelOf(asked, "QuitNoButton", {-1.1f, 0.3f, 0});
  EXPECT_GT(yes.g, yes.r) << "the yes button is green";
  EXPECT_FALSE(Same(yes, no));

  FocusRecorder* recorder = engine::GameObject::Create("Recorder")->AddComponent<FocusRecorder>();
  // The yes button's action, as the button will call it.
  control.QuitConfirmedAction();
  const int frame = engine::Time::frameCount();
  Frames(20);
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"focus lost", "pause"}))
      << "one trip to the background, whether or not the window system reports the minimising too";
  EXPECT_FALSE(Engine::HasQuit());
  EXPECT_EQ(engine::Time::frameCount(), frame + 20) << "the game runs on";
  EXPECT_FALSE(control.quitConfirmPopup->activeSelf());
  // A virtual display without a window manager cannot minimise a window;
  // where one can, restoring it brings the game back.
  if (SDL_GetWindowFlags(Sdl()) & SDL_WINDOW_MINIMIZED) {
    SDL_RestoreWindow(Sdl());
    EXPECT_TRUE(FramesUntil([&] { return recorder->events.size() == 4; }));
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"focus lost", "pause", "resume", "focus"}));
  }
  EXPECT_TRUE(Same(Centre(Shot("after_quit")), empty));
}

TEST_F(MenuWindowTest, TheWindowsKeyboardTypesIntoTheGamesKeyboardOnlyWhileItIsOpen) {
  MenuSceneControl& control = *engine::FindFirstComponent<MenuSceneControl>();
  Type("lost");
  Frames(2);

  std::shared_ptr<platform::OnScreenKeyboard> keyboard = platform::OnScreenKeyboard::Open("Al");
  Type("e");
  Type("x");
  Key(SDLK_BACKSPACE);
  Type("\xC3\xAB");
  Frames(2);
  EXPECT_EQ(keyboard->text(), "Ale\xC3\xAB");
  Key(SDLK_RETURN);
  Frames(2);
  EXPECT_TRUE(keyboard->done());
  keyboard->Close();

  const ByteColor empty = Centre(Shot("keyboard_main"));
  keyboard = platform::OnScreenKeyboard::Open("Bo");
  Key(SDLK_ESCAPE);
  Frames(2);
  EXPECT_TRUE(keyboard->wasCanceled());
  EXPECT_FALSE(control.quitConfirmPopup->activeSelf()) << "Escape closed the keyboard, not the menu";
  EXPECT_TRUE(Same(Centre(Shot("keyboard_cancelled")), empty));
  Type("b");
  Key(SDLK_ESCAPE);
  Frames(2);
  EXPECT_EQ(keyboard->text(), "Bo");
  EXPECT_TRUE(control.quitConfirmPopup->activeSelf()) << "with the keyboard closed Escape is the back key";
}

}  // namespace
