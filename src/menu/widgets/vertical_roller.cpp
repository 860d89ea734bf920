/*
 * Maps the roller's position onto local y, holding x and z where set-up found them.
 */
#include "menu/widgets/vertical_roller.h"

#include "engine/render/screen.h"

void VerticalRoller::InternalInit() {
  Roller::InternalInit();
  // The content starts where the scene put it.
  position = initialLocalPosition.y;
}

void VerticalRoller::CalcFactors() {
  // Worked out during Init, so speedFactor has to be set before it.
  touchToPositionFactor = speedFactor / static_cast<float>(engine::Screen::height());
}

void VerticalRoller::Dragged(engine::Vector2 pointer) {
  DragStep(pointer.y, lastTouchPosition.y, camScale);
  lastTouchPosition = pointer;
}

void VerticalRoller::ApplyMove() { transform().SetLocalPosition({initialLocalPosition.x, position, initialLocalPosition.z}); }
