#include "engine/world/utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr char32_t kBad = utf8::kReplacement;

struct Case {
  std::string text;
  std::vector<char32_t> characters;
};

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"", {}},
      {"abc", {'a', 'b', 'c'}},
      {"caf\xC3\xA9", {'c', 'a', 'f', 0xE9}},
      {"\xE2\x82\xAC" "5", {0x20AC, '5'}},
      {"\xF0\x9F\x8F\x81", {0x1F3C1}},
      // A stray continuation byte is one character wherever it stands.
      {"\x80" "a", {kBad, 'a'}},
      {"a\x80", {'a', kBad}},
      {"\xC3\xA9\xA9", {0xE9, kBad}},
      {"\x80\x80", {kBad, kBad}},
      // The lead of a sequence cut short stands alone, and so do the bytes after it.
      {"\xE2\x82", {kBad, kBad}},
      {"\xE2\x82" "a", {kBad, kBad, 'a'}},
      {"\xC3", {kBad}},
      {"\xF0\x9F\x8F", {kBad, kBad, kBad}},
      // Bytes that start nothing.
      {"\xFF\xFE<", {kBad, kBad, '<'}},
  };
  return cases;
}

TEST(Utf8Test, EveryWalkOverTextSeesTheSameCharacters) {
  for (const Case& c : Cases()) {
    std::vector<char32_t> seen;
    utf8::ForEach(c.text, [&](char32_t value) { seen.push_back(value); });
    EXPECT_EQ(seen, c.characters) << c.text;
    EXPECT_EQ(utf8::Length(c.text), c.characters.size()) << c.text;
  }
}

TEST(Utf8Test, PrefixAndLastCharacterCutAtTheSameBoundaries) {
  for (const Case& c : Cases()) {
    const size_t length = c.characters.size();
    for (size_t n = 0; n <= length + 1; ++n) {
      const std::string_view prefix = utf8::Prefix(c.text, n);
      EXPECT_EQ(c.text.compare(0, prefix.size(), prefix), 0) << c.text;
      EXPECT_EQ(utf8::Length(prefix), std::min(n, length)) << c.text << " " << n;
    }
    EXPECT_EQ(utf8::Prefix(c.text, length), c.text);
    const size_t expectedLast = length == 0 ? 0 : utf8::Prefix(c.text, length - 1).size();
    EXPECT_EQ(utf8::LastCharacterStart(c.text), expectedLast) << c.text;
  }
}

TEST(Utf8Test, RepairReplacesEachByteThatStartsNoWellFormedSequence) {
  const std::string r(utf8::kReplacementText);
  struct Case {
    std::string text;
    std::string repaired;
  };
  const Case cases[] = {
      {"", ""},
      {"zażółć \xF0\x9F\x8F\x81", "zażółć \xF0\x9F\x8F\x81"},
      {std::string("nul\0kept", 8), std::string("nul\0kept", 8)},
      {"caf\xC3", "caf" + r},
      {"\xC0\xAF", r + r},
      {"\xED\xA0\x80", r + r + r},
      {"\xF4\x90\x80\x80", r + r + r + r},
      {"\xE6\x97" "a", r + r + "a"},
      {"\xBF", r},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(utf8::Repaired(c.text), c.repaired) << testing::PrintToString(c.text);
    EXPECT_EQ(utf8::IsValid(c.text), c.text == c.repaired) << testing::PrintToString(c.text);
  }
}

}  // namespace
