/*
 * Turns the touches of each frame into down, drag and up calls on the targets under the fingers. A
 * Down touch casts a ray through the camera and stores the target it hits in targetsByFinger;
 * later phases look the finger up there instead of casting again. Up, Cancelled and Clear remove
 * the entry before they call the target.
 */
#include "core/device/m_touch_s_cam_controller.h"

#include <vector>

#include "engine/render/cameras.h"
#include "engine/world/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"

void MTouchSCamController::Awake() {
  // The setting is global to the input, and STouchSCamController switches it off in its own Awake,
  // so the later Awake decides.
  engine::Input::SetMultiTouchEnabled(true);
  layerMaskValue = layerMask.value;
}

void MTouchSCamController::Start() {
  if (!cam) cam = engine::Cameras::Primary();
}

void MTouchSCamController::Update() {
  const std::vector<engine::Touch> touches = engine::Input::touches();
  for (const engine::Touch& touch : touches) {
    switch (touch.phase) {
      case engine::TouchStage::Down:
        TouchBegan(touch.fingerNumber, touch.position);
        break;
      case engine::TouchStage::Moved: {
        const auto it = targetsByFinger.find(touch.fingerNumber);
        if (it == targetsByFinger.end()) break;
        // A target destroyed while held gives null here, and its entry is dropped.
        if (MultiTouchable* target = it->second.Get())
          target->OnTouchDrag(touch.position);
        else
          targetsByFinger.erase(it);
        break;
      }
      case engine::TouchStage::Held:
        break;
      case engine::TouchStage::Up:
      case engine::TouchStage::Cancelled: {
        const auto it = targetsByFinger.find(touch.fingerNumber);
        if (it == targetsByFinger.end()) break;
        // Copied first because erase destroys the stored reference; erased before the call so that
        // an OnTouchUp that leads to Clear cannot release the target twice.
        const engine::Ref<MultiTouchable> target = it->second;
        targetsByFinger.erase(it);
        if (target) target->OnTouchUp(touch.position);
        break;
      }
    }
  }
}

void MTouchSCamController::TouchBegan(int32_t fingerNumber, engine::Vector2 position) {
  // A finger id that lands again while still holding a target lost its end on
  // the way: let the old target go rather than leave it held for good.
  if (const auto it = targetsByFinger.find(fingerNumber); it != targetsByFinger.end()) {
    const engine::Ref<MultiTouchable> stale = it->second;
    targetsByFinger.erase(it);
    if (stale) stale->OnForceTouchUp();
  }
  engine::Camera* camera = cam.Get();
  if (!camera) return;
  engine::RayHit hit;
  const engine::Ray ray = camera->RayThroughScreenPoint({position.x, position.y, 0});
  // A miss stores nothing, so later moves of this finger find no entry.
  if (!engine::Physics::CastRay(ray, hit, static_cast<float>(distance), layerMaskValue)) return;
  touchedTarget = hit.gameObject()->GetComponent<MultiTouchable>();
  if (MultiTouchable* target = touchedTarget.Get()) {
    // Stored before the call, so an OnTouchDown that switches the dispatcher off still gets its
    // release.
    targetsByFinger[fingerNumber] = touchedTarget;
    target->OnTouchDown(position);
  }
}

void MTouchSCamController::Toggle(bool on) {
  if (!on) Clear();
  gameObject().SetActive(on);
}

bool MTouchSCamController::IsActive() const { return gameObject().activeSelf(); }

void MTouchSCamController::Clear() {
  // The entries are moved out so that callbacks meet an empty map and cannot disturb this loop.
  const auto held = std::move(targetsByFinger);
  targetsByFinger.clear();
  for (const auto& [finger, target] : held)
    if (target) target->OnForceTouchUp();
}
