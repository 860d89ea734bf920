#pragma once
// 3D vector of the engine's maths. World axes are left-handed: x right, y up,
// z forward. Plain single-precision value; == compares exactly.

#include <algorithm>
#include <cmath>

namespace engine {

struct Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  static constexpr Vector3 Zero() { return {0, 0, 0}; }
  static constexpr Vector3 One() { return {1, 1, 1}; }
  static constexpr Vector3 Up() { return {0, 1, 0}; }
  static constexpr Vector3 Down() { return {0, -1, 0}; }
  static constexpr Vector3 Forward() { return {0, 0, 1}; }
  static constexpr Vector3 Back() { return {0, 0, -1}; }
  static constexpr Vector3 Right() { return {1, 0, 0}; }
  static constexpr Vector3 Left() { return {-1, 0, 0}; }

  constexpr float LengthSquared() const { return x * x + y * y + z * z; }
  float Length() const { return std::sqrt(LengthSquared()); }
  // Vectors too short to have a reliable direction normalise to zero.
  Vector3 Normalized() const {
    const float length = Length();
    if (length < 1e-5f) return Zero();
    return {x / length, y / length, z / length};
  }

  // An index outside 0..2 is clamped (so it reads or writes z or x) instead of
  // running off the struct.
  constexpr float& operator[](int i) { return i <= 0 ? x : (i == 1 ? y : z); }
  constexpr float operator[](int i) const { return i <= 0 ? x : (i == 1 ? y : z); }

  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // With left-handed axes Cross(Up, Forward) is Right.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr Vector3 Min(Vector3 a, Vector3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
  }
  static constexpr Vector3 Max(Vector3 a, Vector3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
  }
  static float Distance(Vector3 a, Vector3 b) {
    return Vector3{a.x - b.x, a.y - b.y, a.z - b.z}.Length();
  }
  static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
  }

  // Moves at most maxDistanceDelta towards target and lands on it exactly.
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 delta{target.x - current.x, target.y - current.y, target.z - current.z};
    const float distance = delta.Length();
    if (distance <= maxDistanceDelta || distance == 0) return target;
    const float k = maxDistanceDelta / distance;
    return {current.x + delta.x * k, current.y + delta.y * k, current.z + delta.z * k};
  }

  // Unsigned angle in degrees, 0..180; 0 when either vector is (nearly) zero.
  static float Angle(Vector3 from, Vector3 to) {
    // atan2 of |cross| and dot stays accurate for nearly parallel vectors,
    // where acos of the cosine loses most of its digits.
    if (from.LengthSquared() < 1e-15f || to.LengthSquared() < 1e-15f) return 0;
    const float sine = Cross(from, to).Length();
    return std::atan2(sine, Dot(from, to)) * (180.0f / 3.14159265358979f);
  }

  // Projection onto the line of onNormal; zero when onNormal is (nearly) zero.
  static constexpr Vector3 Project(Vector3 vector, Vector3 onNormal) {
    const float sqrLength = Dot(onNormal, onNormal);
    if (sqrLength < 1e-15f) return Zero();
    const float k = Dot(vector, onNormal) / sqrLength;
    return {onNormal.x * k, onNormal.y * k, onNormal.z * k};
  }

  static Vector3 ClampLength(Vector3 vector, float maxLength) {
    if (vector.LengthSquared() <= maxLength * maxLength) return vector;
    const float k = maxLength / vector.Length();
    return {vector.x * k, vector.y * k, vector.z * k};
  }

  constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  constexpr Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }

  friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vector3 operator-(Vector3 v) { return {-v.x, -v.y, -v.z}; }
  friend constexpr Vector3 operator*(Vector3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
  friend constexpr Vector3 operator*(float s, Vector3 v) { return {v.x * s, v.y * s, v.z * s}; }
  friend constexpr Vector3 operator/(Vector3 v, float s) { return {v.x / s, v.y / s, v.z / s}; }
  friend constexpr bool operator==(Vector3 a, Vector3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
  }
};

}  // namespace engine
