#pragma once
// Pictures that come from outside the game (online players' avatars), read
// from the bytes of a PNG or BMP file. The bytes are not trusted: the size
// of the file and of the picture are capped before anything is decoded (a
// small file may claim an enormous picture), and anything that is not a
// whole picture of a known kind is refused with the reason.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/assets/texture.h"

namespace platform {

struct PictureLimits {
  size_t maxBytes = 512 * 1024;
  int maxSide = 1024;
};

// The picture, or null with `error` set.
std::shared_ptr<engine::Texture> DecodePicture(std::span<const uint8_t> bytes, std::string& error,
                                               const PictureLimits& limits = {});

}  // namespace platform
