#pragma once
// The stage's touch area: a finger on it holds the showcase, and its moves,
// scaled to a 1024 × 768 reference screen, turn the camera.

#include "core/touchable.h"
#include "engine/math/vector2.h"
#include "engine/world/object.h"

class CarShowcase;

class CarShowcaseDragger : public Touchable {
 public:
  engine::Ref<CarShowcase> carShowcase;
  engine::Vector2 lastPointer;
  engine::Vector2 screenScale{1, 1};

  void OnTouchDown() override;
  void OnTouchDrag() override;
  void OnTouchUp() override;

 protected:
  void Awake() override;
};
