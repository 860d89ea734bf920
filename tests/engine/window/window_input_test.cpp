/*
 * Builds SDL events by hand, feeds them to a WindowInput and checks what the engine then reports
 * as touches, keys, pointer hooks, GUI presses and application state. Frame hands its events over
 * first and then steps the engine once, so events passed in one call share a frame, and it returns
 * the touches as strings to compare. Window positions count from the top, touch positions from the
 * bottom of a 1280 by 720 screen. Finger numbers tell the source: 0 is the left mouse button,
 * touch-screen fingers count from 1, and the mapped key gets 1000.
 */
#include "engine/window/window_input.h"

#include <SDL.h>

#include "engine/window/sdl_finger.h"
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/preferences.h"
#include "engine/input/gui.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "support/engine_fixture.h"
#include "window_test_scene.h"

using namespace engine;
using namespace window_test;

namespace {

// "finger:phase@x,y" for each touch of the current frame (positions rounded down).
std::vector<std::string> Snapshot() {
  // Indexed by the numeric value of the touch's phase, so the names must stand in the order of
  // that enum.
  static const char* const kPhases[] = {"Down", "Moved", "Held", "Up", "Cancelled"};
  std::vector<std::string> out;
  for (const Touch& t : Input::touches())
    out.push_back(std::to_string(t.fingerNumber) + ":" + kPhases[static_cast<int>(t.phase)] + "@" +
                  std::to_string(static_cast<int>(t.position.x)) + "," +
                  std::to_string(static_cast<int>(t.position.y)));
  return out;
}

// SDL_Event is a union: motion and button events keep their position in different members, so the
// type decides which one is filled.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
  }
  return e;
}

// SDL gives finger positions as fractions of the window, not pixels: x 0.25 becomes 320 on a
// screen 1280 wide, and y 0, the top edge, becomes 719.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  engine::sdl::SetFingerNumber(e.tfinger, id);
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// Fills in the keycode and leaves the scancode zero, so these tests rely on keys being told apart
// by keycode.
SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

SDL_Event WindowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

// Counts the pointer hooks its object hears.
class Presses : public Behaviour {
 public:
  int downs = 0;
  int ups = 0;

 protected:
  void OnPointerDown() override { ++downs; }
  void OnPointerUp() override { ++ups; }
};

class Screenlet : public Behaviour {
 public:
  // May stay empty; the check in OnGUI is needed because calling an empty std::function throws.
  std::function<void()> draw;

 protected:
  void OnGUI() override {
    if (draw) draw();
  }
};

class WindowInputTest : public EngineTest {
 protected:
  // Hands the events to the input, then runs one frame.
  std::vector<std::string> Frame(std::initializer_list<SDL_Event> events) {
    for (const SDL_Event& e : events) input.Handle(e);
    Engine::Step();
    return Snapshot();
  }
  using Touches = std::vector<std::string>;

  WindowInput input{{{"Space", "GearUpButton", "shift up"}}};
};

TEST_F(WindowInputTest, TheLeftButtonIsFingerZeroInScreenPixels) {
  // Row 20 from the top is 720 - 1 - 20 = 699 from the bottom.
  EXPECT_EQ(Frame({Mouse(SDL_MOUSEBUTTONDOWN, 100, 20)}), (Touches{"0:Down@100,699"}));
  EXPECT_EQ(Frame({Mouse(SDL_MOUSEMOTION, 110, 30)}), (Touches{"0:Moved@110,689"}));
  EXPECT_EQ(Frame({}), (Touches{"0:Held@110,689"}));
  EXPECT_EQ(Frame({Mouse(SDL_MOUSEBUTTONUP, 111, 30)}), (Touches{"0:Up@111,689"}));
  EXPECT_EQ(Frame({Mouse(SDL_MOUSEMOTION, 5, 5)}), Touches{}) << "moving without the button is no touch";
}

TEST_F(WindowInputTest, OtherButtonsAndMiceMadeOfTouchesAreNoFingers) {
  EXPECT_EQ(Frame({Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT)}), Touches{});
  // SDL gives this mouse id to mouse events it makes out of touches; taking them as well would
  // count one finger twice.
  EXPECT_EQ(Frame({Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)}), Touches{});
}

TEST_F(WindowInputTest, TouchScreenFingersAreNumberedFromOneInLandingOrder) {
  // The SDL ids 77 and 12 play no part in the numbering: 77 lands first and becomes finger 1.
  EXPECT_EQ(Frame({Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 12, 0.25f, 0)}),
            (Touches{"1:Down@640,359", "2:Down@320,719"}));
  EXPECT_EQ(Frame({Finger(SDL_FINGERUP, 77, 0.5f, 0.5f)}), (Touches{"1:Up@640,359", "2:Held@320,719"}));
  // The freed number goes to the next finger that lands.
  EXPECT_EQ(Frame({Finger(SDL_FINGERDOWN, 5, 0, 1), Finger(SDL_FINGERMOTION, 12, 0.5f, 0)}),
            (Touches{"2:Moved@640,719", "1:Down@0,0"}));
}

TEST_F(WindowInputTest, EscapeIsTheBackKey) {
  Frame({Key(SDL_KEYDOWN, SDLK_ESCAPE)});
  EXPECT_TRUE(Input::WasKeyPressed(KeyboardKey::Escape));
  Frame({Key(SDL_KEYUP, SDLK_ESCAPE), Key(SDL_KEYDOWN, SDLK_ESCAPE, true)});
  EXPECT_FALSE(Input::WasKeyPressed(KeyboardKey::Escape)) << "a held key's repeats are no new presses";
  Frame({Key(SDL_KEYDOWN, SDLK_RETURN)});
  EXPECT_TRUE(Input::WasKeyPressed(KeyboardKey::Return));
}

TEST_F(WindowInputTest, AMappedKeyHoldsAFingerOnItsTarget) {
  constexpr int kHudLayer = 5;
  Camera* hud = MakeCamera("Hud", {0, 0, -10}, true, 1, Color::Black(), CameraClear::DepthOnly);
  // The button stays at the origin, straight ahead of this camera, so the key's finger lands
  // mid-screen at 640,360. Both masks are narrowed to the button's layer.
  hud->SetCullingMask(1 << kHudLayer);
  hud->SetEventMask(1 << kHudLayer);
  GameObject* button = GameObject::Create("GearUpButton");
  button->layer = kHudLayer;
  button->AddComponent<BoxCollider>();
  auto* presses = button->AddComponent<Presses>();

  EXPECT_EQ(Frame({Key(SDL_KEYDOWN, SDLK_SPACE)}), (Touches{"1000:Down@640,360"}));
  EXPECT_EQ(presses->downs, 1);
  EXPECT_EQ(Frame({Key(SDL_KEYDOWN, SDLK_SPACE, true)}), (Touches{"1000:Held@640,360"}));
  EXPECT_EQ(Frame({Key(SDL_KEYUP, SDLK_SPACE)}), (Touches{"1000:Up@640,360"}));
  EXPECT_EQ(presses->ups, 1);

  button->SetActive(false);
  LogCapture log;
  EXPECT_EQ(Frame({Key(SDL_KEYDOWN, SDLK_SPACE)}), Touches{});
  EXPECT_TRUE(log.Contains("key Space presses nothing: no active object \"GearUpButton\""));
  // The press found no target and put no finger down, so the release has none to lift.
  EXPECT_EQ(Frame({Key(SDL_KEYUP, SDLK_SPACE)}), Touches{});
}

TEST_F(WindowInputTest, AClickOnADeveloperButtonPressesIt) {
  int pressed = 0;
  GameObject::Create("Dev")->AddComponent<Screenlet>()->draw = [&pressed] {
    if (GUI::Button({10, 10, 80, 30}, "Go")) ++pressed;
  };
  // Draws the button once before the press arrives. Its rectangle spans 10 to 90 across and 10 to
  // 40 down from the top, so a click at 20,20 hits it and one at 200,200 misses.
  Engine::Step();
  Frame({Mouse(SDL_MOUSEBUTTONDOWN, 20, 20)});
  Frame({Mouse(SDL_MOUSEBUTTONUP, 20, 20)});
  EXPECT_EQ(pressed, 1);
  Frame({Mouse(SDL_MOUSEBUTTONDOWN, 200, 200), Mouse(SDL_MOUSEBUTTONUP, 200, 200)});
  EXPECT_EQ(pressed, 1);
}

TEST_F(WindowInputTest, MinimisingSendsTheGameToTheBackground) {
  Frame({WindowEvent(SDL_WINDOWEVENT_MINIMIZED)});
  EXPECT_TRUE(Application::isPaused());
  EXPECT_FALSE(Application::isFocused());
  Frame({WindowEvent(SDL_WINDOWEVENT_RESTORED)});
  EXPECT_FALSE(Application::isPaused());
  EXPECT_TRUE(Application::isFocused());
  Frame({WindowEvent(SDL_WINDOWEVENT_RESTORED)});
  EXPECT_FALSE(Application::isPaused()) << "restoring a window that was not minimised changes nothing";
}

TEST_F(WindowInputTest, ClosingTheWindowQuitsAndKeepsTheSave) {
  Preferences::SetInt("Progress", 41);
  Frame({WindowEvent(SDL_WINDOWEVENT_CLOSE)});
  EXPECT_TRUE(Engine::HasQuit());
  // Reset comes before the read, so the 41 has to outlive the engine's running state.
  Engine::Reset();
  EXPECT_EQ(Preferences::GetInt("Progress"), 41);

  // Handled without a frame, because a step would carry the quit out and the request could not be
  // seen waiting.
  input.Handle([] {
    SDL_Event e{};
    e.type = SDL_QUIT;
    return e;
  }());
  EXPECT_TRUE(Engine::QuitRequested());
}

}  // namespace
