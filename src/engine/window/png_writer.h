#pragma once
// PNG files of an Image: 8-bit RGBA, no filtering, the image data in stored
// (uncompressed) deflate blocks. Large but exact, and needs no library.

#include <string>
#include <string_view>

#include "engine/window/image.h"

namespace engine {

class PngWriter {
 public:
  // The whole file's bytes.
  static std::string Encode(const Image& image);
  // False, with one log line, when the image is empty or the file cannot be written.
  static bool Write(const std::string& path, const Image& image);

  // The checksums the format uses (exposed for tests).
  static unsigned long Crc32(std::string_view bytes);
  static unsigned long Adler32(std::string_view bytes);
};

}  // namespace engine
