#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/world/lifecycle.h"
#include "engine/world/game_object.h"
#include "engine/world/world.h"

namespace engine {
namespace {

// Two colliders inside each other; `a` was created before `b` when the pair formed.
struct Pair {
  Collider* a;
  Collider* b;
  friend bool operator==(const Pair& x, const Pair& y) { return x.a == y.a && x.b == y.b; }
};

// Entered and not yet exited. Raw pointers are safe: a collider leaves this list
// in its destructor at the latest.
std::vector<Pair> pairs;

bool OnLayer(const Collider& collider, int32_t layerMask) {
  const int layer = collider.gameObject().layer;
  if (layer < 0 || layer >= 32) return false;
  return (static_cast<uint32_t>(layerMask) >> layer) & 1u;
}

std::vector<Collider*> CollidersInWorld() {
  std::vector<Collider*> colliders = FindComponents<Collider>();
  std::erase_if(colliders, [](const Collider* c) { return !c->InWorld(); });
  return colliders;
}

// Hooks go to a side whose object is still there and active (World checks the
// latter): a collider destroyed on its own still tells its object.
void SendExit(Collider& self, Collider& other) {
  if (self.gameObject().IsAlive()) World::SendTriggerExit(self.gameObject(), other);
}

void SendEnter(Collider& self, Collider& other) {
  if (self.gameObject().IsAlive()) World::SendTriggerEnter(self.gameObject(), other);
}

[[maybe_unused]] const bool registered = [] {
  Lifecycle::AddResetHandler([] {
    pairs.clear();
    Physics::SetRaysHitTriggers(true);
  });
  return true;
}();

}  // namespace

std::vector<RayHit> Physics::RayHits(const Ray& ray, float maxDistance, int32_t layerMask) {
  std::vector<RayHit> hits;
  if (ray.direction.LengthSquared() == 0) return hits;
  for (Collider* collider : CollidersInWorld()) {
    if (!OnLayer(*collider, layerMask) || (collider->isTrigger() && !hitTriggers)) continue;
    RayHit hit;
    if (collider->CastRay(ray, hit, maxDistance)) hits.push_back(hit);
  }
  // Stable, so equal distances keep creation order.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RayHit& x, const RayHit& y) { return x.distance < y.distance; });
  return hits;
}

std::vector<RayHit> Physics::RayHits(Vector3 origin, Vector3 direction, float maxDistance,
                                     int32_t layerMask) {
  return RayHits(Ray(origin, direction), maxDistance, layerMask);
}

bool Physics::CastRay(const Ray& ray, RayHit& hit, float maxDistance, int32_t layerMask) {
  const std::vector<RayHit> hits = RayHits(ray, maxDistance, layerMask);
  if (hits.empty()) return false;
  hit = hits.front();
  return true;
}

bool Physics::CastRay(const Ray& ray, float maxDistance, int32_t layerMask) {
  RayHit hit;
  return CastRay(ray, hit, maxDistance, layerMask);
}

bool Physics::CastRay(Vector3 origin, Vector3 direction, RayHit& hit, float maxDistance, int32_t layerMask) {
  return CastRay(Ray(origin, direction), hit, maxDistance, layerMask);
}

bool Physics::CastRay(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask) {
  RayHit hit;
  return CastRay(Ray(origin, direction), hit, maxDistance, layerMask);
}

void Physics::RunTriggerPass() {
  const std::vector<Collider*> colliders = CollidersInWorld();
  std::vector<Pair> current;
  for (size_t i = 0; i < colliders.size(); ++i)
    for (size_t j = i + 1; j < colliders.size(); ++j) {
      Collider* a = colliders[i];
      Collider* b = colliders[j];
      if (!a->isTrigger() && !b->isTrigger()) continue;
      if (&a->gameObject() == &b->gameObject()) continue;
      if (a->Overlaps(*b)) current.push_back({a, b});
    }

  const std::vector<Pair> previous = std::move(pairs);
  pairs.clear();
  std::vector<Pair> entering;
  for (const Pair& p : current) {
    if (std::find(previous.begin(), previous.end(), p) != previous.end())
      pairs.push_back(p);
    else
      entering.push_back(p);
  }
  // Exits first, so a collider that left one zone and entered another hears it in that order.
  for (const Pair& p : previous) {
    if (std::find(current.begin(), current.end(), p) != current.end()) continue;
    SendExit(*p.a, *p.b);
    SendExit(*p.b, *p.a);
  }
  // A hook above may have destroyed or switched off a collider of a new pair:
  // such a pair never enters.
  for (const Pair& p : entering) {
    if (!p.a->InWorld() || !p.b->InWorld()) continue;
    pairs.push_back(p);
    SendEnter(*p.a, *p.b);
    SendEnter(*p.b, *p.a);
  }
}

size_t Physics::TriggerPairCount() { return pairs.size(); }

void Physics::ReleasePairs(Collider& collider) {
  std::vector<Pair> leaving;
  std::erase_if(pairs, [&](const Pair& p) {
    if (p.a != &collider && p.b != &collider) return false;
    leaving.push_back(p);
    return true;
  });
  for (const Pair& p : leaving) {
    Collider& other = p.a == &collider ? *p.b : *p.a;
    if (other.IsAlive()) SendExit(other, collider);
  }
}

void Physics::ForgetCollider(const Collider& collider) {
  std::erase_if(pairs, [&](const Pair& p) { return p.a == &collider || p.b == &collider; });
}

}  // namespace engine
