#pragma once
// The gear-up button: its glow and face follow the grade a shift would get
// right now, in four rows (very early, early or good, perfect, late). While
// it takes no presses it shows its greyed face and no glow, so a player can
// tell a dead button from a live one.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "core/multi_touch_button.h"
#include "engine/world/object.h"
#include "race/physics/car_gear.h"

namespace engine {
class SpriteDisplay;
struct Sprite;
}  // namespace engine

class ShiftButton : public MultiTouchButton {
 public:
  // The row a grade shows, or -1 for a value outside the grades.
  static int32_t RowOf(ShiftType grade);

  void OnTouchDown(engine::Vector2 position) override;
  void OnTouchUp(engine::Vector2 position) override;
  // A value outside the grades leaves the button as it is.
  void SetShift(ShiftType grade);
  void SetState(int32_t row);
  void SetActive(bool active);
  // Takes presses or not, and shows the look that goes with it.
  void SetPressable(bool value);
  // The grade the button shows now.
  ShiftType ShownGrade() const { return shownGrade; }
  // The grade it showed when it was last pressed, once: a press reaches its
  // action a frame later, after the car's next steps, and is graded by the
  // light the player pressed on.
  std::optional<ShiftType> TakePressedGrade();

  bool pressable = true;
  bool isPressed = false;
  engine::Ref<engine::SpriteDisplay> underlay;
  std::array<std::shared_ptr<engine::Sprite>, 4> pressedSprites;
  std::array<std::shared_ptr<engine::Sprite>, 4> releasedSprites;
  engine::Ref<engine::SpriteDisplay> glowUnderlay;
  std::array<std::shared_ptr<engine::Sprite>, 4> glowSprites;
  // The face while not pressable; without one the released face of the row stays.
  std::shared_ptr<engine::Sprite> disabledSprite;
  int32_t shiftState = 0;

 private:
  void ShowFace();

  ShiftType shownGrade = ShiftType::VeryEarly;
  std::optional<ShiftType> pressedGrade;
};
