#pragma once
// The computer driver of a car no player drives: the opponent, and the car of
// every headless run. It revs around its launch engine speed during the
// countdown, always starts perfectly, shifts as soon as the engine passes the
// gear's shift speed and fires the nitro right after the start. The car calls
// it at the end of each of its own steps.

#include <cstdint>
#include <vector>

#include "engine/world/component.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "race/physics/car.h"

class AI : public engine::Behaviour {
 public:
  CALLABLE_METHODS(AI, engine::Behaviour, CheckForThrottle)

  // Once: finds the car and takes its shift engine speeds.
  void Init();
  // The car's shift engine speeds again, each spread by a normal random value
  // of deviation shiftRPMSigma (0: no spread); for a car whose gears were set
  // up anew. Reuses the list's room.
  void TakeShiftRPMs();
  // Ready for another drive of the same car: not revving, not started, no
  // throttle wanted or checked; the shift engine speeds stay.
  void ReturnToStart();
  void StartedRevving();
  // Decides the throttle by the launch engine speed and checks again in 0.25
  // to 0.5 s.
  void CheckForThrottle();
  // Ends the revving and sets the car's engine speed to its perfect start.
  void RaceStarted();
  // The driving rule, once per car step (inline: it runs inside the car's).
  void Tick();

  // Set on the scene or by Init (the car on the same object).
  engine::Ref<Car> car;
  // Per gear index, the engine speed above which the driver leaves that gear;
  // entry 0 is the launch engine speed it revs towards.
  std::vector<int32_t> shiftRPMs;
  float shiftRPMSigma = 0;

  bool Revving() const { return revving; }
  bool IsRaceStarted() const { return raceStarted; }
  bool IsInitialized() const { return initialized; }
  bool ThrottleWanted() const { return throttleWanted; }

 protected:
  void Start() override { Init(); }

 private:
  bool revving = false;
  bool raceStarted = false;
  bool initialized = false;
  bool throttleWanted = false;
};

inline void AI::Tick() {
  Car* driven = car.Get();
  if (!driven) return;
  if (revving) {
    driven->SetThrottle(throttleWanted);
    return;
  }
  if (!raceStarted) return;
  const int32_t gear = driven->GearNum();
  // In the top gear the condition keeps holding and ShiftUp keeps refusing.
  // A negative gear is out of range too.
  if (static_cast<size_t>(gear) < shiftRPMs.size() &&
      driven->RPM() > static_cast<float>(shiftRPMs[static_cast<size_t>(gear)]))
    driven->ShiftUp(driven->CurrentPotentialShiftType());
  if (driven->GearNum() == 1 && !driven->NitroOn() && driven->NitroCurrentTime() > 0) driven->StartNitro();
}
