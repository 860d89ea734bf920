#pragma once
// Where the game keeps its own files (Application::persistentDataPath): the
// --data-dir option, else DRAGSTRIP_DATA_DIR, else $XDG_DATA_HOME/dragstrip,
// else $HOME/.local/share/dragstrip.

#include <string>
#include <string_view>

namespace engine {

// The first of those that is set; null or empty arguments count as unset. A
// relative XDG_DATA_HOME is ignored, as the XDG rules say. With nothing set at
// all the folder is "dragstrip-data" under the working directory.
std::string ResolvePersistentDataPath(std::string_view option, const char* dataDirEnv, const char* xdgDataHome,
                                      const char* home);

}  // namespace engine
