#pragma once
// Text is UTF-8 everywhere; "characters" are code points.
//
// One rule for every count, cut, walk and repair of text in the game: a
// character is a well-formed UTF-8 sequence (no overlong forms, no surrogates,
// nothing past U+10FFFF). Any other byte, that is a stray continuation byte
// wherever it stands, the lead of a sequence cut short or malformed, or a byte
// that leads nothing, is one character on its own and reads as U+FFFD.
// Counting, cutting, walking, removing the last character and repairing all
// agree on this.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

struct Character {
  char32_t value;  // kReplacement for a malformed byte
  size_t size;     // bytes, at least 1
};

// The character starting at byte `at`, which must be below text.size().
Character Decode(std::string_view text, size_t at);

// Number of characters.
size_t Length(std::string_view text);
// The first `count` characters, never splitting one.
std::string_view Prefix(std::string_view text, size_t count);
// Byte offset at which the last character starts; 0 for empty text.
size_t LastCharacterStart(std::string_view text);

// visit(char32_t) once per character, in order.
template <class Visit>
void ForEach(std::string_view text, Visit&& visit) {
  for (size_t at = 0; at < text.size();) {
    const Character c = Decode(text, at);
    visit(c.value);
    at += c.size;
  }
}

inline constexpr std::string_view kReplacementText = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

// Length of the well-formed sequence starting at `at`, with its code point in
// `c`; 0 when the byte there starts none (overlong forms, surrogates and code
// points past U+10FFFF are not well-formed).
size_t SequenceAt(std::string_view text, size_t at, char32_t& c);
bool IsValid(std::string_view text);
// The text with each byte that starts no well-formed sequence replaced by U+FFFD.
std::string Repaired(std::string_view text);

}  // namespace engine::utf8
