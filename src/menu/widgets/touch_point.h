#pragma once
// Where the finger the menus follow is now, in screen pixels from the
// bottom-left, and whether it left a dead zone around where it landed.

#include "engine/input/input.h"
#include "engine/math/vector2.h"
#include "engine/render/screen.h"

namespace touch_point {

// The first finger; the emulated mouse once no finger is listed.
inline engine::Vector2 Current() {
  if (engine::Input::fingerCount() > 0) return engine::Input::TouchAt(0).position;
  const engine::Vector3 pointer = engine::Input::pointerPosition();
  return {pointer.x, pointer.y};
}

// A radius in pixels as the dead zone keeps it: squared, in screen heights.
inline float NormalisedDeadzone(float radius) {
  const float height = static_cast<float>(engine::Screen::height());
  const float r = radius / height;
  return r * r;
}

// Both axes are measured against the height's radius, so sideways a finger
// may travel width / height times as far.
inline bool LeftDeadzone(engine::Vector2 from, engine::Vector2 to, float deadzone) {
  const float dx = (to.x - from.x) / static_cast<float>(engine::Screen::width());
  const float dy = (to.y - from.y) / static_cast<float>(engine::Screen::height());
  return dx * dx + dy * dy > deadzone;
}

}  // namespace touch_point
