#pragma once
// A wall clock that never runs backwards, also across runs: the latest local
// time the game has seen is kept under the preference "DTS", and a device clock
// set back reads as that time until it passes it again. Every waiting period
// (deliveries, timers) takes its start from Now().
//
// The stored time is loaded on first use, whatever runs first at start-up, so
// no read can overwrite "DTS" with an earlier device time.

#include <cstdint>

class DateTimeStore {
 public:
  static constexpr const char* kPrefsKey = "DTS";

  // Loads the stored time unless it is loaded already.
  static void Init();
  // Local date-time ticks (100 ns since 0001-01-01), never earlier than any
  // earlier answer. A later device time is stored at once.
  static int64_t Now();

  // Reads "DTS"; without one (or with one that is not a tick count) the device
  // time now, not stored.
  static void Load();
  // Writes "DTS" (memory of the preferences store; it reaches disk with the
  // store's next write).
  static void Save();

  // Before loading: the smallest date-time, 0.
  static int64_t lastSeenTime() { return lastSeen; }

 private:
  static void EnsureLoaded();
  static inline int64_t lastSeen = 0;
  static inline bool loaded = false;
};
