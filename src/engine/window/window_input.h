#pragma once
// Window events into the engine's input, through the same queues tests feed:
//   - the left mouse button is finger 0 (down, moves while held, up), at the
//     window's pixel position turned into screen pixels from the bottom-left;
//     a press on a button of the immediate-mode GUI's last pass also presses
//     that button (held, for a repeat button);
//   - touch-screen fingers are fingers 1, 2, ... in the order they land;
//   - Escape (and a phone's back key) is the back key; Return, Backspace,
//     Space and Menu are reported as keys too;
//   - keys of the key map hold a finger on their touch target (key_map.h);
//   - closing the window asks the engine to quit at the end of the frame, as
//     any quit does (the preferences are saved);
//   - minimising the window sends the game to the background, restoring it
//     brings it back;
//   - while the game's on-screen keyboard is open (Input::textEntryOpen),
//     typed characters, Backspace and Return go to it, and Escape cancels it
//     instead of pressing the back key.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/window/key_map.h"

union SDL_Event;

namespace engine {

class WindowInput {
 public:
  explicit WindowInput(std::vector<KeyBinding> bindings = KeyMap::Default());

  void Handle(const SDL_Event& event);

  // The window pixel (x right, y down from the top-left) as a screen point.
  static Vector2 ScreenPoint(float windowX, float windowY);

  const std::vector<KeyBinding>& bindings() const { return keys; }

 private:
  void Key(const SDL_Event& event, bool down);
  void MouseButton(float x, float y, bool down);

  std::vector<KeyBinding> keys;
  std::vector<bool> keyHeld;
  std::vector<Vector2> keyPoint;
  std::map<int64_t, int> fingers;  // the window system's finger id -> our finger number
  bool mouseHeld = false;
  std::string heldRepeatButton;
  bool minimised = false;
};

}  // namespace engine
