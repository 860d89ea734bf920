/*
 * Creates directories and lists files through the error_code forms of std::filesystem, so a
 * failing call is logged instead of throwing.
 */
#include "core/io_helper.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/debug.h"

namespace fs = std::filesystem;

bool IOHelper::CreateDirIfDoesntExist(const std::string& path) {
  std::error_code error;
  if (fs::is_directory(path, error)) return true;
  fs::create_directories(path, error);
  // Tests the directory again because create_directories also returns false when there was nothing
  // left to create.
  if (error || !fs::is_directory(path, error)) {
    Debug::LogError("IOHelper: cannot create directory '" + path + "'");
    return false;
  }
  return true;
}

std::vector<std::string> IOHelper::GetFilesInDir(const std::string& directory, std::string_view part) {
  std::vector<std::string> names;
  std::error_code error;
  fs::directory_iterator it(directory, error);
  if (error) {
    Debug::LogError("IOHelper: cannot read directory '" + directory + "'");
    return names;
  }
  for (const fs::directory_iterator end; it != end; it.increment(error)) {
    if (error) break;
    // Kept apart from `error`, so an entry whose type cannot be read is skipped without ending the
    // listing.
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    std::string name = it->path().filename().string();
    if (name.find(part) != std::string::npos) names.push_back(std::move(name));
  }
  // A failed increment turns the iterator into the end one, so the loop may finish normally with
  // `error` set; names found so far are still returned.
  if (error) Debug::LogError("IOHelper: reading directory '" + directory + "' stopped early");
  // Directory iteration has no specified order.
  std::sort(names.begin(), names.end());
  return names;
}

int IOHelper::CountFilesInDir(const std::string& directory, std::string_view part) {
  return static_cast<int>(GetFilesInDir(directory, part).size());
}
