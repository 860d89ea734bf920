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

std::string HolderOf(int fd) {
  char buffer[32] = {};
  const ssize_t n = pread(fd, buffer, sizeof buffer - 1, 0);
  std::string_view text(buffer, n > 0 ? static_cast<size_t>(n) : 0);
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.remove_suffix(1);
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return {};
  return std::string(text);
}

}  // namespace

bool DataFolderLock::Acquire(const std::string& folder, std::string& why) {
  Release();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::string path = (std::filesystem::path(folder) / kFileName).string();
  const int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (file < 0) {
    why = "cannot use the data folder '" + folder + "': " + std::strerror(errno);
    return false;
  }
  if (flock(file, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (error == EWOULDBLOCK) {
      const std::string holder = HolderOf(file);
      why = "the data folder '" + folder + "' is in use by another running game" +
            (holder.empty() ? std::string() : " (process " + holder + ")") +
            "; close that one first, or start this one with another --data-dir";
    } else {
      why = "cannot lock the data folder '" + folder + "': " + std::strerror(error);
    }
    close(file);
    return false;
  }
  const std::string pid = std::to_string(getpid()) + "\n";
  if (ftruncate(file, 0) == 0) {
    [[maybe_unused]] const ssize_t written = pwrite(file, pid.data(), pid.size(), 0);
  }
  fd = file;
  return true;
}

void DataFolderLock::Release() {
  if (fd < 0) return;
  flock(fd, LOCK_UN);
  close(fd);
  fd = -1;
}

}  // namespace engine
