/*
 * Takes a data folder in a fixed order: open and lock the folder, prove that a file can be made in
 * it, then open and lock the id file and write the process id there. A failed step closes what was
 * opened, explains itself in `why` and returns false. The descriptors are stored only at the end,
 * so IsHeld is true for a complete hold alone.
 */
#include "engine/assets/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace engine {
namespace {

// The process id the holder wrote into the lock file, empty when unknown.
std::string HolderIn(const std::string& folder) {
  const std::string path = (std::filesystem::path(folder) / DataFolderLock::kFileName).string();
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  char buffer[32] = {};
  const ssize_t n = pread(fd, buffer, sizeof buffer - 1, 0);
  close(fd);
  std::string_view text(buffer, n > 0 ? static_cast<size_t>(n) : 0);
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.remove_suffix(1);
  // Accepts digits only: "4312\n" gives "4312", while a file just emptied by a new owner gives
  // nothing and the message leaves the process out.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return {};
  return std::string(text);
}

std::string InUse(const std::string& folder) {
  const std::string holder = HolderIn(folder);
  return "the data folder '" + folder + "' is in use by another running game" +
         (holder.empty() ? std::string() : " (process " + holder + ")") +
         "; close that one first, or start this one with another --data-dir";
}

// Whether a new file can be made in the folder: the store makes its journal
// beside itself at every write. Root passes any permission bits, so it is
// tried rather than asked.
bool Writable(int folder, std::string& error) {
  const std::string probe = ".dragstrip-write-check-" + std::to_string(getpid());
  auto make = [&] { return openat(folder, probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600); };
  int fd = make();
  // Left by an earlier process of the same id that was killed right here.
  if (fd < 0 && errno == EEXIST && unlinkat(folder, probe.c_str(), 0) == 0) fd = make();
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  close(fd);
  unlinkat(folder, probe.c_str(), 0);
  return true;
}

}  // namespace

bool DataFolderLock::Acquire(const std::string& folder, std::string& why) {
  // Needed even for the same folder: flock treats a second open as a rival, so the old hold would
  // block the new one. A failed Acquire therefore leaves nothing held.
  Release();
  std::error_code ec;
  // The error is not read, as the open below fails and reports the reason.
  std::filesystem::create_directories(folder, ec);
  const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) {
    why = "cannot use the data folder '" + folder + "': " + std::strerror(errno);
    return false;
  }
  if (flock(dir, LOCK_EX | LOCK_NB) != 0) {
    // Saved at once, since building the message may change errno.
    const int error = errno;
    why = error == EWOULDBLOCK ? InUse(folder)
                               : "cannot lock the data folder '" + folder + "': " + std::strerror(error);
    close(dir);
    return false;
  }
  std::string error;
  if (!Writable(dir, error)) {
    why = "cannot use the data folder '" + folder + "': the game cannot write in it (" + error + ")";
    close(dir);
    return false;
  }
  const std::string path = (std::filesystem::path(folder) / kFileName).string();
  // Opened without O_TRUNC, because until the lock is won the id inside may belong to another
  // process.
  const int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (file < 0) {
    why = "cannot use the data folder '" + folder + "': " + std::strerror(errno);
    close(dir);
    return false;
  }
  if (flock(file, LOCK_EX | LOCK_NB) != 0) {
    const int lockError = errno;
    why = lockError == EWOULDBLOCK ? InUse(folder)
                                   : "cannot lock the data folder '" + folder + "': " + std::strerror(lockError);
    close(file);
    close(dir);
    return false;
  }
  const std::string pid = std::to_string(getpid()) + "\n";
  // Emptied first, or "678\n" over "12345\n" would leave "678\n5\n", which HolderIn rejects. A
  // failure is ignored: the id only serves the message.
  if (ftruncate(file, 0) == 0) {
    [[maybe_unused]] const ssize_t written = pwrite(file, pid.data(), pid.size(), 0);
  }
  folderFd = dir;
  fileFd = file;
  return true;
}

void DataFolderLock::Release() {
  if (fileFd >= 0) {
    // Unlocked explicitly, since close alone keeps the lock while a forked child shares the
    // descriptor.
    flock(fileFd, LOCK_UN);
    close(fileFd);
    fileFd = -1;
  }
  if (folderFd < 0) return;
  flock(folderFd, LOCK_UN);
  close(folderFd);
  folderFd = -1;
}

}  // namespace engine
