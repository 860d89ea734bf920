/*
 * Follows the touch at index 0 through its phases. Down casts a ray through the camera and keeps
 * the Touchable it hits in touchedTarget; moves go to that target wherever the finger is, and the
 * end of the touch or Toggle(false) releases it.
 */
#include "core/device/s_touch_s_cam_controller.h"

#include "engine/render/cameras.h"
#include "engine/world/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"

void STouchSCamController::Awake() {
  engine::Input::SetMultiTouchEnabled(false);
  // Ray casts use this copy, so a change to layerMask after Awake has no effect on them.
  layerMaskValue = layerMask.value;
}

void STouchSCamController::Start() {
  if (!cam) cam = engine::Cameras::Primary();
}

void STouchSCamController::Update() {
  // TouchAt(0) needs at least one finger.
  if (engine::Input::fingerCount() == 0) return;
  const engine::Touch touch = engine::Input::TouchAt(0);
  switch (touch.phase) {
    case engine::TouchStage::Down: {
      engine::Camera* camera = cam.Get();
      if (!camera) return;
      engine::RayHit hit;
      const engine::Ray ray = camera->RayThroughScreenPoint({touch.position.x, touch.position.y, 0});
      if (!engine::Physics::CastRay(ray, hit, static_cast<float>(distance), layerMaskValue)) return;
      touchedTarget = hit.gameObject()->GetComponent<Touchable>();
      if (Touchable* target = touchedTarget.Get()) {
        isTouched = true;
        target->OnTouchDown();
      }
      break;
    }
    case engine::TouchStage::Moved:
      if (Touchable* target = touchedTarget.Get()) target->OnTouchDrag();
      break;
    case engine::TouchStage::Held:
      break;
    case engine::TouchStage::Up:
    case engine::TouchStage::Cancelled: {
      // The state is cleared before the call, so an OnTouchUp that calls Toggle(false) finds no
      // target and is not called a second time.
      const engine::Ref<Touchable> target = touchedTarget;
      touchedTarget.Reset();
      isTouched = false;
      if (target) target->OnTouchUp();
      break;
    }
  }
}

void STouchSCamController::Toggle(bool on) {
  if (!on) {
    // A held target gets the ordinary OnTouchUp here, as if the finger had lifted.
    const engine::Ref<Touchable> target = touchedTarget;
    touchedTarget.Reset();
    isTouched = false;
    if (target) target->OnTouchUp();
  }
  gameObject().SetActive(on);
}

bool STouchSCamController::IsActive() const { return gameObject().activeSelf(); }
