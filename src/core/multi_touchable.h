#pragma once
// A race touch target: the multi-touch dispatcher binds every finger that lands
// on its object's collider to it until that finger lifts. Positions are the
// finger's screen position in pixels.

#include "engine/world/component.h"
#include "engine/math/vector2.h"

class MultiTouchable : public engine::Behaviour {
 public:
  virtual void OnTouchDown(engine::Vector2 /*position*/) {}
  virtual void OnTouchDrag(engine::Vector2 /*position*/) {}
  virtual void OnTouchUp(engine::Vector2 /*position*/) {}
  // The dispatcher lets go of the target without a real lift (switched off).
  virtual void OnForceTouchUp() { OnTouchUp(engine::Vector2{0, 0}); }
};
