/*
 * Builds a PNG in memory and writes it to disk. Encode lays the pixels out as rows, wraps them in
 * a zlib stream closed by an Adler-32, and puts that between the header and end chunks, each
 * framed by PutChunk with its length and CRC. Write opens the file only once the bytes are ready,
 * so an empty picture leaves an existing file untouched.
 */
#include "engine/window/png_writer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>

#include "engine/world/log.h"

namespace engine {
namespace {

const std::array<uint32_t, 256>& CrcTable() {
  // Built on the first call and kept; the language runs the initialiser once even if several
  // threads arrive together.
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  return table;
}

void PutBigEndian(std::string& out, uint32_t value) {
  out.push_back(static_cast<char>(value >> 24));
  out.push_back(static_cast<char>(value >> 16));
  out.push_back(static_cast<char>(value >> 8));
  out.push_back(static_cast<char>(value));
}

void PutChunk(std::string& out, std::string_view type, std::string_view data) {
  // The length counts the data alone, while the CRC covers type and data, so those two are joined
  // before the checksum is taken.
  PutBigEndian(out, static_cast<uint32_t>(data.size()));
  std::string typed(type);
  typed.append(data);
  out.append(typed);
  PutBigEndian(out, static_cast<uint32_t>(PngWriter::Crc32(typed)));
}

}  // namespace

unsigned long PngWriter::Crc32(std::string_view bytes) {
  uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) c = CrcTable()[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

unsigned long PngWriter::Adler32(std::string_view bytes) {
  constexpr uint32_t kMod = 65521;
  uint32_t a = 1, b = 0;
  for (unsigned char byte : bytes) {
    // Reducing at each byte keeps both sums below 65521, so neither addition can overflow and b
    // fits the upper 16 bits of the result.
    a = (a + byte) % kMod;
    b = (b + a) % kMod;
  }
  return (b << 16) | a;
}

std::string PngWriter::Encode(const Image& image) {
  if (image.empty()) return {};
  // Each row starts with its filter byte (0: none).
  std::string raw;
  raw.reserve(static_cast<size_t>(image.height) * (static_cast<size_t>(image.width) * 4 + 1));
  for (int y = 0; y < image.height; ++y) {
    raw.push_back('\0');
    for (int x = 0; x < image.width; ++x) {
      const ByteColor c = image.at(x, y);
      raw.push_back(static_cast<char>(c.r));
      raw.push_back(static_cast<char>(c.g));
      raw.push_back(static_cast<char>(c.b));
      raw.push_back(static_cast<char>(c.a));
    }
  }

  // A zlib stream of stored blocks: each holds at most 65535 bytes.
  std::string zlib = {'\x78', '\x01'};
  constexpr size_t kBlock = 65535;
  size_t offset = 0;
  do {
    const size_t length = std::min(kBlock, raw.size() - offset);
    const bool last = offset + length == raw.size();
    // A block starts with a flag byte, then the length and its complement, low byte first. A 2 by
    // 1 picture has 9 raw bytes, hence 01 09 00 F6 FF.
    zlib.push_back(last ? '\x01' : '\x00');
    zlib.push_back(static_cast<char>(length & 0xFF));
    zlib.push_back(static_cast<char>(length >> 8));
    zlib.push_back(static_cast<char>(~length & 0xFF));
    zlib.push_back(static_cast<char>((~length >> 8) & 0xFF));
    zlib.append(raw, offset, length);
    offset += length;
  } while (offset < raw.size());
  PutBigEndian(zlib, static_cast<uint32_t>(Adler32(raw)));

  std::string header;
  PutBigEndian(header, static_cast<uint32_t>(image.width));
  PutBigEndian(header, static_cast<uint32_t>(image.height));
  header += {'\x08', '\x06', '\x00', '\x00', '\x00'};  // 8 bits, RGBA, deflate, no filter, no interlace

  std::string png = "\x89PNG\r\n\x1a\n";
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", zlib);
  PutChunk(png, "IEND", {});
  return png;
}

bool PngWriter::Write(const std::string& path, const Image& image) {
  if (image.empty()) {
    Log::Error("PNG: nothing to write to " + path + " (the picture is empty)");
    return false;
  }
  const std::string bytes = Encode(image);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  // The flush pushes buffered bytes out here, so an error that shows only then, such as a full
  // disk, is still reported.
  if (!file || !file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !file.flush()) {
    Log::Error("PNG: cannot write " + path);
    return false;
  }
  return true;
}

}  // namespace engine
