#pragma once
// The characters an XML 1.0 document may hold, and UTF-8 decoding strict
// enough to tell them apart. Shared by the reader, which refuses anything
// else, and the writer, which never writes anything else.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace xml_chars {

inline constexpr std::string_view replacement = "\xEF\xBF\xBD";

// Tab, line feed, carriage return and the code points from U+0020 up, less
// the surrogates and U+FFFE, U+FFFF.
constexpr bool IsXmlChar(uint32_t c) {
  if (c < 0x20) return c == 0x9 || c == 0xA || c == 0xD;
  if (c <= 0xD7FF) return true;
  if (c < 0xE000) return false;
  if (c <= 0xFFFD) return true;
  return c >= 0x10000 && c <= 0x10FFFF;
}

constexpr bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The code point starting at text[pos] and its length in bytes; false for a
// byte sequence that is not shortest-form UTF-8 of a scalar value.
inline bool DecodeUtf8(std::string_view text, size_t pos, uint32_t& codePoint, size_t& length) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[pos + i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) {
    codePoint = lead;
    length = 1;
    return true;
  }
  uint32_t minimum = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    codePoint = lead & 0x1F;
    minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    codePoint = lead & 0x0F;
    minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    codePoint = lead & 0x07;
    minimum = 0x10000;
  } else {
    return false;
  }
  if (text.size() - pos < length) return false;
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return false;
    codePoint = (codePoint << 6) | (byte(i) & 0x3F);
  }
  if (codePoint < minimum || codePoint > 0x10FFFF) return false;
  return !(codePoint >= 0xD800 && codePoint <= 0xDFFF);
}

}  // namespace xml_chars
