#pragma once
// The storage layer under the save store. Every write of the save goes to the
// local preference "Main", is stamped with the local write time
// ("PREFS_DATE") and is offered to the online game service as the cloud saved
// game "Main". When the save store loads, this layer chooses between the
// device's save and the cloud copy the service loaded at start-up:
//
//   the cloud copy, when the device is online, a cloud copy was loaded, the
//   last confirmed upload ("GPSSNAP_DATE") is not older than the last local
//   write, and the cloud copy holds at least as many completed races
//   ("totalraces" of the copy against "TMP_PROGRESS"); the device's save
//   otherwise. A missing stamp counts as now, one that does not parse as 0.
//
// Saved progress is never given up for a copy that cannot hold it: a cloud
// copy that is not a save container is never taken, and a device without a
// usable save takes a usable cloud copy whatever the stamps and counts say. A
// cloud copy with fewer races is not deleted: the device's save overwrites it
// at the next turn of the frame loop, so the cloud always holds one of them.
//
// It also keeps the permission state and the conflict slot of the other
// mobile platform's cloud store, fed by iCloudEvents; on this platform no
// question is asked and no message arrives.
//
// All clock seconds are the device's local date and time counted from
// 1970-01-01 00:00 without time-zone correction (platform::LocalClock).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/world/event.h"

enum class CloudPermission : int { NotAsked = 0, Asked = 1, NotAllowed = 2, Allowed = 3 };

class DistributedPrefs {
 public:
  static constexpr const char* kPrefsDateKey = "PREFS_DATE";
  static constexpr const char* kSnapshotDateKey = "GPSSNAP_DATE";
  static constexpr const char* kProgressKey = "TMP_PROGRESS";
  static constexpr const char* kPermissionKey = "DiPre";
  static constexpr const char* kConflictKey = "SaveConflict";

  // Restores the permission state and the conflict slot; listens for the
  // other platform's changed keys (once, however often it is called).
  static void Init();

  // The save's write path: offers the text to the cloud, stores it under the
  // key and stamps "PREFS_DATE". Does not flush; the save store does.
  static void SetString(const std::string& key, const std::string& text);

  struct Choice {
    std::string text;
    bool fromCloud = false;
  };
  // The merge rule above; the default when the device has no text and the
  // cloud copy is not taken.
  static Choice Choose(const std::string& key, const std::string& defaultValue);
  static std::string GetString(const std::string& key, const std::string& defaultValue) {
    return Choose(key, defaultValue).text;
  }

  // Flushes the preferences store to disk.
  static void Save();

  static int64_t ClockSeconds();
  // Local date-time ticks of 1970-01-01 00:00 plus the seconds, held within
  // the representable dates.
  static int64_t ToDateTimeFromEpoch(int64_t seconds);

  // Whether the menu may ask the cloud-store question: never on this platform.
  static bool CanAsk() { return false; }
  static void AskForPermission(std::function<void()> callback);
  static void PermissionResponse(bool allowed);
  static bool Asked() { return permissionState() != CloudPermission::NotAsked; }
  static bool Allowed() { return permissionState() == CloudPermission::Allowed; }
  static CloudPermission permissionState();

  // A changed-keys message that carries a save (an object under "Main" with
  // the container's shape) fills the conflict slot and is stored; anything
  // else leaves the slot as it is (one log line).
  static void SaveConflictDetected(const std::string& text);
  static bool SaveConflictExists() { return !pendingSave().empty(); }
  static void ClearSaveConflict();
  static const std::string& pendingSave();
  // The save container the conflicting save carries; empty without one.
  static std::string PendingSaveContainer();
  // Subscribed by the main screen while it is shown; never raised here.
  static engine::Event<>& SaveConflictEvent();

  // The cloud copy loaded at start-up, set by the online service.
  static const std::string& loadedAndSnapshot();
  static void SetLoadedAndSnapshot(std::string text);

  // The other platform's cloud store: writes and deletions do nothing here,
  // reads answer from the local preferences store.
  static void SetInt(std::string_view key, int32_t value);
  static void SetFloat(std::string_view key, float value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static bool HasKey(std::string_view key);
  static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);
};
