#pragma once

#include "engine/math/vector3.h"

class Vector3Helper {
 public:
  // Degrees from a to b, positive when turning about the axis n by the
  // left-hand rule: atan2(n . (a x b), a . b).
  static float AngleSigned(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& n);
};
