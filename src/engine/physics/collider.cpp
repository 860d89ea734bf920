/*
 * Ties a collider's lifetime hooks to the trigger pairs kept by Physics, and lets a ray hit reach
 * the object of the collider it struck.
 */
#include "engine/physics/collider.h"

#include "engine/world/game_object.h"
#include "engine/physics/physics.h"

namespace engine {

// The pairs hold raw pointers, so any left must go before the memory does; no hooks run here.
Collider::~Collider() { Physics::ForgetCollider(*this); }

void Collider::OnEnable() { inWorld = true; }
void Collider::OnDisable() { inWorld = false; }
void Collider::OnDestroy() { Physics::ReleasePairs(*this); }

Transform* RayHit::transform() const { return collider ? &collider->transform() : nullptr; }
GameObject* RayHit::gameObject() const { return collider ? &collider->gameObject() : nullptr; }

}  // namespace engine
