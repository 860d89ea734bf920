/*
 * Binds the roller to the x axis: only x of the pointer and of the content's position takes part.
 */
#include "menu/widgets/horizontal_roller.h"

#include "engine/render/screen.h"

void HorizontalRoller::InternalInit() {
  Roller::InternalInit();
  // The content starts where the scene put it.
  position = initialLocalPosition.x;
}

void HorizontalRoller::CalcFactors() {
  // Scaled by screen width: speedFactor 1440 on 720 pixels gives 2.
  touchToPositionFactor = speedFactor / static_cast<float>(engine::Screen::width());
}

void HorizontalRoller::Dragged(engine::Vector2 pointer) {
  DragStep(pointer.x, lastTouchPosition.x, camScale);
  // Stored last, since DragStep needs the previous touch.
  lastTouchPosition = pointer;
}

void HorizontalRoller::ApplyMove() { transform().SetLocalPosition({position, initialLocalPosition.y, initialLocalPosition.z}); }
