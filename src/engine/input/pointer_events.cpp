/*
 * Finds the object under a press and passes press, drag and release on to it through World.
 * Dispatch picks only on a press and keeps the result in the file-wide held reference, so later
 * drags and the release reach that object without another ray. A release or Reset clears it.
 */
#include "engine/input/pointer_events.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/cameras.h"
#include "engine/world/game_object.h"
#include "engine/physics/physics.h"
#include "engine/world/world.h"

namespace engine {
namespace {

Ref<GameObject> held;

GameObject* Pick(Vector2 position) {
  std::vector<Camera*> cameras = Cameras::All();
  // Stable, so cameras of equal depth keep the order All gave them.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth() > b->depth(); });
  for (Camera* camera : cameras) {
    const int32_t mask = camera->eventMask() & camera->cullingMask();
    if (mask == 0 || !camera->pixelRect().Contains(position)) continue;
    RayHit hit;
    const float reach = camera->farClipPlane() - camera->nearClipPlane();
    if (Physics::CastRay(camera->RayThroughScreenPoint({position.x, position.y, 0}), hit, reach, mask))
      return hit.gameObject();
  }
  return nullptr;
}

}  // namespace

void PointerEvents::Dispatch(bool down, bool moved, bool up, Vector2 position) {
  // A press hides a move in the same call, but up is tested apart, so a tap can send both down and
  // up.
  if (down) {
    held = Ref<GameObject>(Pick(position));
    if (GameObject* object = held.Get()) World::SendPointerDown(*object);
  } else if (moved) {
    if (GameObject* object = held.Get()) World::SendPointerDrag(*object);
  }
  if (up) {
    GameObject* object = held.Get();
    // Cleared before the hook runs, so heldObject is already null inside it.
    held.Reset();
    if (object) World::SendPointerUp(*object);
  }
}

GameObject* PointerEvents::heldObject() { return held.Get(); }

void PointerEvents::Reset() { held.Reset(); }

}  // namespace engine
