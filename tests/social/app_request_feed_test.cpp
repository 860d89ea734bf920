/*
 * Pins how a request's creation-time text becomes UTC ticks and how a Graph answer becomes a list
 * of requests. The first test feeds the parser a table whose expected values come from
 * LocalClock::TicksFromDate. The second passes a whole answer through Read together with a local
 * offset and checks the time, kind, gift and sender that come out.
 */
#include "social/app_request_feed.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/local_clock.h"

namespace {

using platform::LocalClock;

TEST(AppRequestFeedTest, CreationTimesReadAsTheirUtcInstantAndAnythingElseIsNone) {
  struct Case {
    const char* text;
    std::optional<int64_t> utc;
  };
  // The offset is subtracted to reach UTC: 01:00 at -0530 is 06:30. A text without an offset
  // counts as UTC. Midnight of 0001-01-01 at +0100 would fall before year 1, so it is none.
  const Case cases[] = {
      {"2024-05-01T09:00:00+0000", LocalClock::TicksFromDate(2024, 5, 1, 9)},
      {"2024-05-01T09:00:00Z", LocalClock::TicksFromDate(2024, 5, 1, 9)},
      {"2024-05-01T09:00:00", LocalClock::TicksFromDate(2024, 5, 1, 9)},
      {"2024-05-01T09:00:00+02:00", LocalClock::TicksFromDate(2024, 5, 1, 7)},
      {"2024-05-01T01:00:00-0530", LocalClock::TicksFromDate(2024, 5, 1, 6, 30)},
      {"2024-02-29T23:59:59+0000", LocalClock::TicksFromDate(2024, 2, 29, 23, 59, 59)},
      {"2023-02-29T10:00:00+0000", std::nullopt},
      {"2024-05-01T24:00:00+0000", std::nullopt},
      {"2024-05-01 09:00:00+0000", std::nullopt},
      {"2024-05-01T09:00:00+2", std::nullopt},
      {"0000-01-01T00:00:00+0000", std::nullopt},
      {"0001-01-01T00:00:00+0100", std::nullopt},
      {"yesterday", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(AppRequestFeed::ParseCreatedTime(c.text), c.utc) << c.text;
}

// A gift sent late on a UTC evening falls on the next day of a phone east of
// it: the day is the phone's.
TEST(AppRequestFeedTest, ARequestsTimeIsThePhonesLocalTime) {
  const platform::GraphObject answer = {
      {"data", {{{"id", "7"}, {"data", "SEND|PB"}, {"from", {{"id", "12"}}}, {"created_time", "2024-04-30T23:30:00+0000"}}}}};
  // Two hours are added to the parsed UTC time, so 23:30 on 30 April becomes 01:30 on 1 May.
  const auto requests = AppRequestFeed::Read(answer, "999", 2 * LocalClock::kTicksPerHour);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].created, LocalClock::TicksFromDate(2024, 5, 1, 1, 30));
  EXPECT_EQ(requests[0].kind, SocialRequestKind::Send);
  EXPECT_EQ(requests[0].gift, SocialGiftKind::PowerBoost);
  EXPECT_EQ(requests[0].from, "12");
}

}  // namespace
