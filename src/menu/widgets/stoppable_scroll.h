#pragma once
// A vertical scroll view whose owner can cut the current drag off: once
// stopped, the view lets go as if the finger had lifted and follows that
// finger no further; the next press follows again. The privacy-policy
// viewer stops it after it has swapped paragraphs under the finger.

#include "menu/widgets/vertical_roller.h"

class StoppableScroll : public VerticalRoller {
 public:
  bool dragStopped = false;

  void Pressed(engine::Vector2 pointer) override;
  void Dragged(engine::Vector2 pointer) override;
  // Outside a drag it has no effect: the next press clears it.
  void StopDrag() { dragStopped = true; }
};
