#pragma once
// A frame that what hangs under its object is drawn within: a rectangle in
// the object's own x-y plane, centred on `center`. Sprites, text labels and
// rich-text labels under it (itself included) show only the part inside it,
// so content that scrolls out of a window disappears at the window's edge.
// Nested frames intersect. Headless it is state a front end draws by; it
// takes no touches away (owners that need that ask Contains).

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/world/component.h"
#include "engine/world/object_copy.h"

namespace engine {

class ClipArea : public Behaviour {
  COPYABLE_COMPONENT(ClipArea)

 public:
  Vector2 size;
  Vector2 center;

  // The frame's four corners in the world, counter-clockwise from the bottom left.
  void WorldCorners(Vector3 (&corners)[4]) const;
  // Whether a world point, put into the frame's plane, lies inside it.
  bool Contains(Vector3 world) const;
  // The nearest enabled frame on the object or above it; null when none.
  static const ClipArea* Around(const GameObject& object);
};

}  // namespace engine
