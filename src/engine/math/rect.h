#pragma once
// Axis-aligned rectangle from a corner (x, y) and a size: GUI controls,
// camera pixel rects, texture regions. y grows the same way as the space it
// lives in; nothing here assumes up or down.

#include <algorithm>

#include "engine/math/vector2.h"

namespace engine {

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect MinMax(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
  }

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 position() const { return {x, y}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

  // Min edges inside, max edges outside, so rects that tile a row never both
  // claim a point. A negative width or height counts from the other edge.
  constexpr bool Contains(Vector2 point) const {
    const float left = std::min(x, x + width), right = std::max(x, x + width);
    const float bottom = std::min(y, y + height), top = std::max(y, y + height);
    return point.x >= left && point.x < right && point.y >= bottom && point.y < top;
  }

  // True when the interiors share some area; touching edges do not overlap.
  constexpr bool Overlaps(Rect other) const {
    const float left = std::min(x, x + width), right = std::max(x, x + width);
    const float bottom = std::min(y, y + height), top = std::max(y, y + height);
    const float otherLeft = std::min(other.x, other.x + other.width);
    const float otherRight = std::max(other.x, other.x + other.width);
    const float otherBottom = std::min(other.y, other.y + other.height);
    const float otherTop = std::max(other.y, other.y + other.height);
    return otherRight > left && otherLeft < right && otherTop > bottom && otherBottom < top;
  }

  friend constexpr bool operator==(Rect a, Rect b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
  }
};

}  // namespace engine
