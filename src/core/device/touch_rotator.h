#pragma once
// Spins a pivot on its own and lets the player turn it by dragging across the
// component's collider; a quick tap (under 0.1 s) restarts the idle spin.

#include "engine/world/component.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"
#include "engine/math/vector2.h"

class TouchRotator : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> pivot;
  bool autoRotate = true;
  float autoSpeed = 10;   // degrees per frame
  float swipeSpeed = 10;  // degrees per full screen width of drag
  float pressTime = 0;
  engine::Vector2 lastPointer;

 protected:
  void Update() override;
  void OnPointerDown() override;
  void OnPointerDrag() override;
  void OnPointerUp() override;

 private:
  void Turn(float degrees);
};
