/*
 * Pairs a held flag with the engine's time scale: Stop and Release write both, and SetTimeScale is
 * refused while the flag is up.
 */
#include "race/control/race_time_hold.h"

#include "engine/world/resettable_static.h"
#include "engine/world/time.h"

namespace {

bool& HeldFlag() { return engine::ResettableStatic<RaceTimeHold, bool>(); }

}  // namespace

void RaceTimeHold::Stop() {
  HeldFlag() = true;
  // Written straight to the engine, since this class's own SetTimeScale would now refuse it.
  engine::Time::SetTimeScale(0);
}

void RaceTimeHold::Release() {
  HeldFlag() = false;
  engine::Time::SetTimeScale(1);
}

void RaceTimeHold::Forget() { HeldFlag() = false; }

bool RaceTimeHold::Held() { return HeldFlag(); }

bool RaceTimeHold::SetTimeScale(float value) {
  if (HeldFlag()) return false;
  engine::Time::SetTimeScale(value);
  return true;
}
