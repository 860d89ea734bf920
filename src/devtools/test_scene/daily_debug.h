#pragma once
// The developer's shortcut through the daily chain.

#include <cstdint>

class DailyDebug {
 public:
  // The chain as if it had started `day` days ago (clamped to the chain)
  // with every earlier day won and that day open; saved.
  static void DebugSetDay(int32_t day);
};
