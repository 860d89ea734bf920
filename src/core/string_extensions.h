#pragma once

#include <string>
#include <string_view>

class StringExtensions {
 public:
  // Text longer than n characters becomes its first n - 3 and "..." (n in all);
  // for n below 3 just its first n characters. Counts code points.
  static std::string ShortenTo(std::string_view text, int n);
};
