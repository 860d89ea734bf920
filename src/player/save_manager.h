#pragma once
// The save store: the player's whole saved state as one table of named text
// sections, written as one save container (save_container.h) under the
// preference "Main" through the cloud-copy layer (distributed_prefs.h).
// Owners hand their sections over by key; the store never looks inside one.
// One instance, on its own object under the persistent anchor.
//
// Writes are coalesced: the first change after a write schedules one write
// 2 s of game time later; later changes join it and do not move it. While
// SuppressSaves holds, that countdown stands still. Pausing (not while the
// scene "Loader" is active), losing focus or quitting writes a pending change
// at once; pausing and quitting also flush the preferences store. The
// per-frame update runs only while a write is pending.
//
// One change made of several owners' writes, some of which would go to disk
// at once (the career's race count, the fuel) while others wait for the
// countdown, is a booking: while one is open, nothing reaches the disk, and
// its end writes everything it changed in one transaction, at once. So a
// process killed at any moment leaves the change either wholly on disk or
// not at all.
//
// Saved progress is never dropped for a damaged text: a "Main" that is not a
// container is kept under "MainBackup" before anything else is written, and
// so is a save about to be replaced by the cloud copy or a conflicting save.
// A container cut short loads the sections that stand whole before the cut.
// Backups are numbered ("MainBackup" the newest, then "MainBackup-2" up to
// "MainBackup-5"); the oldest goes first, except the one holding the most
// races (whole, or cut with the races before the cut), which no damaged text
// or fresh save ever pushes out.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/world/component.h"
#include "engine/world/object.h"
#include "player/save_container.h"

class SaveManager : public engine::Behaviour {
  CALLABLE_METHODS(SaveManager, engine::Behaviour, ForceSave)

 public:
  static constexpr std::string_view typeName = "SaveManager";
  static constexpr const char* kSaveKey = "Main";
  static constexpr const char* kBackupKey = "MainBackup";
  static constexpr int kBackupSlots = 5;
  static constexpr const char* kVersionKey = "version";
  static constexpr const char* kVersion = "1";
  static constexpr float saveDelay = 2;

  // Spawns the store under the persistent anchor (unless there is one),
  // with its update off, and loads the save.
  static void Create();
  static SaveManager& Instance();

  // Adds the section or replaces its text (null is a section without text)
  // and schedules a write unless one is pending.
  void SetString(const std::string& key, std::optional<std::string> text);
  // The section's text; none when it is absent or null.
  std::optional<std::string> GetString(const std::string& key) const;
  // For an owner loading its section: hands a present, non-empty text to
  // `read`; when `read` refuses it, logs one line naming the section and
  // returns false, so that owner starts fresh and every other section still
  // loads. False without a log line when there is no text.
  bool ReadSection(const std::string& key, const std::function<bool(const std::string&)>& read) const;

  // Replaces the table with the save the cloud layer chooses; an empty
  // answer leaves it as it is.
  void Load();
  // Writes the table (with "version" set to "1") unless nothing was ever
  // set and the write is not forced; then flushes the preferences store.
  void Save(bool force);
  void ForceSave() { Save(true); }
  // For a change that must not wait for the countdown: the pending table is
  // written and the preferences store flushed now, or both at the end of the
  // open booking.
  void SaveNow();

  // A booking for the scope of the object; bookings nest, the outermost
  // one's end writes.
  class Booking {
   public:
    Booking();
    ~Booking();
    Booking(const Booking&) = delete;
    Booking& operator=(const Booking&) = delete;
  };
  bool InBooking() const { return openBookings > 0; }

  // Lets the next upload through even in the scene "Loader", and writes at
  // the next turn of the frame loop.
  void ForceDelayedSave();
  // Replaces the table with a container, or with the one a conflict message
  // carries, and writes at once; an empty text does nothing, and a text that
  // is neither changes nothing (one log line). The save it replaces is kept
  // under "MainBackup".
  void ForceLoadFromString(const std::string& json);
  void Init();

  bool SuppressSaves() const { return suppressSaves; }
  void SetSuppressSaves(bool value) { suppressSaves = value; }
  bool IsSaving() const { return saveCountdown > 0; }
  static std::string_view GetTag() { return "[SaveManager] "; }

  // Read and cleared by the cloud upload.
  static bool isForcedDelayedSave();
  static void SetForcedDelayedSave(bool value);

  // Keeps a save text that is about to be replaced or found damaged as the
  // newest backup (in memory; it reaches disk with the write that replaces
  // it) and returns where it went and where the save to recover is, for the
  // caller's log line. A text already kept stays where it is.
  static std::string KeepBackup(const std::string& text);
  // "MainBackup" for slot 1, "MainBackup-N" for the others.
  static std::string BackupKey(int slot);

  const SaveContainer::Sections& Sections() const { return sections; }

 protected:
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

 private:
  // The save as it stands: the table when it holds anything, else the text
  // under "Main".
  std::string CurrentSaveText() const;
  // The pending table written, or else the preferences store flushed.
  void WritePending();

  static inline engine::Ref<SaveManager> instance;

  SaveContainer::Sections sections;
  float saveCountdown = -1;  // -1: no write pending
  bool dirty = false;        // set by every SetString, never cleared
  bool suppressSaves = false;
  int openBookings = 0;
  bool bookingChanged = false;  // a section set, or a write asked for, in the open booking
};
