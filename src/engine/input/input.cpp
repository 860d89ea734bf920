/*
 * Turns finger and key reports that arrive at any moment into one snapshot per frame. FeedTouch
 * and PressKey store what happened; BeginFrame collects it, taking touches from a queued list or
 * from the tracked fingers, derives the emulated mouse from them and hands the result to
 * PointerEvents. Queries such as WasKeyPressed read that snapshot, so their answers hold until the
 * next BeginFrame or Reset. While the screen is covered, the snapshot is emptied and its keys go
 * to the cover.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <string>
#include <utility>

#include "engine/world/lifecycle.h"
#include "engine/world/log.h"
#include "engine/input/pointer_events.h"

namespace engine {
namespace {

struct Finger {
  int id;
  // Kept apart from position, so the Down is reported where the finger landed even if it has moved
  // since.
  Vector2 landing;
  Vector2 position;
  Vector2 reported;  // position in the last snapshot
  bool beganPending = true;
  bool moved = false;
  bool lifted = false;
  TouchStage liftPhase = TouchStage::Up;
  bool liftReported = false;
  bool ignored = false;
};

std::vector<Finger> fingers;  // in landing order
std::deque<std::vector<Touch>> queuedFrames;
std::vector<KeyboardKey> pressedKeys;  // since the last snapshot
std::vector<KeyboardKey> frameKeys;
std::vector<KeyboardKey> coverKeys;
std::vector<TextEntryEvent> textEntryEvents;  // while a keyboard is open

bool mouseHeld = false;
int mouseFinger = 0;
bool mouseDown = false;
bool mouseUp = false;
bool mouseMoved = false;

// Lifted fingers are skipped because one can wait here for its last report while a new touch
// already uses the same id.
Finger* LiveFinger(int id) {
  for (Finger& f : fingers)
    if (f.id == id && !f.lifted) return &f;
  return nullptr;
}

std::vector<Touch> TrackedSnapshot(bool multiTouch) {
  std::vector<Touch> out;
  bool followingOne = false;
  for (Finger& f : fingers) {
    if (f.ignored) continue;
    // This catches multi-touch being switched off while several fingers are down: the earliest one
    // followed stays, and the mark on the others lasts until they lift.
    if (!multiTouch && followingOne) {
      f.ignored = true;
      continue;
    }
    followingOne = true;
    Touch t;
    t.fingerNumber = f.id;
    // A finger that lands at (10, 10) and moves to (14, 10) before the snapshot gives Down at (10,
    // 10) now and Moved with a delta of (4, 0) next time. A lift is held back in the same way, so
    // Down is seen first.
    if (f.beganPending) {
      f.beganPending = false;
      t.phase = TouchStage::Down;
      t.position = f.landing;
      f.reported = f.landing;
      // Moves before the first snapshot show up as a move in the next one.
      f.moved = f.position != f.landing;
    } else {
      t.position = f.position;
      t.deltaPosition = f.position - f.reported;
      f.reported = f.position;
      if (f.lifted) {
        t.phase = f.liftPhase;
        f.liftReported = true;
      } else {
        t.phase = f.moved ? TouchStage::Moved : TouchStage::Held;
      }
      f.moved = false;
    }
    out.push_back(t);
  }
  std::erase_if(fingers, [](const Finger& f) { return f.liftReported || (f.ignored && f.lifted); });
  return out;
}

void UpdateMouse(const std::vector<Touch>& touches, Vector2& mouse) {
  mouseDown = false;
  mouseUp = false;
  mouseMoved = false;
  // A free mouse takes the first finger that lands. While held it follows that finger alone, and
  // after it lets go a finger already resting on the screen does not take over, since a new Down
  // is needed.
  if (!mouseHeld) {
    for (const Touch& t : touches)
      if (t.phase == TouchStage::Down) {
        mouseHeld = true;
        mouseDown = true;
        mouseFinger = t.fingerNumber;
        mouse = t.position;
        break;
      }
    return;
  }
  const auto it =
      std::find_if(touches.begin(), touches.end(), [](const Touch& t) { return t.fingerNumber == mouseFinger; });
  if (it == touches.end()) {
    // The finger vanished without an end (a queued frame list): let the button go.
    mouseHeld = false;
    mouseUp = true;
    return;
  }
  mouse = it->position;
  mouseMoved = it->phase == TouchStage::Moved;
  if (it->phase == TouchStage::Up || it->phase == TouchStage::Cancelled) {
    mouseHeld = false;
    mouseUp = true;
  }
}

[[maybe_unused]] const bool registered = [] {
  Lifecycle::AddResetHandler([] { Input::Reset(); });
  return true;
}();

}  // namespace

Touch Input::TouchAt(int index) {
  if (index < 0 || index >= fingerCount()) {
    Log::Error("TouchAt: no touch " + std::to_string(index) + " (" + std::to_string(fingerCount()) +
               " this frame)");
    return {};
  }
  return frameTouches[static_cast<size_t>(index)];
}

bool Input::WasKeyPressed(KeyboardKey key) { return std::find(frameKeys.begin(), frameKeys.end(), key) != frameKeys.end(); }

bool Input::PointerWentDown(int button) { return button == 0 && mouseDown; }
bool Input::PointerIsDown(int button) { return button == 0 && mouseHeld; }
bool Input::PointerWentUp(int button) { return button == 0 && mouseUp; }

void Input::FeedTouch(int fingerNumber, TouchStage phase, Vector2 position) {
  Finger* finger = LiveFinger(fingerNumber);
  switch (phase) {
    case TouchStage::Down: {
      if (finger) {
        // The old touch's end was never reported: it ends as cancelled.
        finger->lifted = true;
        finger->liftPhase = TouchStage::Cancelled;
      }
      Finger added{fingerNumber, position, position, position};
      if (!multiTouch)
        for (const Finger& f : fingers)
          if (!f.lifted && !f.ignored) added.ignored = true;
      // This may move the vector's storage, so `finger` must not be used after it.
      fingers.push_back(added);
      break;
    }
    case TouchStage::Moved:
      if (finger) {
        finger->position = position;
        finger->moved = true;
      }
      break;
    case TouchStage::Held:
      break;
    case TouchStage::Up:
    case TouchStage::Cancelled:
      if (finger) {
        finger->position = position;
        finger->lifted = true;
        finger->liftPhase = phase;
      }
      break;
  }
}

void Input::QueueTouches(std::vector<Touch> frame) { queuedFrames.push_back(std::move(frame)); }

void Input::PressKey(KeyboardKey key) { pressedKeys.push_back(key); }

void Input::SetTextEntryOpen(bool open) {
  textEntry = open;
  // What was typed for a keyboard that closed is for nobody.
  textEntryEvents.clear();
}

void Input::FeedTextEntry(TextEntryEvent event) {
  if (textEntry) textEntryEvents.push_back(std::move(event));
}

std::vector<TextEntryEvent> Input::TakeTextEntry() { return std::exchange(textEntryEvents, {}); }

bool Input::CoverKeyPressed(KeyboardKey key) {
  return std::find(coverKeys.begin(), coverKeys.end(), key) != coverKeys.end();
}

void Input::SetCovered(bool value) { isCovered = value; }

void Input::BeginFrame() {
  frameKeys = std::move(pressedKeys);
  pressedKeys.clear();
  coverKeys.clear();
  if (!queuedFrames.empty()) {
    // The tracked fingers are left alone in a queued frame; their reports wait until the queue is
    // empty.
    frameTouches = std::move(queuedFrames.front());
    queuedFrames.pop_front();
    if (!multiTouch && frameTouches.size() > 1) frameTouches.resize(1);
  } else {
    frameTouches = TrackedSnapshot(multiTouch);
  }
  // The cover is applied after the snapshot was taken, so queued frames and finger reports are
  // used up while covered. A tracked finger that landed under the cover shows up as Held or Moved
  // afterwards and does not press the mouse.
  if (isCovered) {
    // Nothing under the cover is touched; a finger that was down lets go.
    coverKeys = std::exchange(frameKeys, {});
    frameTouches.clear();
    // The button is released without setting mouseUp, so PointerWentUp stays false in this frame.
    mouseHeld = mouseDown = mouseUp = mouseMoved = false;
    PointerEvents::Dispatch(false, false, false, mouse);
    return;
  }
  UpdateMouse(frameTouches, mouse);
  PointerEvents::Dispatch(mouseDown, mouseMoved, mouseUp, mouse);
}

void Input::Reset() {
  fingers.clear();
  queuedFrames.clear();
  pressedKeys.clear();
  frameKeys.clear();
  coverKeys.clear();
  isCovered = false;
  textEntryEvents.clear();
  textEntry = false;
  frameTouches.clear();
  mouseHeld = mouseDown = mouseUp = mouseMoved = false;
  mouseFinger = 0;
  mouse = {};
  multiTouch = true;
  PointerEvents::Reset();
}

}  // namespace engine
