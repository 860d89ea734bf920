/*
 * Corrects local x for the ratio Device::UIRange() reports, and on request a proportional
 * element's box collider width too.
 */
#include "menu/displays/ui_floating_element.h"

#include "core/device/device.h"
#include "engine/physics/box_collider.h"
#include "engine/world/game_object.h"

void UIFloatingElement::Awake() {
  const float range = Device::UIRange();
  engine::Vector3 local = transform().localPosition();
  if (type == FloatingPlacement::Relative) {
    const float s = side == FloatingSide::Right ? 1.0f : -1.0f;
    // At a range of 16/9 the right side moves by 384 * (1.778 - 1.333), about +171, the left by
    // -171.
    local.x += camScale * (s * range - s * designRatio);
  } else {
    local.x = range * local.x / designRatio;
    if (scaleColliders)
      if (engine::BoxCollider* box = gameObject().GetComponent<engine::BoxCollider>()) {
        engine::Vector3 size = box->size();
        size.x *= range / designRatio;
        box->SetSize(size);
      }
  }
  transform().SetLocalPosition(local);
  engine::Destroy(this);
}
