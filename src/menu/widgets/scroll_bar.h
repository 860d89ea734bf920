#pragma once
// A bar beside a vertical roller's strip: its thumb shows where the roller is
// in its range, and a finger on the bar puts the roller where the finger is
// along it (the thumb's middle under the finger). The bar runs from its
// object's origin down by `length`; it takes touches on its own collider,
// with no input gate. Like StoppableScroll, its owner can cut the current
// drag off: the finger is followed no further until the next press.

#include "core/touchable.h"
#include "engine/render/camera.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"
#include "menu/widgets/roller.h"

class ScrollBar : public Touchable {
 public:
  engine::Ref<Roller> roller;
  // The camera the bar is seen through, for where the finger is on it.
  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::Transform> thumb;
  float length = 1;
  float thumbLength = 0.5f;
  bool isPressed = false;
  bool dragStopped = false;

  void OnTouchDown() override;
  void OnTouchDrag() override;
  void OnTouchUp() override;
  void StopDrag() { dragStopped = true; }
  // Where the roller is in its range, 0 at its start and 1 at its end (0 for
  // a range of no length).
  float Fraction() const;

 protected:
  void LateUpdate() override;

 private:
  void FollowFinger();
};
