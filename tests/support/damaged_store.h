#pragma once
// Preference store files that read in full but refuse every write, each of a
// kind seen on devices: one byte of the key index damaged (the integrity check
// passes, writes say "database disk image is malformed"), a header whose write
// version marks the file read-only (it opens without an error, writes say
// "attempt to write a readonly database"), and a table of an older shape
// without its primary key (the upsert does not prepare).
//
// The first two hold "count" = 41 (int), "keep" = "old" (string), "f" = 0.5
// (float) and "DTS" = "638000000000000000"; the third only "count" = 41.

#include <string>

enum class DamagedStore { IndexByte, WriteVersion, NoPrimaryKey };

const char* DamagedStoreName(DamagedStore kind);

// Writes the file (replacing any at the path); false with the reason when it
// cannot be made.
bool WriteDamagedStore(DamagedStore kind, const std::string& path, std::string& error);
