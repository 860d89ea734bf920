#pragma once
// One running game per data folder. Two games writing one preferences store
// would each overwrite the other's progress, so the game takes the folder for
// the whole run and a second one refuses to start. The hold is an advisory
// lock on "dragstrip.lock" in the folder, which the system drops when the
// process ends in any way, so a crash or a kill never leaves the folder taken.
// The file itself stays; it only ever holds the owner's process id.

#include <string>

namespace engine {

class DataFolderLock {
 public:
  static constexpr const char* kFileName = "dragstrip.lock";

  DataFolderLock() = default;
  ~DataFolderLock() { Release(); }
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // Takes the folder (creating it when missing). False, with a message fit
  // for the player in `why`, when another process holds it or the lock file
  // cannot be made.
  bool Acquire(const std::string& folder, std::string& why);
  void Release();
  bool IsHeld() const { return fd >= 0; }

 private:
  int fd = -1;
};

}  // namespace engine
