#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "content/file_manager.h"
#include "content/xml_serializer.h"
#include "core/xml_text.h"
#include "engine/world/log.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;

struct Note {
  static constexpr std::string_view xmlTypeName = "note";
  std::string title;
  std::string body;
  std::optional<std::string> remark;

  template <class V, class Self>
  static void Describe(V& v, Self& self) {
    v.Attribute("title", self.title);
    v.Element("body", self.body);
    v.Element("remark", self.remark);
  }
};

// A text XML cannot carry would be written as a reference XML forbids, and
// the document would not read back at all.
TEST(XmlWriterTest, CharactersXmlCannotCarryAreReplacedSoTheDocumentReadsBack) {
  struct Case {
    const char* what;
    std::string text;
    std::string written;
  };
  const std::string fffd(XmlText::kReplacement);
  const Case cases[] = {
      {"control character", "a\x01" "b", "a" + fffd + "b"},
      {"escape", "\x1b[0m", fffd + "[0m"},
      {"nul inside", std::string("x\0y", 3), "x" + fffd + "y"},
      {"broken UTF-8", "caf\xC3", "caf" + fffd},
      {"not a character", "\xEF\xBF\xBE", fffd},
      {"surrogate", "\xED\xA0\x80", fffd + fffd + fffd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Note note{c.text, c.text, c.text};
    LogCapture capture;
    const std::string document = FileManager::XMLTextFromObject(note);
    EXPECT_EQ(capture.Count(LogLevel::Error), 3u) << "one line per text";
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "note"));
    EXPECT_EQ(document.find("&#1;"), std::string::npos);
    std::optional<Note> back = FileManager::GetFromXMLText<Note>(document);
    ASSERT_TRUE(back) << document;
    EXPECT_EQ(back->title, c.written);
    EXPECT_EQ(back->body, c.written);
    EXPECT_EQ(back->remark, c.written);
  }
}

TEST(XmlWriterTest, TextsXmlCanCarryAreWrittenAsTheyAre) {
  const std::string text = "tab\tline\nzażółć 日本 \xF0\x9F\x8F\x81 <&>\"'";
  const Note note{text, text, text};
  LogCapture capture;
  std::optional<Note> back = FileManager::GetFromXMLText<Note>(FileManager::XMLTextFromObject(note));
  EXPECT_EQ(capture.Entries().size(), 0u);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->title, text);
  EXPECT_EQ(back->body, text);
  EXPECT_EQ(back->remark, text);
}

}  // namespace
