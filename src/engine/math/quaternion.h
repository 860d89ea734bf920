#pragma once
// Rotation as a unit quaternion (x, y, z vector part, w scalar part).
//
// Axes are left-handed: x right, y up, z forward. A positive angle about an
// axis turns clockwise as seen with the axis pointing at the viewer (the
// left-hand rule): yaw +90 turns Forward into Right, pitch +90 turns Forward
// into Down, roll +90 turns Up into Left.
//
// Euler angles are degrees (x pitch, y yaw, z roll). FromEuler(x, y, z) applies
// z first, then x, then y, about the fixed world axes: q = qy * qx * qz.
// ToEuler() inverts that with x in [-90, 90] and reports each angle in
// [0, 360); at x = +-90 (gimbal lock) it puts the whole turn into y and
// gives z = 0.

#include "engine/math/vector3.h"

namespace engine {

struct Quaternion {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;

  static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }

  static constexpr float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // Unit length; a (nearly) zero quaternion gives the identity.
  Quaternion Normalized() const;
  // Inverse rotation (the conjugate over the squared length); identity for a
  // zero quaternion.
  static Quaternion Inverse(Quaternion q);

  // Angle in degrees (0..180) of the rotation that turns a into b.
  static float Angle(Quaternion a, Quaternion b);
  // Turn of angleDegrees about axis (need not be unit); identity for a zero axis.
  static Quaternion AroundAxis(float angleDegrees, Vector3 axis);
  static Quaternion FromEuler(Vector3 eulerDegrees);
  static Quaternion FromEuler(float xDegrees, float yDegrees, float zDegrees);
  Vector3 ToEuler() const;

  // Rotation whose Forward is forward and whose Up is as close to up as it
  // can be. Zero forward gives the identity; forward parallel to up gives the
  // shortest turn from Forward to forward.
  static Quaternion LookAlong(Vector3 forward, Vector3 up = Vector3::Up());
  // Shortest rotation that turns direction from into direction to; a zero
  // vector gives the identity, opposite vectors a half turn.
  static Quaternion Between(Vector3 from, Vector3 to);

  // Interpolations take the shorter way round and return unit quaternions.
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
  // Turns from towards to by at most maxDegreesDelta, landing on to exactly.
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

  // a * b applies b first, then a.
  friend Quaternion operator*(Quaternion a, Quaternion b);
  friend Vector3 operator*(Quaternion q, Vector3 v);
};

}  // namespace engine
