#pragma once
// The daily race chain: the first tier's daily races, one per calendar day
// from the day the chain started. A win closes the day until local midnight,
// a loss locks the race for its own cooldown, after which it may be repeated
// that day; a day without a race, or the whole chain played, starts a new
// chain. Kept under "Daily" of the preferences store as
// "<chain start ticks>;<one state digit per day>;<cooldown end ticks or 0>".
//
// "Now" is the device's local clock; the chain's start and the cooldowns are
// taken from the game's clock that never runs back (DateTimeStore), moved
// into the device's current zone, so a day ends at local midnight wherever
// the device is.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/i_daily_races.h"
#include "engine/world/component.h"
#include "engine/world/method_table.h"
#include "live/daily_state.h"
#include "race/career/i_career_services.h"

class DailyRaceData;

class DailyManager final : public engine::Behaviour, public IDailyRaces, public IDailyChain {
  CALLABLE_METHODS(DailyManager, engine::Behaviour, Refresh)

 public:
  static constexpr std::string_view typeName = "DailyManager";
  static constexpr const char* kPrefsKey = "Daily";
  static constexpr char kSeparator = ';';
  // The seconds from midnight to the morning notice after a won day (06:30).
  static constexpr int32_t kCompletedNoticeSeconds = 23400;
  // The reminder comes this long before midnight (18:00).
  static constexpr int32_t kReminderBeforeMidnightSeconds = 21600;

  // Unless it exists: the chain under the persistent anchor, answering the
  // daily group and the career. The race manager's set-up hands it the races.
  static void Create();
  // Creates the chain first when there is none, and gives it the first
  // tier's races when the race manager has not.
  static DailyManager& Instance();

  void Setup(std::vector<std::shared_ptr<DailyRaceData>> races) override;

  int32_t RaceCount() const override { return static_cast<int32_t>(races.size()); }
  // Today's index in the chain; 0 with the device clock before the chain's start.
  int32_t DaysFromStart() const override;
  int32_t CurrentRaceIndex() const { return DaysFromStart(); }
  // Today's race; null when the chain has no day today.
  std::shared_ptr<DailyRaceData> GetCurrentRace() const override;
  // The race after today's; the first after the last; null without races.
  std::shared_ptr<DailyRaceData> GetNextRace() const;
  // The daily group is open, the chain has races and there is no cooldown.
  bool CanRace() const override;
  // Today's race was lost and may be repeated.
  bool IsCurrentRaceRepeated() const;
  void RaceFinished(bool won) override;
  // Every day is completed or failed; false for a chain without days.
  bool AreAllWon() const override;
  // A lost day that is not today becomes failed (saved). Inactive outside
  // the chain.
  DailyState GetStateForDay(int32_t day);
  int32_t GetMaxStep() const { return RaceCount(); }

  // Whole seconds until the next daily race may start, 0 … 2147483647.
  int32_t CooldownSeconds() const;
  // The cooldown ends that many seconds from now.
  void SetCooldownSeconds(int64_t seconds);
  int32_t SecondsUntilDayEnd() const;
  // The last day on which a race was recorded; -1 for none.
  int32_t ClearedDay() const { return clearedDay; }

  const std::vector<std::shared_ptr<DailyRaceData>>& Races() const { return races; }
  const std::vector<DailyState>& DayStates() const { return dayStates; }
  // Device-zone local ticks.
  int64_t ChainStart() const { return chainStart; }
  int64_t CooldownEnd() const { return cooldownEnd; }

  // A new day, a skipped day or a finished chain; re-armed for 1 s after
  // the next local midnight.
  void Refresh();
  // A new chain from today.
  void Reset();
  // Today's notice and the widget's countdown, when the game is left.
  void SetNotifications();
  void Save();
  // The chain as it would be saved now.
  std::string Record() const;
  // Back to a chain as Record gave it (saved), as if loaded.
  void Restore(const std::string& record);

 protected:
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  // The developer tools set the chain's day.
  friend class DailyDebug;

  void Load();
  void ResetChain();
  void RefreshClearedDay();
  // The never-running-back clock in the device's current zone.
  static int64_t MonotonicNow();
  // Local device ticks of a stored field: "0" is now; none when the text is
  // no tick count.
  static bool ParseTime(std::string_view text, int64_t& ticks);
  DailyState StateAt(int32_t day) const;

  int64_t cooldownEnd = 0;
  int64_t chainStart = 0;
  std::vector<std::shared_ptr<DailyRaceData>> races;
  std::vector<DailyState> dayStates;
  int32_t clearedDay = -1;
  bool setupDone = false;
};
