#pragma once
// File-system helpers of the developer tools. Failures are logged, never thrown.

#include <string>
#include <string_view>
#include <vector>

class IOHelper {
 public:
  // Creates the directory and any missing parents; true when it exists afterwards.
  static bool CreateDirIfDoesntExist(const std::string& path);
  // Names (without directory) of the regular files directly in the directory whose
  // name contains `part` (case-sensitive), sorted; empty when it cannot be read.
  static std::vector<std::string> GetFilesInDir(const std::string& directory, std::string_view part);
  static int CountFilesInDir(const std::string& directory, std::string_view part);
};
