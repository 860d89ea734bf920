#include "race/physics/reaction_driver.h"

void ReactionDriver::ReturnToStart() {
  watchedGear = -1;
  seen = -1;
}

void ReactionDriver::Drive(Car& car, float dt) {
  const int32_t gear = car.GearNum();
  if (gear != watchedGear) {
    watchedGear = gear;
    seen = -1;
  }
  const ShiftType light = car.ShiftLightGrade();
  if (seen >= 0)
    seen += dt;
  else if (light == ShiftType::Perfect || light == ShiftType::Late)
    seen = 0;
  // The press comes once the reaction time has passed, not a step before
  // (a small allowance for the steps' rounding).
  if (seen >= 0 && seen >= reaction - 1e-4f && car.ShiftUp(light)) {
    watchedGear = car.GearNum();
    seen = -1;
  }
  if (car.GearNum() == 1 && !car.NitroOn() && car.NitroCurrentTime() > 0) car.StartNitro();
}
