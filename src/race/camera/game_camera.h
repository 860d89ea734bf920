#pragma once
// Marks a game camera so the effects can ask which one is drawing the scene:
// the last one to render while enabled. That can be a camera that has since
// been switched off or destroyed, so readers test it.

#include "engine/render/camera.h"
#include "engine/world/component.h"
#include "engine/world/object.h"

class GameCamera : public engine::Behaviour {
 public:
  // Process-wide; it outlives scenes (the reference then tests false).
  static engine::Ref<engine::Camera>& Current();

  engine::Ref<engine::Camera> camera;

 protected:
  void Start() override;
  void OnPreRender() override;
};
