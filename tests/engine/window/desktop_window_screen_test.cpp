// A real window on a display (test.sh runs this under a virtual one): a small
// race-like scene runs for a few seconds with scripted clicks and keys, and
// screenshots of the window are checked the way a person would look at them.

#include "engine/window/desktop_window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/assets/preferences.h"
#include "engine/physics/box_collider.h"
#include "engine/render/text_label.h"
#include "engine/window/png_writer.h"
#include "engine/window/scene_painter.h"
#include "engine/world/time.h"
#include "support/engine_fixture.h"
#include "window_test_scene.h"

using namespace engine;
using namespace window_test;

namespace {

// As a bit in the camera masks this is 1 << 5. The chase camera leaves the bit out and the HUD
// camera has no other, so an object is drawn by one of the two.
constexpr int kHudLayer = 5;
constexpr Color kSky{0.45f, 0.65f, 0.9f, 1};
constexpr Color kCountdown = Color::Yellow();

// Drives away from the camera.
class Drive : public Behaviour {
 protected:
  void Update() override { transform().Translate({0, 0, 6 * Time::deltaTime()}); }
};

// Hides the countdown once a second has gone.
class CountdownTimer : public Behaviour {
 public:
  Ref<GameObject> countdown;

 protected:
  void Update() override {
    // The condition holds in every frame after the first second, so SetActive(false) is repeated
    // from then on.
    if (Time::time() >= 1.0 && countdown) countdown->SetActive(false);
  }
};

// Counts what reaches the pedal. Mouse clicks and the throttle key arrive through the same two
// callbacks, so the counts add up across both.
class Presses : public Behaviour {
 public:
  int downs = 0;
  int ups = 0;

 protected:
  void OnPointerDown() override { ++downs; }
  void OnPointerUp() override { ++ups; }
};

class DesktopWindowScreenTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A skip or a failed assertion here keeps the test body from running, but GoogleTest still
    // calls TearDown. Close must therefore accept a window that was never opened.
    if (!DesktopWindow::DisplayAvailable()) GTEST_SKIP() << "no display";
    std::string why;
    ASSERT_TRUE(window.Open(WindowSettings{}, why)) << why;
  }
  void TearDown() override {
    window.Close();
    EngineTest::TearDown();
  }

  void BuildScene() {
    Camera* world = MakeCamera("Chase", {0, 2, -8}, false, 0, kSky);
    world->gameObject().tag = "MainCamera";
    world->SetCullingMask(~(1 << kHudLayer));
    // With no event layers this camera takes no pointer input, which leaves touches to the HUD
    // camera.
    world->SetEventMask(0);
    MakeBox("Road", {0, 0, 90}, {8, 0.2f, 200}, Color::Gray());
    car = MakeBox("Car", {0, 0.8f, 0}, {2, 1.2f, 4}, Color::Red())->gameObject().AddComponent<Drive>();

    // Clearing depth alone keeps the chase camera's picture under the HUD; a colour clear would
    // wipe out the sky and car that the screenshots are checked for.
    hud = MakeCamera("Hud", {0, 0, -10}, true, 1, Color::Black(), CameraClear::DepthOnly);
    hud->SetCullingMask(1 << kHudLayer);
    hud->SetEventMask(1 << kHudLayer);
    SpriteDisplay* pedal = MakeSprite("ThrottleButton", {-6, -3.5f, 0}, {2, 1.5f}, Color::Green(), nullptr, kHudLayer);
    // Touches hit the collider, not the sprite, so it is given the sprite's width and height.
    // WindowPoint aims at the centre of its bounds.
    pedal->gameObject().AddComponent<BoxCollider>()->SetSize({2, 1.5f, 0.1f});
    presses = pedal->gameObject().AddComponent<Presses>();

    GameObject* countdown = GameObject::Create("Countdown");
    countdown->layer = kHudLayer;
    countdown->transform().SetPosition({0, 2.5f, 0});
    auto* label = countdown->AddComponent<TextLabel>();
    label->SetText("3");
    label->SetFontSize(12);
    label->SetAnchor(TextPivot::Center);
    label->SetColor(kCountdown);
    // The timer sits on an object of its own, so hiding the countdown does not switch off the
    // behaviour that hides it.
    GameObject::Create("Starter")->AddComponent<CountdownTimer>()->countdown = countdown;
  }

  // Events are polled before the step so that the same frame can act on them, and the picture is
  // presented after it. The loop ends early once the engine has quit.
  void Frames(int count) {
    for (int i = 0; i < count && !Engine::HasQuit(); ++i) {
      window.PollEvents();
      Engine::Step();
      window.Present();
    }
  }

  Image Shot(const char* name) {
    Image shot;
    EXPECT_TRUE(window.Screenshot(shot));
    // Files are written only when the variable names a folder; the checks themselves use the image
    // in memory.
    if (const char* folder = std::getenv("DRAGSTRIP_SHOTS")) PngWriter::Write(std::string(folder) + "/" + name + ".png", shot);
    return shot;
  }

  // The window pixel (from the top-left) of an object's collider under the HUD camera.
  void WindowPoint(const GameObject& object, int& x, int& y) {
    const Vector3 screen = hud->WorldToScreen(object.GetComponent<BoxCollider>()->bounds().center);
    x = static_cast<int>(screen.x);
    // Engine screen y counts up from the bottom, SDL's down from the top. In a window 720 high, a
    // y of 108 becomes 720 - 1 - 108 = 611.
    y = Screen::height() - 1 - static_cast<int>(screen.y);
  }

  // SDL_PushEvent returns 1 on success, 0 when a filter drops the event and a negative number on
  // an error. The assertion leaves only this helper, so the test goes on after a failure.
  void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

  DesktopWindow window;
  Camera* hud = nullptr;
  Drive* car = nullptr;
  Presses* presses = nullptr;
};

TEST_F(DesktopWindowScreenTest, ARunningSceneShowsWhatAPersonExpects) {
  BuildScene();
  Frames(10);
  const Image start = Shot("start");
  ASSERT_EQ(start.width, 1280);
  ASSERT_EQ(start.height, 720);
  EXPECT_GT(CountNear(start, kSky, 10), 1280 * 720 / 5) << "the sky";
  EXPECT_GT(CountNear(start, Color::Red(), 120), 2000) << "the car";
  EXPECT_GT(CountNear(start, Color::Green(), 10), 5000) << "the pedal";
  // The region is 400 wide around the middle column, 640, and covers the upper half of the window,
  // where the label stands.
  const int countdownPixels = CountNear(start, kCountdown, 60, {440, 0, 400, 360});
  EXPECT_GT(countdownPixels, 300) << "the countdown's text";

  // The 70 frames so far have to add up to at least 1 s of engine time, or the countdown would
  // still be showing.
  Frames(60);
  const Image later = Shot("later");
  EXPECT_GT(CountDifferent(start, later), 2000) << "the car drove on";
  EXPECT_LT(CountNear(later, Color::Red(), 120), CountNear(start, Color::Red(), 120)) << "and got smaller";
  EXPECT_EQ(CountNear(later, kCountdown, 60, {440, 0, 400, 360}), 0) << "the countdown has gone";
}

TEST_F(DesktopWindowScreenTest, ClicksAndKeysReachTheTouchTargetsUnderTheHud) {
  BuildScene();
  Frames(2);
  int x = 0, y = 0;
  WindowPoint(presses->gameObject(), x, y);
  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  click.button.windowID = window.windowId();
  click.button.button = SDL_BUTTON_LEFT;
  click.button.state = SDL_PRESSED;
  click.button.x = x;
  click.button.y = y;
  Push(click);
  Frames(2);
  EXPECT_EQ(presses->downs, 1);
  click.type = SDL_MOUSEBUTTONUP;
  click.button.state = SDL_RELEASED;
  Push(click);
  Frames(2);
  EXPECT_EQ(presses->ups, 1);

  // A click on the sky hits nothing.
  click.type = SDL_MOUSEBUTTONDOWN;
  // At 72 pixels to the unit the pedal covers about x 136 to 280 and y 558 to 666, far from this
  // point.
  click.button.x = 640;
  click.button.y = 50;
  Push(click);
  click.type = SDL_MOUSEBUTTONUP;
  Push(click);
  Frames(2);
  EXPECT_EQ(presses->downs, 1);

  // The desktop key map's throttle key holds a finger on the pedal.
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.windowID = window.windowId();
  key.key.keysym.sym = SDLK_UP;
  Push(key);
  // The key is not released yet, so only the down count may move.
  Frames(2);
  EXPECT_EQ(presses->downs, 2);
  key.type = SDL_KEYUP;
  Push(key);
  Frames(2);
  EXPECT_EQ(presses->ups, 2);
}

TEST_F(DesktopWindowScreenTest, ClosingTheWindowQuitsAndKeepsTheSave) {
  BuildScene();
  Frames(5);
  Preferences::SetInt("Progress", 7);
  SDL_Event close{};
  close.type = SDL_QUIT;
  Push(close);
  Frames(5);
  EXPECT_TRUE(Engine::HasQuit());
  // The value is read after both the close and the reset, so it has to outlive them. TearDown
  // calls Close a second time.
  window.Close();
  Engine::Reset();
  EXPECT_EQ(Preferences::GetInt("Progress"), 7);
}

}  // namespace
