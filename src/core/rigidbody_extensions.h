#pragma once

#include "engine/physics/rigidbody.h"

class RigidbodyExtensions {
 public:
  // The body's right direction in world space.
  static engine::Vector3 GetRight(const engine::Rigidbody& body) { return body.rotation() * engine::Vector3::Right(); }
};
