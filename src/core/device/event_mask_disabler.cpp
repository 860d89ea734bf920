/*
 * Sets the event mask of its object's camera to 0 on waking; without a camera nothing happens.
 */
#include "core/device/event_mask_disabler.h"

#include "engine/render/camera.h"
#include "engine/world/game_object.h"

void EventMaskDisabler::Awake() {
  if (engine::Camera* camera = GetComponent<engine::Camera>()) camera->SetEventMask(0);
}
