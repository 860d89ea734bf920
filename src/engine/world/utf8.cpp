/*
 * Counts, cuts, checks and repairs UTF-8 text. Counting and cutting look only at which bytes
 * continue a character, while checking and repairing decode each sequence strictly through
 * SequenceAt and step on by the length it returns.
 */
#include "engine/world/utf8.h"

#include <string>

namespace engine::utf8 {
namespace {
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

size_t Length(std::string_view text) {
  size_t n = 0;
  for (size_t i = 0; i < text.size(); ++i)
    if (!IsContinuation(static_cast<unsigned char>(text[i])) || i == 0) ++n;
  return n;
}

std::string_view Prefix(std::string_view text, size_t count) {
  size_t points = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (i > 0 && IsContinuation(static_cast<unsigned char>(text[i]))) continue;
    // Stops where the next character starts, so a multi-byte one stays whole: two characters of
    // "aéb" are three bytes.
    if (points == count) return text.substr(0, i);
    ++points;
  }
  return text;
}

// `at` must lie inside the text; `c` may hold a partial value when 0 is returned.
size_t SequenceAt(std::string_view text, size_t at, char32_t& c) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  size_t length = 0;
  if (lead < 0x80) {
    length = 1;
    c = lead;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    c = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    c = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    c = lead & 0x07;
  } else {
    return 0;
  }
  // Checked before the loop reads the following bytes, so a cut-off sequence never reads past the
  // end.
  if (at + length > text.size()) return 0;
  for (size_t i = 1; i < length; ++i) {
    const unsigned char next = byte(at + i);
    if (!IsContinuation(next)) return 0;
    // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    c = (c << 6) | (next & 0x3F);
  }
  // The lead ranges already rule out two-byte overlong forms, but lead F4 can still reach past
  // U+10FFFF.
  if ((length == 3 && c < 0x800) || (length == 4 && c < 0x10000) || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
    return 0;
  return length;
}

bool IsValid(std::string_view text) {
  char32_t c = 0;
  for (size_t at = 0; at < text.size();) {
    const size_t length = SequenceAt(text, at, c);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

std::string Repaired(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  char32_t c = 0;
  for (size_t at = 0; at < text.size();) {
    const size_t length = SequenceAt(text, at, c);
    if (length == 0) {
      out += kReplacement;
      // Advancing a single byte lets a valid character right after a broken one survive.
      ++at;
    } else {
      out.append(text.substr(at, length));
      at += length;
    }
  }
  return out;
}

}  // namespace engine::utf8
