/*
 * Checks the on-screen keyboard, first by calling it directly and then through SDL events. Open
 * makes a keyboard the current one and sets Input::textEntryOpen; closing or cancelling it undoes
 * both. WindowInput receives the events before a frame, and their effect is checked after
 * Engine::Step. While a keyboard is open, Escape belongs to it and not to the game.
 */
#include "platform/on_screen_keyboard.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/window/window_input.h"
#include "support/engine_fixture.h"

namespace {

using engine::Engine;
using engine::Input;
using engine::KeyboardKey;
using platform::KeyboardStatus;
using platform::OnScreenKeyboard;

class OnScreenKeyboardTest : public EngineTest {};

TEST_F(OnScreenKeyboardTest, ThePlayerTypesFinishesOrBacksOut) {
  std::shared_ptr<OnScreenKeyboard> keyboard = OnScreenKeyboard::Open("Zo");
  EXPECT_EQ(OnScreenKeyboard::Current(), keyboard);
  EXPECT_TRUE(Input::textEntryOpen());
  keyboard->Type("\xC3\xAB");  // ë
  keyboard->Type("y");
  EXPECT_EQ(keyboard->text(), "Zo\xC3\xAB" "y");
  // The first backspace takes the y, the second both bytes of the ë. Removing single bytes would
  // leave half a character and broken UTF-8.
  keyboard->Backspace();
  keyboard->Backspace();
  EXPECT_EQ(keyboard->text(), "Zo") << "a backspace takes a whole character";

  // Submitting freezes the text but leaves the keyboard up; the screen that opened it has to call
  // Close.
  keyboard->Submit();
  EXPECT_TRUE(keyboard->done());
  EXPECT_TRUE(keyboard->active()) << "up until its screen closes it";
  keyboard->Type("x");
  EXPECT_EQ(keyboard->text(), "Zo") << "nothing is typed after done";
  keyboard->Close();
  EXPECT_FALSE(keyboard->active());
  EXPECT_EQ(OnScreenKeyboard::Current(), nullptr);
  EXPECT_FALSE(Input::textEntryOpen());

  std::shared_ptr<OnScreenKeyboard> first = OnScreenKeyboard::Open("");
  // Opening a second keyboard takes the first one down, and its holder learns of it from the
  // LostFocus status.
  std::shared_ptr<OnScreenKeyboard> second = OnScreenKeyboard::Open("");
  EXPECT_EQ(first->status(), KeyboardStatus::LostFocus) << "one keyboard at a time";
  EXPECT_FALSE(first->active());
  // Unlike Submit, Cancel takes the keyboard down by itself, with no Close needed.
  second->Cancel();
  EXPECT_TRUE(second->wasCanceled());
  EXPECT_FALSE(second->active());
  EXPECT_FALSE(Input::textEntryOpen());
}

// The desktop window's keyboard types into the game's keyboard.
class WindowTypingTest : public EngineTest {
 protected:
  static SDL_Event Key(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    return e;
  }
  static SDL_Event Text(const char* characters) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The texts used here are far shorter than SDL's fixed array, so strncpy's zero padding also
    // ends the string.
    std::strncpy(e.text.text, characters, sizeof(e.text.text) - 1);
    return e;
  }
  // The events as the window hands them over before a frame, then the frame.
  void Frame(std::initializer_list<SDL_Event> events) {
    for (const SDL_Event& event : events) window.Handle(event);
    Engine::Step();
  }

  engine::WindowInput window;
};

TEST_F(WindowTypingTest, TypedTextBackspaceReturnAndEscapeReachTheKeyboardOnlyWhileItIsOpen) {
  // Closed: typing goes nowhere and Escape is the back key.
  Frame({Text("lost"), Key(SDLK_BACKSPACE), Key(SDLK_RETURN)});
  Frame({Key(SDLK_ESCAPE)});
  EXPECT_TRUE(Input::WasKeyPressed(KeyboardKey::Escape));

  std::shared_ptr<OnScreenKeyboard> keyboard = OnScreenKeyboard::Open("Al");
  // Events of one frame are applied in order: Al, Ale, Alex, back to Ale, then Aleë.
  Frame({Text("e"), Text("x"), Key(SDLK_BACKSPACE), Text("\xC3\xAB")});
  EXPECT_EQ(keyboard->text(), "Ale\xC3\xAB") << "nothing typed before it opened arrives";
  Frame({Key(SDLK_RETURN)});
  EXPECT_TRUE(keyboard->done());
  keyboard->Close();

  keyboard = OnScreenKeyboard::Open("Bo");
  // The keyboard uses up this Escape, so the game must not see it as a key press in the same
  // frame.
  Frame({Key(SDLK_ESCAPE)});
  EXPECT_TRUE(keyboard->wasCanceled());
  EXPECT_FALSE(Input::WasKeyPressed(KeyboardKey::Escape)) << "Escape closed the keyboard, not the screen";
  // The cancelled keyboard is still held here, which shows that the typed b no longer reaches it.
  Frame({Text("b"), Key(SDLK_ESCAPE)});
  EXPECT_EQ(keyboard->text(), "Bo");
  EXPECT_TRUE(Input::WasKeyPressed(KeyboardKey::Escape)) << "once it is closed Escape is the back key again";
}

}  // namespace
