#include "race/effects/car_flare.h"

#include <string>

#include "core/debug.h"
#include "engine/math/scalar.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/world/game_object.h"
#include "engine/world/time.h"
#include "engine/world/transform.h"
#include "race/camera/game_camera.h"

engine::Camera* CarFlare::RenderingCamera() { return GameCamera::Current().Get(); }

void CarFlare::Start() {
  engine::Renderer* renderer = GetComponent<engine::Renderer>();
  if (!renderer) {
    Debug::LogWarning("CarFlare on '" + gameObject().name + "' has no renderer to fade");
    return;
  }
  mat = renderer->material();
  base = mat->color();
  base.a = 0;
  StartRoutine(Visibility());
}

engine::Routine CarFlare::Visibility() {
  // Once per step, the first test after the first step.
  while (true) {
    co_await engine::NextFrame();
    TestVisibility();
  }
}

void CarFlare::TestVisibility() {
  const engine::Camera* camera = RenderingCamera();
  if (!camera) return;
  const engine::Vector3 from = transform().position();
  const engine::Vector3 toCamera = camera->transform().position() - from;
  // Only what lies between the flare and the camera blocks it: an object
  // behind the camera is out of the picture.
  const float reach = engine::math::Min(kBlockReach, toCamera.Length());
  const bool visible = !engine::Physics::CastRay(from, toCamera.Normalized(), reach, layerMask);
  // The first test always takes effect: a flare blocked from the start must
  // not fade in towards its default target and stay lit behind the blocker.
  if (visible == flareVisible && tested) return;
  tested = true;
  flareVisible = visible;
  targetAlpha = visible ? 1.0f : 0.0f;
  fadeRate = visible ? 15.0f : 30.0f;
}

void CarFlare::LateUpdate() {
  if (!mat) return;
  const float alpha = engine::math::Lerp(mat->color().a, targetAlpha, engine::Time::deltaTime() * fadeRate);
  engine::Color color = base;
  color.a = alpha;
  mat->SetColor(color);
}
