#pragma once
// The characters an XML 1.0 document may hold, and UTF-8 decoding strict
// enough to tell them apart. Shared by the reader, which refuses anything
// else, and the writer, which never writes anything else.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/xml_text.h"
#include "engine/world/utf8.h"

namespace xml_chars {

inline constexpr std::string_view replacement = engine::utf8::kReplacementText;

constexpr bool IsXmlChar(uint32_t c) { return XmlText::IsXmlChar(c); }

constexpr bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The code point starting at text[pos] and its length in bytes; false for a
// byte sequence that is not shortest-form UTF-8 of a scalar value.
inline bool DecodeUtf8(std::string_view text, size_t pos, uint32_t& codePoint, size_t& length) {
  char32_t c = 0;
  length = engine::utf8::SequenceAt(text, pos, c);
  codePoint = c;
  return length != 0;
}

}  // namespace xml_chars
