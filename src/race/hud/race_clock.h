#pragma once
// The race HUD's tachometer: the needle shows the player's engine speed,
// the ring marks the perfect window of the current gear, the digits show gear
// and speed, and every shift's grade plays on the shift banner.

#include <array>
#include <optional>

#include "engine/math/color.h"
#include "engine/world/component.h"
#include "engine/animation/tween.h"
#include "engine/math/vector3.h"
#include "engine/world/object.h"
#include "race/physics/car_gear.h"

namespace engine {
class GameObject;
class SpriteDisplay;
class TextLabel;
class Transform;
}  // namespace engine
class Car;
class CircularColoredBar;
class ShiftDisplay;

class RaceClock : public engine::Behaviour {
 public:
  void Awake() override;
  // After the frame's car steps and button calls, like the gear-up button.
  void LateUpdate() override;

  // The grade the dial and the gear-up button show: that of the engine speed
  // the needle shows in the current gear (VeryEarly in the top gear). The
  // car's own potential grade is refreshed only by its next step, so right
  // after a shift it still holds the grade of the shift just made.
  static ShiftType ShownGrade(const Car& car);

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
  // On the needle: turns white after a shift and fades over a second.
  engine::Ref<engine::SpriteDisplay> arrowTrail;
  // How far (local Y) a new gear digit slides in from above and the old one out below.
  float gearDigitSlide = 40;
  // Blinks while the launch wheelspins.
  engine::Ref<engine::GameObject> wheelspinGlow;
  bool wheelspinGlowShown = false;

  float arrowAngleRange = 0;
  float targetRPM = 0;
  float shownRPM = 0;
  float fullScaleRPM = 9000;
  engine::Ref<Car> car;
  int32_t shiftBarGear = -1;
  engine::Color perfectPulseColor;
  engine::Color shiftFlashColor{0, 0, 0, 0};
  bool wheelspinBlinking = false;
  engine::TweenPtr trailFadeTween;
  engine::Vector3 gearDigitRestPosition;

 private:
  void WriteGearDigit();
  void SlideGearDigit();
  bool restPositionTaken = false;
  void SetLights(ShiftType grade);
  float wheelspinBlinkLeft = 0;
  float shiftFlashAge = -1;  // seconds since the last shift's flash, < 0 for none
  engine::Color shiftFlashFrom;
};
