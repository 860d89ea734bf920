/*
 * Tests the PNG writer by decoding its output with a small reader of its own and comparing pixels.
 * Decode walks the chunks, joins the image data, unpacks the stored blocks and strips each row's
 * filter byte, checking the sums on the way. It understands only the uncompressed, unfiltered form
 * the writer makes, so it is no general PNG reader.
 */
#include "engine/window/png_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/world/log.h"
#include "support/temp_data_dir.h"

using namespace engine;

namespace {

// The casts to unsigned char come first because a signed char of 0x80 or more would be
// sign-extended and spill ones into the higher bytes. Four bytes must be there from the given
// position.
uint32_t BigEndian(const std::string& bytes, size_t at) {
  return (static_cast<uint32_t>(static_cast<unsigned char>(bytes[at])) << 24) |
         (static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16) |
         (static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8) |
         static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
}

// Reads back what the writer makes: checks every chunk's CRC, undoes the
// stored deflate blocks and checks the Adler sum; fails the test on a fault.
Image Decode(const std::string& png) {
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n"));
  Image image;
  std::string zlib;
  // A chunk is a length, a type, the data and a CRC, so one without data takes 12 bytes.
  for (size_t at = 8; at + 12 <= png.size();) {
    const uint32_t length = BigEndian(png, at);
    const std::string type = png.substr(at + 4, 4);
    const std::string data = png.substr(at + 8, length);
    // The CRC covers the type and the data but not the length field.
    EXPECT_EQ(PngWriter::Crc32(png.substr(at + 4, 4 + length)), BigEndian(png, at + 8 + length)) << type;
    if (type == "IHDR") {
      image.width = static_cast<int>(BigEndian(data, 0));
      image.height = static_cast<int>(BigEndian(data, 4));
      // The explicit length of 5 is needed because the literal holds zero bytes, which would
      // otherwise end the string after two. The bytes stand for 8 bits per channel, RGBA and no
      // interlacing.
      EXPECT_EQ(data.substr(8), std::string("\x08\x06\x00\x00\x00", 5));
    } else if (type == "IDAT") {
      zlib += data;
    }
    at += 12 + length;
  }
  std::string raw;
  // Skips the two-byte zlib header.
  size_t at = 2;
  for (bool last = false; !last && at + 5 <= zlib.size();) {
    last = zlib[at] & 1;
    // Deflate stores its lengths low byte first, unlike the big-endian PNG fields. The next two
    // bytes repeat the length with every bit flipped.
    const size_t length = static_cast<unsigned char>(zlib[at + 1]) | static_cast<unsigned char>(zlib[at + 2]) << 8;
    const size_t check = static_cast<unsigned char>(zlib[at + 3]) | static_cast<unsigned char>(zlib[at + 4]) << 8;
    EXPECT_EQ(length ^ 0xFFFF, check);
    raw += zlib.substr(at + 5, length);
    at += 5 + length;
  }
  // After the last block the position is at the Adler sum, which is taken over the unpacked bytes.
  EXPECT_EQ(PngWriter::Adler32(raw), BigEndian(zlib, at));
  // One filter byte precedes each row. At 300 by 100 that makes 1201 * 100 = 120100 bytes, more
  // than the 65535 a stored block can hold.
  const size_t stride = static_cast<size_t>(image.width) * 4 + 1;
  EXPECT_EQ(raw.size(), stride * static_cast<size_t>(image.height));
  image.pixels.resize(static_cast<size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y) {
    EXPECT_EQ(raw[y * stride], '\0') << "row " << y << " is unfiltered";
    for (int x = 0; x < image.width; ++x) {
      const char* p = &raw[y * stride + 1 + static_cast<size_t>(x) * 4];
      image.at(x, y) = {static_cast<uint8_t>(p[0]), static_cast<uint8_t>(p[1]), static_cast<uint8_t>(p[2]),
                        static_cast<uint8_t>(p[3])};
    }
  }
  return image;
}

TEST(PngWriterTest, ChecksumsMatchTheirKnownValues) {
  EXPECT_EQ(PngWriter::Crc32("IEND"), 0xAE426082ul);
  EXPECT_EQ(PngWriter::Crc32("123456789"), 0xCBF43926ul);
  EXPECT_EQ(PngWriter::Adler32("Wikipedia"), 0x11E60398ul);
  EXPECT_EQ(PngWriter::Adler32(""), 1ul);
}

TEST(PngWriterTest, PicturesReadBackPixelForPixel) {
  // One small picture, and one whose data needs more than one stored block.
  for (const auto& [w, h] : {std::pair{3, 2}, std::pair{300, 100}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    Image image(w, h);
    // Each channel gets its own pattern, so swapped channels or axes would show. Values past 255
    // wrap in the cast: x = 256 gives 0 in red.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        image.at(x, y) = {static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(x ^ y),
                          static_cast<uint8_t>(255 - x)};
    const Image back = Decode(PngWriter::Encode(image));
    EXPECT_EQ(back.width, w);
    EXPECT_EQ(back.height, h);
    EXPECT_TRUE(back.pixels == image.pixels);
  }
}

TEST(PngWriterTest, WritesAFileAndRefusesWhatItCannotWrite) {
  TempDataDir dir;
  const std::string path = dir.path() + "/shot.png";
  ASSERT_TRUE(PngWriter::Write(path, Image(4, 4, {9, 8, 7, 255})));
  // Binary mode keeps platforms that translate line endings from changing the bytes.
  std::ifstream file(path, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  EXPECT_EQ(Decode(bytes.str()).at(3, 3), (ByteColor{9, 8, 7, 255}));

  LogCapture log;
  EXPECT_FALSE(PngWriter::Write(path, Image()));
  EXPECT_TRUE(log.Contains("empty"));
  // The folder does not exist, and the writer is expected to fail and log it, not create the
  // folder.
  EXPECT_FALSE(PngWriter::Write(dir.path() + "/no/such/folder/shot.png", Image(1, 1)));
  EXPECT_TRUE(log.Contains("cannot write"));
}

}  // namespace
