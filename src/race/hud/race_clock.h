#pragma once
// The race HUD's tachometer: the needle eases to the player's engine speed,
// the ring marks the perfect window of the current gear, the digits show gear
// and speed, and every shift's grade plays on the shift banner.

#include <array>
#include <optional>

#include "engine/math/color.h"
#include "engine/world/component.h"
#include "engine/world/object.h"
#include "race/physics/car_gear.h"

namespace engine {
class GameObject;
class TextLabel;
class Transform;
}  // namespace engine
class Car;
class CircularColoredBar;
class ShiftDisplay;

class RaceClock : public engine::Behaviour {
 public:
  void Awake() override;
  void Update() override;

  // Must run before the first frame.
  void SetCar(Car& playerCar);
  // Called in every frame in which the car's gear differs from the last one.
  void GearShifted();
  void ForceRefreshArrow();
  void TutorialShiftedTooFast();
  void TutorialNoticeEnded() { SetEnabled(true); }
  void ToggleWheelspinGlow();

  // One frame of the tachometer at frame time dt and game time (both scaled).
  void Tick(float dt, float gameTime);
  void RefreshShiftBar();
  // Needle angle (degrees) for an engine speed; not clamped.
  float AngleForRPM(float rpm) const;
  // False (and a log line) for a value outside the grades.
  bool ShowShiftText(ShiftType grade);
  void AnimForShift(ShiftType grade);

  // Set on the scene.
  engine::Ref<engine::Transform> arrow;
  float arrowMinAngle = 0;
  float arrowMaxAngle = -270;
  float arrowSpeed = 1;
  engine::Ref<engine::TextLabel> gearDisplay;
  std::array<engine::Ref<engine::TextLabel>, 3> speedDisplays;
  engine::Ref<CircularColoredBar> shiftBar;
  engine::Ref<ShiftDisplay> shiftDisplay;
  std::array<engine::Color, 3> inactiveColors{};
  std::array<engine::Color, 3> activeColors{};
  engine::Color perfectColorFrom;
  engine::Color perfectColorTo;
  engine::Ref<engine::Transform> perfectPointPivot;
  // On the dial rim under the pivot: tutorial notices are placed at it.
  engine::Ref<engine::Transform> perfectPoint;
  // Blinks while the launch wheelspins.
  engine::Ref<engine::GameObject> wheelspinGlow;
  bool wheelspinGlowShown = false;

  float arrowAngleRange = 0;
  float arrowLerpRate = 0;
  float targetRPM = 0;
  float shownRPM = 0;
  float fullScaleRPM = 9000;
  engine::Ref<Car> car;
  int32_t shiftBarGear = -1;
  engine::Color perfectPulseColor;
  engine::Color shiftFlashColor{0, 0, 0, 0};
  bool wheelspinBlinking = false;
  float shiftOffset = 0;

 private:
  void WriteGearDigit();
  void SetLights(ShiftType grade);
  float wheelspinBlinkLeft = 0;
  float shiftFlashAge = -1;  // seconds since the last shift's flash, < 0 for none
  engine::Color shiftFlashFrom;
};
