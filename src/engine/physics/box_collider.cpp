/*
 * Collision queries for a box that may be rotated and scaled. WorldBox turns the collider's local
 * centre and size into a world-space centre, three axes and half-extents, and the bounds, ray and
 * overlap queries start from it. It is rebuilt from the transform on each call, so no cached box
 * can go stale. Two boxes are compared exactly by separating axes; other colliders are compared by
 * their world bounds.
 */
#include "engine/physics/box_collider.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/world/game_object.h"
#include "engine/math/scalar.h"
#include "engine/world/transform.h"

namespace engine {
namespace {

// Added to the rotation terms so that boxes with parallel edges (whose cross
// axes are near zero) do not separate on rounding noise.
constexpr float kParallelSlack = 1e-6f;

}  // namespace

// Two convex boxes are apart exactly when some axis separates their projections, so the first gap
// found ends the test. The comparisons are strict, so touching boxes intersect. Aligned boxes with
// half-extents 0.5 and centres 0.9 apart along x pass that axis, as 0.9 is not above 0.5 + 0.5.
bool OrientedBox::Intersects(const OrientedBox& b) const {
  const OrientedBox& a = *this;
  float r[3][3], absR[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      // Holds b's axes expressed in a's frame; the tests below work in that frame.
      r[i][j] = Vector3::Dot(a.axes[i], b.axes[j]);
      absR[i][j] = std::fabs(r[i][j]) + kParallelSlack;
    }
  const Vector3 offset = b.center - a.center;
  const float t[3] = {Vector3::Dot(offset, a.axes[0]), Vector3::Dot(offset, a.axes[1]),
                      Vector3::Dot(offset, a.axes[2])};
  // The 15 separating axes: a's faces, b's faces, then the edge pairs.
  for (int i = 0; i < 3; ++i) {
    const float rb = b.extents.x * absR[i][0] + b.extents.y * absR[i][1] + b.extents.z * absR[i][2];
    if (std::fabs(t[i]) > a.extents[i] + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const float ra = a.extents.x * absR[0][j] + a.extents.y * absR[1][j] + a.extents.z * absR[2][j];
    const float distance = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
    if (std::fabs(distance) > ra + b.extents[j]) return false;
  }
  // Each axis is the cross product of edge i of a and edge j of b. It is perpendicular to both
  // edges, so only the other two extents of each box count. It is not normalised, which is
  // harmless because distance and radii scale alike.
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      const float ra = a.extents[i1] * absR[i2][j] + a.extents[i2] * absR[i1][j];
      const float rb = b.extents[j1] * absR[i][j2] + b.extents[j2] * absR[i][j1];
      const float distance = t[i2] * r[i1][j] - t[i1] * r[i2][j];
      if (std::fabs(distance) > ra + rb) return false;
    }
  }
  return true;
}

OrientedBox BoxCollider::WorldBox() const {
  const Transform& t = transform();
  const Quaternion rotation = t.rotation();
  const Vector3 scale = t.worldScale();
  OrientedBox box;
  box.center = t.LocalToWorld(boxCenter);
  box.axes[0] = rotation * Vector3::Right();
  box.axes[1] = rotation * Vector3::Up();
  box.axes[2] = rotation * Vector3::Forward();
  // The absolute value keeps half-extents non-negative under mirroring: scale -2 with size 3 gives
  // 3.
  box.extents = {std::fabs(scale.x * boxSize.x) * 0.5f, std::fabs(scale.y * boxSize.y) * 0.5f,
                 std::fabs(scale.z * boxSize.z) * 0.5f};
  return box;
}

// Adds up how far each box axis reaches along each world axis. Half-extents of 1 turned 45 degrees
// about y reach 0.707 + 0.707 = 1.414 along x and z.
Bounds BoxCollider::bounds() const {
  const OrientedBox box = WorldBox();
  Vector3 extents;
  for (int k = 0; k < 3; ++k)
    extents[k] = std::fabs(box.axes[0][k]) * box.extents.x + std::fabs(box.axes[1][k]) * box.extents.y +
                 std::fabs(box.axes[2][k]) * box.extents.z;
  return Bounds{box.center, extents};
}

// Writes hit only on success, so a miss leaves the caller's value alone.
bool BoxCollider::CastRay(const Ray& ray, RayHit& hit, float maxDistance) const {
  // Written as a negated >= so that a NaN maxDistance is rejected along with negative ones.
  if (ray.direction.LengthSquared() == 0 || !(maxDistance >= 0)) return false;
  // Slabs along the box's own axes: the ray in the box's space, with the scale
  // folded into the half-extents so flat and zero-scaled boxes still work.
  const OrientedBox box = WorldBox();
  const Vector3 toCenter = box.center - ray.origin;
  float entry = -math::kInfinity, exit = math::kInfinity;
  Vector3 normal;
  for (int i = 0; i < 3; ++i) {
    const float p = Vector3::Dot(box.axes[i], toCenter);
    const float f = Vector3::Dot(box.axes[i], ray.direction);
    const float e = box.extents[i];
    if (std::fabs(f) < 1e-9f) {
      if (p + e < 0 || p - e > 0) return false;  // parallel to this slab and outside it
      continue;
    }
    // Distances to the two faces of this slab: with p = 5, e = 1 and f = 1 the ray is inside from
    // 4 to 6. A negative f reverses them, hence the swap.
    float t1 = (p - e) / f, t2 = (p + e) / f;
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > entry) {
      entry = t1;
      // Picks the face turned against the ray.
      normal = f > 0 ? -box.axes[i] : box.axes[i];
    }
    exit = std::min(exit, t2);
    // The ray has left one slab before entering another.
    if (entry > exit) return false;
  }
  // A negative entry means the origin is inside the box or the box lies behind; neither counts as
  // a hit.
  if (entry < 0 || entry > maxDistance) return false;
  hit.collider = const_cast<BoxCollider*>(this);
  hit.distance = entry;
  hit.point = ray.GetPoint(entry);
  hit.normal = normal;
  return true;
}

bool BoxCollider::Overlaps(const Collider& other) const {
  if (const auto* box = dynamic_cast<const BoxCollider*>(&other)) return WorldBox().Intersects(box->WorldBox());
  const Bounds a = bounds(), b = other.bounds();
  const Vector3 aMin = a.min(), aMax = a.max(), bMin = b.min(), bMax = b.max();
  return aMin.x <= bMax.x && bMin.x <= aMax.x && aMin.y <= bMax.y && bMin.y <= aMax.y && aMin.z <= bMax.z &&
         bMin.z <= aMax.z;
}

}  // namespace engine
