/*
 * Checks the stored lists of friend ids, in which a bar ends each entry, and the test an id must
 * pass. The list functions take and return plain texts, so one table covers lookup, adding and
 * removal.
 */
#include "social/bar_list.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/world/log.h"
#include "support/engine_fixture.h"

namespace {

TEST(BarListTest, EntriesAreComparedWhole) {
  struct Case {
    const char* list;
    const char* id;
    bool contains;
    const char* added;
    const char* removed;
  };
  // Removal takes out each equal entry, so 5|12|12| loses both. Empty entries vanish when a list
  // is written again: |5||6| comes back as 5|6|. An empty id is never contained and adds nothing.
  const Case cases[] = {
      {"", "12", false, "12|", ""},
      {"3124|", "12", false, "3124|12|", "3124|"},
      {"112|12|", "12", true, "112|12|", "112|"},
      {"12|112|", "12", true, "12|112|", "112|"},
      {"5|12|12|", "12", true, "5|12|12|", "5|"},
      {"|5||6|", "6", true, "5|6|", "5|"},
      {"5|", "", false, "5|", "5|"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.list) + " / " + c.id);
    EXPECT_EQ(BarList::Contains(c.list, c.id), c.contains);
    EXPECT_EQ(BarList::Add(c.list, c.id), c.added);
    EXPECT_EQ(BarList::Remove(c.list, c.id), c.removed);
  }
}

class SocialIdTest : public EngineTest {};

TEST_F(SocialIdTest, OnlyDigitRunsJoinedByUnderscoresPass) {
  for (const char* id : {"1", "0123456789", "100_200", "1_2_3"}) EXPECT_TRUE(SocialId::IsValid(id)) << id;
  for (const char* id : {"", "1/feed", "1?x", "me", "_1", "1_", "1__2", "1|2", "1 2", "-1", "../1", "1%2F"}) {
    // A new capture for each id, so the one warning counted belongs to this check.
    engine::LogCapture log;
    EXPECT_FALSE(SocialId::Check(id, "[Test] ")) << id;
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u) << id;
    if (*id) {
      EXPECT_FALSE(log.Contains(id)) << "the id stays out of the log: " << id;
    }
  }
}

}  // namespace
