/*
 * Turns dot and cross products into degrees; a and b need no normalising, n does.
 */
#include "core/vector3_helper.h"

#include <cmath>

float Vector3Helper::AngleSigned(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& n) {
  using engine::Vector3;
  return std::atan2(Vector3::Dot(n, Vector3::Cross(a, b)), Vector3::Dot(a, b)) * 57.29578f;
}
