/*
 * Copies the preference store's file and its "-journal" neighbour into memory, and later writes
 * both back over whatever the disk holds by then.
 */
#include "support/store_on_disk.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/assets/preferences.h"

namespace {

namespace fs = std::filesystem;

std::optional<std::string> Read(const fs::path& path) {
  std::error_code error;
  if (!fs::exists(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Removing first covers both cases: without bytes the file stays gone, as it was when taken, while
// an empty string still creates a file of zero length.
void Write(const fs::path& path, const std::optional<std::string>& bytes) {
  std::error_code error;
  fs::remove(path, error);
  if (!bytes) return;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
}

}  // namespace

StoreOnDisk StoreOnDisk::Take() {
  const fs::path path = engine::Preferences::StorePath();
  StoreOnDisk taken;
  taken.file = Read(path);
  taken.journal = Read(path.string() + "-journal");
  return taken;
}

void StoreOnDisk::PutBack() const {
  const fs::path path = engine::Preferences::StorePath();
  // The quit closed the store; what it reads next is read from the file.
  engine::Preferences::ReloadForTests();
  Write(path, file);
  // Restored or removed together with the file, so no journal from a later write stays beside the
  // older contents.
  Write(path.string() + "-journal", journal);
}
