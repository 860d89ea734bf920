/*
 * SetShift turns a grade into a sprite row, touches record the grade then shown, and ShowFace
 * draws the glow and face from the stored row and flags.
 */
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
  // Copied now because SetShift may move shownGrade on before the action runs: pressed on Perfect,
  // then SetShift(Late), TakePressedGrade still returns Perfect.
  pressedGrade = shownGrade;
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
  if (row < 0) return;
  shownGrade = grade;
  SetState(row);
}

std::optional<ShiftType> ShiftButton::TakePressedGrade() {
  const std::optional<ShiftType> grade = pressedGrade;
  pressedGrade.reset();
  return grade;
}

void ShiftButton::SetState(int32_t row) {
  // ShowFace indexes four-element arrays with this row unchecked, so only 0 to 3 may be stored.
  if (row < 0 || row > 3) return;
  shiftState = row;
  ShowFace();
}

void ShiftButton::SetPressable(bool value) {
  pressable = value;
  // Rows set while locked were stored, so unlocking shows the latest one.
  ShowFace();
}

void ShiftButton::SetActive(bool active) { gameObject().SetActive(active); }

void ShiftButton::ShowFace() {
  const auto row = static_cast<size_t>(shiftState);
  if (glowUnderlay) glowUnderlay->SetSprite(pressable ? glowSprites[row] : nullptr);
  if (!underlay) return;
  if (!pressable && disabledSprite) {
    underlay->SetSprite(disabledSprite);
    return;
  }
  const auto& faces = isPressed ? pressedSprites : releasedSprites;
  underlay->SetSprite(faces[row]);
}
