#pragma once
// The menu's 3D stage that shows one car. Screens that show a car ask for
// the stage while they are up; it is on exactly while at least one request
// remains. So far it counts the requests and keeps its camera rigs; the
// car, its poses and the orbit come with the showcase.

#include <vector>

#include "engine/world/component.h"
#include "engine/world/object.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class CarShowcase : public engine::Behaviour {
 public:
  // True adds a request, false removes one (never below none).
  void SetActive(bool active);
  // The camera of the current rig, or null without one.
  engine::Camera* GetCurrentCamera() const;

  // The stage switched on and off by the requests.
  engine::Ref<engine::GameObject> stage;
  // The camera rigs; the first is current until the showcase chooses.
  std::vector<engine::Ref<engine::Camera>> rigCameras;
  int activeRequests = 0;
};
