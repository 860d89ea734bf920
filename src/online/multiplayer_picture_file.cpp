/*
 * Turns the path of a delivered picture file into a texture, or into null and a log line. LoadPNG
 * gets the picture folder from the platform client, has FileInside check that the path leads to a
 * plain file in it, then checks the size, reads the bytes and decodes them. One string carries the
 * reason for a refusal from the path check or the decoder to the log.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "core/debug.h"
#include "online/multiplayer_controller.h"
#include "platform/services/game_service_client.h"
#include "platform/network/picture_decoder.h"

namespace {

void LogLine(const std::string& message) { Debug::LogWarning("[MultiplayerController] " + message); }

namespace fs = std::filesystem;

// The file's real place when it is a plain file inside the folder; the path
// must be absolute, may name no link, and no step of it may be "..".
std::optional<fs::path> FileInside(const fs::path& folder, const fs::path& path, std::string& why) {
  if (!path.is_absolute()) {
    why = "not an absolute path";
    return std::nullopt;
  }
  // Tested on the path as given, because canonical() below resolves such steps and they could no
  // longer be seen.
  for (const fs::path& part : path)
    if (part == "..") {
      why = "a path that climbs with \"..\"";
      return std::nullopt;
    }
  std::error_code error;
  // symlink_status looks at the last part itself and does not follow it, so a link is seen as a
  // link.
  const fs::file_status status = fs::symlink_status(path, error);
  if (error || !fs::exists(status)) {
    why = "no such file";
    return std::nullopt;
  }
  if (fs::is_symlink(status) || !fs::is_regular_file(status)) {
    why = "not a plain file";
    return std::nullopt;
  }
  // Both paths are resolved so that they compare in the same form, even when the folder itself is
  // reached through a link. The second call is skipped after a failure, as it would overwrite the
  // error.
  const fs::path real = fs::canonical(path, error);
  const fs::path root = error ? fs::path() : fs::canonical(folder, error);
  if (error) {
    why = "outside the service's picture folder";
    return std::nullopt;
  }
  // Inside: the folder's parts lead the file's, and something follows them.
  auto r = real.begin();
  // Compared part by part, not as text: with the folder /a/pics, the file /a/pics2/x.png differs
  // at the third part, though its text begins the same.
  for (auto f = root.begin(); f != root.end(); ++f, ++r)
    if (r == real.end() || *r != *f) {
      why = "outside the service's picture folder";
      return std::nullopt;
    }
  if (r == real.end()) {
    why = "the folder itself";
    return std::nullopt;
  }
  return real;
}

}  // namespace

std::shared_ptr<engine::Texture> MultiplayerController::LoadPNG(const std::string& path) {
  const std::string folder = platform::GameServiceClient::Current().PictureCacheFolder();
  std::string why;
  const std::optional<fs::path> file = FileInside(folder, path, why);
  if (!file) {
    LogLine("Picture \"" + path + "\" not read: " + why);
    return nullptr;
  }
  std::error_code error;
  const uintmax_t size = fs::file_size(*file, error);
  // The size is checked before reading, so an oversized file is not loaded into memory; exactly
  // 524288 bytes still passes.
  if (error || size > kMaxPictureBytes) {
    LogLine("Picture \"" + path + "\" not read: " + (error ? error.message() : "over the size limit"));
    return nullptr;
  }
  std::ifstream in(*file, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::shared_ptr<engine::Texture> picture = platform::DecodePicture(bytes, why, {.maxBytes = kMaxPictureBytes});
  if (!picture) {
    LogLine("Picture \"" + path + "\" not shown: " + why);
    return nullptr;
  }
  picture->name = file->filename().string();
  return picture;
}

