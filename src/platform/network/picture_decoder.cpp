#include "platform/network/picture_decoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace platform {
namespace {

// Rows are copied straight from the decoder's RGBA bytes.
static_assert(sizeof(engine::ByteColor) == 4);

enum class Kind { Unknown, Png, Bmp };

constexpr std::array<uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

uint32_t BigEndian32(std::span<const uint8_t> bytes, size_t at) {
  return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) | (uint32_t{bytes[at + 2]} << 8) |
         uint32_t{bytes[at + 3]};
}

int32_t LittleEndian32(std::span<const uint8_t> bytes, size_t at) {
  return static_cast<int32_t>(uint32_t{bytes[at]} | (uint32_t{bytes[at + 1]} << 8) |
                              (uint32_t{bytes[at + 2]} << 16) | (uint32_t{bytes[at + 3]} << 24));
}

// The kind and the size the file's header claims, read before decoding.
Kind ReadHeader(std::span<const uint8_t> bytes, int64_t& width, int64_t& height) {
  // PNG: the signature, then the IHDR chunk with the size first.
  if (bytes.size() >= 24 && std::memcmp(bytes.data(), kPngSignature.data(), kPngSignature.size()) == 0 &&
      std::memcmp(bytes.data() + 12, "IHDR", 4) == 0) {
    width = BigEndian32(bytes, 16);
    height = BigEndian32(bytes, 20);
    return Kind::Png;
  }
  // BMP with an info header of at least the common 40 bytes; a negative
  // height means rows from the top.
  if (bytes.size() >= 26 && bytes[0] == 'B' && bytes[1] == 'M') {
    width = LittleEndian32(bytes, 18);
    height = LittleEndian32(bytes, 22);
    if (height < 0) height = -height;
    return Kind::Bmp;
  }
  return Kind::Unknown;
}

// The PNG's chunks, walked before the decoder sees them: every chunk lies
// inside the file and an end chunk closes it. The decoder does not stop at
// the end of the data by itself (a file of empty image chunks and no end
// spins it for ever). Empty when the file holds together.
std::string CheckPngChunks(std::span<const uint8_t> bytes) {
  constexpr uint32_t kLargestLength = 0x7fffffffu;  // the format's own bound
  size_t at = kPngSignature.size();
  while (at + 8 <= bytes.size()) {
    const uint32_t length = BigEndian32(bytes, at);
    if (length > kLargestLength) return "a chunk claims " + std::to_string(length) + " bytes";
    // Length and type, the data, the check sum.
    const size_t end = at + 12 + length;
    if (end > bytes.size()) return "a chunk runs past the end of the file";
    if (std::memcmp(bytes.data() + at + 4, "IEND", 4) == 0) return {};
    at = end;
  }
  return "the file ends without its end chunk";
}

// A stream over the bytes whose reads past the end give zeros rather than
// leave the decoder's buffer as it was, which it would take for data: zeros
// read as a chunk no PNG has, and the decoder stops there.
SDL_RWops* ZeroPaddedStream(std::span<const uint8_t> bytes) {
  SDL_RWops* stream = SDL_AllocRW();
  if (!stream) return nullptr;
  struct Cursor {
    std::span<const uint8_t> bytes;
    size_t at = 0;
  };
  stream->type = SDL_RWOPS_UNKNOWN;
  stream->hidden.unknown.data1 = new Cursor{bytes, 0};
  stream->size = [](SDL_RWops* self) -> Sint64 {
    return static_cast<Sint64>(static_cast<Cursor*>(self->hidden.unknown.data1)->bytes.size());
  };
  stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
    auto* cursor = static_cast<Cursor*>(self->hidden.unknown.data1);
    const Sint64 base = whence == RW_SEEK_SET   ? 0
                        : whence == RW_SEEK_CUR ? static_cast<Sint64>(cursor->at)
                                                : static_cast<Sint64>(cursor->bytes.size());
    const Sint64 target = base + offset;
    if (target < 0) return SDL_SetError("seek before the start");
    cursor->at = static_cast<size_t>(std::min<Sint64>(target, static_cast<Sint64>(cursor->bytes.size())));
    return static_cast<Sint64>(cursor->at);
  };
  stream->read = [](SDL_RWops* self, void* out, size_t size, size_t count) -> size_t {
    auto* cursor = static_cast<Cursor*>(self->hidden.unknown.data1);
    if (size == 0 || count == 0) return 0;
    if (count > SIZE_MAX / size) count = SIZE_MAX / size;
    const size_t wanted = size * count;
    const size_t left = cursor->bytes.size() - cursor->at;
    const size_t taken = std::min(wanted, left);
    if (taken > 0) std::memcpy(out, cursor->bytes.data() + cursor->at, taken);
    std::memset(static_cast<uint8_t*>(out) + taken, 0, wanted - taken);
    cursor->at += taken;
    return taken / size;
  };
  stream->write = [](SDL_RWops*, const void*, size_t, size_t) -> size_t { return 0; };
  stream->close = [](SDL_RWops* self) -> int {
    delete static_cast<Cursor*>(self->hidden.unknown.data1);
    SDL_FreeRW(self);
    return 0;
  };
  return stream;
}

}  // namespace

std::shared_ptr<engine::Texture> DecodePicture(std::span<const uint8_t> bytes, std::string& error,
                                               const PictureLimits& limits) {
  error.clear();
  if (bytes.empty()) {
    error = "no bytes";
    return nullptr;
  }
  if (bytes.size() > limits.maxBytes) {
    error = "file of " + std::to_string(bytes.size()) + " bytes, over the limit of " +
            std::to_string(limits.maxBytes);
    return nullptr;
  }
  int64_t width = 0, height = 0;
  const Kind kind = ReadHeader(bytes, width, height);
  if (kind == Kind::Unknown) {
    error = "not a PNG or BMP picture";
    return nullptr;
  }
  if (width < 1 || height < 1 || width > limits.maxSide || height > limits.maxSide) {
    error = "picture of " + std::to_string(width) + " x " + std::to_string(height) + ", outside 1.." +
            std::to_string(limits.maxSide);
    return nullptr;
  }
  if (kind == Kind::Png) {
    if (const std::string fault = CheckPngChunks(bytes); !fault.empty()) {
      error = "undecodable picture: " + fault;
      return nullptr;
    }
  }
  SDL_RWops* stream = ZeroPaddedStream(bytes);
  if (!stream) {
    error = SDL_GetError();
    return nullptr;
  }
  // Both close the stream.
  SDL_Surface* decoded = kind == Kind::Png ? IMG_LoadTyped_RW(stream, 1, "PNG") : SDL_LoadBMP_RW(stream, 1);
  if (!decoded) {
    error = std::string("undecodable picture: ") + SDL_GetError();
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(decoded);
  if (!rgba) {
    error = std::string("unconvertible picture: ") + SDL_GetError();
    return nullptr;
  }
  std::shared_ptr<engine::Texture> texture;
  if (rgba->w != width || rgba->h != height) {
    error = "picture decoded at another size than its header's";
  } else if (SDL_LockSurface(rgba) == 0) {
    texture = std::make_shared<engine::Texture>();
    texture->width = rgba->w;
    texture->height = rgba->h;
    texture->pixels.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h));
    for (int y = 0; y < rgba->h; ++y)
      std::memcpy(&texture->pixels[static_cast<size_t>(y) * static_cast<size_t>(rgba->w)],
                  static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                  static_cast<size_t>(rgba->w) * sizeof(engine::ByteColor));
    SDL_UnlockSurface(rgba);
  } else {
    error = SDL_GetError();
  }
  SDL_FreeSurface(rgba);
  return texture;
}

}  // namespace platform
