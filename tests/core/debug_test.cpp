/*
 * Sends messages through Debug and reads them back from a LogCapture, which keeps the text and
 * level of the entries in order. Plain info and warning texts are cut to 1000 characters, while
 * errors and formatted messages pass whole. The format tests cover bare placeholder replacement
 * through Format, then the typed calls, where values obey specifiers and an optional context
 * object adds its name.
 */
#include "core/debug.h"

#include <gtest/gtest.h>

#include "engine/world/game_object.h"
#include "engine/world/log.h"
#include "support/engine_fixture.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;

TEST(DebugTest, CutsOnlySinglePlainInfoAndWarningMessages) {
  const std::string long1500(1500, 'x');
  const std::string exact1000(1000, 'y');
  LogCapture capture;
  Debug::Log(long1500);
  Debug::LogWarning(long1500);
  Debug::LogError(long1500);
  // Exactly 1000 characters is the limit itself and must come through unchanged.
  Debug::Log(exact1000);
  Debug::LogFormat("{0}", long1500);
  ASSERT_EQ(capture.Entries().size(), 5u);
  EXPECT_EQ(capture.Entries()[0].message.size(), 1000u);
  EXPECT_EQ(capture.Entries()[1].message.size(), 1000u);
  EXPECT_EQ(capture.Entries()[2].message.size(), 1500u);
  EXPECT_EQ(capture.Entries()[3].message, exact1000);
  EXPECT_EQ(capture.Entries()[4].message.size(), 1500u);
  EXPECT_EQ(capture.Entries()[2].level, LogLevel::Error);
}

TEST(DebugTest, CutNeverSplitsACharacter) {
  std::string text;
  for (int i = 0; i < 1200; ++i) text += "\xC3\xA9";  // é, two bytes each
  LogCapture capture;
  Debug::Log(text);
  // The text is 1200 characters in 2400 bytes. Cutting at 1000 characters leaves 2000 bytes; a cut
  // at 1000 bytes would fail here.
  EXPECT_EQ(capture.Entries()[0].message.size(), 2000u);
}

TEST(DebugTest, FormatsIndexedPlaceholders) {
  struct Case {
    const char* format;
    std::vector<std::string> values;
    const char* expected;
  } cases[] = {
      {"{0} of {1}", {"3", "5"}, "3 of 5"},
      {"{1}{0}{1}", {"a", "b"}, "bab"},
      {"{{literal}} {0}", {"x"}, "{literal} x"},
      {"{0:N0}", {"12"}, "12"},
      {"missing {2}", {"a"}, "missing {2}"},
      {"open {0", {"a"}, "open {0"},
  };
  // The values here are already text, so a specifier such as N0 has no effect. An index without a
  // value and an unclosed brace stay as written.
  for (const auto& c : cases) EXPECT_EQ(Debug::Format(c.format, c.values), c.expected) << c.format;
}

class DebugContextTest : public EngineTest {};

TEST_F(DebugContextTest, FormatValuesTakeTheirTextFormAndAContextIsNamed) {
  LogCapture capture;
  engine::GameObject* car = engine::GameObject::Create("PlayerCar");
  Debug::LogFormat("{0} at {1}", true, 0.1f);
  Debug::LogWarningFormat(car, "gear {0}", 3);
  // The cast selects the overload that takes a context; a null one adds no suffix.
  Debug::LogErrorFormat(static_cast<const engine::Object*>(nullptr), "{0}", std::string("lost"));
  ASSERT_EQ(capture.Entries().size(), 3u);
  EXPECT_EQ(capture.Entries()[0].message, "true at 0.1");
  EXPECT_EQ(capture.Entries()[1].message, "gear 3 (context: PlayerCar)");
  EXPECT_EQ(capture.Entries()[1].level, LogLevel::Warning);
  EXPECT_EQ(capture.Entries()[2].message, "lost");
  EXPECT_EQ(capture.Entries()[2].level, LogLevel::Error);
}

TEST(DebugTest, FormattedMessagesApplyTheSpecifiers) {
  LogCapture capture;
  Debug::LogFormat("{0:N0} cash in {1:F2} s, gear {2:D2}", 1234567, 12.345f, 3);
  Debug::LogWarningFormat("{0:X2}{1,4}|", 255, "ab");
  Debug::LogErrorFormat("{0:D2} of {1}", 1.5);  // cannot be formatted: the format itself is logged
  ASSERT_EQ(capture.Entries().size(), 3u);
  EXPECT_EQ(capture.Entries()[0].message, "1,234,567 cash in 12.35 s, gear 03");
  EXPECT_EQ(capture.Entries()[1].message, "FF  ab|");
  EXPECT_EQ(capture.Entries()[2].message, "{0:D2} of {1}");
}

TEST(DebugTest, AssertThrowsOnlyWhenFalse) {
  EXPECT_NO_THROW(Debug::Assert(true));
  EXPECT_THROW(Debug::Assert(false), std::exception);
}

}  // namespace
