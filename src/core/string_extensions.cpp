/*
 * Shortens text by code points, and splits it into views that must not outlive the text they point
 * into.
 */
#include "core/string_extensions.h"

#include "engine/world/utf8.h"

std::string StringExtensions::ShortenTo(std::string_view text, int n) {
  if (n < 0) n = 0;
  const auto limit = static_cast<size_t>(n);
  if (engine::utf8::Length(text) <= limit) return std::string(text);
  if (limit < 3) return std::string(engine::utf8::Prefix(text, limit));
  // The dots count towards the limit: "abcdefg" with n 5 becomes "ab...".
  return std::string(engine::utf8::Prefix(text, limit - 3)) + "...";
}

std::vector<std::string_view> StringExtensions::Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      // After a trailing separator start equals the text's size, so "a;" ends with an empty piece.
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}
