// The preferences store opened on any bytes in place of its file. Oracle:
// whatever the file held, the values the store read from it and the values
// set afterwards are all there once the store has saved and been read again,
// whether the file was kept, moved aside as unreadable, or moved aside for
// refusing the write.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/preferences.h"
#include "engine/world/lifecycle.h"
#include "engine/world/log.h"

namespace {

namespace fs = std::filesystem;
using engine::Preferences;

void Check(bool holds) {
  if (!holds) std::abort();
}

// The keys the game's stores are known to hold, and those the seeds hold.
const char* const kKeys[] = {"Main", "PREFS_DATE", "GPSSNAP_DATE", "DTS", "count", "keep", "f", "SessionCount"};

struct Seen {
  bool present = false;
  int32_t asInt = 0;
  uint32_t floatBits = 0;  // a stored NaN is still the same value
  std::string asText;
  bool operator==(const Seen&) const = default;
};

Seen Read(const char* key) {
  // Sentinels no stored value of another type can be mistaken for.
  const float asFloat = Preferences::GetFloat(key, -4.25f);
  uint32_t bits = 0;
  std::memcpy(&bits, &asFloat, sizeof bits);
  return {Preferences::HasKey(key), Preferences::GetInt(key, -424242), bits,
          Preferences::GetString(key, "\x01none")};
}

std::string& Folder() {
  static std::string folder;
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  std::string pattern = (fs::temp_directory_path() / "dragstrip-prefs-fuzz-XXXXXX").string();
  if (!mkdtemp(pattern.data())) std::abort();
  Folder() = pattern;
  engine::Application::SetPersistentDataPath(Folder());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Preferences::ReloadForTests();
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(Folder(), ec)) fs::remove_all(entry.path(), ec);
  {
    std::ofstream file(Preferences::StorePath(), std::ios::binary);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }

  std::vector<Seen> before;
  for (const char* key : kKeys) before.push_back(Read(key));
  const std::string text(reinterpret_cast<const char*>(data), size < 64 ? size : 64);
  Preferences::SetInt("fuzz-int", static_cast<int32_t>(size));
  Preferences::SetString("fuzz-text", text);
  Preferences::Save();

  Preferences::ReloadForTests();
  for (size_t i = 0; i < std::size(kKeys); ++i) Check(Read(kKeys[i]) == before[i]);
  Check(Preferences::GetInt("fuzz-int") == static_cast<int32_t>(size));
  Check(Preferences::GetString("fuzz-text") == text);
  return 0;
}
