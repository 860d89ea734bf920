#pragma once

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
};
