/*
 * Finds the enabled cameras afresh on each call and runs the pre-render hooks of their objects in
 * drawing order.
 */
#include "engine/render/cameras.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/world/game_object.h"
#include "engine/world/world.h"

namespace engine {

Camera* Cameras::Primary() {
  // Falls through to the next match when a tagged camera is disabled.
  for (Camera* camera : FindComponents<Camera>())
    if (camera->enabled() && camera->gameObject().CompareTag("MainCamera")) return camera;
  return nullptr;
}

std::vector<Camera*> Cameras::All() {
  std::vector<Camera*> cameras = FindComponents<Camera>();
  std::erase_if(cameras, [](const Camera* camera) { return !camera->enabled(); });
  return cameras;
}

void Cameras::RunPreRender() {
  std::vector<Camera*> cameras = All();
  // A stable sort keeps creation order among equal depths.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
  std::vector<Ref<GameObject>> seen;
  for (Camera* camera : cameras) {
    GameObject& object = camera->gameObject();
    // An object with cameras at depths 1 and 3 runs once, at its turn for depth 1.
    if (std::find(seen.begin(), seen.end(), &object) != seen.end()) continue;
    seen.emplace_back(object);
    World::RunPreRenderOn(object);
  }
}

}  // namespace engine
