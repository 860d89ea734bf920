#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class StringExtensions {
 public:
  // Text longer than n characters becomes its first n - 3 and "..." (n in all);
  // for n below 3 just its first n characters. Counts code points.
  static std::string ShortenTo(std::string_view text, int n);
  // The pieces between separators, empty ones kept: "a;;b" gives "a", "", "b",
  // and empty text one empty piece. The pieces view `text`.
  static std::vector<std::string_view> Split(std::string_view text, char separator);

  // The whole text as a decimal integer of type T, in the invariant form; none
  // when it is empty, holds anything else, or does not fit.
  template <class T>
  static std::optional<T> ParseWhole(std::string_view text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
  }
};
