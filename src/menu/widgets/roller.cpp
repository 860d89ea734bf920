#include "menu/widgets/roller.h"

void Roller::Init() {
  if (initialised) return;
  initialised = true;
  InternalInit();
}

void Roller::InternalInit() {
  cachedTransform = &transform();
  initialLocalPosition = transform().localPosition();
  CalcFactors();
  // Idle until the first press; from then on it coasts every frame.
  SetEnabled(false);
}

void Roller::Pressed(engine::Vector2 pointer) {
  SetEnabled(true);
  isPressed = true;
  lastTouchPosition = pointer;
}

void Roller::MoveToStart() {
  position = start;
  velocity = 0;
  ApplyMove();
}

void Roller::MoveToEnd() {
  position = end;
  velocity = 0;
  ApplyMove();
}

void Roller::Update() {
  if (isPressed) {
    velocity *= kHeldDamping;
    // The end first: a range whose start lies above its end pins to the end.
    if (position > end) {
      position = end;
      velocity = 0;
    } else if (position < start) {
      position = start;
      velocity = 0;
    }
  } else {
    position += velocity;
    if (position > end) {
      position = end;
      velocity = 0;
    } else if (position < start) {
      position = start;
      velocity = 0;
    } else {
      velocity *= kCoastDamping;
    }
  }
  ApplyMove();
}

void Roller::DragStep(float pointerAlong, float lastAlong, float camScale) {
  const float d = (pointerAlong - lastAlong) * touchToPositionFactor;
  velocity += reverse ? -d * camScale : d * camScale;
  position += 2 * d * camScale;
}
