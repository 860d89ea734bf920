#include "core/string_extensions.h"

#include "engine/utf8.h"

std::string StringExtensions::ShortenTo(std::string_view text, int n) {
  if (n < 0) n = 0;
  const auto limit = static_cast<size_t>(n);
  if (engine::utf8::Length(text) <= limit) return std::string(text);
  if (limit < 3) return std::string(engine::utf8::Prefix(text, limit));
  return std::string(engine::utf8::Prefix(text, limit - 3)) + "...";
}
