#include "menu/widgets/stoppable_scroll.h"

void StoppableScroll::Pressed(engine::Vector2 pointer) {
  dragStopped = false;
  VerticalRoller::Pressed(pointer);
}

void StoppableScroll::Dragged(engine::Vector2 pointer) {
  if (!dragStopped) {
    VerticalRoller::Dragged(pointer);
    return;
  }
  // The end of the drag, once; the finger's later moves are not followed.
  if (isPressed) Released();
}
