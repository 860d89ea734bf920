#pragma once
// What the daily race group asks of the daily chain service: how many days the
// chain has, which day it is, the race of the day, whether a race may start
// now, and the result of a race. The service lives above the content (it
// registers itself when it is created), so the content reaches it only
// through this interface.

#include <cstdint>
#include <memory>

class DailyRaceData;

class IDailyRaces {
 public:
  virtual ~IDailyRaces() = default;

  // The number of daily races handed to the service, one per day.
  virtual int32_t RaceCount() const = 0;
  // Whole days since the chain's first day, 0 or more.
  virtual int32_t DaysFromStart() const = 0;
  // The race of the current day; null when there is none.
  virtual std::shared_ptr<DailyRaceData> GetCurrentRace() const = 0;
  virtual bool CanRace() const = 0;
  virtual void RaceFinished(bool won) = 0;

  // The service in use; null until it has been created.
  static IDailyRaces* Current();
  static void SetCurrent(IDailyRaces* service);
  // Clears the registration only when it is still `service`.
  static void ClearCurrent(const IDailyRaces* service);
  // Current() or, with one error line naming `caller`, null.
  static IDailyRaces* Require(const char* caller);
};
