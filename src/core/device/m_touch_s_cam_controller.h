#pragma once
// The race scene's touch dispatcher: follows every finger separately, so the
// throttle, shift and nitro buttons can be held at once. A finger belongs to
// the target it landed on until it lifts; a finger that lands off every target
// never reaches one.

#include <cstdint>
#include <map>

#include "core/multi_touchable.h"
#include "engine/render/camera.h"
#include "engine/physics/layer_mask.h"
#include "engine/world/object.h"

class MTouchSCamController : public engine::Behaviour {
 public:
  engine::Ref<engine::Camera> cam;  // the main camera when not set in the scene
  engine::LayerMask layerMask;
  int32_t layerMaskValue = 0;
  int32_t distance = 100;
  engine::Ref<MultiTouchable> touchedTarget;
  std::map<int32_t, engine::Ref<MultiTouchable>> targetsByFinger;

  // Switches the dispatcher's object; switching off first releases every held target.
  void Toggle(bool on);
  bool IsActive() const;
  // Every held target gets OnForceTouchUp; then no finger holds anything.
  void Clear();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void TouchBegan(int32_t fingerNumber, engine::Vector2 position);
};
