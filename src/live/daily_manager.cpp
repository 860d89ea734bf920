/*
 * Runs the chain of daily races: today's index follows from the chain's start, each day has one
 * state, and a single cooldown locks the next attempt. Setup takes the races and loads the saved
 * record; Instance does this on demand if it has not happened yet. RaceFinished records a result,
 * and Refresh opens the new day or starts another chain, both on a timer and when the game is
 * resumed. The start, the states and the cooldown are saved together as one text, while the last
 * cleared day is worked out again from the states on loading.
 */
#include "live/daily_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/race_data.h"
#include "content/race_tier.h"
#include "core/behaviour_extensions.h"
#include "core/creation_helper.h"
#include "core/device/date_time_store.h"
#include "core/debug.h"
#include "core/global.h"
#include "core/persistent_anchor.h"
#include "core/string_extensions.h"
#include "engine/assets/preferences.h"
#include "engine/world/object.h"
#include "engine/world/resettable_static.h"
#include "live/graphical_notifications.h"
#include "live/notifications.h"
#include "platform/local_clock.h"
#include "race/career/race_manager.h"
#include "text/string_manager.h"

namespace {

using platform::LocalClock;

engine::Ref<DailyManager>& ManagerSlot() { return engine::ResettableStatic<DailyManager, engine::Ref<DailyManager>>(); }

constexpr int64_t kMaxCount = std::numeric_limits<int32_t>::max();

int64_t DeviceNow() { return LocalClock::LocalTicks(); }

int64_t Midnight(int64_t ticks) { return ticks - ticks % LocalClock::kTicksPerDay; }

// A span of ticks in whole units (rounded down), clamped to 0 … 2^31 - 1 in
// 64 bits.
int32_t WholeUnits(int64_t ticks, int64_t unit) {
  // Spans that are over become 0, so a cooldown in the past needs no special case in the callers.
  if (ticks <= 0) return 0;
  return static_cast<int32_t>(std::min(ticks / unit, kMaxCount));
}

std::string_view Tag() { return "[DailyManager] "; }

}  // namespace

void DailyManager::Create() {
  if (ManagerSlot()) return;
  DailyManager* manager = CreationHelper::SpawnScriptInstance<DailyManager>(&PersistentAnchor::Get());
  if (!manager) return;
  ManagerSlot() = manager;
  IDailyRaces::SetCurrent(manager);
  IDailyChain::SetCurrent(manager);
}

DailyManager& DailyManager::Instance() {
  Create();
  DailyManager* manager = ManagerSlot().Get();
  if (!manager) {
    // Only once the game has quit can nothing be created.
    static DailyManager detached;
    return detached;
  }
  if (!manager->setupDone) {
    // Creating the race manager hands the races over.
    RaceTier* tier = RaceManager::Instance().GetTierData(1);
    // Looked at again because fetching the race manager may already have run Setup. Without a tier
    // the chain is set up empty, and the methods that index the races check for that.
    if (!manager->setupDone)
      manager->Setup(tier ? tier->dailyRaceGroup.races : std::vector<std::shared_ptr<DailyRaceData>>{});
  }
  return *manager;
}

void DailyManager::OnDestroy() {
  IDailyRaces::ClearCurrent(this);
  IDailyChain::ClearCurrent(this);
}

void DailyManager::Setup(std::vector<std::shared_ptr<DailyRaceData>> chain) {
  // Set before Load, so a call to Instance from within it does not start a second set-up.
  setupDone = true;
  races = std::move(chain);
  // One state per race, sized before Load, which fills no more days than there are states.
  dayStates.assign(races.size(), DailyState::Inactive);
  Load();
}

int64_t DailyManager::MonotonicNow() {
  // Swaps the store's zone offset for the device's: with the store at +1 h and the device at +3 h,
  // the time moves 2 h ahead.
  return DateTimeStore::Now() + LocalClock::ZoneOffsetTicks() - DateTimeStore::ZoneOffsetTicks();
}

int32_t DailyManager::DaysFromStart() const { return WholeUnits(DeviceNow() - chainStart, LocalClock::kTicksPerDay); }

// Rounded down, so with 0.9 s left it is already 0 and the lock counts as over.
int32_t DailyManager::CooldownSeconds() const { return WholeUnits(cooldownEnd - DeviceNow(), LocalClock::kTicksPerSecond); }

void DailyManager::SetCooldownSeconds(int64_t seconds) {
  // No lock runs past the calendar, nor overflows on the way.
  constexpr int64_t kLongest = LocalClock::kMaxTicks / LocalClock::kTicksPerSecond;
  cooldownEnd = MonotonicNow() + std::clamp(seconds, -kLongest, kLongest) * LocalClock::kTicksPerSecond;
}

int32_t DailyManager::SecondsUntilDayEnd() const {
  const int64_t now = DeviceNow();
  // At exactly midnight this gives a full day, not 0; it is 0 only within the last second of a
  // day.
  return WholeUnits(Midnight(now) + LocalClock::kTicksPerDay - now, LocalClock::kTicksPerSecond);
}

// Reads a state without changing it, unlike GetStateForDay, which may settle a lost day and save.
DailyState DailyManager::StateAt(int32_t day) const {
  if (day < 0 || day >= RaceCount()) return DailyState::Inactive;
  return dayStates[static_cast<size_t>(day)];
}

std::shared_ptr<DailyRaceData> DailyManager::GetCurrentRace() const {
  const int32_t day = DaysFromStart();
  return day < RaceCount() ? races[static_cast<size_t>(day)] : nullptr;
}

std::shared_ptr<DailyRaceData> DailyManager::GetNextRace() const {
  if (races.empty()) return nullptr;
  // Widened first, as the day can be the largest 32-bit value. With five races, day 4 gives 5 and
  // so the first race, while day 5 gives 6 and so null.
  const int64_t next = static_cast<int64_t>(DaysFromStart()) + 1;
  if (next == RaceCount()) return races.front();
  return next < RaceCount() ? races[static_cast<size_t>(next)] : nullptr;
}

bool DailyManager::CanRace() const {
  if (races.empty()) return false;
  const DailyRaceGroup* group = RaceManager::Instance().GetDailyRaceGroup(1);
  return group && group->isUnlocked && CooldownSeconds() < 1;
}

bool DailyManager::IsCurrentRaceRepeated() const { return StateAt(DaysFromStart()) == DailyState::ActiveFailed; }

bool DailyManager::AreAllWon() const {
  // all_of is true for an empty range, so an empty chain would otherwise count as played.
  if (dayStates.empty()) return false;
  return std::all_of(dayStates.begin(), dayStates.end(),
                     [](DailyState s) { return s == DailyState::Completed || s == DailyState::Failed; });
}

DailyState DailyManager::GetStateForDay(int32_t day) {
  if (day < 0 || day >= RaceCount()) return DailyState::Inactive;
  DailyState& state = dayStates[static_cast<size_t>(day)];
  // A lost race can be repeated only on its own day. The first query after that day turns it into
  // a final loss, so this getter can write to the preferences.
  if (day != DaysFromStart() && state == DailyState::ActiveFailed) {
    state = DailyState::Failed;
    Save();
  }
  return state;
}

void DailyManager::RaceFinished(bool won) {
  if (races.empty()) {
    Debug::LogWarning(std::string(Tag()) + "a daily race finished, but the chain has no races");
    return;
  }
  // Past the chain's last day nothing can be recorded: a new chain first,
  // as the next refresh would make.
  if (DaysFromStart() >= RaceCount()) Reset();
  // A result on day 0 starts the chain afresh from today's midnight. This also covers a device
  // clock set before the chain's start, since such a day is clamped to 0.
  if (DaysFromStart() == 0) ResetChain();
  // Read again because either reset above moves the chain's start.
  const int32_t day = DaysFromStart();
  clearedDay = day;
  if (won) {
    dayStates[static_cast<size_t>(day)] = DailyState::Completed;
    // A win at 21:00 locks the race for 10800 s, up to local midnight. A loss uses the race's own
    // cooldown, or none when the entry is null.
    SetCooldownSeconds(SecondsUntilDayEnd());
  } else {
    dayStates[static_cast<size_t>(day)] = DailyState::ActiveFailed;
    SetCooldownSeconds(races[static_cast<size_t>(day)] ? races[static_cast<size_t>(day)]->cooldownSeconds : 0);
  }
  Save();
}

bool DailyManager::ParseTime(std::string_view text, int64_t& ticks) {
  // Record writes "0" for a cooldown that is over; read back as now, it leaves nothing to wait
  // for.
  if (text == "0") {
    ticks = DeviceNow();
    return true;
  }
  const std::optional<int64_t> value = StringExtensions::ParseWhole<int64_t>(text);
  if (!value || *value < 0 || *value > LocalClock::kMaxTicks) return false;
  ticks = *value;
  return true;
}

void DailyManager::Load() {
  const std::string text = engine::Preferences::GetString(kPrefsKey);
  if (text.empty()) {
    Reset();
    Refresh();
    return;
  }
  const std::vector<std::string_view> fields = StringExtensions::Split(text, kSeparator);
  int64_t start = 0;
  int64_t end = 0;
  // All three fields are checked before a member is assigned, so a damaged record cannot leave a
  // half-loaded chain. The digits are limited to 0 to 4 here because they are cast to states
  // below.
  bool sound = fields.size() == 3 && ParseTime(fields[0], start) && ParseTime(fields[2], end);
  if (sound)
    for (const char digit : fields[1])
      if (digit < '0' || digit > '4') sound = false;
  if (!sound) {
    Debug::LogWarning(std::string(Tag()) + "\"" + kPrefsKey + "\" holds no chain (" + text + "); a new one starts");
    Reset();
    Refresh();
    return;
  }
  chainStart = start;
  // The record may come from a chain of another length: surplus digits are ignored, and days
  // without a digit stay inactive.
  const size_t days = std::min(fields[1].size(), dayStates.size());
  for (size_t i = 0; i < days; ++i) dayStates[i] = static_cast<DailyState>(fields[1][i] - '0');
  cooldownEnd = end;
  RefreshClearedDay();
  // With days 0 and 1 played the cleared day is 1, so day 2 continues the chain, while day 3 means
  // a day was skipped.
  if (static_cast<int64_t>(DaysFromStart()) > static_cast<int64_t>(clearedDay) + 1) Reset();
  Refresh();
}

void DailyManager::RefreshClearedDay() {
  clearedDay = -1;
  const auto open = std::find_if(dayStates.begin(), dayStates.end(), [](DailyState s) {
    return s == DailyState::Inactive || s == DailyState::Active;
  });
  // The day before the first one still open: with days 0 and 1 played and day 2 open, this gives
  // 1. If the first day is open the result is -1.
  if (open != dayStates.end()) clearedDay = static_cast<int32_t>(open - dayStates.begin()) - 1;
  // A chain played to its end has no open day and would stay at -1, which looks like skipped days.
  // While the cooldown runs the last day is used instead, so the chain is not replaced early.
  if (clearedDay == -1 && CooldownSeconds() >= 1) clearedDay = RaceCount() - 1;
}

void DailyManager::Refresh() {
  if (!races.empty()) {
    const int32_t day = DaysFromStart();
    // The order of the branches matters: the last one indexes the states with today's day, which
    // is valid only once a day past the chain's end has been ruled out.
    if (static_cast<int64_t>(day) > static_cast<int64_t>(clearedDay) + 1) {
      Reset();
    } else if (AreAllWon() && CooldownSeconds() < 1) {
      Reset();
    } else if (day >= RaceCount()) {
      // The chain has no day today (a lost last day): a new one now rather
      // than a day without a daily race.
      Reset();
    } else if (dayStates[static_cast<size_t>(day)] == DailyState::Inactive) {
      dayStates[static_cast<size_t>(day)] = DailyState::Active;
      Save();
    }
  }
  // Armed on every call, even for an empty chain. The remaining seconds are rounded down, so the
  // extra second makes sure the call falls after midnight and not just before it.
  BehaviourExtensions::Reinvoke(*this, METHOD_NAME(DailyManager, Refresh),
                                static_cast<float>(SecondsUntilDayEnd()) + 1.0f);
}

void DailyManager::Reset() {
  SetCooldownSeconds(0);
  ResetChain();
  Save();
}

// Leaves the cooldown alone and does not save: RaceFinished sets its own cooldown and saves once
// at the end, while Reset does both around this call.
void DailyManager::ResetChain() {
  // Counting from midnight and not from now makes the day change at midnight: a chain begun at
  // 15:00 reaches day 1 nine hours later.
  chainStart = Midnight(MonotonicNow());
  std::fill(dayStates.begin(), dayStates.end(), DailyState::Inactive);
  if (!dayStates.empty()) dayStates.front() = DailyState::Active;
  clearedDay = -1;
}

std::string DailyManager::Record() const {
  std::string digits;
  // Each state takes one character, so the record depends on the numbers of the enum, and Load
  // refuses a digit above 4.
  for (const DailyState state : dayStates) digits += static_cast<char>('0' + static_cast<int32_t>(state));
  const std::string cooldown = cooldownEnd <= DeviceNow() ? "0" : std::to_string(cooldownEnd);
  return std::to_string(chainStart) + kSeparator + digits + kSeparator + cooldown;
}

void DailyManager::Save() {
  engine::Preferences::SetString(kPrefsKey, Record());
  engine::Preferences::Save();
}

void DailyManager::Restore(const std::string& record) {
  engine::Preferences::SetString(kPrefsKey, record);
  engine::Preferences::Save();
  // Cleared first, because Load overwrites only the days the record has digits for. An unreadable
  // record ends in a new chain, as at start-up.
  dayStates.assign(races.size(), DailyState::Inactive);
  Load();
}

void DailyManager::SetNotifications() {
  const int32_t cooldown = CooldownSeconds();
  Notifications* notifications = Notifications::instance();
  if (notifications && Notifications::Allowed() && !races.empty()) {
    const int64_t now = DeviceNow();
    const auto at = [now](int64_t seconds) { return now + seconds * LocalClock::kTicksPerSecond; };
    // At 17:00 there are 25200 s left, so the reminder is 3600 s away. From 18:00 on the result is
    // 0 or less and no reminder is made.
    const int32_t untilReminder = SecondsUntilDayEnd() - kReminderBeforeMidnightSeconds;
    switch (StateAt(DaysFromStart())) {
      case DailyState::ActiveFailed:
        notifications->CreateNotification("dailyfailed", at(cooldown), StringManager::Get("notif_most_wanted_1"), "");
        break;
      case DailyState::Completed:
        notifications->CreateNotification("dailycompleted", at(static_cast<int64_t>(cooldown) + kCompletedNoticeSeconds),
                                          StringManager::Get("notif_most_wanted_1"), "");
        break;
      case DailyState::Active:
        if (untilReminder >= 1)
          notifications->CreateNotification("dailyreminder", at(untilReminder),
                                            StringManager::Get("notif_most_wanted_1"),
                                            StringManager::Get("notif_most_wanted_2"));
        break;
      default:
        break;
    }
  }
  // Outside the condition above, so the countdown is set even when notifications are not allowed.
  if (cooldown >= 1)
    GraphicalNotifications::SetTimer("daily", StringManager::Get("widget_daily_label"),
                                     StringManager::Get("widget_daily_full_label"), cooldown);
}

// Leaving the game plans the notices from the state at that moment; coming back refreshes, since
// midnight may have passed in between.
void DailyManager::OnApplicationPause(bool paused) {
  if (Global::PauseEventSuppressed()) return;
  if (paused)
    SetNotifications();
  else
    Refresh();
}

void DailyManager::OnApplicationQuit() { SetNotifications(); }
