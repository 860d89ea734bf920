// The window's font against the texts the game ships: every character of
// every language has a glyph, and one without shows as a replacement.

#include "engine/window/text_drawer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "engine/world/log.h"
#include "engine/world/utf8.h"
#include "support/engine_fixture.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::TextDrawer;
using engine::TextMask;

// Built from a path set at compile time, so the test finds the tables whatever directory it is run
// from.
const std::filesystem::path kTables =
    std::filesystem::path(DRAGSTRIP_SOURCE_DIR) / "assets" / "Resources" / "XML" / "Translation";

// Counts the pixels more than half covered. No mask counts as 0, so callers can compare glyphs
// without checking for null first.
int Inked(const TextMask* mask) {
  int inked = 0;
  if (mask)
    for (uint8_t c : mask->coverage) inked += c > 128;
  return inked;
}

// The drawer is a member, so each test starts with a new one, and the warnings counted below do
// not depend on which test ran earlier.
class TextDrawerTest : public EngineTest {
 protected:
  TextDrawer text;
};

// Each table lists the characters its texts use (its allchars entry).
TEST_F(TextDrawerTest, TheFontHasAGlyphForEveryCharacterOfEveryLanguage) {
  ASSERT_TRUE(text.available()) << "fonts-dejavu-core is one of the build's packages";
  // The backslash before the last quote is needed: a bracket directly followed by a quote would
  // end the raw string there. The regex reads the pair as a plain quote.
  const std::regex allchars(R"(<allchars tl="([^"]*)\")");
  size_t tables = 0;
  for (const auto& file : std::filesystem::directory_iterator(kTables)) {
    if (file.path().extension() != ".xml") continue;
    std::ifstream in(file.path());
    std::stringstream content;
    content << in.rdbuf();
    const std::string xml = content.str();
    // The match refers into xml, which has to stay alive and unchanged while found is used.
    std::smatch found;
    ASSERT_TRUE(std::regex_search(xml, found, allchars)) << file.path();
    ++tables;
    std::string missing;
    engine::utf8::ForEach(found[1].str(), [&](char32_t c) {
      // Gathers the characters so that a single failure names all that a table lacks.
      if (!text.Provides(c)) TextDrawer::AppendUtf8(missing, c);
    });
    EXPECT_EQ(missing, "") << file.path().filename() << " uses characters the font cannot draw";
  }
  // Guards against passing with too few files read; a new language table means raising this
  // number.
  EXPECT_EQ(tables, 12u);
}

TEST_F(TextDrawerTest, ACharacterTheFontLacksShowsAsAReplacementAndIsLoggedOnce) {
  ASSERT_TRUE(text.available());
  const char32_t lacking = U'\u4E00';  // a CJK ideograph: no Latin-and-Cyrillic font has it
  ASSERT_FALSE(text.Provides(lacking));
  ASSERT_TRUE(text.Provides(engine::utf8::kReplacement));

  LogCapture log;
  std::string word = "Go";
  TextDrawer::AppendUtf8(word, lacking);
  // This mask is still read after the next call to Line, so the drawer must keep earlier masks
  // valid.
  const TextMask* drawn = text.Line(word, 40);
  ASSERT_TRUE(drawn);
  std::string replaced = "Go";
  TextDrawer::AppendUtf8(replaced, engine::utf8::kReplacement);
  const TextMask* expected = text.Line(replaced, 40);
  ASSERT_TRUE(expected);
  EXPECT_EQ(drawn->width, expected->width);
  EXPECT_EQ(drawn->coverage, expected->coverage) << "drawn as the replacement character";
  EXPECT_GT(Inked(text.Glyph(lacking, 40)), Inked(text.Glyph(U' ', 40)) + 20) << "a glyph of its own shows";

  // Line and Glyph have both met the character by now, so they share one record of what was
  // reported.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains("U+4E00"));
  // Another text and another size: neither may bring the warning back.
  text.Line("x" + word, 40);
  text.Glyph(lacking, 20);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << "once per character";
  std::string other;
  TextDrawer::AppendUtf8(other, U'\u4E8C');
  text.Line(other, 40);
  EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

TEST_F(TextDrawerTest, LatinDiacriticsAndCyrillicDrawAsTheirOwnGlyphs) {
  ASSERT_TRUE(text.available());
  LogCapture log;
  for (const char* word : {"ŚCIGAJ", "ĞÜŞİÖÇ", "ÆØÅ", "ГОНКА", "ЁЖЩ"}) {
    const TextMask* mask = text.Line(word, 30);
    ASSERT_TRUE(mask) << word;
    EXPECT_GT(Inked(mask), 50) << word;
  }
  // A replacement has ink too and would pass the count above; the absence of warnings shows that
  // these are the letters' own glyphs.
  EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

}  // namespace
