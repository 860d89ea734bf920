#pragma once
// Change one or two components of a transform's pose and keep the others.

#include "engine/world/transform.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

class TransformExtensions {
 public:
  // World position (v.x, v.y, current z).
  static void SetPositionXY(engine::Transform& transform, const engine::Vector2& v);
  static void SetPositionXY(engine::Transform& transform, const engine::Vector3& v);
  // World position (v.x, current y, v.z).
  static void SetPositionXZ(engine::Transform& transform, const engine::Vector3& v);
  static void SetPositionY(engine::Transform& transform, float y);
  static void SetPositionZ(engine::Transform& transform, float z);

  static void SetLocalPositionXY(engine::Transform& transform, const engine::Vector2& v);
  static void SetLocalPositionXY(engine::Transform& transform, const engine::Vector3& v);
  static void SetLocalPositionX(engine::Transform& transform, float x);
  static void SetLocalPositionY(engine::Transform& transform, float y);
  static void SetLocalPositionZ(engine::Transform& transform, float z);

  // Degrees.
  static void SetLocalEulerY(engine::Transform& transform, float angle);
  static void SetLocalEulerZ(engine::Transform& transform, float angle);
  static void SetScaleX(engine::Transform& transform, float x);

  // Local position zero, no rotation, scale one.
  static void ResetLocal(engine::Transform& transform);
};
