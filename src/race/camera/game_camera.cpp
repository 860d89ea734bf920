#include "race/camera/game_camera.h"

#include "engine/world/game_object.h"
#include "engine/world/lifecycle.h"

engine::Ref<engine::Camera>& GameCamera::Current() {
  static engine::Ref<engine::Camera> current;
  static const bool resetRegistered = (engine::Lifecycle::AddResetHandler([] { current = nullptr; }), true);
  (void)resetRegistered;
  return current;
}

void GameCamera::Start() { camera = gameObject().GetComponent<engine::Camera>(); }

void GameCamera::OnPreRender() {
  // The hook also runs for a camera made in this frame, before its Start.
  if (!camera) camera = gameObject().GetComponent<engine::Camera>();
  if (engine::Camera* own = camera.Get(); own && own->enabled()) Current() = own;
}
