#pragma once
// Timed calls by method name, fired at step 4 of the frame.
//
// - The key is (behaviour, method name): cancel and query ignore how a call was
//   scheduled, and other behaviours' calls of the same name are untouched.
// - Delays count scaled time. A due call fires even at time scale 0; a delay of 0
//   fires in the next frame (never in the frame it was scheduled), also while
//   paused; a positive delay waits while time is stopped.
// - Due calls fire by due time, then in scheduling order. A call scheduled while
//   calls fire waits for the next frame.
// - A repeating call fires at most once a frame and keeps its phase: next due is
//   the previous due plus the rate, or now plus the rate when that is already past.
//   A rate of 0 or less fires once.
// - Calls keep firing on inactive objects and disabled behaviours; destruction
//   drops them.

#include <cstddef>
#include <string_view>

#include "engine/world/method_table.h"

namespace engine {

class Behaviour;

class TimedCalls {
 public:
  // Logs and schedules nothing when the behaviour's table has no such method.
  static void Schedule(Behaviour& target, MethodName method, float delay, float rate, bool repeating);
  static void Cancel(const Behaviour& target, std::string_view method);
  static void CancelAll(const Behaviour& target);
  static bool IsPending(const Behaviour& target, std::string_view method);
  static bool IsPending(const Behaviour& target);
  static size_t PendingCount();

  static void FireDue();
  static void Clear();
};

}  // namespace engine
