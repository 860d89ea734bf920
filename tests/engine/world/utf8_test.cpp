/*
 * Checks that repairing UTF-8 replaces malformed bytes one by one and leaves well-formed text,
 * embedded nulls included, unchanged.
 */
#include "engine/world/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace engine;

TEST(Utf8Test, RepairReplacesEachByteThatStartsNoWellFormedSequence) {
  const std::string r(utf8::kReplacement);
  struct Case {
    std::string text;
    std::string repaired;
  };
  // A cut-off sequence costs one replacement per byte, and the text after it survives. The split
  // literal keeps the letter a out of the hex escape.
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
    // Validity is tied to repair: a text is valid exactly when repairing it changes nothing.
    EXPECT_EQ(utf8::IsValid(c.text), c.text == c.repaired) << testing::PrintToString(c.text);
  }
}

}  // namespace
