/*
 * Chooses the data folder on the first request, creates it and remembers it until
 * SetPersistentDataPath clears the choice. ResolvePersistentDataPath only ranks the values it is
 * given; the environment is read by its caller here.
 */
#include "engine/world/application_paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/world/lifecycle.h"
#include "engine/world/log.h"

namespace engine {
namespace {

std::string dataPathOption;
std::string dataPath;  // resolved and created; empty until first asked for

bool Set(const char* value) { return value && *value; }

}  // namespace

std::string ResolvePersistentDataPath(std::string_view option, const char* dataDirEnv, const char* xdgDataHome,
                                      const char* home) {
  namespace fs = std::filesystem;
  if (!option.empty()) return std::string(option);
  if (Set(dataDirEnv)) return dataDirEnv;
  if (Set(xdgDataHome) && fs::path(xdgDataHome).is_absolute()) return (fs::path(xdgDataHome) / "dragstrip").string();
  if (Set(home)) return (fs::path(home) / ".local" / "share" / "dragstrip").string();
  return "dragstrip-data";
}

const std::string& Application::persistentDataPath() {
  if (!dataPath.empty()) return dataPath;
  dataPath = ResolvePersistentDataPath(dataPathOption, std::getenv("DRAGSTRIP_DATA_DIR"), std::getenv("XDG_DATA_HOME"),
                                       std::getenv("HOME"));
  std::error_code ec;
  std::filesystem::create_directories(dataPath, ec);
  // A failure is only logged: the path is still returned and, being remembered, is not created
  // again on the next call.
  if (ec) Log::Error("cannot create the data folder '" + dataPath + "': " + ec.message());
  return dataPath;
}

void Application::SetPersistentDataPath(std::string path) {
  dataPathOption = std::move(path);
  // Makes the next request resolve again; an empty path hands the choice back to the environment.
  dataPath.clear();
}

}  // namespace engine
