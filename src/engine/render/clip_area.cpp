/*
 * Works out a rectangular frame in its object's local plane and finds the frame that governs an
 * object by walking up its parents.
 */
#include "engine/render/clip_area.h"

#include "engine/world/game_object.h"
#include "engine/world/transform.h"

namespace engine {

void ClipArea::WorldCorners(Vector3 (&corners)[4]) const {
  const Vector2 half = size * 0.5f;
  const Vector2 lo = center - half, hi = center + half;
  const Transform& at = transform();
  corners[0] = at.LocalToWorld({lo.x, lo.y, 0});
  corners[1] = at.LocalToWorld({hi.x, lo.y, 0});
  corners[2] = at.LocalToWorld({hi.x, hi.y, 0});
  corners[3] = at.LocalToWorld({lo.x, hi.y, 0});
}

bool ClipArea::Contains(Vector3 world) const {
  // Testing in local space accounts for the frame's rotation and scale. Local z is ignored and the
  // edges count as inside: size (4, 2) around the origin contains (2, 1).
  const Vector3 local = transform().WorldToLocal(world);
  const Vector2 half = size * 0.5f;
  return local.x >= center.x - half.x && local.x <= center.x + half.x && local.y >= center.y - half.y &&
         local.y <= center.y + half.y;
}

const ClipArea* ClipArea::Around(const GameObject& object) {
  for (const Transform* at = &object.transform(); at; at = at->parent()) {
    const ClipArea* area = at->gameObject().GetComponent<ClipArea>();
    // A disabled frame does not end the search; an enabled one higher up still applies.
    if (area && area->enabled()) return area;
  }
  return nullptr;
}

}  // namespace engine
