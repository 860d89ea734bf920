/*
 * Builds the race record's result from the times and speed kept while driving and the car's own
 * shift counts.
 */
#include "race/physics/racer.h"

#include "race/physics/car.h"

RaceResult Racer::GetRaceResult() const {
  RaceResult result;
  // Still 0 before the finish, which HasFinishTime reads as not finished.
  result.timeMillis = time;
  // Without a car the counts stay 0 and the start counts as not perfect.
  if (const Car* driven = car.Get()) {
    result.perfectShifts = driven->GetPerfectShiftCount();
    result.earlyShifts = driven->GetEarlyShiftCount();
    result.lateShifts = driven->GetLateShiftCount();
    result.perfectStart = driven->HadPerfectStart();
  }
  result.finishSpeed = finishSpeed;
  result.timeTo60Millis = timeTo60;
  result.timeTo100Millis = timeTo100;
  return result;
}
