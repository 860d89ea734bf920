#pragma once
// The car's step, inline: Car::Tick runs it, and so does the headless
// simulator inside its own loop, where it inlines into the loop. Include this
// only where a car is stepped; everything else uses car.h.
//
// Every formula keeps its operands and their order exactly: float arithmetic
// is not associative, and a reordered product moves race times by whole
// milliseconds. What can be worked out once per gear or per set of figures is
// (Car::PrepareGears, Car::PrepareFigures), with the same operations, so the
// results are the same bit for bit.

#include <algorithm>
#include <cmath>

#include "race/physics/ai.h"
#include "race/physics/car.h"
#include "race/physics/i_car_model.h"
#include "race/physics/i_car_sound.h"

// p(x; lo, hi) = (clamp(x, lo, hi) - lo) / (hi - lo): where x lies in the
// band, 0 to 1. An empty band is 0, never NaN: the placeholder profile has
// every engine speed at 0, and its car must still drive. The clamp is the one
// of std::min(std::max(x, lo), hi), written as branches (the sources that
// compile the step are built without if-conversion, src/race/physics/CMakeLists.txt):
// a car is outside its gear's band only at the ends of the gear, so they are
// rarely taken, predicted, and stay off the chain from speed to engine speed
// to force.
inline float Car::Progress(float x, const Band& band) {
  if (band.empty) return 0;
  if (x < band.lo) x = band.lo;
  if (band.hi < x) x = band.hi;
  return (x - band.lo) / band.width;
}

inline float Car::RPMFromSpeed(const GearConstants& g) const {
  return g.minRPM + Progress(run.speed, g.speedBand) * g.rpmWidth;
}

inline float Car::AccelerationFactor(const GearConstants& g) const {
  if (run.rpm < g.lowBand.hi) {
    const float c = run.speed < g.speedBand.lo ? 0.5f : 0.7f;
    return c + Progress(run.rpm, g.lowBand) * (1.0f - c);
  }
  if (run.rpm < g.overBand.lo) return 1.0f;
  return (1.0f - Progress(run.rpm, g.overBand)) * g.overRevWeight + 0.1f;
}

inline float Car::Acceleration(const GearConstants& g, bool shiftScales, bool spinScales) {
  run.currentPower = run.nitroOn ? powerWithNitro : power;
  const float revFactor = AccelerationFactor(g);
  if (stats.Weight() == 0) return 0;
  float q = run.nitroOn ? powerWithNitroPerWeight : powerPerWeight;
  // A factor of exactly 1 leaves the product as it is, bit for bit, so it is
  // skipped: most steps have several, and each is a multiplication less on
  // the chain from engine speed to the next step's speed.
  q = revFactor * q;
  if (shiftScales) q = run.shiftFactor * q;
  if (spinScales) q = run.wheelspinFactor * q;
  q = q * 130.0f;
  if (g.scalesByGear) q = g.gearFactor * q;
  if (scalesByMultiplier) q = powerMultiplier * q;
  return q;
}

inline void Car::RefreshPotentialShiftType() {
  // CarGear::GetShiftType's windows, their bounds taken once.
  const GearConstants& g = CurrentGear();
  const float r = run.rpm;
  ShiftType grade;
  if (r < g.early1)
    grade = ShiftType::VeryEarly;
  else if (r < g.early2)
    grade = ShiftType::Early1;
  else if (r < g.early3)
    grade = ShiftType::Early2;
  else if (r < g.good)
    grade = ShiftType::Early3;
  else if (r < g.perfect)
    grade = ShiftType::Good;
  else if (r < g.late)
    grade = ShiftType::Perfect;
  else
    grade = ShiftType::Late;
  run.potentialShiftType = grade;
  // A gear held in the over-rev zone counts as a late shift even if the car
  // never leaves it; a later shift out of it records its own grade instead.
  if (grade == ShiftType::Late) Record(run.gearIndex, ShiftType::Late);
}

inline void Car::Step(float dt, float time) {
  if (run.raceStarted) {
    if (run.nitroOn) {
      run.nitroCurrentTime -= dt;
      if (run.nitroCurrentTime <= 0) EndNitro();
    }

    const bool spinning = run.wheelspinTime > 0;
    if (spinning) {
      run.wheelspinTime -= dt;
      run.wheelspinFactor = wheelspinAccelFactor;
    } else {
      run.wheelspinFactor = 1;
    }

    // Only a shift changes the gear, and none happens before the driver's turn.
    const GearConstants& g = CurrentGear();
    if (run.shiftTimeLeft > 0) {
      // The gear change takes its time: nothing else moves.
      run.shiftTimeLeft -= dt;
    } else {
      if (run.isShifting) {
        run.shiftTimeLeft = 0;
        run.isShifting = false;
        if (ICarSound* audio = carAudio.Get()) audio->PlayExhaust();
      }
      const bool fading = run.shiftFactorTimeLeft > 0;
      if (fading) {
        run.shiftFactor = 1.0f + (run.shiftFactorStart - 1.0f) *
                                     std::clamp(run.shiftFactorTimeLeft / run.shiftFactorDuration, 0.0f, 1.0f);
        run.shiftFactorTimeLeft -= dt;
      } else {
        run.shiftFactor = 1;
      }
      run.rpm = RPMFromSpeed(g);
      if (run.wheelspinTime > 0) run.rpm += std::sin(time * 20.0f) * 300.0f;
      run.speed += Acceleration(g, fading, spinning) * dt;
    }

    const float maxSpeed = g.speedBand.hi;
    if (run.speed > maxSpeed) run.speed = run.speed + (maxSpeed - run.speed) * std::clamp(dt * 5.0f, 0.0f, 1.0f);

    if (ICarModel* carModel = model.Get()) carModel->RotateWheels(run.speed * dt * 100.0f, HasWheelspin());
  } else if (run.throttle) {
    RevUp(dt);
  } else {
    RevDown(dt);
  }

  if (AI* driver = ai.Get()) driver->Tick();
  if (ICarSound* audio = carAudio.Get()) audio->targetRpm = run.rpm;
  if (ICarModel* carModel = model.Get()) carModel->SetEnvSpeed(run.speed);
  RefreshPotentialShiftType();
}
