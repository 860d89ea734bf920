#pragma once
// The game's one formatter for composite format strings: "{0}", "{1,-8}",
// "{0:N0}", "{1:F2}", "{2:0000}", "{{" and "}}" for literal braces. Every
// text shown to the player and every formatted log line goes through it, so
// a specifier means the same thing everywhere. Nothing here reads the C
// locale: digits, separators and signs come from the NumberFormat passed in.
//
// Format items: {index[,alignment][:specifier]}. A positive alignment pads
// on the left to that many characters, a negative one on the right.
//
// Specifiers of numbers (upper or lower case; p is an optional precision):
//   Dp  integers only: at least p digits.
//   Xp  integers only: hexadecimal, at least p digits; a negative value as
//       its two's complement in the width of its type.
//   Fp  fixed point, p decimals (2 by default).
//   Np  as F, with the integer digits grouped by three.
//   Pp  the value times 100 as N, then " %".
//   Ep  scientific, p decimals (6 by default), exponent sign and three digits.
//   Gp  p significant digits (default: integers whole, floating values the
//       shortest text that reads back the same), scientific when the exponent
//       is below -4 or not below p (15 for double, 7 for float by default).
//   R   as G without precision.
//   anything else: a custom pattern of '0' (a digit, zero when none), '#' (a
//       digit when there is one), '.', ',' (grouping between digit places,
//       or dividing by 1000 just before the point), '%' (times 100), '\'
//       escapes, quoted literals, and up to three sections split by ';'
//       (positive; negative; zero).
// Rounding works on the exact value of the number and takes ties away from
// zero: 2.5 with F0 gives 3, and 2.675 (stored as 2.67499...) with F2 gives
// 2.67. A result that rounds to zero has no minus sign. Text and other
// non-numeric values ignore the specifier. Not-a-number and infinities read
// "NaN", "Infinity", "-Infinity" under every specifier.
//
// A malformed format (unbalanced brace, bad index or alignment), an index
// without an argument, or a specifier the value cannot take (D of a float,
// an unknown letter, a precision above 99) make the whole call fail.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/text_form.h"

// The symbols numbers are written with. Invariant() is the fixed,
// locale-independent form ("1,234.5", "-3", "NaN").
struct NumberFormat {
  std::string groupSeparator = ",";
  std::string decimalSeparator = ".";
  std::string negativeSign = "-";
  std::string percentSymbol = "%";
  std::string nanSymbol = "NaN";
  std::string positiveInfinitySymbol = "Infinity";
  std::string negativeInfinitySymbol = "-Infinity";
  // Decimals of F, N and P without a precision.
  int numberDecimalDigits = 2;

  static const NumberFormat& Invariant();
};

// One value for a format item: a number of its own kind, or text.
class FormatArgument {
 public:
  enum class Kind { Text, Signed, Unsigned, Single, Double };

  FormatArgument() = default;
  FormatArgument(std::string text) : kind(Kind::Text), text(std::move(text)) {}
  FormatArgument(std::string_view text) : kind(Kind::Text), text(text) {}
  FormatArgument(const char* text) : kind(Kind::Text), text(text ? text : "") {}
  FormatArgument(float value) : kind(Kind::Single), floating(value) {}
  FormatArgument(double value) : kind(Kind::Double), floating(value) {}
  template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
  FormatArgument(T value) : bits(static_cast<int>(sizeof(T) * 8)) {
    if constexpr (std::is_signed_v<T>) {
      kind = Kind::Signed;
      signedValue = value;
    } else {
      kind = Kind::Unsigned;
      unsignedValue = value;
    }
  }

  // Numbers and enumerations keep their kind; everything else takes its text
  // form (TextForm::Of), so a bool reads "true" and a record its ToString().
  template <class T>
  static FormatArgument Of(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, char>) {
      return FormatArgument(TextForm::Of(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
      return FormatArgument(value);
    } else if constexpr (std::is_enum_v<T>) {
      return FormatArgument(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_array_v<T> && std::is_convertible_v<const T&, std::string_view>) {
      return FormatArgument(std::string_view(value));
    } else {
      return FormatArgument(TextForm::Of(value));
    }
  }

  Kind kind = Kind::Text;
  std::string text;
  int64_t signedValue = 0;
  uint64_t unsignedValue = 0;
  double floating = 0;
  // Width of the integer type, for hexadecimal of negative values.
  int bits = 64;
};

using FormatArguments = std::vector<FormatArgument>;

class CompositeFormat {
 public:
  // The format with its items filled in; nullopt when it fails (see above).
  static std::optional<std::string> Format(std::string_view format, std::span<const FormatArgument> arguments,
                                           const NumberFormat& numbers = NumberFormat::Invariant());
  // One value under one specifier ("N0", "D3", "0000"); an empty specifier
  // gives the value's general form.
  static std::optional<std::string> FormatValue(const FormatArgument& value, std::string_view specifier,
                                                const NumberFormat& numbers = NumberFormat::Invariant());
};
