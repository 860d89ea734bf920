#pragma once
// A box in its object's space: centre and size are local, so the box turns and
// scales with the transform (per-axis scale, no shear).

#include "engine/physics/collider.h"
#include "engine/math/vector3.h"

namespace engine {

// The box placed in the world: centre, unit axes and half-extents along them.
struct OrientedBox {
  Vector3 center;
  Vector3 axes[3];
  Vector3 extents;

  bool Intersects(const OrientedBox& other) const;
};

class BoxCollider final : public Collider {
 public:
  Vector3 center() const { return boxCenter; }
  void SetCenter(const Vector3& value) { boxCenter = value; }
  Vector3 size() const { return boxSize; }
  void SetSize(const Vector3& value) { boxSize = value; }

  OrientedBox WorldBox() const;

  Bounds bounds() const override;
  bool CastRay(const Ray& ray, RayHit& hit, float maxDistance) const override;
  bool Overlaps(const Collider& other) const override;

 private:
  Vector3 boxCenter = Vector3::Zero();
  Vector3 boxSize = Vector3::One();
};

}  // namespace engine
