// The decoder of outside pictures (avatars) on arbitrary bytes. A picture it
// gives is whole and within the limits; anything else is refused with a reason.
//
// PNG-aware: every chunk of a PNG carries a check sum, and the decoder stops
// at the first wrong one, so most mutations of a seed would test only that.
// Half the mutations have their sums put right again, which carries the
// fuzzer past them into the header, palette and image data. Seeds:
// fuzz/corpus/picture, written by fuzz/make_picture_seeds.py.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/window/png_writer.h"
#include "platform/network/picture_decoder.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

// Writes the right check sum into every whole chunk after the signature.
void MendPngChecksums(uint8_t* data, size_t size) {
  static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (size < 8 || std::memcmp(data, kSignature, 8) != 0) return;
  for (size_t at = 8; at + 12 <= size;) {
    const uint32_t length = (uint32_t{data[at]} << 24) | (uint32_t{data[at + 1]} << 16) |
                            (uint32_t{data[at + 2]} << 8) | uint32_t{data[at + 3]};
    if (length > size - at - 12) return;
    const auto sum = static_cast<uint32_t>(
        engine::PngWriter::Crc32({reinterpret_cast<const char*>(data + at + 4), 4 + size_t{length}}));
    uint8_t* out = data + at + 8 + length;
    for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(sum >> (24 - 8 * i));
    at += 12 + size_t{length};
  }
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
  size = LLVMFuzzerMutate(data, size, maxSize);
  if (seed % 2 == 0) MendPngChecksums(data, size);
  return size;
}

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
