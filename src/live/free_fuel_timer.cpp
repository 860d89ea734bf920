#include "live/free_fuel_timer.h"

#include <cmath>
#include <string>

#include "content/game_data.h"
#include "core/creation_helper.h"
#include "core/debug.h"
#include "core/persistent_anchor.h"
#include "engine/world/object.h"
#include "engine/world/resettable_static.h"
#include "engine/world/time.h"
#include "player/player_data.h"

namespace {

engine::Ref<FreeFuelTimer>& Slot() { return engine::ResettableStatic<FreeFuelTimer, engine::Ref<FreeFuelTimer>>(); }

}  // namespace

void FreeFuelTimer::Create() {
  if (Slot()) return;
  FreeFuelTimer* timer = CreationHelper::SpawnScriptInstance<FreeFuelTimer>(&PersistentAnchor::Get());
  if (!timer) return;
  Slot() = timer;
  timer->StartTimer(GameData::InstanceOrDefault().fuelRefillSeconds);
}

FreeFuelTimer* FreeFuelTimer::Instance() { return Slot().Get(); }

void FreeFuelTimer::StartTimer(int32_t seconds) {
  CancelInvoke(METHOD_NAME(FreeFuelTimer, Refill));
  if (seconds < 1) {
    Debug::LogError("FreeFuelTimer: a refill period of " + std::to_string(seconds) +
                    " s is no period; fuel does not refill");
    refillSeconds = 0;
    return;
  }
  refillSeconds = seconds;
  nextRefillTime = engine::Time::time() + seconds;
  const float period = static_cast<float>(seconds);
  InvokeRepeating(METHOD_NAME(FreeFuelTimer, Refill), period, period);
}

void FreeFuelTimer::Refill() {
  nextRefillTime = engine::Time::time() + refillSeconds;
  if (!PlayerData::IsFuelFull()) PlayerData::AddFuel(1);
}

int32_t FreeFuelTimer::NextRefillSeconds() const {
  if (refillSeconds < 1) return -1;
  return static_cast<int32_t>(std::ceil(nextRefillTime - engine::Time::time()));
}
