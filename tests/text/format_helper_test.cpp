/*
 * Checks the texts made from race times, countdowns, ordinals, Roman numerals, grouped numbers and
 * colours, mostly through tables of input and expected result. The loops use EXPECT and print the
 * input on failure, so one bad row neither hides the others nor needs searching for.
 */
#include "text/format_helper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

TEST(FormatHelperTest, RaceTimesAreSecondsAndThreeDigitMilliseconds) {
  struct Case {
    int32_t millis;
    bool twoDigits;
    const char* text;
  } cases[] = {
      {12345, false, "12.345"}, {5007, true, "05.007"},   {0, false, "0.000"},     {62001, false, "62.001"},
      {999, false, "0.999"},    {100000, true, "100.000"}, {7, true, "00.007"},
      // A negative time is its absolute value after a minus sign.
      {-1500, false, "-1.500"}, {-5007, true, "-05.007"}, {-7, false, "-0.007"},
      {std::numeric_limits<int32_t>::min(), false, "-2147483.648"},
  };
  // Seconds are the whole thousands and are never split into minutes: 62001 reads 62.001. The
  // remainder is padded to three digits, so 5007 ends in 007, and twoDigits pads the seconds to at
  // least two. The lowest int32_t has no positive counterpart in its own type, so its row catches
  // a plain negation.
  for (const Case& c : cases) EXPECT_EQ(FormatHelper::FormatTimeMillis(c.millis, c.twoDigits), c.text) << c.millis;
}

TEST(FormatHelperTest, CountdownsReadMinutesAndSecondsThenHours) {
  struct Case {
    float seconds;
    const char* text;
  } cases[] = {
      {0, "0:00"},          {59.9f, "0:59"},        {61, "1:01"},           {3599, "59:59"},
      {3600, "01:00:00"},   {3661, "01:01:01"},     {36000, "10:00:00"},    {360000, "100:00:00"},
      {5, "0:05"},          {599, "9:59"},          {35999, "09:59:59"},
      {-5, "-0:05"},        {-3661, "-01:01:01"},   {-0.5f, "0:00"},
      {std::numeric_limits<float>::quiet_NaN(), "0:00"},
      {std::numeric_limits<float>::infinity(), "596523:14:07"},
      {1e20f, "596523:14:07"},
  };
  // Fractions are cut towards zero: 59.9 reads 0:59, and -0.5 becomes zero and loses its minus
  // sign. Hours, padded to two digits, appear from 3600 on. NaN counts as zero, and values too
  // large for int32_t stop at 2147483647 seconds, which is 596523 hours, 14 minutes and 7 seconds.
  for (const Case& c : cases) EXPECT_EQ(FormatHelper::FormatSeconds(c.seconds), c.text) << c.seconds;
}

TEST(FormatHelperTest, OrdinalsAndRomanNumerals) {
  struct Ordinal {
    int32_t n;
    const char* text;
  } ordinals[] = {{1, "1st"},     {2, "2nd"},     {3, "3rd"},     {4, "4th"},     {11, "11th"}, {12, "12th"},
                  {13, "13th"},   {21, "21st"},   {22, "22nd"},   {101, "101st"}, {111, "111th"},
                  {112, "112th"}, {0, "0"},       {-3, "-3"},     {1000, "1000th"}};
  // The last two digits decide before the last one: 111 ends in 11 and takes "th", while 101 takes
  // "st". Zero and negative numbers get no suffix.
  for (const Ordinal& c : ordinals) EXPECT_EQ(FormatHelper::IntToOrdinal(c.n), c.text) << c.n;
  // Index 0 holds "X" because zero, like the -1 and 14 below, falls outside 1 to 9 and reads as
  // ten.
  const char* romans[] = {"X", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};
  for (int32_t n = 0; n <= 10; ++n) EXPECT_EQ(FormatHelper::IntToRoman(n), romans[n]) << n;
  EXPECT_EQ(FormatHelper::IntToRoman(14), "X");
  EXPECT_EQ(FormatHelper::IntToRoman(-1), "X");
}

TEST(FormatHelperTest, MoneyIsGroupedByBlanks) {
  EXPECT_EQ(FormatHelper::FormatNumber(1234567), "1 234 567");
  EXPECT_EQ(FormatHelper::FormatNumber(999), "999");
  EXPECT_EQ(FormatHelper::FormatNumber(-25000), "-25 000");
  // The formatter brings the blanks to "n0" as well, while "f2" rounds to two decimals.
  EXPECT_EQ(CompositeFormat::FormatValue(1250000, "n0", FormatHelper::numberFormatter), "1 250 000");
  EXPECT_EQ(CompositeFormat::FormatValue(3.14159f, "f2", FormatHelper::numberFormatter), "3.14");
}

TEST(FormatHelperTest, ColoursAsHexadecimalText) {
  // Alpha is left out of the text, and each channel is padded to two digits: 10 becomes 0A.
  EXPECT_EQ(FormatHelper::ColorToHex({255, 128, 0, 10}), "FF8000");
  EXPECT_EQ(FormatHelper::ColorToHex({0, 10, 171, 255}), "000AAB");

  struct Case {
    const char* text;
    engine::Color color;
  } cases[] = {
      {"FF8000", {1, 128 / 255.0f, 0, 1}},
      {"ff8000", {1, 128 / 255.0f, 0, 1}},
      {"FF800080", {1, 128 / 255.0f, 0, 128 / 255.0f}},
      {"#FF8000", engine::Color::Black()},
      {"", engine::Color::Black()},
      {"FF80", engine::Color::Black()},
      {"GG8000", engine::Color::Black()},  // six characters, not hexadecimal
      {"+F8000", engine::Color::Black()},
      {"FF 800", engine::Color::Black()},
      {"FF8000zz", engine::Color::Black()},
  };
  for (const Case& c : cases) {
    // Six digits give an alpha of 1, and eight take it from the last pair, where 80 is 128 of 255.
    // One bad character turns the whole colour black, even when the length is right, as in
    // "FF8000zz".
    const engine::Color color = FormatHelper::HexToColor(c.text);
    EXPECT_FLOAT_EQ(color.r, c.color.r) << c.text;
    EXPECT_FLOAT_EQ(color.g, c.color.g) << c.text;
    EXPECT_FLOAT_EQ(color.b, c.color.b) << c.text;
    EXPECT_FLOAT_EQ(color.a, c.color.a) << c.text;
  }
}

}  // namespace
