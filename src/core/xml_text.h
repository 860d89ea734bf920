#pragma once
// Text that an XML 1.0 document can hold. A character the format forbids (a
// control character other than tab, line feed and carriage return, U+FFFE,
// U+FFFF) cannot be written even as a character reference, and bytes that are
// not UTF-8 are no characters at all: a document carrying either does not read
// back. Writers pass every text through Writable first.

#include <string>
#include <string_view>

#include "engine/world/utf8.h"

class XmlText {
 public:
  static constexpr std::string_view kReplacement = engine::utf8::kReplacementText;

  // Tab, line feed, carriage return and the code points from U+0020 up, less
  // the surrogates and U+FFFE, U+FFFF.
  static constexpr bool IsXmlChar(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
  }

  static bool IsWritable(std::string_view text);
  // The text with each forbidden character, and each byte that starts no
  // well-formed UTF-8 sequence, replaced by U+FFFD.
  static std::string Writable(std::string_view text);
};
