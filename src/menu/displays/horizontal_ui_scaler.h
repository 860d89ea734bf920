#pragma once
// Widens an element laid out for a 4:3 screen by the screen's own width,
// once on creation.

#include "engine/world/component.h"

class HorizontalUIScaler : public engine::Behaviour {
 public:
  float designRatio = 4.0f / 3.0f;

 protected:
  void Awake() override;
};
