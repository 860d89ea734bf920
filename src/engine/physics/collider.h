#pragma once
// Base of the shapes that ray casts hit and that report trigger enter and exit.
// A collider takes part while it is enabled on an active object (from its
// OnEnable to its OnDisable); a trigger pair is two colliders on different
// objects, at least one of them a trigger.

#include "engine/math/bounds.h"
#include "engine/world/component.h"
#include "engine/math/ray.h"

namespace engine {

class Collider : public Behaviour {
 public:
  ~Collider() override;

  bool isTrigger() const { return trigger; }
  void SetIsTrigger(bool value) { trigger = value; }

  // World-space axis-aligned box around the shape.
  virtual Bounds bounds() const = 0;
  // Nearest entry point of the ray within maxDistance. A ray that starts inside
  // the shape does not hit it.
  virtual bool CastRay(const Ray& ray, RayHit& hit, float maxDistance) const = 0;
  virtual bool Overlaps(const Collider& other) const = 0;

  // Enabled on an active object, and not destroyed.
  bool InWorld() const { return inWorld && IsAlive(); }

 protected:
  void OnEnable() final;
  void OnDisable() final;
  void OnDestroy() final;

 private:
  bool trigger = false;
  bool inWorld = false;
};

}  // namespace engine
