#pragma once
// Axis-aligned box from a centre and half-extents: renderer and mesh bounds.

#include <algorithm>

#include "engine/math/vector3.h"

namespace engine {

struct Bounds {
  Vector3 center;
  Vector3 extents;  // half the size on each axis

  static constexpr Bounds FromSize(Vector3 center, Vector3 size) { return {center, size * 0.5f}; }
  static constexpr Bounds MinMax(Vector3 min, Vector3 max) {
    return {(min + max) * 0.5f, (max - min) * 0.5f};
  }

  constexpr Vector3 size() const { return extents * 2.0f; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }

  // Faces count as inside.
  constexpr bool Contains(Vector3 point) const {
    const Vector3 lo = min(), hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y &&
           point.z >= lo.z && point.z <= hi.z;
  }
  constexpr void Enclose(Vector3 point) {
    *this = MinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
  }

  friend constexpr bool operator==(Bounds a, Bounds b) { return a.center == b.center && a.extents == b.extents; }
};

}  // namespace engine
