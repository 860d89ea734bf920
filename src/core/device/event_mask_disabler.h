#pragma once
// Stops the camera on this object from sending pointer events to scene
// objects: touches then reach controls only through the touch dispatchers.

#include "engine/world/component.h"

class EventMaskDisabler : public engine::Behaviour {
 protected:
  void Awake() override;
};
