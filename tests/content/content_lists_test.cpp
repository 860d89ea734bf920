/*
 * Runs the same semicolon-separated texts through the number reader and the id reader, to show
 * where they agree on empty pieces and where they differ.
 */
#include "content/content_lists.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/world/log.h"

namespace {

TEST(ContentListsTest, AListEndingWithItsSeparatorIsTheSameList) {
  struct Case {
    const char* text;
    std::optional<std::vector<int32_t>> tiers;
    std::vector<std::string> ids;
  };
  // Separators at the end add no pieces, however many there are, and a text without pieces gives
  // an empty list rather than a failure.
  const std::vector<Case> cases = {
      {"", std::vector<int32_t>{}, {}},
      {"2", std::vector<int32_t>{2}, {"2"}},
      {"1;2", std::vector<int32_t>{1, 2}, {"1", "2"}},
      {"1;2;", std::vector<int32_t>{1, 2}, {"1", "2"}},
      {"1;2;;", std::vector<int32_t>{1, 2}, {"1", "2"}},
      {";", std::vector<int32_t>{}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ContentLists::ParseIntList(c.text), c.tiers);
    EXPECT_EQ(ContentLists::SplitIdList(c.text), c.ids);
  }
}

TEST(ContentListsTest, ABadPieceInsideTheListFailsTheWholeList) {
  engine::LogCapture capture;
  EXPECT_FALSE(ContentLists::ParseIntList("1;;2"));
  EXPECT_FALSE(ContentLists::ParseIntList("1;x;"));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "x"));
  // Inside the list an empty piece counts: it can't be read as a number, but as an id it keeps its
  // place.
  EXPECT_EQ(ContentLists::SplitIdList("a;;b"), (std::vector<std::string>{"a", "", "b"}));
}

}  // namespace
