#include "race/hud/shift_button.h"

#include "engine/render/sprite_display.h"
#include "engine/world/game_object.h"

int32_t ShiftButton::RowOf(ShiftType grade) {
  switch (grade) {
    case ShiftType::VeryEarly: return 0;
    case ShiftType::Early1:
    case ShiftType::Early2:
    case ShiftType::Early3:
    case ShiftType::Good: return 1;
    case ShiftType::Perfect: return 2;
    case ShiftType::Late: return 3;
  }
  return -1;
}

void ShiftButton::OnTouchDown(engine::Vector2 position) {
  if (!pressable) return;
  MultiTouchButton::OnTouchDown(position);
  isPressed = true;
  ShowFace();
}

void ShiftButton::OnTouchUp(engine::Vector2 /*position*/) {
  isPressed = false;
  if (pressable) ShowFace();
}

void ShiftButton::SetShift(ShiftType grade) {
  const int32_t row = RowOf(grade);
  if (row >= 0) SetState(row);
}

void ShiftButton::SetState(int32_t row) {
  if (row < 0 || row > 3) return;
  shiftState = row;
  if (glowUnderlay) glowUnderlay->SetSprite(glowSprites[static_cast<size_t>(row)]);
  ShowFace();
}

void ShiftButton::SetActive(bool active) { gameObject().SetActive(active); }

void ShiftButton::ShowFace() {
  if (!underlay) return;
  const auto& row = isPressed ? pressedSprites : releasedSprites;
  underlay->SetSprite(row[static_cast<size_t>(shiftState)]);
}
