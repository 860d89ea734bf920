#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <string>

#include "engine/world/lifecycle.h"
#include "engine/world/log.h"
#include "engine/input/pointer_events.h"

namespace engine {
namespace {

struct Finger {
  int id;
  Vector2 landing;
  Vector2 position;
  Vector2 reported;  // position in the last snapshot
  bool beganPending = true;
  bool moved = false;
  bool lifted = false;
  TouchPhase liftPhase = TouchPhase::Ended;
  bool liftReported = false;
  bool ignored = false;
};

std::vector<Finger> fingers;  // in landing order
std::deque<std::vector<Touch>> queuedFrames;
std::vector<KeyCode> pressedKeys;  // since the last snapshot
std::vector<KeyCode> frameKeys;

bool mouseHeld = false;
int mouseFinger = 0;
bool mouseDown = false;
bool mouseUp = false;
bool mouseMoved = false;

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
    if (!multiTouch && followingOne) {
      f.ignored = true;
      continue;
    }
    followingOne = true;
    Touch t;
    t.fingerId = f.id;
    if (f.beganPending) {
      f.beganPending = false;
      t.phase = TouchPhase::Began;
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
        t.phase = f.moved ? TouchPhase::Moved : TouchPhase::Stationary;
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
  if (!mouseHeld) {
    for (const Touch& t : touches)
      if (t.phase == TouchPhase::Began) {
        mouseHeld = true;
        mouseDown = true;
        mouseFinger = t.fingerId;
        mouse = t.position;
        break;
      }
    return;
  }
  const auto it =
      std::find_if(touches.begin(), touches.end(), [](const Touch& t) { return t.fingerId == mouseFinger; });
  if (it == touches.end()) {
    // The finger vanished without an end (a queued frame list): let the button go.
    mouseHeld = false;
    mouseUp = true;
    return;
  }
  mouse = it->position;
  mouseMoved = it->phase == TouchPhase::Moved;
  if (it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled) {
    mouseHeld = false;
    mouseUp = true;
  }
}

[[maybe_unused]] const bool registered = [] {
  Lifecycle::AddResetHandler([] { Input::Reset(); });
  return true;
}();

}  // namespace

Touch Input::GetTouch(int index) {
  if (index < 0 || index >= touchCount()) {
    Log::Error("GetTouch: no touch " + std::to_string(index) + " (" + std::to_string(touchCount()) +
               " this frame)");
    return {};
  }
  return frameTouches[static_cast<size_t>(index)];
}

bool Input::GetKeyDown(KeyCode key) { return std::find(frameKeys.begin(), frameKeys.end(), key) != frameKeys.end(); }

bool Input::GetMouseButtonDown(int button) { return button == 0 && mouseDown; }
bool Input::GetMouseButton(int button) { return button == 0 && mouseHeld; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && mouseUp; }

void Input::FeedTouch(int fingerId, TouchPhase phase, Vector2 position) {
  Finger* finger = LiveFinger(fingerId);
  switch (phase) {
    case TouchPhase::Began: {
      if (finger) {
        // The old touch's end was never reported: it ends as cancelled.
        finger->lifted = true;
        finger->liftPhase = TouchPhase::Canceled;
      }
      Finger added{fingerId, position, position, position};
      if (!multiTouch)
        for (const Finger& f : fingers)
          if (!f.lifted && !f.ignored) added.ignored = true;
      fingers.push_back(added);
      break;
    }
    case TouchPhase::Moved:
      if (finger) {
        finger->position = position;
        finger->moved = true;
      }
      break;
    case TouchPhase::Stationary:
      break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      if (finger) {
        finger->position = position;
        finger->lifted = true;
        finger->liftPhase = phase;
      }
      break;
  }
}

void Input::QueueTouches(std::vector<Touch> frame) { queuedFrames.push_back(std::move(frame)); }

void Input::PressKey(KeyCode key) { pressedKeys.push_back(key); }

void Input::BeginFrame() {
  frameKeys = std::move(pressedKeys);
  pressedKeys.clear();
  if (!queuedFrames.empty()) {
    frameTouches = std::move(queuedFrames.front());
    queuedFrames.pop_front();
    if (!multiTouch && frameTouches.size() > 1) frameTouches.resize(1);
  } else {
    frameTouches = TrackedSnapshot(multiTouch);
  }
  UpdateMouse(frameTouches, mouse);
  PointerEvents::Dispatch(mouseDown, mouseMoved, mouseUp, mouse);
}

void Input::Reset() {
  fingers.clear();
  queuedFrames.clear();
  pressedKeys.clear();
  frameKeys.clear();
  frameTouches.clear();
  mouseHeld = mouseDown = mouseUp = mouseMoved = false;
  mouseFinger = 0;
  mouse = {};
  multiTouch = true;
  PointerEvents::Reset();
}

}  // namespace engine
