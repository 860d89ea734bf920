#include "core/composite_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

NumberFormat Spaced() {
  NumberFormat format;
  format.groupSeparator = " ";
  return format;
}

struct ValueCase {
  FormatArgument value;
  const char* specifier;
  const char* expected;
};

void ExpectAll(std::initializer_list<ValueCase> cases, const NumberFormat& numbers = NumberFormat::Invariant()) {
  for (const ValueCase& c : cases) {
    const std::optional<std::string> text = CompositeFormat::FormatValue(c.value, c.specifier, numbers);
    EXPECT_EQ(text.value_or("<failed>"), c.expected) << "specifier " << c.specifier << ", value text '"
                                                     << c.value.text << "' integer " << c.value.signedValue
                                                     << " floating " << c.value.floating;
  }
}

TEST(CompositeFormatTest, IntegerSpecifiers) {
  ExpectAll({
      {5, "D2", "05"},
      {7, "D3", "007"},
      {0, "D1", "0"},
      {-42, "D", "-42"},
      {-42, "D5", "-00042"},
      {1234567, "N0", "1,234,567"},
      {-1234567, "n0", "-1,234,567"},
      {999, "N0", "999"},
      {0, "N0", "0"},
      {1234, "N", "1,234.00"},
      {std::numeric_limits<int64_t>::min(), "N0", "-9,223,372,036,854,775,808"},
      {std::numeric_limits<uint64_t>::max(), "D", "18446744073709551615"},
      {7, "F2", "7.00"},
      {255, "X2", "FF"},
      {255, "x", "ff"},
      {48879, "X8", "0000BEEF"},
      {int32_t{-1}, "X", "FFFFFFFF"},
      {int8_t{-1}, "X2", "FF"},
      {int64_t{-1}, "X", "FFFFFFFFFFFFFFFF"},
      {12345, "", "12345"},
      {12345, "G", "12345"},
      {12345, "G2", "1.2E+04"},
      {-3, "", "-3"},
      {1234, "E2", "1.23E+003"},
  });
}

TEST(CompositeFormatTest, GroupSeparatorComesFromTheNumberFormat) {
  ExpectAll({{1234567, "n0", "1 234 567"}, {1250000, "N0", "1 250 000"}, {-1000, "N0", "-1 000"}, {12.5, "N2", "12.50"}},
            Spaced());
}

TEST(CompositeFormatTest, FloatingSpecifiersRoundTheExactValueWithTiesAwayFromZero) {
  ExpectAll({
      {3.14159, "F2", "3.14"},
      {0.1f, "F2", "0.10"},
      {2.5, "F0", "3"},
      {-2.5, "F0", "-3"},
      {0.125, "F2", "0.13"},
      {2.675, "F2", "2.67"},  // stored just below 2.675
      {-0.04, "F1", "0.0"},
      {1.5, "F", "1.50"},
      {9.995, "F2", "9.99"},
      {9.9951, "F2", "10.00"},
      {1e21, "F1", "1000000000000000000000.0"},
      {1234567.891, "N2", "1,234,567.89"},
      {0.1234, "P", "12.34 %"},
      {0.5, "P0", "50 %"},
      {1234.5678, "E", "1.234568E+003"},
      {0.000123, "e2", "1.23e-004"},
      {0.0, "E0", "0E+000"},
      {0.1, "F30", "0.100000000000000005551115123126"},
      {5e-324, "E2", "4.94E-324"},  // the smallest value: all 1074 decimals count
      {std::numeric_limits<double>::max(), "F0",
       "179769313486231570814527423731704356798070567525844996598917476803157260780028538760589558632766878171540458953"
       "514382464234321326889464182768467546703537516986049910576551282076245490090389328944075868508455133942304583236"
       "903222948165808559332123348274797826204144723168738177180919299881250404026184124858368"},
  });
}

TEST(CompositeFormatTest, GeneralFormIsTheShortestTextThatReadsBack) {
  ExpectAll({
      {0.1, "", "0.1"},
      {0.1f, "", "0.1"},
      {0.1f, "R", "0.1"},
      {12.5, "G", "12.5"},
      {3.0, "", "3"},
      {-0.0, "", "0"},
      {1e15, "", "1E+15"},
      {123456789012345.0, "", "123456789012345"},
      {0.0001, "", "0.0001"},
      {0.00001, "", "1E-05"},
      {1234567.0f, "", "1234567"},
      {16777216.0f, "", "1.6777216E+07"},
      {1234.5678, "G3", "1.23E+03"},
      {1234.5678, "g6", "1234.57"},
  });
}

TEST(CompositeFormatTest, CustomPatterns) {
  ExpectAll({
      {42, "0000", "0042"},
      {123456, "0000", "123456"},
      {1234567.891, "#,##0.00", "1,234,567.89"},
      {0.5, "#,##0.00", "0.50"},
      {2.25, "0.0", "2.3"},
      {1, "#.##", "1"},
      {0.5, "#.##", ".5"},
      {1.5, "0.##", "1.5"},
      {0.25, "0%", "25%"},
      {1234567890, "0,,", "1235"},
      {-5, "0;(0)", "(5)"},
      {5, "0;(0)", "5"},
      {0, "0;(0);zero", "zero"},
      {-5, "0", "-5"},
      {7, "'#'0", "#7"},
      {7, "\\#0", "#7"},
      {12, "0 km", "12 km"},
      {1234, "00-00", "12-34"},
      {-0.001, "0.00", "0.00"},
  });
}

TEST(CompositeFormatTest, TextIgnoresSpecifiersAndNonFiniteValuesReadAsWords) {
  ExpectAll({
      {"abc", "N0", "abc"},
      {std::string("12"), "D3", "12"},
      {std::numeric_limits<double>::quiet_NaN(), "F2", "NaN"},
      {std::numeric_limits<double>::infinity(), "N0", "Infinity"},
      {-std::numeric_limits<float>::infinity(), "", "-Infinity"},
  });
}

TEST(CompositeFormatTest, SpecifiersAValueCannotTakeFail) {
  struct Case {
    FormatArgument value;
    const char* specifier;
  } cases[] = {{1.5, "D2"}, {1.5f, "X"}, {5, "Q"}, {5, "C"}, {5, "N100"}, {5, "D1000"}};
  for (const Case& c : cases)
    EXPECT_FALSE(CompositeFormat::FormatValue(c.value, c.specifier).has_value()) << c.specifier;
}

TEST(CompositeFormatTest, FormatItemsFillFromTheArguments) {
  struct Case {
    const char* format;
    FormatArguments arguments;
    const char* expected;
  } cases[] = {
      {"{0} of {1}", {3, 5}, "3 of 5"},
      {"{1}{0}{1}", {"a", "b"}, "bab"},
      {"{0,5}|{0,-5}|", {"ab"}, "   ab|ab   |"},
      {"{0,4}", {"\xC3\xA9"}, "   \xC3\xA9"},
      {"{0,6:F1}", {2.25}, "   2.3"},
      {"{{{0}}}", {7}, "{7}"},
      {"{{literal}}", {}, "{literal}"},
      {"{0:D2}:{1:D2}:{2:D2}", {1, 2, 3}, "01:02:03"},
      {"{0:D2}.{1:D3}", {5, 7}, "05.007"},
      {"{0 ,3}", {1}, "  1"},
      {"no items", {}, "no items"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CompositeFormat::Format(c.format, c.arguments).value_or("<failed>"), c.expected) << c.format;
}

TEST(CompositeFormatTest, MalformedFormatsAndMissingArgumentsFail) {
  const FormatArguments one{1};
  for (const char* format : {"{1}", "{0", "a}b", "{a}", "{}", "{0,x}", "{-1}", "{0{1}}", "{0,9999999}", "{0:D2}x}"})
    EXPECT_FALSE(CompositeFormat::Format(format, one).has_value()) << format;
  EXPECT_FALSE(CompositeFormat::Format("{0:D2}", FormatArguments{1.5}).has_value());
}

TEST(CompositeFormatTest, ArgumentsKeepTheirKind) {
  enum class Gear { Third = 3 };
  EXPECT_EQ(FormatArgument::Of(Gear::Third).kind, FormatArgument::Kind::Signed);
  EXPECT_EQ(FormatArgument::Of(true).text, "true");
  EXPECT_EQ(FormatArgument::Of('x').text, "x");
  EXPECT_EQ(FormatArgument::Of(2.5f).kind, FormatArgument::Kind::Single);
  EXPECT_EQ(FormatArgument::Of(uint16_t{9}).kind, FormatArgument::Kind::Unsigned);
  EXPECT_EQ(FormatArgument::Of("text").text, "text");
  EXPECT_EQ(CompositeFormat::Format("{0:D3}", FormatArguments{FormatArgument::Of(Gear::Third)}), "003");
}

}  // namespace
