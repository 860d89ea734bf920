/*
 * Turns SDL events into engine input. Handle sorts events by type, passes keys to Key and left
 * clicks to MouseButton, and feeds touches and typed text itself. Mouse, touch screen and bound
 * keys all end up as numbered fingers in Input::FeedTouch: 0 for the mouse, 1 and up for touches,
 * KeyMap::kFirstKeyFinger and up for keys. What is held is remembered between events, so an Up is
 * fed only after its Down.
 */
#include "engine/window/window_input.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/input/gui.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/window/sdl_finger.h"
#include "engine/world/lifecycle.h"
#include "engine/world/log.h"

namespace engine {
namespace {

// Ignores case, so a binding written "left shift" matches SDL's "Left Shift". The casts are needed
// because std::tolower is undefined for a negative char.
bool SameKeyName(const std::string& a, const char* b) {
  const size_t n = std::char_traits<char>::length(b);
  if (a.size() != n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

WindowInput::WindowInput(std::vector<KeyBinding> bindings)
    : keys(std::move(bindings)), keyHeld(keys.size(), false), keyPoint(keys.size()) {}

Vector2 WindowInput::ScreenPoint(float windowX, float windowY) {
  // Takes the pixel's centre and flips y: on a screen 480 high, the top-left pixel (0, 0) becomes
  // (0.5, 479.5) and row 479 becomes 0.5.
  return {windowX + 0.5f, static_cast<float>(Screen::height()) - windowY - 0.5f};
}

void WindowInput::MouseButton(float x, float y, bool down) {
  const Vector2 point = ScreenPoint(x, y);
  if (down) {
    if (mouseHeld) return;
    mouseHeld = true;
    Input::FeedTouch(0, TouchStage::Down, point);
    // Control rects are tested with the window's x and y from the top-left, not with the flipped
    // point. The first enabled button or repeat button under the pointer takes the press; other
    // kinds are passed over.
    for (const GUIControl& control : GuiTesting::LastPass()) {
      if (!control.enabled || !control.rect.Contains({x, y})) continue;
      if (control.kind == GUIControlKind::Button) {
        GuiTesting::Press(control.rect);
        break;
      }
      if (control.kind == GUIControlKind::RepeatButton) {
        GuiTesting::Hold(control.label);
        // Kept so that the release reaches the button that was pressed, wherever the pointer is by
        // then.
        heldRepeatButton = control.label;
        break;
      }
    }
    return;
  }
  if (!mouseHeld) return;
  mouseHeld = false;
  Input::FeedTouch(0, TouchStage::Up, point);
  if (!heldRepeatButton.empty()) {
    GuiTesting::Release(heldRepeatButton);
    heldRepeatButton.clear();
  }
}

void WindowInput::Key(const SDL_Event& event, bool down) {
  const SDL_Keycode code = event.key.keysym.sym;
  if (down && !event.key.repeat) {
    switch (code) {
      case SDLK_ESCAPE:
      case SDLK_AC_BACK:
        if (Input::textEntryOpen())
          Input::FeedTextEntry({TextEntryEvent::Kind::Cancel, {}});
        else
          Input::PressBackKey();
        break;
      case SDLK_RETURN:
      case SDLK_KP_ENTER:
        Input::FeedTextEntry({TextEntryEvent::Kind::Done, {}});
        Input::PressKey(KeyboardKey::Return);
        break;
      case SDLK_BACKSPACE:
        Input::FeedTextEntry({TextEntryEvent::Kind::Backspace, {}});
        Input::PressKey(KeyboardKey::Backspace);
        break;
      case SDLK_SPACE:
        Input::PressKey(KeyboardKey::Space);
        break;
      case SDLK_MENU:
        Input::PressKey(KeyboardKey::Menu);
        break;
      default:
        break;
    }
  }
  // Auto-repeat changes nothing for bound keys: the finger stays down until the real key-up.
  if (event.key.repeat) return;
  const char* name = SDL_GetKeyName(code);
  for (size_t i = 0; i < keys.size(); ++i) {
    // The loop goes on after a match, so a key bound twice holds two fingers, one for each
    // binding's index.
    if (!SameKeyName(keys[i].key, name)) continue;
    // Typing into the game's keyboard presses no touch target.
    if (down && Input::textEntryOpen()) continue;
    const int finger = KeyMap::kFirstKeyFinger + static_cast<int>(i);
    if (down && !keyHeld[i]) {
      std::string why;
      // The target is looked up at the press and kept in keyPoint, so the Up is fed at the same
      // point as the Down even if the object has moved. On failure keyHeld stays false, and the
      // later key-up feeds nothing.
      if (!KeyMap::TouchPoint(keys[i].objectName, keyPoint[i], why)) {
        Log::Info("Window: key " + keys[i].key + " presses nothing: " + why);
        continue;
      }
      keyHeld[i] = true;
      Input::FeedTouch(finger, TouchStage::Down, keyPoint[i]);
    } else if (!down && keyHeld[i]) {
      keyHeld[i] = false;
      Input::FeedTouch(finger, TouchStage::Up, keyPoint[i]);
    }
  }
}

void WindowInput::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      Lifecycle::RequestQuit();
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      Key(event, event.type == SDL_KEYDOWN);
      break;
    case SDL_TEXTINPUT:
      Input::FeedTextEntry({TextEntryEvent::Kind::Text, event.text.text});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touch screens report their fingers on their own.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      MouseButton(static_cast<float>(event.button.x), static_cast<float>(event.button.y),
                  event.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseHeld) break;
      Input::FeedTouch(0, TouchStage::Moved,
                       ScreenPoint(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const Vector2 point = ScreenPoint(event.tfinger.x * static_cast<float>(Screen::width()),
                                        event.tfinger.y * static_cast<float>(Screen::height()));
      // SDL tells fingers apart by a number of its own; the engine numbers
      // fingers itself, from 1 up, in `fingers`.
      const int64_t id = sdl::FingerNumber(event.tfinger);
      if (event.type == SDL_FINGERDOWN) {
        // The smallest number no finger on the screen has.
        int number = 1;
        // With 1 and 3 in use this stops at 2. A lifted finger is erased below, which frees its
        // number.
        while (std::any_of(fingers.begin(), fingers.end(), [number](const auto& f) { return f.second == number; }))
          ++number;
        fingers[id] = number;
        Input::FeedTouch(number, TouchStage::Down, point);
        break;
      }
      const auto it = fingers.find(id);
      // A finger with no recorded landing has no number, so its motion or lift is dropped.
      if (it == fingers.end()) break;
      if (event.type == SDL_FINGERMOTION) {
        Input::FeedTouch(it->second, TouchStage::Moved, point);
      } else {
        Input::FeedTouch(it->second, TouchStage::Up, point);
        fingers.erase(it);
      }
      break;
    }
    case SDL_WINDOWEVENT:
      // The flag lets each change through once: a second minimise, or a restore without a minimise
      // before it, does not reach Lifecycle.
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimised) {
        minimised = true;
        Lifecycle::EnterBackground();
      } else if (event.window.event == SDL_WINDOWEVENT_RESTORED && minimised) {
        minimised = false;
        Lifecycle::ReturnToForeground();
      } else if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
        Lifecycle::RequestQuit();
      }
      break;
    default:
      break;
  }
}

}  // namespace engine
