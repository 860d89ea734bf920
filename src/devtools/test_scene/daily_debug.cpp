/*
 * Rewrites the daily manager's start time and day states in place, then has it refresh and save.
 */
#include "devtools/test_scene/daily_debug.h"

#include <algorithm>

#include "live/daily_manager.h"
#include "platform/local_clock.h"

void DailyDebug::DebugSetDay(int32_t day) {
  using platform::LocalClock;
  DailyManager& daily = DailyManager::Instance();
  // With no races the clamp below would get an upper bound of -1, under its lower one.
  if (daily.races.empty()) return;
  day = std::clamp(day, 0, daily.RaceCount() - 1);
  const int64_t now = DailyManager::MonotonicNow();
  // Cut to a day boundary, then moved back whole days: at day 5.3, `day` 2 gives 3.0.
  daily.chainStart = now - now % LocalClock::kTicksPerDay - static_cast<int64_t>(day) * LocalClock::kTicksPerDay;
  for (int32_t i = 0; i < daily.RaceCount(); ++i)
    daily.dayStates[static_cast<size_t>(i)] =
        i < day ? DailyState::Completed : i == day ? DailyState::Active : DailyState::Inactive;
  daily.RefreshClearedDay();
  daily.Save();
}
