#pragma once
// The fuel refill: one unit of spent fuel comes back per refill period, while
// the game runs and for the time it spent closed or in the background. The
// first two units of a nearly empty tank come faster (300 s each). The start
// of the running period is kept under "FFT" as local date-time ticks, empty
// while the tank is full; leaving or quitting schedules the "fuelrefill"
// notification for the moment the tank will be full again.

#include <cstdint>
#include <string_view>

#include "engine/world/component.h"
#include "engine/world/event.h"
#include "engine/world/method_table.h"

class FreeFuelTimer : public engine::Behaviour {
  CALLABLE_METHODS(FreeFuelTimer, engine::Behaviour, TimerFinished)

 public:
  static constexpr std::string_view typeName = "FreeFuelTimer";
  static constexpr const char* kPrefsKey = "FFT";
  static constexpr std::string_view kNotifId = "fuelrefill";
  static constexpr int32_t kFastRefillSeconds = 300;
  // Stands in for a game-data period that is no period.
  static constexpr int32_t kDefaultRefillSeconds = 360;

  // Unless it exists: the timer under the persistent anchor, started with
  // the game data's period and resuming the saved one.
  static void Create();
  // Creates the timer first when there is none.
  static FreeFuelTimer* Instance();

  void Init();
  // A period under a second is replaced by the default one (logged): the
  // catch-up would never end.
  void Init(int32_t baseSeconds);

  // The period of the next unit at the current fuel level.
  int32_t GetRefillTime() const;
  // Whole seconds (toward zero) left of the current period; negative when
  // it is overdue.
  int32_t NextRefillSeconds() const;
  // The period is re-based so that NextRefillSeconds reads that value.
  void SetNextRefillSeconds(int64_t seconds);
  // Seconds until the tank is full; 0 with unlimited fuel.
  int32_t GetFullRefillTime() const;

  void StartTimer();
  void StopTimer();
  // A full new period from now.
  void RestartTimer();
  // Pays what is overdue, else re-arms the timed call on a wait of at most
  // one period.
  void RefreshTimer();
  // Pays every unit earned since the period start.
  void TimerFinished();

  void Save();
  // An empty, missing or non-decimal "FFT" leaves the timer stopped.
  void Load();
  void PlayerDataChanged();
  void SetNotifs();

  int32_t BaseRefillSeconds() const { return baseRefillSeconds; }
  int32_t FastRefillSeconds() const { return fastRefillSeconds; }
  bool IsRunning() const { return isRunning; }
  int64_t RefillPeriodStart() const { return refillPeriodStart; }
  int32_t CurrentRefillPeriod() const { return currentRefillPeriod; }

 protected:
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  // Local date-time ticks.
  int64_t refillPeriodStart = 0;
  int32_t currentRefillPeriod = 0;
  bool isRunning = false;
  int32_t baseRefillSeconds = kDefaultRefillSeconds;
  int32_t fastRefillSeconds = kFastRefillSeconds;
  engine::Subscription playerDataChanged;
};
