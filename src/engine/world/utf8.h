#pragma once
// Text is UTF-8 everywhere; "characters" are code points.
//
// One rule for every count, cut and walk over text in the game: a character is
// a lead byte followed by exactly the continuation bytes (10xxxxxx) it
// announces: C0..DF one, E0..EF two, F0..F7 three. Any other byte, that is a
// stray continuation byte wherever it stands, the lead of a sequence cut short,
// or F8..FF, is one character on its own and reads as U+FFFD. Counting,
// cutting, walking and removing the last character all agree on this.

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

}  // namespace engine::utf8
