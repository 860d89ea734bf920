/*
 * Builds a small valid SQLite store with plain SQL, then for two of the kinds overwrites a single
 * byte of the closed file. The third kind needs no patch, as its table is simply made without a
 * key. Each step reports failure through the error text, and a patch goes ahead only if the byte
 * holds the value expected.
 */
#include "support/damaged_store.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

constexpr int kPageSize = 512;

bool Exec(sqlite3* db, const char* sql, std::string& error) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  error = message ? message : "sqlite error";
  sqlite3_free(message);
  return false;
}

// Makes the file with the given statements; `indexRoot` gets the first page
// of the key index when the table has one.
bool MakeStore(const std::string& path, const char* sql, int& indexRoot, std::string& error) {
  std::error_code ec;
  std::filesystem::remove(path, ec);
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
    error = db ? sqlite3_errmsg(db) : "cannot open";
    // A failed open can still leave a handle that has to be closed; closing null does nothing.
    sqlite3_close(db);
    return false;
  }
  bool ok = Exec(db, sql, error);
  indexRoot = 0;
  sqlite3_stmt* stmt = nullptr;
  // The primary key on a text column makes SQLite add an index of its own, which this finds.
  // Without one, indexRoot stays 0.
  if (ok && sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE type = 'index'", -1, &stmt,
                               nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW)
    indexRoot = sqlite3_column_int(stmt, 0);
  // Has to come before the close, which refuses while a statement is open.
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return ok;
}

bool Patch(const std::string& path, size_t offset, char expected, char value, std::string& error) {
  std::string bytes;
  {
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  if (offset >= bytes.size() || bytes[offset] != expected) {
    error = "unexpected store layout at byte " + std::to_string(offset);
    return false;
  }
  bytes[offset] = value;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  return static_cast<bool>(out);
}

// The offset of the index entry of "count": its record header (3 bytes: the
// header size, a five-character text, the row id 1 stored as a constant).
bool FindCountIndexEntry(const std::string& path, int indexRoot, size_t& offset, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // A text of five characters has the type 13 + 2 * 5 = 23, or 0x17. The literal is split because
  // the c of count would otherwise be read as another hex digit.
  const std::string entry("\x03\x17\x09" "count", 8);
  // Pages count from 1: root page 2 starts at byte 512, and the entry must begin before byte 1024.
  const size_t pageStart = static_cast<size_t>(indexRoot - 1) * kPageSize;
  const size_t found = bytes.find(entry, pageStart);
  if (indexRoot <= 0 || found == std::string::npos || found >= pageStart + kPageSize) {
    error = "no index entry for \"count\"";
    return false;
  }
  offset = found;
  return true;
}

}  // namespace

const char* DamagedStoreName(DamagedStore kind) {
  switch (kind) {
    case DamagedStore::IndexByte: return "IndexByte";
    case DamagedStore::WriteVersion: return "WriteVersion";
    case DamagedStore::NoPrimaryKey: return "NoPrimaryKey";
  }
  return "?";
}

bool WriteDamagedStore(DamagedStore kind, const std::string& path, std::string& error) {
  int indexRoot = 0;
  if (kind == DamagedStore::NoPrimaryKey)
    return MakeStore(path,
                     "CREATE TABLE prefs (key TEXT, type INTEGER, value);"
                     "INSERT INTO prefs VALUES ('count', 0, 41);",
                     indexRoot, error);
  if (!MakeStore(path,
                 "PRAGMA page_size = 512;"
                 "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
                 "INSERT INTO prefs VALUES ('count', 0, 41), ('keep', 2, 'old'), ('f', 1, 0.5),"
                 " ('DTS', 2, '638000000000000000');",
                 indexRoot, error))
    return false;
  if (kind == DamagedStore::WriteVersion) return Patch(path, 18, '\x01', '\x63', error);
  size_t offset = 0;
  return FindCountIndexEntry(path, indexRoot, offset, error) && Patch(path, offset, '\x03', '\x5d', error);
}
