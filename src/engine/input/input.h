#pragma once
// Touches and keys, as a snapshot taken at step 1 of each frame.
//
// A front end (or a test) reports what fingers do with FeedTouch as it happens;
// each snapshot then lists every finger on the screen in the order they landed:
// Down in the frame after it landed (at the landing point), Moved when it has
// moved since the last snapshot, Held otherwise, and Up or Cancelled in
// the frame after it lifted; a finger that lands and lifts between two frames
// is still seen as Down, then Up. QueueTouches bypasses the tracking and
// gives the exact list of one frame.
//
// With multi-touch off only one finger is followed: a finger that lands while
// another is down is ignored until it lifts.
//
// The first finger also drives the emulated mouse (button 0), which is what the
// pointer hooks on colliders follow.

#include <string>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

enum class TouchStage { Down = 0, Moved = 1, Held = 2, Up = 3, Cancelled = 4 };

struct Touch {
  int fingerNumber = 0;
  TouchStage phase = TouchStage::Down;
  Vector2 position;       // pixels from the bottom-left corner
  Vector2 deltaPosition;  // since the previous snapshot
};

enum class KeyboardKey { None, Backspace, Return, Escape, Space, Menu };

// What a typist does to the text of an open on-screen keyboard, in order.
struct TextEntryEvent {
  enum class Kind { Text, Backspace, Done, Cancel };
  Kind kind = Kind::Text;
  std::string text;  // the typed characters (UTF-8), for Text
};

class Input {
 public:
  static int fingerCount() { return static_cast<int>(frameTouches.size()); }
  // A default touch (with a log line) for an index outside 0..fingerCount-1.
  static Touch TouchAt(int index);
  static const std::vector<Touch>& touches() { return frameTouches; }

  static bool multiTouchEnabled() { return multiTouch; }
  static void SetMultiTouchEnabled(bool value) { multiTouch = value; }

  // True in the frame after the key was pressed (the back key is Escape).
  static bool WasKeyPressed(KeyboardKey key);

  // The emulated mouse: the first finger's last position, and button 0.
  static Vector3 pointerPosition() { return {mouse.x, mouse.y, 0}; }
  static bool PointerWentDown(int button);
  static bool PointerIsDown(int button);
  static bool PointerWentUp(int button);

  // Front end and tests: what a finger did, as it happens.
  static void FeedTouch(int fingerNumber, TouchStage phase, Vector2 position);
  static void FeedTouch(const Touch& touch) { FeedTouch(touch.fingerNumber, touch.phase, touch.position); }
  // One frame's exact touch list; frames queue up, one per snapshot.
  static void QueueTouches(std::vector<Touch> frame);
  static void PressKey(KeyboardKey key);
  static void PressBackKey() { PressKey(KeyboardKey::Escape); }

  // An on-screen keyboard is open: a front end with a keyboard of its own
  // types into it (FeedTextEntry), and its Escape cancels the keyboard
  // instead of pressing the back key, as a phone's back key closes its
  // keyboard first. Whoever opens the keyboard takes the events.
  static bool textEntryOpen() { return textEntry; }
  static void SetTextEntryOpen(bool open);
  static void FeedTextEntry(TextEntryEvent event);
  // The events since the last take, oldest first; none while closed.
  static std::vector<TextEntryEvent> TakeTextEntry();

  // Something outside the game covers the screen (a phone's full-screen ad):
  // while covered the game's snapshot holds no touches and no keys, and the
  // keys pressed go to the cover instead (CoverKeyPressed, same frame rule).
  static void SetCovered(bool covered);
  static bool covered() { return isCovered; }
  static bool CoverKeyPressed(KeyboardKey key);

  // Step 1: takes the snapshot, then sends the pointer hooks.
  static void BeginFrame();
  static void Reset();

 private:
  static inline std::vector<Touch> frameTouches;
  static inline bool multiTouch = true;
  static inline Vector2 mouse;
  static inline bool textEntry = false;
  static inline bool isCovered = false;
};

}  // namespace engine
