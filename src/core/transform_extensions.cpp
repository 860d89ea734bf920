/*
 * Changes chosen components of a transform's position, rotation or scale and keeps the rest. Each
 * single-purpose setter reads the current vector, swaps in the new components and writes the whole
 * vector back through the matching transform setter. Position setters without Local in their name
 * work in world space, the others relative to the parent. Nothing is cached between calls.
 */
#include "core/transform_extensions.h"

#include "engine/math/quaternion.h"

using engine::Transform;
using engine::Vector2;
using engine::Vector3;

void TransformExtensions::SetPositionXY(Transform& transform, const Vector2& v) {
  transform.SetPosition({v.x, v.y, transform.position().z});
}
// Ignores v.z, so a point from another depth can be passed without moving the object in depth.
void TransformExtensions::SetPositionXY(Transform& transform, const Vector3& v) {
  transform.SetPosition({v.x, v.y, transform.position().z});
}
void TransformExtensions::SetPositionXZ(Transform& transform, const Vector3& v) {
  // Height stays: v of (1, 2, 3) on an object at height 5 gives (1, 5, 3).
  transform.SetPosition({v.x, transform.position().y, v.z});
}
void TransformExtensions::SetPositionY(Transform& transform, float y) {
  const Vector3 p = transform.position();
  transform.SetPosition({p.x, y, p.z});
}
void TransformExtensions::SetPositionZ(Transform& transform, float z) {
  const Vector3 p = transform.position();
  transform.SetPosition({p.x, p.y, z});
}

void TransformExtensions::SetLocalPositionXY(Transform& transform, const Vector2& v) {
  // The z kept here is the local one, so depth relative to the parent is unchanged.
  transform.SetLocalPosition({v.x, v.y, transform.localPosition().z});
}
void TransformExtensions::SetLocalPositionXY(Transform& transform, const Vector3& v) {
  transform.SetLocalPosition({v.x, v.y, transform.localPosition().z});
}
void TransformExtensions::SetLocalPositionX(Transform& transform, float x) {
  const Vector3 p = transform.localPosition();
  transform.SetLocalPosition({x, p.y, p.z});
}
void TransformExtensions::SetLocalPositionY(Transform& transform, float y) {
  const Vector3 p = transform.localPosition();
  transform.SetLocalPosition({p.x, y, p.z});
}
void TransformExtensions::SetLocalPositionZ(Transform& transform, float z) {
  const Vector3 p = transform.localPosition();
  transform.SetLocalPosition({p.x, p.y, z});
}

void TransformExtensions::SetLocalEulerY(Transform& transform, float angle) {
  const Vector3 e = transform.localEulerAngles();
  transform.SetLocalEulerAngles({e.x, angle, e.z});
}
void TransformExtensions::SetLocalEulerZ(Transform& transform, float angle) {
  const Vector3 e = transform.localEulerAngles();
  transform.SetLocalEulerAngles({e.x, e.y, angle});
}
void TransformExtensions::SetScaleX(Transform& transform, float x) {
  // Works on the local scale, so a parent's own scale still applies on top.
  const Vector3 s = transform.localScale();
  transform.SetLocalScale({x, s.y, s.z});
}

void TransformExtensions::ResetLocal(Transform& transform) {
  // With all three local parts neutral, the object coincides with its parent's origin, orientation
  // and scale; without a parent that is the world origin.
  transform.SetLocalPosition(Vector3::Zero());
  transform.SetLocalRotation(engine::Quaternion::Identity());
  transform.SetLocalScale(Vector3::One());
}
