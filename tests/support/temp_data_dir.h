#pragma once
// A fresh folder under the system's temporary directory, removed with
// everything in it when this goes.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

class TempDataDir {
 public:
  TempDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "dragstrip-test-XXXXXX").string();
    if (mkdtemp(pattern.data())) folder = pattern;
  }
  ~TempDataDir() {
    std::error_code ec;
    if (!folder.empty()) std::filesystem::remove_all(folder, ec);
  }
  TempDataDir(const TempDataDir&) = delete;
  TempDataDir& operator=(const TempDataDir&) = delete;

  // Empty when the folder could not be made.
  const std::string& path() const { return folder; }

 private:
  std::string folder;
};
