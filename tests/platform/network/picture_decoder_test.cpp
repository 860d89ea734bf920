/*
 * Checks that DecodePicture turns PNG and BMP bytes into pixels and refuses everything else with a
 * reason. The helpers build real files from one small picture, and the tests then cut, rewrite or
 * join their bytes to break one thing at a time. Refusals are matched on part of the error text,
 * so changing that wording in the decoder means changing the tables here.
 */
#include "platform/network/picture_decoder.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/window/image.h"
#include "engine/window/png_writer.h"

namespace {

using Bytes = std::vector<uint8_t>;

// One odd pixel in the top right corner makes a flipped or mirrored result show up; the rest is a
// single colour.
engine::Image Picture(int width, int height) {
  engine::Image image(width, height, {10, 20, 30, 255});
  image.at(width - 1, 0) = {200, 100, 50, 128};
  return image;
}

Bytes Png(int width, int height) {
  const std::string file = engine::PngWriter::Encode(Picture(width, height));
  return Bytes(file.begin(), file.end());
}

Bytes Bmp(int width, int height) {
  // RGBA32 means the bytes lie in memory as red, green, blue, alpha on any machine, which the
  // texel writes below rely on.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  const engine::Image image = Picture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const engine::ByteColor c = image.at(x, y);
      // Rows are found by the pitch, since SDL may make a row longer than width * 4 bytes.
      auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
      uint8_t* texel = row + x * 4;
      texel[0] = c.r, texel[1] = c.g, texel[2] = c.b, texel[3] = c.a;
    }
  // The 1024 bytes beyond the pixels leave room for the headers; the real length is known only
  // after writing.
  std::vector<uint8_t> buffer(static_cast<size_t>(width * height * 4 + 1024));
  SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
  // The final 0 keeps the stream open, because SDL_RWtell must still read how many bytes were
  // written before it is closed.
  SDL_SaveBMP_RW(surface, out, 0);
  buffer.resize(static_cast<size_t>(SDL_RWtell(out)));
  SDL_RWclose(out);
  SDL_FreeSurface(surface);
  return buffer;
}

// The size the header claims, rewritten (a PNG's check sum is not read before it is refused).
Bytes ClaimingPng(uint32_t width, uint32_t height) {
  Bytes bytes = Png(4, 4);
  // Width starts at byte 16, after the 8-byte signature and the chunk's length and type of 4 bytes
  // each; height follows at 20. Both are stored high byte first, so 60000 becomes 0, 0, 0xEA,
  // 0x60.
  for (int i = 0; i < 4; ++i) {
    bytes[static_cast<size_t>(16 + i)] = static_cast<uint8_t>(width >> (24 - 8 * i));
    bytes[static_cast<size_t>(20 + i)] = static_cast<uint8_t>(height >> (24 - 8 * i));
  }
  return bytes;
}

// Chunks of no data, with their right check sums.
const Bytes kEmptyImageChunk = {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xaf, 0x06, 0x1e};
// Twelve bytes in all: a length of zero, the type and the check sum. A case below takes the same
// twelve off the end of a whole picture.
const Bytes kEndChunk = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xae, 0x42, 0x60, 0x82};

Bytes Joined(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

TEST(PictureDecoderTest, PngAndBmpFilesGiveTheirPictureTopRowFirst) {
  for (const auto& [kind, bytes] : {std::pair{"png", Png(5, 3)}, std::pair{"bmp", Bmp(5, 3)}}) {
    SCOPED_TRACE(kind);
    std::string error;
    const auto texture = platform::DecodePicture(bytes, error);
    ASSERT_TRUE(texture) << error;
    EXPECT_EQ(texture->width, 5);
    EXPECT_EQ(texture->height, 3);
    ASSERT_TRUE(texture->HasPixels());
    EXPECT_EQ(texture->pixels[0].r, 10);
    // With a width of 5, index 4 is the last pixel of the first row. In a picture stored bottom
    // row first, the odd pixel would be at index 14 instead.
    const engine::ByteColor corner = texture->pixels[4];
    EXPECT_EQ(corner.r, 200);
    EXPECT_EQ(corner.g, 100);
  }
}

TEST(PictureDecoderTest, WhatIsNoWholePictureWithinTheLimitsIsRefusedWithItsReason) {
  const Bytes png = Png(8, 8);
  const Bytes bmp = Bmp(4, 4);
  struct Case {
    const char* what;
    Bytes bytes;
    const char* reason;
  };
  // Each row should fail for one reason only. The 300 x 300 picture is well inside the side limit
  // of 1024, so it tests the byte cap, and depends on PngWriter making more than 65,536 bytes of
  // it. A width of 2^32 - 1 would read as -1 in a signed 32-bit number and could slip under an
  // upper limit alone.
  const std::vector<Case> cases = {
      {"nothing", {}, "no bytes"},
      {"text", Bytes{'<', 'h', 't', 'm', 'l', '>', ' ', 'e', 'r', 'r', 'o', 'r'}, "not a PNG or BMP"},
      {"a JPEG", Bytes{0xff, 0xd8, 0xff, 0xe0, 0, 16, 'J', 'F', 'I', 'F', 0}, "not a PNG or BMP"},
      {"a cut PNG", Bytes(png.begin(), png.begin() + 60), "undecodable"},
      {"a PNG of 0 x 8", ClaimingPng(0, 8), "outside 1..1024"},
      {"a PNG claiming 60000 x 60000", ClaimingPng(60000, 60000), "outside 1..1024"},
      {"a PNG claiming 2^32 - 1 wide", ClaimingPng(0xffffffffu, 1), "outside 1..1024"},
      {"a file over the byte cap", Png(300, 300), "over the limit"},
      {"a BMP header alone", Bytes(bmp.begin(), bmp.begin() + 30), "undecodable"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_FALSE(platform::DecodePicture(c.bytes, error, {.maxBytes = 64 * 1024, .maxSide = 1024}));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

// Files whose chunks do not hold together: the decoder is never left reading
// past the end of the bytes (where it once spun for ever, freezing the game
// on an online player's avatar). Each runs in a child process with an alarm,
// so a hang fails the case instead of the suite.
TEST(PictureDecoderTest, PngFilesWhoseChunksDoNotHoldTogetherAreRefusedWithoutHanging) {
  const Bytes whole = Png(4, 4);
  // The signature and the header chunk of a 1 x 1 picture.
  const Bytes tiny = Png(1, 1);
  // The first 33 bytes are the 8-byte signature and the header chunk of 25: length, type, 13 bytes
  // of data and check sum.
  const Bytes head(tiny.begin(), tiny.begin() + 33);
  Bytes longChunk = whole;
  // The next chunk's length fills bytes 33 to 36, high byte first, so 0x10 in the second of them
  // adds 0x100000, or 1,048,576.
  longChunk[34] = 0x10;  // the chunk after the header claims a megabyte
  struct Case {
    const char* what;
    Bytes bytes;
    const char* reason;  // empty: the picture decodes
  };
  const std::vector<Case> cases = {
      {"two empty image chunks, then the end of the file (57 bytes)",
       Joined({head, kEmptyImageChunk, kEmptyImageChunk}), "without its end chunk"},
      {"two empty image chunks and the end chunk", Joined({head, kEmptyImageChunk, kEmptyImageChunk, kEndChunk}),
       "undecodable"},
      {"a whole picture without its end chunk", Bytes(whole.begin(), whole.end() - 12), "without its end chunk"},
      {"a chunk longer than the file", longChunk, "past the end of the file"},
      {"a whole picture with bytes after its end", Joined({whole, Bytes{1, 2, 3}}), ""},
  };
  // 33 bytes of head and two chunks of 12 make 57; a different sum would mean the helpers no
  // longer build the file this case is about.
  ASSERT_EQ(cases[0].bytes.size(), 57u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The result exists only in the child, so it comes back as the exit code, with the details on
    // stderr. An unhandled alarm kills the child by signal, which is no exit with code 0 and so
    // fails the case. _Exit leaves without running the clean-up that the child inherited from the
    // test program.
    EXPECT_EXIT(
        {
          alarm(10);
          std::string error;
          const bool decoded = platform::DecodePicture(c.bytes, error) != nullptr;
          const bool asWanted = *c.reason ? !decoded && error.find(c.reason) != std::string::npos : decoded;
          if (!asWanted) std::fprintf(stderr, "decoded %d, error '%s'\n", decoded, error.c_str());
          std::_Exit(asWanted ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
  }
}

}  // namespace
