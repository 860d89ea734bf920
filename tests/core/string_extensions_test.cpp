/*
 * Runs small text helpers over tables of input and expected output: shortening, splitting, editing
 * a std::string as a builder, and printable forms of bools and floats. Shortening and RemoveLast
 * work in UTF-8 characters, not bytes. The builder helpers change the string they are given and
 * return a reference to it, which lets calls be nested.
 */
#include "core/string_extensions.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "core/bool_extensions.h"
#include "core/float_extensions.h"
#include "core/string_builder_extensions.h"

namespace {

// The dots count towards n: at 15, twenty letters become 12 plus "...", while a text of exactly 15
// stays whole. At 3 only the dots fit, and below 3 the text is cut without them.
TEST(StringExtensionsTest, ShortenToCutsLongTextToExactlyNCharacters) {
  struct Case {
    const char* text;
    int n;
    const char* expected;
  } cases[] = {
      {"ABCDEFGHIJKLMNOPQRST", 15, "ABCDEFGHIJKL..."},
      {"ABCDEFGHIJKLMNO", 15, "ABCDEFGHIJKLMNO"},
      {"short", 15, "short"},
      {"", 15, ""},
      {"abcd", 3, "..."},
      {"abcd", 2, "ab"},
      {"abcd", 0, ""},
      // Characters, not bytes: twenty two-byte letters.
      {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
       "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
       15, "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9..."},
  };
  for (const auto& c : cases) EXPECT_EQ(StringExtensions::ShortenTo(c.text, c.n), c.expected) << c.text << " " << c.n;
}

TEST(StringExtensionsTest, SplitKeepsEveryPieceBetweenSeparators) {
  using Pieces = std::vector<std::string_view>;
  struct Case {
    const char* text;
    Pieces expected;
  };
  // There is one piece more than there are separators: ";a;" gives three, two of them empty, and
  // an empty text gives one empty piece.
  const std::vector<Case> cases = {
      {"a;b", {"a", "b"}}, {"a;;b", {"a", "", "b"}}, {";a;", {"", "a", ""}}, {"", {""}}, {"abc", {"abc"}},
  };
  for (const Case& c : cases) EXPECT_EQ(StringExtensions::Split(c.text, ';'), c.expected) << c.text;
}

struct Pair : IAppendable {
  int a, b;
  Pair(int x, int y) : a(x), b(y) {}
  std::string& AppendTo(std::string& builder) const override {
    return builder.append(std::to_string(a)).append(":").append(std::to_string(b));
  }
};

TEST(StringExtensionsTest, BuilderHelpersChain) {
  std::string builder = "x,";
  // The inner call runs first: "x," becomes "x", then "1:2" is added, and += puts ";" on the same
  // string. A helper returning a copy would leave builder without the rest.
  StringBuilderExtensions::AppendExtended(StringBuilderExtensions::RemoveLast(builder), Pair(1, 2)) += ";";
  EXPECT_EQ(builder, "x1:2;");
  std::string empty;
  // An empty builder must be left alone, since std::string::pop_back on it is undefined.
  EXPECT_EQ(StringBuilderExtensions::RemoveLast(empty), "");
  EXPECT_EQ(StringBuilderExtensions::Clear(builder), "");
}

// Trailing bytes go together only if they form one complete sequence. E2 announces three bytes, so
// in "a\xE2\x82" the two present are no character and just the last is removed.
TEST(StringExtensionsTest, RemoveLastTakesOneWholeCharacter) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"ab", "a"},
      {"a", ""},
      {"caf\xC3\xA9", "caf"},                             // two bytes
      {"1\xE2\x82\xAC", "1"},                             // three bytes
      {"x\xF0\x9F\x8F\x81", "x"},                         // four bytes
      {"\xC3\xA9\xC3\xA9", "\xC3\xA9"},
      {"\xC3\xA9\xA9", "\xC3\xA9"},                       // a stray continuation byte stands alone
      {"a\xE2\x82", "a\xE2"},                             // so do the bytes of a cut-off sequence
      {"a\x80\x80\x80\x80\x80", "a\x80\x80\x80\x80"},
  };
  for (const auto& c : cases) {
    std::string builder = c.text;
    EXPECT_EQ(StringBuilderExtensions::RemoveLast(builder), c.expected) << c.text;
  }
}

TEST(StringExtensionsTest, PrintableForms) {
  EXPECT_EQ(BoolExtensions::ToBit(true), 1);
  EXPECT_EQ(BoolExtensions::ToBit(false), 0);
  EXPECT_EQ(BoolExtensions::ToBitString(true), "1");
  EXPECT_EQ(BoolExtensions::ToYesNoString(false), "NO");
  EXPECT_EQ(BoolExtensions::ToYesNoString(true), "YES");
  // Floors towards minus infinity; a plain cast to int would turn -0.5 into 0.
  EXPECT_EQ(FloatExtensions::ToFloorInt(-0.5f), -1);
  EXPECT_EQ(FloatExtensions::ToFloorInt(2.99f), 2);
}

}  // namespace
