#pragma once
// Ray casts against the colliders in the world, and the trigger pass.
//
// A ray hits a collider that is enabled on an active object, whose object's
// layer is in the mask, and that lies within maxDistance; the nearest hit wins
// (equal distances: the collider created first). Trigger colliders are hit too
// unless raysHitTriggers is switched off.
//
// The trigger pass runs at the end of step 6. It finds the pairs of colliders
// that overlap (different objects, at least one of them a trigger), sends
// OnTriggerExit for pairs that stopped overlapping or whose collider was
// disabled, deactivated or destroyed, then OnTriggerEnter for new pairs: both
// objects hear of it, the first collider's object first. A collider destroyed
// after the pass sends its exits when its object is freed at the end of the frame.

#include <cstdint>
#include <vector>

#include "engine/math/ray.h"
#include "engine/math/scalar.h"
#include "engine/math/vector3.h"

namespace engine {

class Collider;

class Physics {
 public:
  static constexpr int32_t kAllLayers = -1;

  static bool CastRay(const Ray& ray, RayHit& hit, float maxDistance = math::kInfinity,
                      int32_t layerMask = kAllLayers);
  static bool CastRay(const Ray& ray, float maxDistance = math::kInfinity, int32_t layerMask = kAllLayers);
  static bool CastRay(Vector3 origin, Vector3 direction, RayHit& hit, float maxDistance = math::kInfinity,
                      int32_t layerMask = kAllLayers);
  static bool CastRay(Vector3 origin, Vector3 direction, float maxDistance = math::kInfinity,
                      int32_t layerMask = kAllLayers);
  // Every hit, nearest first.
  static std::vector<RayHit> RayHits(const Ray& ray, float maxDistance = math::kInfinity,
                                     int32_t layerMask = kAllLayers);
  static std::vector<RayHit> RayHits(Vector3 origin, Vector3 direction, float maxDistance = math::kInfinity,
                                     int32_t layerMask = kAllLayers);

  static bool raysHitTriggers() { return hitTriggers; }
  static void SetRaysHitTriggers(bool value) { hitTriggers = value; }

  // Step 6 of the frame.
  static void RunTriggerPass();
  // Number of pairs currently inside each other (for tests).
  static size_t TriggerPairCount();

 private:
  friend class Collider;
  // The collider is being destroyed: its remaining pairs exit now, while it still exists.
  static void ReleasePairs(Collider& collider);
  // The collider's memory goes: drop it from the pairs without hooks.
  static void ForgetCollider(const Collider& collider);

  static inline bool hitTriggers = true;
};

}  // namespace engine
