#pragma once
// A car light's flare quad that fades out when something stands between it
// and the camera the scene renders through, and back in when the view clears:
// in within about a fifteenth of a second, out twice as fast. Nothing further
// than 40 units along the line of sight can block it.

#include <cstdint>
#include <memory>

#include "engine/assets/material.h"
#include "engine/math/color.h"
#include "engine/physics/physics.h"
#include "engine/world/component.h"
#include "engine/world/routine.h"

namespace engine {
class Camera;
}

class CarFlare : public engine::Behaviour {
 public:
  static constexpr float kBlockReach = 40;

  // The camera drawing the scene (the last game camera to render), null
  // before there is one.
  static engine::Camera* RenderingCamera();

  // One visibility test against the rendering camera; without a camera the
  // flare keeps its state and its fade target.
  void TestVisibility();

  int32_t layerMask = engine::Physics::kAllLayers;
  bool flareVisible = false;
  float targetAlpha = 1;
  float fadeRate = 3;  // per second

  engine::Color baseColor() const { return base; }
  const std::shared_ptr<engine::Material>& material() const { return mat; }

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  engine::Routine Visibility();

  engine::Color base;
  std::shared_ptr<engine::Material> mat;
  bool tested = false;
};
