/*
 * Turns a list of decimal code points, one per line, into a UTF-8 string. Blank lines are skipped,
 * but one bad line rejects the whole list, which Start turns into empty characters.
 */
#include "text/font_unicode_parser.h"

#include <charconv>

#include "core/debug.h"

namespace {

// Expects a code point Parse has already range-checked. For example, 1046 (0x416) takes the
// two-byte branch and gives D0 96.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::optional<std::string> FontUnicodeParser::Parse(std::string_view list) {
  std::string out;
  size_t lineNumber = 1;
  // The <= admits a last pass at the end of the text: "65\n" runs at 0 and 3, the second being
  // blank, then stops at 4.
  for (size_t start = 0; start <= list.size(); ++lineNumber) {
    size_t end = list.find('\n', start);
    if (end == std::string_view::npos) end = list.size();
    std::string_view line = list.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
    // Without a colon the whole line is the number. Leading or trailing spaces make it fail,
    // because from_chars skips none and must consume everything.
    const std::string_view number = line.substr(0, line.find(':'));
    uint32_t code = 0;
    auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), code);
    // Surrogates and values past the last code point are no characters.
    if (ec != std::errc() || ptr != number.data() + number.size() || code > 0x10FFFF ||
        (code >= 0xD800 && code <= 0xDFFF)) {
      Debug::LogError("FontUnicodeParser: line " + std::to_string(lineNumber) + " does not start with a code point");
      return std::nullopt;
    }
    AppendUtf8(out, static_cast<char32_t>(code));
  }
  return out;
}

void FontUnicodeParser::Start() { characters = Parse(textAsset).value_or(std::string()); }
