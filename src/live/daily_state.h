#pragma once

#include <cstdint>

// One day of the daily race chain.
enum class DailyState : int32_t {
  Inactive = 0,      // not reached yet
  Active = 1,        // reached, its race not run
  ActiveFailed = 2,  // lost (or left) today; it may be repeated after the cooldown
  Completed = 3,     // won
  Failed = 4,        // lost, and the day is over
};
