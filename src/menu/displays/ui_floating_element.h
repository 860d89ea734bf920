#pragma once
// Adapts an element laid out for a 4:3 screen to the screen it runs on,
// once on creation, then leaves: a relative element keeps its distance to
// its side of the screen; a proportional one keeps its share of the width.

#include <cstdint>

#include "engine/world/component.h"

enum class FloatingSide : int32_t { Left = 0, Right = 1 };
enum class FloatingPlacement : int32_t { Relative = 0, Proportional = 1 };

class UIFloatingElement : public engine::Behaviour {
 public:
  FloatingSide side = FloatingSide::Left;
  FloatingPlacement type = FloatingPlacement::Relative;
  float designRatio = 4.0f / 3.0f;
  // Local units per unit of the screen's width / height.
  float camScale = 384;
  bool scaleColliders = false;

 protected:
  void Awake() override;
};
