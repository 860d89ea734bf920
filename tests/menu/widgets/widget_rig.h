#pragma once
// A 1920 × 1080 menu with its camera and single-finger dispatcher, a target
// behaviour that counts its actions, and fingers fed frame by frame, for the
// widget tests.

#include <memory>
#include <vector>

#include "core/device/s_touch_s_cam_controller.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/world/game_object.h"
#include "engine/world/lifecycle.h"

namespace widget_rig {

inline constexpr int kWidth = 1920;
inline constexpr int kHeight = 1080;
// Where the widget under test sits on the screen.
inline constexpr engine::Vector2 kCentre{kWidth / 2.0f, kHeight / 2.0f};

class Target : public engine::Behaviour {
  CALLABLE_METHODS(Target, engine::Behaviour, Act)

 public:
  void Act() { ++actions; }
  int actions = 0;
};

// The screen, the menu camera looking at the origin and the dispatcher.
inline void BuildMenuView() {
  engine::Screen::SetResolution(kWidth, kHeight);
  engine::GameObject* cameraObject = engine::GameObject::Create("MenuCamera");
  cameraObject->transform().SetLocalPosition({0, 0, -10});
  engine::Camera* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(5);
  engine::BuildScope scope;
  STouchSCamController* touch = engine::GameObject::Create("Touch")->AddComponent<STouchSCamController>();
  touch->cam = camera;
  touch->layerMask = engine::Physics::kAllLayers;
}

// A touch target's object at the origin, 2 × 1 units.
inline engine::GameObject* TargetObject(const char* name) {
  engine::GameObject* object = engine::GameObject::Create(name);
  object->AddComponent<engine::BoxCollider>()->SetSize({2, 1, 0.2f});
  return object;
}

// What one finger does, a frame at a time.
inline void Down(engine::Vector2 at = kCentre) {
  engine::Input::FeedTouch(0, engine::TouchStage::Down, at);
  engine::Engine::Step();
}
inline void MoveTo(engine::Vector2 at) {
  engine::Input::FeedTouch(0, engine::TouchStage::Moved, at);
  engine::Engine::Step();
}
inline void Up(engine::Vector2 at) {
  engine::Input::FeedTouch(0, engine::TouchStage::Up, at);
  engine::Engine::Step();
}
inline void Hold(float seconds) { engine::Engine::Run(static_cast<int>(seconds * 60 + 0.5f)); }

}  // namespace widget_rig
