#pragma once
// A half-line for physics queries, and what a ray cast reports about a hit.

#include "engine/math/vector3.h"

namespace engine {

class Collider;
class GameObject;
class Transform;

struct Ray {
  Vector3 origin;
  Vector3 direction = Vector3::Forward();  // unit length (zero when built from a zero vector)

  Ray() = default;
  Ray(Vector3 rayOrigin, Vector3 rayDirection) : origin(rayOrigin), direction(rayDirection.Normalized()) {}

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// Valid within the call that produced it: hold a Ref to the collider to keep it.
struct RayHit {
  Collider* collider = nullptr;
  Vector3 point;
  Vector3 normal;
  float distance = 0;

  Transform* transform() const;
  GameObject* gameObject() const;
};

}  // namespace engine
