/*
 * Multiplies the authored local x scale by Device::UIRange() / designRatio, leaving y and z alone.
 */
#include "menu/displays/horizontal_ui_scaler.h"

#include "core/device/device.h"
#include "engine/world/game_object.h"

void HorizontalUIScaler::Awake() {
  engine::Vector3 scale = transform().localScale();
  scale.x *= Device::UIRange() / designRatio;
  transform().SetLocalScale(scale);
}
