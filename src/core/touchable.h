#pragma once
// A menu touch target: the single-touch dispatcher hands it the first finger
// when that finger lands on its object's collider.

#include "engine/world/component.h"

class Touchable : public engine::Behaviour {
 public:
  virtual void OnTouchDown() {}
  virtual void OnTouchDrag() {}
  virtual void OnTouchUp() {}
};
