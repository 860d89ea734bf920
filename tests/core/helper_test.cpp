/*
 * Checks the small numeric, colour, random and text helpers, mostly with tables of inputs and
 * expected results. Rows sit on both sides of a limit where behaviour changes, so a changed rule
 * shows up as one failing row with its input printed. The random tests seed the shared generator
 * first, because their results depend on its state. Text parsers are checked for what they refuse
 * as well as what they accept, and several are paired with their writers.
 */
#include "core/helper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/world/log.h"
#include "engine/world/random.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;

TEST(HelperTest, RoundToLeansAwayFromZeroPastAThirdOfTheStep) {
  // A remainder of 3 in a step of 10 goes toward zero, while 3.5 and 4 go away from it. Likewise
  // 1233 gives 1200 but 1234 gives 1300. Negative values mirror positive ones, and a step of 0
  // must not divide by zero: 7.4 gives 7.
  struct Case {
    float value;
    int32_t step;
    int32_t expected;
  } cases[] = {
      {47, 10, 50},    {44, 10, 50},   {43, 10, 40},  {40, 10, 40},   {-47, 10, -50}, {-43, 10, -40},
      {-44, 10, -50},  {5, 10, 10},    {3, 10, 0},    {-3, 10, 0},    {0, 10, 0},     {43.5f, 10, 50},
      {42.5f, 10, 40}, {0.5f, 10, 0},  {1.5f, 10, 0}, {7, 1, 7},      {7.4f, 0, 7},   {1234, 100, 1300},
      {1233, 100, 1200}, {1333, 1000, 1000}, {1334, 1000, 2000},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Helper::RoundTo(c.value, c.step), c.expected) << c.value << " step " << c.step;
}

TEST(HelperTest, ClampRepeatWrapsOneStepPastEitherEnd) {
  // Both ends belong to the range: 4 in 0..4 stays, 5 becomes 0 and -1 becomes 4. A range of one
  // value gives that value. The last row sits at the top of int32_t, where adding 1 to the value
  // would overflow.
  struct Case {
    int32_t value, min, max, expected;
  } cases[] = {
      {5, 0, 4, 0}, {-1, 0, 4, 4}, {7, 3, 3, 3}, {2, 0, 4, 2}, {0, 0, 4, 0}, {4, 0, 4, 4},
      {6, 1, 5, 1}, {0, 1, 5, 5},  {INT32_MAX, 0, INT32_MAX - 1, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Helper::ClampRepeat(c.value, c.min, c.max), c.expected) << c.value << " in " << c.min << ".." << c.max;
}

TEST(HelperTest, CyclicDistanceTakesTheShorterWayRound) {
  // The result is the smaller of the direct gap and the count less that gap. For 0 and 9 of 10 the
  // gap is 9, the other way round is 1, so 1 wins.
  struct Case {
    int32_t a, b, count, expected;
  } cases[] = {
      {0, 9, 10, 1}, {2, 7, 10, 5}, {3, 3, 10, 0}, {9, 0, 10, 1}, {1, 3, 10, 2}, {0, 5, 6, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Helper::CyclicDistance(c.a, c.b, c.count), c.expected) << c.a << "," << c.b << " of " << c.count;
}

TEST(HelperTest, ColorsRoundTripThroughTheirIntForm) {
  // Red is in the high byte, then green, then blue: 511 is 0x0001FF, so green is 1/255 and blue is
  // full. The integer carries no alpha, so the colour comes out opaque.
  struct Case {
    int32_t value;
    engine::Color color;
  } cases[] = {
      {255, {0, 0, 1, 1}},
      {511, {0, 1 / 255.0f, 1, 1}},
      {0, {0, 0, 0, 1}},
      {0xFFFFFF, {1, 1, 1, 1}},
      {0xFF0000, {1, 0, 0, 1}},
      {0x00FF00, {0, 1, 0, 1}},
  };
  for (const auto& c : cases) {
    const engine::Color color = Helper::ColorFromInt(c.value);
    EXPECT_FLOAT_EQ(color.r, c.color.r) << c.value;
    EXPECT_FLOAT_EQ(color.g, c.color.g) << c.value;
    EXPECT_FLOAT_EQ(color.b, c.color.b) << c.value;
    EXPECT_EQ(color.a, 1.0f);
    EXPECT_EQ(Helper::IntFromColor(color), c.value);
  }
  // Every channel level survives the float form.
  for (int32_t level = 0; level < 256; ++level) {
    // Green runs opposite to red and blue, so swapped channels are noticed. Level 1 gives 65536 +
    // 254 * 256 + 1 = 130561. Since the way back truncates, a product that lands just under its
    // level would lose one.
    const int32_t value = level * 65536 + (255 - level) * 256 + level;
    EXPECT_EQ(Helper::IntFromColor(Helper::ColorFromInt(value)), value) << level;
  }
}

TEST(HelperTest, IntFromColorIgnoresAlphaAndTruncates) {
  // 0.5 * 255 is 127.5, which is cut to 127, not rounded to 128.
  EXPECT_EQ(Helper::IntFromColor({0.5f, 0, 0, 0.25f}), 127 * 65536);
}

TEST(HelperTest, InwardTaperedValueDipsBetweenTheInnerBounds) {
  // The value falls from 1 to 0.5 between 0 and 10, stays there until 20, and climbs back to 1 at
  // 30. At 5 it is halfway down, so 0.75.
  struct Case {
    float x, expected;
  } cases[] = {{-5, 1}, {0, 1}, {5, 0.75f}, {10, 0.5f}, {15, 0.5f}, {20, 0.5f}, {25, 0.75f}, {30, 1}, {40, 1}};
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(Helper::GetInwardTaperedValue(c.x, 0, 10, 20, 30, 0.5f), c.expected) << c.x;
  // Empty outer bands are steps, never 0/0.
  EXPECT_FLOAT_EQ(Helper::GetInwardTaperedValue(-1, 0, 0, 20, 20, 0.5f), 1);
  // With bounds 20 and 20 the rising band has no width, and x = 20 still counts as inside the flat
  // part.
  EXPECT_FLOAT_EQ(Helper::GetInwardTaperedValue(20, 0, 0, 20, 20, 0.5f), 0.5f);
}

TEST(HelperTest, ProgressAndPowersOfTwo) {
  EXPECT_FLOAT_EQ(Helper::ProgressWithinBounds(15, 10, 20), 0.5f);
  // The plain form may leave 0..1: (30 - 10) / (20 - 10) is 2. Only the clamped form cuts it off.
  EXPECT_FLOAT_EQ(Helper::ProgressWithinBounds(30, 10, 20), 2.0f);
  EXPECT_FLOAT_EQ(Helper::ProgressWithinBoundsClamped(30, 10, 20), 1.0f);
  EXPECT_FLOAT_EQ(Helper::ProgressWithinBoundsClamped(5, 10, 20), 0.0f);
  // Equal bounds would divide by zero, so the clamped form needs its own answer for them.
  EXPECT_EQ(Helper::ProgressWithinBoundsClamped(5, 10, 10), 0.0f);
  EXPECT_FLOAT_EQ(Helper::ULerp(10, 20, 1.5f), 25);

  struct Case {
    // Negative exponents count as 0. 31 gives the sign bit alone, and from 32 on the bit has left
    // the integer; a plain C++ shift by 32 or more would be undefined.
    int32_t n, expected;
  } cases[] = {{-3, 1}, {0, 1}, {1, 2}, {10, 1024}, {30, 1 << 30}, {31, INT32_MIN}, {32, 0}, {100, 0}};
  for (const auto& c : cases) EXPECT_EQ(Helper::NthPowerOfTwo(c.n), c.expected) << c.n;
}

TEST(HelperTest, GaussianRandomSurvivesAFirstDrawOfZero) {
  // This seed makes the generator's first value exactly 0.
  constexpr uint32_t zeroFirstSeed = 9078256;
  engine::Random::Seed(zeroFirstSeed);
  // Proves the premise: if the generator changes, this stops the test instead of letting it pass
  // without a zero draw. The check uses up that draw, hence the new seed below.
  ASSERT_EQ(engine::Random::Fraction(), 0.0f);

  engine::Random::Seed(zeroFirstSeed);
  const double value = Helper::GetGaussianRandom(6000, 150);
  EXPECT_TRUE(std::isfinite(value)) << value;

  engine::Random::Seed(zeroFirstSeed);
  // A spread of 0 must give exactly the mean. An infinite factor times 0 would be NaN.
  EXPECT_EQ(Helper::GetGaussianRandom(6000, 0), 6000.0);
}

TEST(HelperTest, GaussianRandomCentresOnTheMean) {
  engine::Random::Seed(42);
  double sum = 0, squares = 0;
  constexpr int draws = 20000;
  for (int i = 0; i < draws; ++i) {
    const double v = Helper::GetGaussianRandom(100, 10);
    ASSERT_TRUE(std::isfinite(v));
    sum += v;
    squares += v * v;
  }
  const double mean = sum / draws;
  EXPECT_NEAR(mean, 100, 0.5);
  // The spread is the root of the mean square less the squared mean. With 20000 draws the standard
  // error of the mean is about 0.07, so a tolerance of 0.5 is wide.
  EXPECT_NEAR(std::sqrt(squares / draws - mean * mean), 10, 0.5);
  EXPECT_EQ(Helper::GetGaussianRandom(-3.5f, 0), -3.5);
}

TEST(HelperTest, TryParseNullableIntAcceptsOnlyWholeDecimalNumbers) {
  // Spaces around the number and one sign are allowed. "+-3" guards against dropping the plus and
  // then accepting "-3", and the last row pair checks both integer limits.
  struct Case {
    const char* text;
    std::optional<int32_t> expected;
  } cases[] = {
      {"42", 42},          {"-7", -7},       {"+7", 7},       {" 12 ", 12},   {"", std::nullopt},
      {"-", std::nullopt}, {"1.5", std::nullopt}, {"12a", std::nullopt}, {"+-3", std::nullopt},
      {"2147483647", INT32_MAX}, {"2147483648", std::nullopt}, {"-2147483648", INT32_MIN},
  };
  for (const auto& c : cases) EXPECT_EQ(Helper::TryParseNullableInt(c.text), c.expected) << "'" << c.text << "'";
}

TEST(HelperTest, IntArraysRoundTripAndBadPiecesAreReportedNotThrown) {
  EXPECT_EQ(Helper::IntArrayToString({1, -2, 30}, ","), "1,-2,30");
  EXPECT_EQ(Helper::IntArrayToString({}, ","), "");
  EXPECT_EQ(Helper::ParseStringToIntArray("1,-2,30", ','), (std::vector<int32_t>{1, -2, 30}));
  // Empty text is an empty list, not a failure, although an empty piece between separators is
  // refused below.
  EXPECT_EQ(Helper::ParseStringToIntArray("", ','), std::vector<int32_t>{});
  EXPECT_EQ(Helper::ParseStringToIntArray("5", '.'), (std::vector<int32_t>{5}));

  // One bad piece makes the whole result empty instead of a shortened list, and each text logs a
  // single error.
  for (const char* bad : {"1,,2", "1,x", "1,", ",1", "99999999999", "1.5,2"}) {
    LogCapture capture;
    EXPECT_EQ(Helper::ParseStringToIntArray(bad, ','), std::nullopt) << bad;
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u) << bad;
  }
}

TEST(HelperTest, PerCharacterArrays) {
  EXPECT_EQ(Helper::ParseStringToIntArray("0193"), (std::vector<int32_t>{0, 1, 9, 3}));
  // This overload subtracts '0' from each character without checking it, so 'a' gives 97 - 48 =
  // 49.
  EXPECT_EQ(Helper::ParseStringToIntArray("a"), (std::vector<int32_t>{'a' - '0'}));
  EXPECT_EQ(Helper::ParseStringToIntArray(""), std::vector<int32_t>{});
  EXPECT_EQ(Helper::ParseStringToBoolArray("10x1"), (std::vector<bool>{true, false, false, true}));
  EXPECT_EQ(Helper::BoolArrayToString({true, false, true}), "101");
  // One value per character, not per byte.
  EXPECT_EQ(Helper::ParseStringToBoolArray("1\xC3\xA9" "1").size(), 3u);
  // The upper end is left out, so equal ends give an empty list.
  EXPECT_EQ(Helper::GetOrderedIntList(3, 6), (std::vector<int32_t>{3, 4, 5}));
  EXPECT_TRUE(Helper::GetOrderedIntList(6, 6).empty());
}

using Dict = OrderedDictionary<std::string, std::string>;

TEST(HelperTest, DictionaryTextRoundTrips) {
  // Pieces alternate between key and value. A last key without a value is dropped, the first of
  // two equal keys wins, and empty keys or values are kept. Writing back therefore gives a tidied
  // text, not always the input.
  struct Case {
    const char* text;
    char separator;
    Dict parsed;
    const char* written;  // what writing the parsed dictionary gives
  } cases[] = {
      {"a;1;b;2;c", ';', {{"a", "1"}, {"b", "2"}}, "a;1;b;2"},
      {"a;1;a;2", ';', {{"a", "1"}}, "a;1"},
      {"b|2|a|1", '|', {{"b", "2"}, {"a", "1"}}, "b|2|a|1"},
      {"", ';', {}, ""},
      {"k;", ';', {{"k", ""}}, "k;"},
      {";v", ';', {{"", "v"}}, ";v"},
      {"lonely", ';', {}, ""},
  };
  for (const auto& c : cases) {
    const Dict parsed = Helper::ParseStringToDictionary(c.text, c.separator);
    EXPECT_EQ(parsed, c.parsed) << c.text;
    EXPECT_EQ(Helper::DictionaryToString(parsed, c.separator), c.written) << c.text;
  }
}

TEST(HelperTest, DictionaryToStringWritesEachValueInItsTextForm) {
  OrderedDictionary<std::string, int> counts{{"races", 12}, {"wins", -3}};
  EXPECT_EQ(Helper::DictionaryToString(counts, '|'), "races|12|wins|-3");
  OrderedDictionary<std::string, float> levels{{"x", 0.5f}};
  EXPECT_EQ(Helper::DictionaryToString(levels, ';'), "x;0.5");
  EXPECT_EQ(Helper::DictionaryToString(OrderedDictionary<std::string, int>{}, ';'), "");
}

TEST(HelperTest, PrintDictionary) {
  const Dict dict{{"a", "1"}, {"b", "2"}};
  EXPECT_EQ(Helper::PrintDictionary(dict), "a => 1\nb => 2\n");
  // The cast gives the null a type, so that the pointer form is chosen.
  EXPECT_EQ(Helper::PrintDictionary(static_cast<const Dict*>(nullptr)), "");
  const int three = 3;
  // Pointer values print what they point to, and a null one prints nothing after the arrow.
  OrderedDictionary<std::string, const int*> objects{{"n", &three}, {"none", nullptr}};
  EXPECT_EQ(Helper::PrintDictionary(objects), "n => 3\nnone => \n");
}

}  // namespace
