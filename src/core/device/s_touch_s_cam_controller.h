#pragma once
// The menus' touch dispatcher: follows the first finger only (multi-touch off)
// and hands it to the Touchable it landed on.

#include <cstdint>

#include "core/touchable.h"
#include "engine/render/camera.h"
#include "engine/physics/layer_mask.h"
#include "engine/world/object.h"

class STouchSCamController : public engine::Behaviour {
 public:
  engine::Ref<engine::Camera> cam;  // the main camera when not set in the scene
  engine::LayerMask layerMask;
  int32_t layerMaskValue = 0;
  int32_t distance = 100;
  engine::Ref<Touchable> touchedTarget;  // the target the finger holds
  bool isTouched = false;

  // Switches the dispatcher's object; switching off first releases a held target.
  void Toggle(bool on);
  bool IsActive() const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
};
