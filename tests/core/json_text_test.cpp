#include "core/json_text.h"

#include <gtest/gtest.h>

#include <string>

#include "core/json_printer.h"
#include "engine/world/log.h"
#include "engine/world/utf8.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using Json = nlohmann::ordered_json;

std::string Nested(int levels, const std::string& open = "{\"a\":", const std::string& close = "}") {
  std::string text;
  for (int i = 0; i < levels; ++i) text += open;
  text += "1";
  for (int i = 0; i < levels; ++i) text += close;
  return text;
}

TEST(JsonTextTest, ReadsWholeTextsAndRefusesTheRestWithAReason) {
  struct Case {
    const char* what;
    std::string text;
    bool reads;
    const char* reason;
  };
  const Case cases[] = {
      {"object", R"({"b":1,"a":[true,null]})", true, ""},
      {"scalar", "12", true, ""},
      {"at the depth bound", Nested(JsonText::kMaxDepth), true, ""},
      {"one level past it", Nested(JsonText::kMaxDepth + 1), false, "nested deeper than 64 levels"},
      {"arrays past it", Nested(JsonText::kMaxDepth + 1, "[", "]"), false, "nested deeper than 64 levels"},
      {"far past it", Nested(50000), false, "nested deeper than 64 levels"},
      {"not JSON", "{\"a\":", false, "parse error"},
      {"trailing text", "{} {}", false, "parse error"},
      {"empty", "", false, "parse error"},
      {"broken UTF-8", "\"caf\xC3\"", false, "parse error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    std::optional<Json> value = JsonText::Parse(c.text, error);
    EXPECT_EQ(value.has_value(), c.reads) << error;
    if (!c.reads) {
      EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
  }
  std::string error;
  EXPECT_EQ(JsonText::Parse(R"({"b":1,"a":2})", error)->begin().key(), "b") << "members keep their order";
}

TEST(JsonTextTest, DumpIsCompactAndRepairsBrokenUtf8AsTheGameCountsIt) {
  Json value = Json::object();
  value["z"] = "caf\xC3";
  value["a"] = Json::array({1, "x"});
  EXPECT_EQ(JsonText::Dump(value), "{\"z\":\"caf\xEF\xBF\xBD\",\"a\":[1,\"x\"]}");

  // Each byte that starts no character is one U+FFFD, as the game counts,
  // cuts and draws it, so a text reads back with the characters it showed.
  const char* texts[] = {
      "\xE2\x82!",          // a sequence cut short before other text
      "Zo\xF0\x9F\x98",      // one cut at the end
      "\x80\x80" "A",       // stray continuation bytes
      "\xC0\xAF",           // an overlong form
      "ok \xC3\xA9",        // nothing broken
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    Json broken = Json::object();
    broken[text] = Json::array({text});
    std::string error;
    const std::optional<Json> back = JsonText::Parse(JsonText::Dump(broken), error);
    ASSERT_TRUE(back) << error;
    const std::string repaired = engine::utf8::Repaired(text);
    EXPECT_EQ(back->begin().key(), repaired);
    EXPECT_EQ(back->begin().value()[0], repaired);
    EXPECT_EQ(engine::utf8::Length(repaired), engine::utf8::Length(text));
  }
}

TEST(JsonPrinterTest, PrintsDeepValuesInOnePassAndRefusesTooDeepOnes) {
  std::string error;
  const std::optional<Json> deepest = JsonText::Parse(Nested(JsonText::kMaxDepth), error);
  ASSERT_TRUE(deepest);
  const std::string text = JSONPrinter::Print(*deepest);
  // One line opening each level but the last, one closing each, one for the value.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2 * (JsonText::kMaxDepth - 1) + 1);
  EXPECT_EQ(text.substr(0, 13), " a => dict(\n\t");

  // Built in memory, a value can be deeper than any text may be.
  Json tooDeep = 1;
  for (int i = 0; i < 20000; ++i) tooDeep = Json{{"a", std::move(tooDeep)}};
  LogCapture capture;
  EXPECT_EQ(JSONPrinter::Print(tooDeep), "");
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "deeper than 64 levels"));

  // Arrays inside arrays print as their JSON text, broken UTF-8 replaced.
  Json mixed = Json::object();
  mixed["list"] = Json::array({Json::array({"caf\xC3"})});
  EXPECT_EQ(JSONPrinter::Print(mixed), " list => array([\"caf\xEF\xBF\xBD\"])\n");
}

}  // namespace
