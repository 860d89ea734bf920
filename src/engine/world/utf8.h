#pragma once
// Text is UTF-8 everywhere; "characters" are code points.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// Number of code points (a stray continuation byte counts as one).
size_t Length(std::string_view text);
// The first `count` code points, never splitting one.
std::string_view Prefix(std::string_view text, size_t count);

inline constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Length of the well-formed sequence starting at `at`, with its code point in
// `c`; 0 when the byte there starts none (overlong forms, surrogates and code
// points past U+10FFFF are not well-formed).
size_t SequenceAt(std::string_view text, size_t at, char32_t& c);
bool IsValid(std::string_view text);
// The text with each byte that starts no well-formed sequence replaced by U+FFFD.
std::string Repaired(std::string_view text);

}  // namespace engine::utf8
