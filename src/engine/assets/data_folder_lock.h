#pragma once
// One running game per data folder. Two games writing one preferences store
// would each overwrite the other's progress, so the game takes the folder for
// the whole run and a second one refuses to start. The hold is an advisory
// lock on the folder itself, opened as a directory, which nothing can delete
// from under a running game and which the system drops when the process ends
// in any way, so a crash or a kill never leaves the folder taken. Beside it
// "dragstrip.lock" holds the owner's process id for the message (and is
// locked too, which keeps out a game that only knows that file).
//
// A folder the game cannot write to is refused as well: it would run and
// save nothing.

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
  // for the player in `why`, when another process holds it, or it is not a
  // folder, or the game cannot write in it.
  bool Acquire(const std::string& folder, std::string& why);
  void Release();
  bool IsHeld() const { return folderFd >= 0; }

 private:
  int folderFd = -1;
  int fileFd = -1;
};

}  // namespace engine
