#pragma once
// Reading numbers through a number format: sheets written with a decimal comma
// read through one whose separator is ",".

#include <optional>
#include <string_view>

#include "core/composite_format.h"

// The whole text as a finite float written with the format's decimal separator
// (the other separator is refused); none when it does not read.
std::optional<float> ParseFloatWith(const NumberFormat& format, std::string_view text);

// The invariant form with another decimal separator.
NumberFormat WithDecimalSeparator(std::string separator);
