#pragma once
// A screen of 1280 x 720 pixels seen by an orthographic main camera of size 5:
// 72 pixels per world unit, world (0, 0) at the screen centre.

#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace touch_scene {

inline engine::Camera& MakeMainCamera() {
  engine::Screen::SetResolution(1280, 720);
  engine::GameObject* object = engine::GameObject::Create("Main Camera");
  object->tag = "MainCamera";
  engine::Camera* camera = object->AddComponent<engine::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(5);
  return *camera;
}

inline engine::Vector2 Pixel(float worldX, float worldY) { return {640 + 72 * worldX, 360 + 72 * worldY}; }

// A 1 x 1 box collider at a world point, facing the camera.
inline engine::GameObject& MakeColliderObject(const std::string& name, float x, float y, float z = 10, int layer = 0) {
  engine::GameObject* object = engine::GameObject::Create(name);
  object->layer = layer;
  object->transform().SetPosition({x, y, z});
  object->AddComponent<engine::BoxCollider>();
  return *object;
}

struct Feed {
  int finger;
  engine::TouchStage phase;
  engine::Vector2 at;
};

// Frames of finger events and the target calls they should make, in order.
struct GestureCase {
  const char* what;
  std::vector<std::vector<Feed>> frames;
  std::vector<std::string> expected;
};

// Feeds one frame's finger events, then runs the frame.
inline void PlayFrame(const std::vector<Feed>& frame) {
  for (const Feed& f : frame) engine::Input::FeedTouch(f.finger, f.phase, f.at);
  engine::Engine::Step();
}

inline std::string At(engine::Vector2 p) {
  return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
}

}  // namespace touch_scene
