#pragma once
// The preferences store: 32-bit ints, floats and strings by key. Sets change
// memory only; Save writes every change since the last Save in one SQLite
// transaction, so a crash mid-write never leaves a torn store. The engine also
// saves at quit. A store that cannot be opened or read is moved aside to the
// first free "<file>.corrupt-N" and the game starts with an empty store (one
// log line). A store that reads but refuses a write for good (not merely busy,
// full or short of memory) is moved aside the same way, and everything it held
// is written into a new store at once (one log line). A store whose file is
// no longer the one at its path (the data folder moved or was made anew while
// the game ran) is this game having lost its folder: it says so and writes
// nothing more, keeping changes in memory. Another connection
// holding the file is waited for up to a second; a write it still blocks
// stays in memory for the next Save.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Preferences {
 public:
  static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static void SetInt(std::string_view key, int32_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static void Save();
  // While a hold stands, Save only notes that it was asked for; the last hold
  // released makes that Save, so a change of several owners, each saving as
  // it goes, reaches the file in one transaction. Quit saves whatever holds.
  static void HoldSaves();
  static void ReleaseSaves();
  // True while some change has not reached the file: the last Save failed,
  // or there is no file to save to.
  static bool HasUnsavedChanges();
  // Whether the last quit's save left changes in memory (they are lost with
  // the process); still known after the quit's reset.
  static bool QuitLeftChangesUnsaved();

  // The store's file in the data folder.
  static std::string StorePath();
  // Drops everything in memory without saving and reads the file again on next
  // use: what a killed and restarted process sees.
  static void ReloadForTests();
  // Called inside Save after each row is written (committed false) and once
  // after the commit (committed true), so a test can stop the process there.
  static void SetSaveProbeForTests(std::function<void(int rowsWritten, bool committed)> probe);
};

}  // namespace engine
