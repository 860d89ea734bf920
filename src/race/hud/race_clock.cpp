#include "race/hud/race_clock.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/game_data.h"
#include "engine/math/vector3.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "engine/world/log.h"
#include "engine/world/time.h"
#include "engine/world/transform.h"
#include "race/physics/car.h"
#include "race/hud/circular_colored_bar.h"
#include "race/hud/shift_display.h"

namespace {

constexpr float kFlashSeconds = 2;
constexpr float kFirstBlinkSeconds = 0.001f;
constexpr float kBlinkSeconds = 0.1f;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

void RaceClock::Awake() {
  arrowAngleRange = arrowMaxAngle - arrowMinAngle;
  targetRPM = 0;
  shownRPM = 0;
  arrowLerpRate = arrowSpeed;
}

void RaceClock::Update() {
  Tick(engine::Time::deltaTime(), static_cast<float>(engine::Time::time()));
}

float RaceClock::AngleForRPM(float rpm) const { return arrowMinAngle + arrowAngleRange * rpm / fullScaleRPM; }

void RaceClock::SetCar(Car& playerCar) {
  car = playerCar;
  const auto& offsets = GameData::InstanceOrDefault().shiftOffsets;
  const int32_t index = std::clamp(playerCar.tier - 1, 0, static_cast<int32_t>(offsets.size()) - 1);
  shiftOffset = offsets[static_cast<size_t>(index)];
  RefreshShiftBar();
  WriteGearDigit();
}

void RaceClock::WriteGearDigit() {
  if (!gearDisplay || !car) return;
  const int32_t gear = car->GearNum();
  gearDisplay->SetText(gear == 0 ? "N" : std::to_string(gear));
}

void RaceClock::RefreshShiftBar() {
  if (!car) return;
  const int32_t gear = car->GearNum();
  if (shiftBar) {
    if (gear == car->MaxGear()) {
      shiftBar->SetThresholds(0, 0.9998f, 0.9999f, 1);
    } else {
      const CarGear& data = car->GetCurrentGearData();
      const float a = Clamp01(shiftOffset + static_cast<float>(data.perfectRPM) / fullScaleRPM);
      const float b = Clamp01(shiftOffset + static_cast<float>(data.perfectMaxRPM) / fullScaleRPM);
      shiftBar->SetThresholds(0, a, b, 1);
      if (perfectPointPivot) {
        const float middle = static_cast<float>(data.perfectRPM + data.perfectMaxRPM) / 2;
        perfectPointPivot->SetLocalEulerAngles(engine::Vector3{0, 0, AngleForRPM(middle)});
      }
    }
  }
  shiftBarGear = gear;
  // The needle moves slowly right after a layout and recovers over the next frames.
  arrowLerpRate = arrowSpeed * 0.25f;
}

void RaceClock::GearShifted() {
  WriteGearDigit();
  if (car && car->GearNum() != shiftBarGear) RefreshShiftBar();
}

void RaceClock::ForceRefreshArrow() {
  // The engine speed of now, not of the tachometer's last frame.
  if (car) targetRPM = car->RPM();
  shownRPM = targetRPM;
  if (arrow) arrow->SetLocalEulerAngles(engine::Vector3{0, 0, AngleForRPM(shownRPM)});
}

void RaceClock::TutorialShiftedTooFast() {
  SetEnabled(false);
  if (shiftBar) shiftBar->SetColors(inactiveColors[0], activeColors[1], inactiveColors[2]);
}

void RaceClock::ToggleWheelspinGlow() {
  wheelspinGlowShown = !wheelspinGlowShown;
  if (engine::GameObject* glow = wheelspinGlow.Get()) glow->SetActive(wheelspinGlowShown);
}

void RaceClock::Tick(float dt, float gameTime) {
  if (!car) return;
  targetRPM = car->RPM();
  shownRPM = Lerp(shownRPM, targetRPM, Clamp01(dt * arrowLerpRate));
  if (arrow) arrow->SetLocalEulerAngles(engine::Vector3{0, 0, AngleForRPM(shownRPM)});
  arrowLerpRate = Lerp(arrowLerpRate, arrowSpeed, Clamp01(2 * dt));

  const int32_t speed = car->DisplaySpeed();
  const int32_t digits[3] = {speed / 100, (speed % 100) / 10, speed % 10};
  for (size_t i = 0; i < speedDisplays.size(); ++i) {
    if (speedDisplays[i]) speedDisplays[i]->SetText(std::to_string(digits[i]));
  }

  if (shiftFlashAge >= 0) {
    shiftFlashAge += dt;
    const float t = Clamp01(shiftFlashAge / kFlashSeconds);
    const float eased = 1 - (1 - t) * (1 - t);
    shiftFlashColor = engine::Color::Lerp(shiftFlashFrom, engine::Color{0, 0, 0, 0}, eased);
    if (t >= 1) shiftFlashAge = -1;
  }
  SetLights(car->GearNum() == car->MaxGear() ? ShiftType::VeryEarly : car->CurrentPotentialShiftType());

  if (car->shiftToDisplay) {
    const ShiftType grade = *car->shiftToDisplay;
    ShowShiftText(grade);
    AnimForShift(grade);
    car->shiftToDisplay.reset();
  }

  if (car->HasWheelspin()) {
    if (!wheelspinBlinking) {
      wheelspinBlinking = true;
      wheelspinBlinkLeft = kFirstBlinkSeconds;
    }
    wheelspinBlinkLeft -= dt;
    while (wheelspinBlinkLeft <= 0) {
      ToggleWheelspinGlow();
      wheelspinBlinkLeft += kBlinkSeconds;
    }
  } else if (wheelspinBlinking) {
    wheelspinBlinking = false;
    wheelspinGlowShown = false;
    if (engine::GameObject* glow = wheelspinGlow.Get()) glow->SetActive(false);
  }

  perfectPulseColor = engine::Color::Lerp(perfectColorFrom, perfectColorTo, std::sin(5 * gameTime) * 0.5f + 0.5f);
}

void RaceClock::SetLights(ShiftType grade) {
  if (!shiftBar) return;
  const engine::Color middle = grade == ShiftType::Perfect ? activeColors[1] : perfectPulseColor;
  shiftBar->SetColors(shiftFlashColor, middle, shiftFlashColor);
}

bool RaceClock::ShowShiftText(ShiftType grade) {
  if (!shiftDisplay) return true;
  switch (grade) {
    case ShiftType::VeryEarly:
    case ShiftType::Early1:
    case ShiftType::Early2:
    case ShiftType::Early3: shiftDisplay->PlayEarly(); return true;
    case ShiftType::Good:
    case ShiftType::Perfect: shiftDisplay->PlayPerfect(); return true;
    case ShiftType::Late: shiftDisplay->PlayLate(); return true;
  }
  engine::Log::Error("RaceClock: no shift banner for grade " + std::to_string(static_cast<int32_t>(grade)));
  return false;
}

void RaceClock::AnimForShift(ShiftType grade) {
  const size_t index = grade == ShiftType::Late ? 2 : grade == ShiftType::Perfect ? 1 : 0;
  shiftFlashFrom = activeColors[index];
  shiftFlashColor = shiftFlashFrom;
  shiftFlashAge = 0;
}
