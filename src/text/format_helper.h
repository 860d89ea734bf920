#pragma once
// The text forms of race times, countdowns, ranks and money, and the colour
// texts of the content tables. None depends on the language.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/composite_format.h"
#include "engine/math/color.h"

class FormatHelper {
 public:
  // The invariant number format with a blank between digit groups: money and
  // large counts use it with "n0", so 1234567 reads "1 234 567".
  static const NumberFormat numberFormatter;

  // "n0" in numberFormatter.
  static std::string FormatNumber(int64_t value);

  // Seconds, ".", three-digit milliseconds ("12.345"); seconds at least two
  // digits with twoDigitSeconds ("05.007"). Never minutes. A negative time is
  // its absolute value after a minus sign.
  static std::string FormatTimeMillis(int32_t timeMillis, bool twoDigitSeconds);
  // Whole seconds of a countdown: "0:05", "59:59", "01:00:00", "100:00:00".
  // A negative duration reads as its absolute value after a minus sign; one
  // that is not a number reads as 0. Not re-entrant (one shared builder).
  static std::string FormatSeconds(float seconds);
  // Whole seconds as hours, minutes and seconds of two digits each
  // ("00:00:05", "23:59:59"); below 0 reads as 0.
  static std::string FormatClock(int32_t seconds);
  // "1st", "2nd", "3rd", "4th", "11th", "21st"; below 1 the plain number.
  static std::string IntToOrdinal(int32_t n);
  // A place as the current language writes it ("9th", "9.", "9-е"): the
  // English ordinal's ending picks the text "place_st", "place_nd",
  // "place_rd" or "place_th", filled with the number. IntToOrdinal where
  // no table has them, and below 1.
  static std::string IntToPlace(int32_t n);
  // "I" to "IX" for 1 to 9, "X" for anything else.
  static std::string IntToRoman(int32_t n);

  // Red, green and blue as two upper-case hexadecimal digits each.
  static std::string ColorToHex(engine::ByteColor color);
  // Six or eight hexadecimal digits, either case (red, green, blue, optional
  // alpha, else opaque); anything else is opaque black.
  static engine::Color HexToColor(std::string_view text);

 private:
  static NumberFormat MakeNumberFormatter();
};
