#include "engine/render/cameras.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/world/game_object.h"
#include "engine/world/world.h"

namespace engine {

Camera* Cameras::Primary() {
  return static_cast<Camera*>(Camera::Attached().FindFirst([](Behaviour& camera) {
    return camera.enabled() && camera.gameObject().activeInHierarchy() &&
           camera.gameObject().CompareTag("MainCamera");
  }));
}

std::vector<Camera*> Cameras::All() {
  std::vector<Camera*> cameras;
  Camera::Attached().ForEach([&cameras](Behaviour& camera) {
    if (camera.enabled() && camera.gameObject().activeInHierarchy()) cameras.push_back(static_cast<Camera*>(&camera));
  });
  return cameras;
}

void Cameras::RunPreRender() {
  std::vector<Camera*> cameras = All();
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
  std::vector<Ref<GameObject>> seen;
  for (Camera* camera : cameras) {
    GameObject& object = camera->gameObject();
    if (std::find(seen.begin(), seen.end(), &object) != seen.end()) continue;
    seen.emplace_back(object);
    World::RunPreRenderOn(object);
  }
}

}  // namespace engine
