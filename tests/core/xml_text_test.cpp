/*
 * Runs texts through XmlText::Writable, which puts a replacement where XML 1.0 allows no such
 * character or the UTF-8 is broken, and checks that IsWritable agrees with it.
 */
#include "core/xml_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(XmlTextTest, ReplacesEachCharacterXmlForbidsAndEachBrokenByte) {
  const std::string r(XmlText::kReplacement);
  // A std::string, because one case holds a NUL byte, at which a const char* would end.
  struct Case {
    std::string text;
    std::string writable;
  };
  // A well-formed but forbidden character costs one replacement, a broken sequence one for each
  // byte: U+FFFE gives one, the encoded surrogate three.
  const Case cases[] = {
      {"plain <&> text", "plain <&> text"},
      {"\t\n\r kept", "\t\n\r kept"},
      {std::string("\0", 1), r},
      {"\x01\x08\x0b\x0c\x1f", r + r + r + r + r},
      {"\x7f ok", "\x7f ok"},                       // allowed in XML 1.0
      {"\xEF\xBF\xBD", "\xEF\xBF\xBD"},             // U+FFFD itself
      {"\xEF\xBF\xBE\xEF\xBF\xBF", r + r},          // U+FFFE, U+FFFF
      {"\xF0\x9F\x8F\x81", "\xF0\x9F\x8F\x81"},     // beyond the basic plane
      {"\xF4\x90\x80\x80", r + r + r + r},          // beyond U+10FFFF
      {"\xC0\xAF", r + r},                          // overlong
      {"\xE0\x80\xAF", r + r + r},                  // overlong
      {"\xED\xB0\x80", r + r + r},                  // surrogate
      {"ab\xE6\x97", "ab" + r + r},                 // cut short
      {"\x80z", r + "z"},                           // stray continuation
  };
  for (const Case& c : cases) {
    EXPECT_EQ(XmlText::Writable(c.text), c.writable) << testing::PrintToString(c.text);
    EXPECT_EQ(XmlText::IsWritable(c.text), c.text == c.writable) << testing::PrintToString(c.text);
    EXPECT_TRUE(XmlText::IsWritable(XmlText::Writable(c.text)));
  }
}

}  // namespace
