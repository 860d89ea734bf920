#pragma once
// Pointer hooks on colliders, driven by the emulated mouse at step 1.
//
// When the pointer goes down, each enabled camera whose pixel rect holds the
// point casts its ray (highest depth first, then creation order) against its
// event mask and culling mask; the first camera that hits something picks the
// object. That object's enabled behaviours get OnPointerDown, then
// OnPointerDrag in every frame the pointer moves and OnPointerUp when it lifts,
// wherever the pointer is by then. A pointer that goes down on nothing sends
// nothing until it lifts.

#include "engine/math/vector2.h"

namespace engine {

class GameObject;

class PointerEvents {
 public:
  static void Dispatch(bool down, bool moved, bool up, Vector2 position);
  // The object the pointer is held on (null when none, or once it is destroyed).
  static GameObject* heldObject();
  static void Reset();
};

}  // namespace engine
