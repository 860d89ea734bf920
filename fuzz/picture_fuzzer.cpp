// The decoder of outside pictures (avatars) on arbitrary bytes. A picture it
// gives is whole and within the limits; anything else is refused with a reason.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/picture_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const platform::PictureLimits limits{.maxBytes = 64 * 1024, .maxSide = 256};
  std::string error;
  const auto picture = platform::DecodePicture({data, size}, error, limits);
  const bool whole = picture && picture->HasPixels() && picture->width <= limits.maxSide &&
                     picture->height <= limits.maxSide && error.empty();
  if (picture ? !whole : error.empty()) {
    std::fprintf(stderr, "picture decoder: %s\n", picture ? "a picture out of its limits" : "a refusal without reason");
    std::abort();
  }
  return 0;
}
