/*
 * A small value type whose operations work component by component and return new vectors, apart
 * from the compound assignments, which change the left operand. Length, Normalized and Distance
 * all rest on LengthSquared, and Lerp is LerpUnclamped with t limited to 0..1.
 */
#pragma once
// 2D vector of the engine's maths: screen and GUI positions, touch deltas.
// Plain single-precision value; == compares exactly.

#include <algorithm>
#include <cmath>

namespace engine {

struct Vector2 {
  // Brace initialisation throughout relies on this field order, x then y.
  float x = 0;
  float y = 0;

  static constexpr Vector2 Zero() { return {0, 0}; }
  static constexpr Vector2 One() { return {1, 1}; }

  // Avoids the square root, so it suits comparing lengths; compare it with a squared limit.
  constexpr float LengthSquared() const { return x * x + y * y; }
  float Length() const { return std::sqrt(LengthSquared()); }
  // Vectors too short to have a reliable direction normalise to zero.
  Vector2 Normalized() const {
    const float length = Length();
    // Also keeps the division below away from zero. A longer vector such as {3, 4} has length 5
    // and gives {0.6, 0.8}.
    if (length < 1e-5f) return Zero();
    return {x / length, y / length};
  }

  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) {
    return Vector2{a.x - b.x, a.y - b.y}.Length();
  }
  // Values of t outside 0..1 extrapolate: from {0, 0} to {10, 0}, t = 1.5 gives {15, 0}.
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
  }

  constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
  // There is no check for zero: dividing by it gives infinities or NaN.
  constexpr Vector2& operator/=(float s) { x /= s; y /= s; return *this; }

  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
  friend constexpr Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
  friend constexpr Vector2 operator*(float s, Vector2 v) { return {v.x * s, v.y * s}; }
  friend constexpr Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }
  friend constexpr bool operator==(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
};

}  // namespace engine
