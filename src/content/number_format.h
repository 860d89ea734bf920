#pragma once
// The invariant number format with a decimal separator of its own: sheets
// written with a decimal comma read through one whose separator is ",".

#include <optional>
#include <string_view>

struct NumberFormat {
  char decimalSeparator = '.';

  // The whole text as a finite float written with this separator (the other
  // separator is refused); none when it does not read.
  std::optional<float> ParseFloat(std::string_view text) const;
};
