/*
 * Drives the dashboard from the player's car: needle, speed digits, shift bar, shift banner and
 * wheelspin glow. SetCar has to come first, since Tick does nothing without a car. LateUpdate then
 * runs Tick, which reads the car and takes each pending shift grade from it once, while
 * GearShifted handles the gear digit. shiftBarGear records the gear the bar was last laid out for,
 * so the layout is redone only when the gear differs.
 */
#include "race/hud/race_clock.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/animation/tweens.h"
#include "engine/math/vector3.h"
#include "engine/render/sprite_display.h"
#include "engine/world/object_copy.h"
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
constexpr float kDigitSlideSeconds = 0.25f;
constexpr float kTrailFadeSeconds = 1;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

void RaceClock::Awake() {
  arrowAngleRange = arrowMaxAngle - arrowMinAngle;
  targetRPM = 0;
  shownRPM = 0;
}

void RaceClock::LateUpdate() {
  Tick(engine::Time::deltaTime(), static_cast<float>(engine::Time::time()));
}

// With angles from 120 to -120 and a full scale of 8000, 4000 rpm gives 0. There is no clamp, so a
// speed above full scale turns the needle past its end angle.
float RaceClock::AngleForRPM(float rpm) const { return arrowMinAngle + arrowAngleRange * rpm / fullScaleRPM; }

ShiftType RaceClock::ShownGrade(const Car& car) { return car.ShiftLightGrade(); }

void RaceClock::SetCar(Car& playerCar) {
  car = playerCar;
  // The scene hands the digit over after creation: its rest is taken here, once.
  if (!restPositionTaken && gearDisplay) {
    // Not taken again, because a later call could come in the middle of a slide and record a
    // displaced digit as its rest.
    gearDigitRestPosition = gearDisplay->transform().localPosition();
    restPositionTaken = true;
  }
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
      // On a ring of base 0 to 1 the last middle is at most 0.9995, even with 1000 segments, so
      // the first colour covers the whole bar in top gear.
      shiftBar->SetThresholds(0, 0.9998f, 0.9999f, 1);
    } else {
      const CarGear& data = car->GetCurrentGearData();
      // The needle's own scale, so the needle stands in the segment exactly
      // while the engine speed grades perfect.
      const float a = Clamp01(static_cast<float>(data.perfectRPM) / fullScaleRPM);
      // A perfect range of 6000 to 6400 on a scale of 8000 gives 0.75 and 0.8, and the pivot below
      // points at 6200.
      const float b = Clamp01(static_cast<float>(data.perfectMaxRPM) / fullScaleRPM);
      shiftBar->SetThresholds(0, a, b, 1);
      if (perfectPointPivot) {
        const float middle = static_cast<float>(data.perfectRPM + data.perfectMaxRPM) / 2;
        perfectPointPivot->SetLocalEulerAngles(engine::Vector3{0, 0, AngleForRPM(middle)});
      }
    }
  }
  // Recorded even without a bar; otherwise Tick would find a difference and call this again every
  // frame.
  shiftBarGear = gear;
}

void RaceClock::GearShifted() {
  // Before the new gear is written, because the outgoing copy must still show the old one.
  SlideGearDigit();
  WriteGearDigit();
  if (car && car->GearNum() != shiftBarGear) RefreshShiftBar();
}

// The old digit's copy slides out below while the digit itself, showing the
// new gear, slides in from above.
void RaceClock::SlideGearDigit() {
  engine::TextLabel* digit = gearDisplay.Get();
  if (!digit) return;
  engine::Transform& at = digit->transform();
  // A slide still running would fight the new one over the same height. The copy then leaves from
  // wherever the digit had got to.
  engine::Tweens::Kill(&at);
  if (engine::GameObject* copy = engine::Instantiate(digit->gameObject(), &transform())) {
    copy->name = "GearDigitOut";
    copy->transform().SetLocalPosition(at.localPosition());
    // The callback holds a reference, so a copy already destroyed by other means is not destroyed
    // twice.
    engine::Tweens::LocalMoveY(copy->transform(), gearDigitRestPosition.y - gearDigitSlide, kDigitSlideSeconds)
        ->OnComplete([copy = engine::Ref<engine::GameObject>(copy)] {
          if (copy) engine::Destroy(copy.Get());
        });
  }
  engine::Vector3 above = gearDigitRestPosition;
  above.y += gearDigitSlide;
  at.SetLocalPosition(above);
  engine::Tweens::LocalMoveY(at, gearDigitRestPosition.y, kDigitSlideSeconds);
}

void RaceClock::ForceRefreshArrow() {
  // The engine speed of now, not of the tachometer's last frame.
  if (car) targetRPM = car->RPM();
  // Without a car the needle goes to the last target, which is 0 after Awake.
  shownRPM = targetRPM;
  if (arrow) arrow->SetLocalEulerAngles(engine::Vector3{0, 0, AngleForRPM(shownRPM)});
}

void RaceClock::TutorialShiftedTooFast() {
  // Stops LateUpdate; otherwise SetLights would paint over the colours below on the next frame.
  SetEnabled(false);
  if (shiftBar) shiftBar->SetColors(inactiveColors[0], activeColors[1], inactiveColors[2]);
}

void RaceClock::ToggleWheelspinGlow() {
  wheelspinGlowShown = !wheelspinGlowShown;
  if (engine::GameObject* glow = wheelspinGlow.Get()) glow->SetActive(wheelspinGlowShown);
}

void RaceClock::Tick(float dt, float gameTime) {
  if (!car) return;
  // The needle shows the engine speed the shift would be graded by, not an
  // eased copy: a lagging needle stood short of the green while the light was
  // already green.
  targetRPM = car->RPM();
  shownRPM = targetRPM;
  if (arrow) arrow->SetLocalEulerAngles(engine::Vector3{0, 0, AngleForRPM(shownRPM)});
  if (car->GearNum() != shiftBarGear) RefreshShiftBar();

  const int32_t speed = car->DisplaySpeed();
  // A speed of 87 gives 0, 8 and 7, so leading zeros are shown.
  const int32_t digits[3] = {speed / 100, (speed % 100) / 10, speed % 10};
  for (size_t i = 0; i < speedDisplays.size(); ++i) {
    if (speedDisplays[i]) speedDisplays[i]->SetText(std::to_string(digits[i]));
  }

  // A negative age means no flash is running. The fade is fast at first: after 1 of its 2 seconds
  // t is 0.5 and eased 0.75, which leaves a quarter of the colour.
  if (shiftFlashAge >= 0) {
    shiftFlashAge += dt;
    const float t = Clamp01(shiftFlashAge / kFlashSeconds);
    const float eased = 1 - (1 - t) * (1 - t);
    shiftFlashColor = engine::Color::Lerp(shiftFlashFrom, engine::Color{0, 0, 0, 0}, eased);
    if (t >= 1) shiftFlashAge = -1;
  }
  // Runs before a new grade is taken up below, so the flash of a shift reaches the bar on the next
  // Tick.
  SetLights(ShownGrade(*car));

  if (car->shiftToDisplay) {
    const ShiftType grade = *car->shiftToDisplay;
    ShowShiftText(grade);
    AnimForShift(grade);
    // Cleared so that one shift is announced once and not on every frame.
    car->shiftToDisplay.reset();
  }

  if (car->HasWheelspin()) {
    if (!wheelspinBlinking) {
      wheelspinBlinking = true;
      wheelspinBlinkLeft = kFirstBlinkSeconds;
    }
    wheelspinBlinkLeft -= dt;
    // Catches up after a long frame: a first dt of 0.25 takes 0.001 to -0.249, which toggles three
    // times and leaves 0.051, with the glow on.
    while (wheelspinBlinkLeft <= 0) {
      ToggleWheelspinGlow();
      wheelspinBlinkLeft += kBlinkSeconds;
    }
  } else if (wheelspinBlinking) {
    wheelspinBlinking = false;
    wheelspinGlowShown = false;
    if (engine::GameObject* glow = wheelspinGlow.Get()) glow->SetActive(false);
  }

  // The sine is brought into 0 to 1 for the blend; one full pulse lasts about 1.26 seconds of game
  // time.
  perfectPulseColor = engine::Color::Lerp(perfectColorFrom, perfectColorTo, std::sin(5 * gameTime) * 0.5f + 0.5f);
}

void RaceClock::SetLights(ShiftType grade) {
  if (!shiftBar) return;
  // The middle span pulses to mark where to shift and holds a steady colour while the grade is
  // perfect.
  const engine::Color middle = grade == ShiftType::Perfect ? activeColors[1] : perfectPulseColor;
  shiftBar->SetColors(shiftFlashColor, middle, shiftFlashColor);
}

bool RaceClock::ShowShiftText(ShiftType grade) {
  // Having no banner counts as success; false is kept for a grade outside the cases below.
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
  // Good shares the perfect banner but flashes in the first colour, as the early grades do.
  const size_t index = grade == ShiftType::Late ? 2 : grade == ShiftType::Perfect ? 1 : 0;
  shiftFlashFrom = activeColors[index];
  shiftFlashColor = shiftFlashFrom;
  // Starts the fade in Tick; a shift during a running flash starts it over.
  shiftFlashAge = 0;

  engine::SpriteDisplay* trail = arrowTrail.Get();
  if (!trail) return;
  trail->SetColor(engine::Color::White());
  // Two fades at once would both write the trail's alpha.
  if (trailFadeTween && trailFadeTween->IsActive() && trailFadeTween->IsPlaying()) trailFadeTween->Kill();
  // The trail may be destroyed before the fade ends, so both callbacks check this reference.
  engine::Ref<engine::SpriteDisplay> target(trail);
  trailFadeTween = engine::Tweens::Fade(
      [target] { return target ? target->color() : engine::Color{}; },
      [target](const engine::Color& c) {
        if (target) target->SetColor(c);
      },
      0, kTrailFadeSeconds);
  trailFadeTween->SetTarget(trail);
}
