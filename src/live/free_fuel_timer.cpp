/*
 * Turns elapsed local clock time into fuel. The wait is worked out from refillPeriodStart and
 * currentRefillPeriod, and a timed call to TimerFinished is armed for its end. Player data
 * changes, a loaded save and a return from the background can lead into RefreshTimer, which stops
 * on a full tank, pays overdue units through TimerFinished or re-arms the call. TimerFinished goes
 * back to RefreshTimer once it has paid.
 */
#include "live/free_fuel_timer.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "content/game_data.h"
#include "core/behaviour_extensions.h"
#include "core/creation_helper.h"
#include "core/debug.h"
#include "core/global.h"
#include "core/persistent_anchor.h"
#include "core/string_extensions.h"
#include "engine/assets/preferences.h"
#include "engine/world/object.h"
#include "engine/world/resettable_static.h"
#include "live/notifications.h"
#include "platform/local_clock.h"
#include "player/player_data.h"
#include "text/string_manager.h"

namespace {

using platform::LocalClock;

engine::Ref<FreeFuelTimer>& Slot() { return engine::ResettableStatic<FreeFuelTimer, engine::Ref<FreeFuelTimer>>(); }

int64_t Now() { return LocalClock::LocalTicks(); }

int32_t ClampToInt32(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

void FreeFuelTimer::Create() {
  if (Slot()) return;
  FreeFuelTimer* timer = CreationHelper::SpawnScriptInstance<FreeFuelTimer>(&PersistentAnchor::Get());
  if (!timer) return;
  // The slot is filled before Init so that an Instance call made during it finds this timer
  // instead of spawning another.
  Slot() = timer;
  timer->Init();
}

FreeFuelTimer* FreeFuelTimer::Instance() {
  if (!Slot()) Create();
  return Slot().Get();
}

void FreeFuelTimer::Init() { Init(GameData::InstanceOrDefault().fuelRefillSeconds); }

void FreeFuelTimer::Init(int32_t baseSeconds) {
  if (baseSeconds < 1) {
    Debug::LogError("FreeFuelTimer: a refill period of " + std::to_string(baseSeconds) + " s is no period; " +
                    std::to_string(kDefaultRefillSeconds) + " s instead");
    baseSeconds = kDefaultRefillSeconds;
  }
  baseRefillSeconds = baseSeconds;
  fastRefillSeconds = kFastRefillSeconds;
  // Load measures the saved start against this period, so it has to be set first. The subscription
  // comes last, so units paid while loading don't call PlayerDataChanged.
  currentRefillPeriod = GetRefillTime();
  Load();
  playerDataChanged = PlayerData::ChangedEvent.Subscribe([this] { PlayerDataChanged(); });
}

int32_t FreeFuelTimer::GetRefillTime() const {
  return PlayerData::Fuel() > 1 ? baseRefillSeconds : fastRefillSeconds;
}

int32_t FreeFuelTimer::NextRefillSeconds() const {
  const double elapsed = static_cast<double>(Now() - refillPeriodStart) / LocalClock::kTicksPerSecond;
  const double left = static_cast<double>(currentRefillPeriod) - elapsed;
  return static_cast<int32_t>(std::clamp<double>(left, std::numeric_limits<int32_t>::min(),
                                                 std::numeric_limits<int32_t>::max()));
}

void FreeFuelTimer::SetNextRefillSeconds(int64_t seconds) {
  // With a 360 s period and 259 s to go, the start lands 101 s before now. currentRefillPeriod
  // must therefore be up to date before this call.
  refillPeriodStart = Now() - (currentRefillPeriod - seconds) * LocalClock::kTicksPerSecond;
}

int32_t FreeFuelTimer::GetFullRefillTime() const {
  if (PlayerData::UnlimitedFuel()) return 0;
  int64_t total = NextRefillSeconds();
  // The running period covers the next unit, so the loop adds the ones after it. From 0 of 5 with
  // 300 s left and a 360 s base: 300 for level 0 and 360 each for levels 1 to 3 give 1680 s in
  // all.
  for (int32_t level = PlayerData::Fuel(); level <= PlayerData::MaxFuel() - 2; ++level)
    total += level > 0 ? baseRefillSeconds : fastRefillSeconds;
  return ClampToInt32(total);
}

void FreeFuelTimer::StartTimer() {
  if (isRunning)
    RefreshTimer();
  else
    RestartTimer();
}

void FreeFuelTimer::StopTimer() {
  isRunning = false;
  BehaviourExtensions::CancelInvoke(*this, METHOD_NAME(FreeFuelTimer, TimerFinished));
}

void FreeFuelTimer::RestartTimer() {
  // The period measured is the one counted down: a period left over from
  // another fuel level would pay the next unit early or late.
  currentRefillPeriod = GetRefillTime();
  SetNextRefillSeconds(currentRefillPeriod);
  BehaviourExtensions::Reinvoke(*this, METHOD_NAME(FreeFuelTimer, TimerFinished),
                                static_cast<float>(NextRefillSeconds()));
  isRunning = true;
  Save();
}

void FreeFuelTimer::RefreshTimer() {
  if (PlayerData::IsFuelFull()) {
    StopTimer();
    return;
  }
  if (NextRefillSeconds() < 0) {
    TimerFinished();
    return;
  }
  const int32_t period = GetRefillTime();
  // Capped at one period for a clock set back or a drop to the fast rate: 340 s left of 360
  // becomes 300 when fuel falls to 1.
  const int32_t left = std::clamp(NextRefillSeconds(), 0, period);
  currentRefillPeriod = period;
  SetNextRefillSeconds(left);
  BehaviourExtensions::Reinvoke(*this, METHOD_NAME(FreeFuelTimer, TimerFinished), static_cast<float>(left));
  isRunning = true;
}

void FreeFuelTimer::TimerFinished() {
  const int32_t fuel = PlayerData::Fuel();
  const int32_t room = PlayerData::MaxFuel() - fuel;
  // 64 bits: a clock far ahead of the period start must not wrap.
  int64_t rest = (Now() - refillPeriodStart) / LocalClock::kTicksPerSecond + 1;
  // The extra second above covers whole-second rounding: RestartTimer can read back 359 from a 360
  // s period and arm the call a second early, and 359 + 1 still pays the unit.
  int64_t period = fuel > 1 ? baseRefillSeconds : fastRefillSeconds;
  int32_t units = 0;
  // Units past a full tank would be dropped by the clamp anyway.
  while (rest >= period && units < room) {
    rest -= period;
    // fuel + units is the level before this unit, so the test agrees with GetRefillTime for the
    // level after it. From 0 fuel with rest at 701 and a 360 s base, 300 comes off twice, leaving
    // two units, 101 s elapsed and 259 s to wait.
    period = fuel + units > 0 ? baseRefillSeconds : fastRefillSeconds;
    ++units;
  }
  currentRefillPeriod = static_cast<int32_t>(period);
  // Done before AddFuel: if the payment raises the change event, RefreshTimer already sees the new
  // period and can't pay the same units twice.
  SetNextRefillSeconds(period - rest);
  if (units > 0) PlayerData::AddFuel(units);
  RefreshTimer();
  Save();
}

void FreeFuelTimer::Save() {
  engine::Preferences::SetString(kPrefsKey, isRunning ? std::to_string(refillPeriodStart) : std::string());
}

void FreeFuelTimer::Load() {
  const std::string text = engine::Preferences::GetString(kPrefsKey);
  if (text.empty()) return;
  const std::optional<int64_t> ticks = StringExtensions::ParseWhole<int64_t>(text);
  if (!ticks) {
    Debug::LogWarning("FreeFuelTimer: \"" + std::string(kPrefsKey) + "\" holds no tick count; the timer waits");
    return;
  }
  refillPeriodStart = *ticks;
  RefreshTimer();
}

void FreeFuelTimer::PlayerDataChanged() {
  if (PlayerData::IsFuelFull())
    StopTimer();
  else
    StartTimer();
}

void FreeFuelTimer::SetNotifs() {
  if (PlayerData::IsFuelFull()) return;
  Notifications* notifications = Notifications::instance();
  if (!notifications) return;
  notifications->CreateNotification(std::string(kNotifId),
                                    Now() + static_cast<int64_t>(GetFullRefillTime()) * LocalClock::kTicksPerSecond,
                                    StringManager::Get("notif_fuel_refilled"), "");
}

void FreeFuelTimer::OnApplicationPause(bool paused) {
  if (Global::PauseEventSuppressed()) return;
  if (paused)
    SetNotifs();
  else
    RefreshTimer();
}

void FreeFuelTimer::OnApplicationQuit() { SetNotifs(); }
