#pragma once
// The game's clock for waiting periods (deliveries, timers): a wall clock that
// never runs backwards, also across runs, and that neither a device clock set
// back nor a change of time zone moves.
//
// It counts local date-time ticks of one fixed zone: the zone the device was
// in when the game first ran, kept under the preference "DTSZone" (its offset
// from UTC in minutes). Times the game stores ("DTS", delivery ends) are in
// that zone, so a trip to another zone shifts none of them. Within a run the
// clock goes on at the pace of the device's elapsed time, so a wall clock set
// back does not stop it; a wall clock ahead of it pulls it forward. The latest
// time is kept under the preference "DTS", and a new run starts from it when
// the device clock reads earlier.
//
// The stored time is loaded on first use, whatever runs first at start-up, so
// no read can overwrite "DTS" with an earlier device time.

#include <cstdint>

namespace platform {
class LocalClock;
}

class DateTimeStore {
 public:
  static constexpr const char* kPrefsKey = "DTS";
  static constexpr const char* kZonePrefsKey = "DTSZone";

  // Loads the stored time unless it is loaded already.
  static void Init();
  // Local date-time ticks (100 ns since 0001-01-01) of the game's zone, never
  // earlier than any earlier answer. A later time is stored at once.
  static int64_t Now();

  // Reads "DTS" and "DTSZone"; without "DTS" (or with one that is not a tick
  // count) the device time now, not stored. Without a zone the device's
  // current zone becomes the game's, stored at once.
  static void Load();
  // Writes "DTS" (memory of the preferences store; it reaches disk with the
  // store's next write).
  static void Save();

  // Before loading: the smallest date-time, 0.
  static int64_t lastSeenTime() { return lastSeen; }
  // The offset from UTC of the zone the game counts in; 0 before loading.
  static int64_t ZoneOffsetTicks() { return zoneOffset; }

 private:
  static void EnsureLoaded();
  // The device's wall time now, in the game's zone.
  static int64_t DeviceTime();

  static inline int64_t lastSeen = 0;
  static inline int64_t zoneOffset = 0;
  // The elapsed-time reading lastSeen was last carried forward from, and the
  // clock it came from (another clock's readings do not compare with it).
  static inline int64_t lastElapsed = 0;
  static inline const platform::LocalClock* elapsedClock = nullptr;
  static inline bool loaded = false;
};
