#include "engine/assets/preferences.h"

#include <sqlite3.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <system_error>
#include <variant>

#include "engine/world/lifecycle.h"
#include "engine/world/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "prefs.db";
// Someone else holding the file (a backup tool, a second copy of the game
// before it sees the folder is taken) holds it briefly: wait for them instead
// of losing the write.
constexpr int kBusyTimeoutMillis = 1000;

// The type tag kept beside each value, so a float never reads back as an int.
enum Kind : int { kInt = 0, kFloat = 1, kString = 2 };
using Value = std::variant<int32_t, float, std::string>;

struct Store {
  bool loaded = false;
  sqlite3* db = nullptr;  // null when the store runs in memory only
  std::string path;
  std::map<std::string, Value, std::less<>> values;
  std::set<std::string, std::less<>> changed;  // set or deleted since the last Save
  bool clearAll = false;                        // DeleteAll since the last Save
  bool memoryOnlyLogged = false;
  int holds = 0;          // HoldSaves not yet released
  bool saveHeld = false;  // a Save asked for while held

  ~Store() { Close(); }
  void Close() {
    if (db) sqlite3_close(db);
    db = nullptr;
  }
  void Drop() {
    Close();
    values.clear();
    changed.clear();
    clearAll = false;
    loaded = false;
    memoryOnlyLogged = false;
    holds = 0;
    saveHeld = false;
  }
};

Store& TheStore() {
  static Store store;
  return store;
}

std::function<void(int, bool)>& SaveProbe() {
  static std::function<void(int, bool)> probe;
  return probe;
}

class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
  ~Statement() { sqlite3_finalize(stmt); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  sqlite3_stmt* get() const { return stmt; }
  explicit operator bool() const { return stmt != nullptr; }

 private:
  sqlite3_stmt* stmt = nullptr;
};

bool Run(sqlite3* db, const char* sql) {
  Statement s(db, sql);
  if (!s) return false;
  int rc;
  while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
  }
  return rc == SQLITE_DONE;
}

std::string ErrorText(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

bool ReadRow(sqlite3_stmt* row, std::map<std::string, Value, std::less<>>& into) {
  const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
  if (!key) return false;
  std::string name(key, static_cast<size_t>(sqlite3_column_bytes(row, 0)));
  const int columnType = sqlite3_column_type(row, 2);
  switch (sqlite3_column_int(row, 1)) {
    case kInt: {
      if (columnType != SQLITE_INTEGER) return false;
      const sqlite3_int64 v = sqlite3_column_int64(row, 2);
      if (v < INT32_MIN || v > INT32_MAX) return false;
      into[std::move(name)] = static_cast<int32_t>(v);
      return true;
    }
    case kFloat:
      if (columnType != SQLITE_FLOAT && columnType != SQLITE_INTEGER) return false;
      into[std::move(name)] = static_cast<float>(sqlite3_column_double(row, 2));
      return true;
    case kString: {
      if (columnType != SQLITE_TEXT) return false;
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
      into[std::move(name)] = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(row, 2)));
      return true;
    }
    default: return false;
  }
}

// Opens the file and reads every entry; false (with the reason) when it cannot.
bool OpenAndRead(Store& s, std::string& why, int& code) {
  auto fail = [&] {
    why = ErrorText(s.db);
    code = s.db ? sqlite3_errcode(s.db) : SQLITE_NOMEM;
    return false;
  };
  int rc = sqlite3_open_v2(s.path.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return fail();
  sqlite3_extended_result_codes(s.db, 0);
  sqlite3_busy_timeout(s.db, kBusyTimeoutMillis);
  {
    // A damaged page the table scan below would not touch shows up here.
    Statement check(s.db, "PRAGMA quick_check");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return fail();
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (!verdict || std::string_view(verdict) != "ok") {
      why = verdict ? verdict : "integrity check failed";
      code = SQLITE_CORRUPT;
      return false;
    }
  }
  if (!Run(s.db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"))
    return fail();
  Statement select(s.db, "SELECT key, type, value FROM prefs");
  if (!select) return fail();
  int skipped = 0;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW)
    if (!ReadRow(select.get(), s.values)) ++skipped;
  if (rc != SQLITE_DONE) {
    s.values.clear();
    return fail();
  }
  if (skipped > 0) Log::Warning("preferences: skipped " + std::to_string(skipped) + " unreadable entries in '" + s.path + "'");
  return true;
}

// Moves the store (and any journal SQLite left beside it) out of the way, to
// the first free "<file>.corrupt-N": numbered rather than dated, so no clock is
// read and an earlier copy (or its journal) is never overwritten.
// Returns the new name, or empty when there was nothing to move or it failed.
std::string MoveAside(const std::string& path, std::string& why) {
  static constexpr const char* kCompanions[] = {"-journal", "-wal", "-shm"};
  std::error_code ec;
  if (!fs::exists(path, ec)) return {};
  auto taken = [&](const std::string& name) {
    if (fs::exists(fs::symlink_status(name, ec))) return true;
    for (const char* suffix : kCompanions)
      if (fs::exists(fs::symlink_status(name + suffix, ec))) return true;
    return false;
  };
  std::string target;
  for (int n = 1;; ++n) {
    target = path + ".corrupt-" + std::to_string(n);
    if (!taken(target)) break;
  }
  fs::rename(path, target, ec);
  if (ec) {
    why += "; moving it aside failed: " + ec.message();
    return {};
  }
  for (const char* suffix : kCompanions)
    if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, target + suffix, ec);
  return target;
}

// Outlives the reset that follows a quit, for the exit status.
bool& QuitUnsaved() {
  static bool unsaved = false;
  return unsaved;
}

void EnsureHooks() {
  static const bool registered = [] {
    Lifecycle::AddQuitHandler([] {
      // What a hold keeps back goes now: the process ends.
      TheStore().holds = 0;
      if (TheStore().loaded) Preferences::Save();
      QuitUnsaved() = Preferences::HasUnsavedChanges();
    });
    // A fresh process reads the file again.
    Lifecycle::AddResetHandler([] {
      TheStore().Drop();
      SaveProbe() = nullptr;
    });
    return true;
  }();
  (void)registered;
}

Store& Loaded() {
  EnsureHooks();
  Store& s = TheStore();
  if (s.loaded) return s;
  s.loaded = true;
  s.path = Preferences::StorePath();
  std::string why;
  int code = SQLITE_OK;
  if (OpenAndRead(s, why, code)) return s;
  // Another process holding the file is no reason to throw its store away.
  s.Close();
  s.values.clear();
  if (code == SQLITE_BUSY || code == SQLITE_LOCKED) {
    Log::Error("preferences: '" + s.path + "' is in use (" + why + "); keeping preferences in memory only");
    return s;
  }
  const std::string aside = MoveAside(s.path, why);
  if (aside.empty()) {
    Log::Error("preferences: cannot open '" + s.path + "' (" + why + "); keeping preferences in memory only");
    return s;
  }
  std::string again;
  if (OpenAndRead(s, again, code)) {
    Log::Error("preferences: '" + s.path + "' could not be read (" + why + "); moved it to '" + aside +
               "' and started empty");
    return s;
  }
  s.Close();
  s.values.clear();
  Log::Error("preferences: '" + s.path + "' could not be read (" + why + "), moved it to '" + aside +
             "', and a new store cannot be opened either (" + again + "); keeping preferences in memory only");
  return s;
}

template <class T>
const T* Find(std::string_view key) {
  Store& s = Loaded();
  auto it = s.values.find(key);
  return it == s.values.end() ? nullptr : std::get_if<T>(&it->second);
}

void Put(std::string_view key, Value value) {
  Store& s = Loaded();
  std::string name(key);
  s.values.insert_or_assign(name, std::move(value));
  s.changed.insert(std::move(name));
}

bool BindValue(sqlite3_stmt* stmt, const Value& value) {
  if (const auto* i = std::get_if<int32_t>(&value))
    return sqlite3_bind_int(stmt, 2, kInt) == SQLITE_OK && sqlite3_bind_int(stmt, 3, *i) == SQLITE_OK;
  if (const auto* f = std::get_if<float>(&value))
    return sqlite3_bind_int(stmt, 2, kFloat) == SQLITE_OK && sqlite3_bind_double(stmt, 3, *f) == SQLITE_OK;
  const auto& text = std::get<std::string>(value);
  return sqlite3_bind_int(stmt, 2, kString) == SQLITE_OK &&
         sqlite3_bind_text64(stmt, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK;
}

// Writes every change in one transaction; on failure rolls back and gives the
// reason and SQLite's extended code.
bool WriteChanges(Store& s, std::string& why, int& code) {
  auto fail = [&] {
    why = ErrorText(s.db);
    code = sqlite3_extended_errcode(s.db);
    Run(s.db, "ROLLBACK");
    return false;
  };
  if (!Run(s.db, "BEGIN IMMEDIATE")) return fail();
  if (s.clearAll && !Run(s.db, "DELETE FROM prefs")) return fail();
  Statement upsert(s.db,
                   "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                   "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
  if (!upsert) return fail();
  Statement erase(s.db, "DELETE FROM prefs WHERE key = ?1");
  if (!erase) return fail();
  int rows = 0;
  for (const std::string& key : s.changed) {
    auto found = s.values.find(key);
    sqlite3_stmt* stmt = found != s.values.end() ? upsert.get() : erase.get();
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    const bool ok = sqlite3_bind_text64(stmt, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK &&
                    (found == s.values.end() || BindValue(stmt, found->second)) && sqlite3_step(stmt) == SQLITE_DONE;
    if (!ok) return fail();
    if (SaveProbe()) SaveProbe()(++rows, false);
  }
  if (!Run(s.db, "COMMIT")) return fail();
  if (SaveProbe()) SaveProbe()(rows, true);
  return true;
}

// Busy, full, out of memory or an I/O error may pass; any other refusal
// (a damaged page, a file SQLite will only read, a table of another shape)
// comes back at every later write.
bool RefusesWritesForGood(int code) {
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_FULL:
    case SQLITE_NOMEM:
    case SQLITE_IOERR:
    case SQLITE_INTERRUPT: return false;
    default: return true;
  }
}

// A store that reads but will not write would lose every later change, run
// after run: it goes aside like an unreadable one, and what it held moves into
// a new store at once.
void ReplaceRefusingStore(Store& s, std::string why) {
  s.Close();
  const std::string aside = MoveAside(s.path, why);
  if (aside.empty()) {
    Log::Error("preferences: '" + s.path + "' refuses writes (" + why + "); keeping preferences in memory only");
    return;
  }
  auto carried = std::move(s.values);
  s.values.clear();
  std::string again;
  int code = SQLITE_OK;
  bool ok = OpenAndRead(s, again, code);
  s.values = std::move(carried);
  if (ok) {
    s.changed.clear();
    for (const auto& entry : s.values) s.changed.insert(entry.first);
    s.clearAll = true;
    ok = WriteChanges(s, again, code);
  }
  if (!ok) {
    s.Close();
    Log::Error("preferences: '" + s.path + "' refuses writes (" + why + "), moved it to '" + aside +
               "', and a new store cannot be written either (" + again + "); keeping preferences in memory only");
    return;
  }
  s.changed.clear();
  s.clearAll = false;
  Log::Error("preferences: '" + s.path + "' refuses writes (" + why + "); moved it to '" + aside +
             "' and carried its " + std::to_string(s.values.size()) + " values into a new store");
}

// Whether the file this store opened is no longer the one at its path: the
// data folder was moved, replaced or deleted while the game ran. A file at the
// path now belongs to whoever made the folder anew (another copy of the game,
// perhaps), and must be neither written nor moved aside.
bool FileMoved(Store& s) {
  int moved = 0;
  if (sqlite3_file_control(s.db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK) return false;
  return moved != 0;
}

// This game has lost its folder: it says so once and keeps every change in
// memory from then on.
void LoseFolder(Store& s) {
  s.Close();
  s.memoryOnlyLogged = true;
  Log::Error("preferences: '" + s.path +
             "' is no longer the file this game opened: its data folder was moved, replaced or deleted while "
             "the game ran. The game has lost its folder and writes nothing more there; this session's changes "
             "are kept in memory only");
}

}  // namespace

// A value of another type than asked for reads as the default, so a float key
// never turns into an int by accident.
int32_t Preferences::GetInt(std::string_view key, int32_t defaultValue) {
  const auto* v = Find<int32_t>(key);
  return v ? *v : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
  const auto* v = Find<float>(key);
  return v ? *v : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
  const auto* v = Find<std::string>(key);
  return v ? *v : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int32_t value) { Put(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Put(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool Preferences::HasKey(std::string_view key) {
  Store& s = Loaded();
  return s.values.find(key) != s.values.end();
}

void Preferences::DeleteKey(std::string_view key) {
  Store& s = Loaded();
  auto it = s.values.find(key);
  if (it == s.values.end()) return;
  s.values.erase(it);
  s.changed.insert(std::string(key));
}

void Preferences::DeleteAll() {
  Store& s = Loaded();
  s.values.clear();
  s.changed.clear();
  s.clearAll = true;
}

void Preferences::Save() {
  Store& s = Loaded();
  if (s.holds > 0) {
    s.saveHeld = true;
    return;
  }
  if (!s.clearAll && s.changed.empty()) return;
  if (!s.db) {
    if (!s.memoryOnlyLogged) Log::Warning("preferences: no store file; changes are kept in memory only");
    s.memoryOnlyLogged = true;
    return;
  }
  if (FileMoved(s)) {
    LoseFolder(s);
    return;
  }
  std::string why;
  int code = SQLITE_OK;
  if (WriteChanges(s, why, code)) {
    s.changed.clear();
    s.clearAll = false;
    return;
  }
  if (code == SQLITE_READONLY_DBMOVED || FileMoved(s)) {
    LoseFolder(s);
    return;
  }
  if (RefusesWritesForGood(code)) {
    ReplaceRefusingStore(s, why);
    return;
  }
  Log::Error("preferences: saving to '" + s.path + "' failed (" + why + "); the changes stay for the next save");
}

void Preferences::HoldSaves() {
  EnsureHooks();
  ++TheStore().holds;
}

void Preferences::ReleaseSaves() {
  Store& s = TheStore();
  // A reset or reload in between dropped the hold already.
  if (s.holds == 0) return;
  if (--s.holds > 0 || !s.saveHeld) return;
  s.saveHeld = false;
  Save();
}

bool Preferences::HasUnsavedChanges() {
  const Store& s = TheStore();
  return s.loaded && (s.clearAll || !s.changed.empty());
}

bool Preferences::QuitLeftChangesUnsaved() { return QuitUnsaved(); }

std::string Preferences::StorePath() { return (fs::path(Application::persistentDataPath()) / kFileName).string(); }

void Preferences::ReloadForTests() {
  EnsureHooks();
  TheStore().Drop();
}

void Preferences::SetSaveProbeForTests(std::function<void(int rowsWritten, bool committed)> probe) {
  EnsureHooks();
  SaveProbe() = std::move(probe);
}

}  // namespace engine
