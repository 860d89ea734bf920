/*
 * Checks the JSON form of a save: one flat object whose members are sections, each a text or null.
 * Write and Parse must undo each other and keep the member order, Parse must turn down other
 * shapes with a usable reason, and IsValid must agree with it. FromConflictMessage takes such an
 * object out of a larger message and gives it back as text.
 */
#include "player/save_container.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Sections = SaveContainer::Sections;

// Puts order and content into one line for comparison, such as "b=again;a=null;", where "=null"
// stands for a section without a text.
std::string Keys(const Sections& sections) {
  std::string keys;
  for (const auto& [key, value] : sections) keys += key + (value ? "=" + *value : "=null") + ";";
  return keys;
}

TEST(SaveContainerTest, WritesCompactMembersInTheirOrderAndReadsThemBack) {
  Sections sections;
  // The keys are deliberately not in alphabetical order, so a container that sorted them would
  // fail.
  sections["player"] = "1;500;20";
  // A null section is written as null and read back as null, which differs from a section that is
  // absent.
  sections["RM"] = std::nullopt;
  sections["PC_12"] = "quote \" backslash \\ newline \n tab \t zażółć";
  sections["version"] = "1";
  const std::string text = SaveContainer::Write(sections);
  EXPECT_EQ(text,
            "{\"player\":\"1;500;20\",\"RM\":null,\"PC_12\":\"quote \\\" backslash \\\\ newline \\n tab \\t "
            "zażółć\",\"version\":\"1\"}");
  std::string error;
  const std::optional<Sections> back = SaveContainer::Parse(text, error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(*back, sections);
}

TEST(SaveContainerTest, ReadsAnyStandardJsonOfTheContainersShape) {
  std::string error;
  const std::optional<Sections> read =
      SaveContainer::Parse(" {\n \"b\" : \"\\u00e9\\ud83c\\udfc1\", \"a\":null,\"b\":\"again\"}\t", error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(Keys(*read), "b=again;a=null;") << "a repeated member keeps its place and takes the last text";
  // An object without members is a valid, empty save and not a failure.
  EXPECT_TRUE(SaveContainer::Parse("{}", error)->empty());
}

TEST(SaveContainerTest, RefusesAnythingButOneObjectOfTexts) {
  struct Case {
    const char* what;
    std::string text;
    const char* reason;
  };
  // 100000 open lists that are never closed. The expected reason is "holds a list" and not a parse
  // error, so the refusal must come at the first bracket, before the depth or the missing end
  // matters.
  std::string deep = "{\"a\":";
  for (int i = 0; i < 100000; ++i) deep += "[";
  const Case cases[] = {
      {"empty", "", "parse error"},
      {"not JSON", "player=1", "parse error"},
      {"cut short", "{\"player\":\"1;5", "parse error"},
      {"text after it", "{\"a\":\"b\"} x", "parse error"},
      {"a list", "[\"a\"]", "the text is a list, not an object of sections"},
      {"a text", "\"Main\"", "the text is a text, not an object of sections"},
      {"a number section", "{\"player\":\"x\",\"playerlevel\":5}", "section \"playerlevel\" holds a number"},
      {"a flag section", "{\"Tut\":true}", "section \"Tut\" holds a true or false"},
      {"an object section", "{\"RM\":{\"a\":\"b\"}}", "section \"RM\" holds an object"},
      {"a list section", "{\"RM\":[]}", "section \"RM\" holds a list"},
      {"nested without end", deep, "section \"a\" holds a list"},
      {"broken UTF-8", "{\"playername\":\"caf\xC3\"}", "parse error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_FALSE(SaveContainer::Parse(c.text, error));
    // The reason only has to occur within the message, so further detail may stand around it.
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_FALSE(SaveContainer::IsValid(c.text));
  }
}

TEST(SaveContainerTest, BrokenUtf8IsWrittenAsReplacementCharacters) {
  Sections sections;
  // C3 starts a two-byte character whose second byte is missing. It is written as EF BF BD, the
  // replacement character, so the result is valid again.
  sections["playername"] = "caf\xC3";
  const std::string text = SaveContainer::Write(sections);
  EXPECT_EQ(text, "{\"playername\":\"caf\xEF\xBF\xBD\"}");
  EXPECT_TRUE(SaveContainer::IsValid(text));

  // Keys that differ only in such bytes are one member, never two of one name.
  Sections keys;
  // FF and FE are not valid UTF-8, so both turn into the replacement character that the second key
  // already holds. All three keys become one, and the last text set, "third", is the one written.
  keys["PC_\xFF"] = "first";
  keys["PC_\xEF\xBF\xBD"] = "second";
  keys["PC_\xFE"] = "third";
  EXPECT_EQ(SaveContainer::Write(keys), "{\"PC_\xEF\xBF\xBD\":\"third\"}");
}

TEST(SaveContainerTest, AConflictMessageGivesTheSaveUnderMain) {
  struct Case {
    const char* what;
    std::string message;
    std::string container;  // empty: none
  };
  // Main must itself be an object of texts, while its neighbours may have another shape, like the
  // list in the first case. Depth is limited even outside Main: 100 nested lists are balanced
  // JSON, yet the message is refused although its Main is fine.
  const Case cases[] = {
      {"a save under Main", R"({"Main":{"playerlevel":"3","totalraces":"9","RM":null},"other":[1,{"x":2}]})",
       R"({"playerlevel":"3","totalraces":"9","RM":null})"},
      {"Main is null", R"({"Main":null})", ""},
      {"no Main", R"({"Other":{"a":"b"}})", ""},
      {"Main is a text", R"({"Main":"{\"a\":\"b\"}"})", ""},
      {"Main of another shape", R"({"Main":{"playerlevel":3}})", ""},
      {"not an object", R"(["Main"])", ""},
      {"not JSON", "Main", ""},
      {"nested too deep", "{\"x\":" + std::string(100, '[') + std::string(100, ']') + ",\"Main\":{}}", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_EQ(SaveContainer::FromConflictMessage(c.message, error), c.container);
    // An empty result means failure and comes with a reason. An empty save would be "{}", so the
    // two cannot be confused.
    if (c.container.empty()) {
      EXPECT_FALSE(error.empty());
    }
  }
}

}  // namespace
