/*
 * A four-component value type that treats w just like x, y and z: it counts in lengths and dot
 * products and is blended, added and scaled with the rest. Nothing here divides by w, so code
 * using homogeneous points has to do that itself.
 */
#pragma once
// 4D vector: matrix columns, homogeneous points, shader vector properties.
// Plain single-precision value; == compares exactly.

#include <algorithm>
#include <cmath>

namespace engine {

struct Vector4 {
  float x = 0;
  float y = 0;
  float z = 0;
  // Defaults to 0, so braces with only three values leave w at 0; a point that needs w = 1 must
  // say so.
  float w = 0;

  static constexpr Vector4 Zero() { return {0, 0, 0, 0}; }
  static constexpr Vector4 One() { return {1, 1, 1, 1}; }

  constexpr float LengthSquared() const { return x * x + y * y + z * z + w * w; }
  float Length() const { return std::sqrt(LengthSquared()); }
  // Scales all four components to unit 4D length, not just the xyz part: {1, 1, 1, 1} has length 2
  // and becomes {0.5, 0.5, 0.5, 0.5}. Vectors shorter than 1e-5 give zero, which avoids dividing
  // by a tiny length.
  Vector4 Normalized() const {
    const float length = Length();
    if (length < 1e-5f) return Zero();
    return {x / length, y / length, z / length, w / length};
  }

  static constexpr float Dot(Vector4 a, Vector4 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
            a.w + (b.w - a.w) * t};
  }
  // Holds the end values outside the range: t = -1 gives a, t = 2 gives b.
  static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) {
    return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
  }

  friend constexpr Vector4 operator+(Vector4 a, Vector4 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
  }
  friend constexpr Vector4 operator-(Vector4 a, Vector4 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
  }
  friend constexpr Vector4 operator-(Vector4 v) { return {-v.x, -v.y, -v.z, -v.w}; }
  friend constexpr Vector4 operator*(Vector4 v, float s) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
  friend constexpr Vector4 operator*(float s, Vector4 v) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
  friend constexpr Vector4 operator/(Vector4 v, float s) { return {v.x / s, v.y / s, v.z / s, v.w / s}; }
  // As with plain floats, 0 equals -0 and a NaN component makes a vector unequal even to itself.
  friend constexpr bool operator==(Vector4 a, Vector4 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
  }
};

}  // namespace engine
