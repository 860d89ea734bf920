// Each way the network can fail a send press or a poll of friends' requests:
// nothing shown but the no-connection popup, nothing credited, and the next
// press or poll against an answering network works, crediting once.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/persistent_anchor.h"
#include "engine/assets/preferences.h"
#include "engine/engine.h"
#include "social/friend_fixture.h"
#include "social/social_media_reward_checker.h"

namespace {

using engine::Engine;
using engine::Preferences;

// Each case starts with one fuel gift from friend 12 waiting on the server and friend 1 as the
// pick of any dialog that opens. A full success therefore leaves one stored recipient and one
// counted gift.
class FriendRequestFailuresTest : public FriendTest {
 public:
  void SetUp() override {
    FriendTest::SetUp();
    StartPolling();
    client->AddAppRequest("71", "SEND|FUEL", "12", "2024-05-01T09:00:00+0000");
    client->dialogPicks = {"1"};
  }
  // A send press and two polls, each given a few frames.
  void PressAndPoll() {
    social->CreateRequest(SocialRequestKind::Send, SocialGiftKind::Fuel, false);
    // The frames are run by number and not through Settle, so a press or a poll gets the same time
    // whether answers come or not.
    Engine::Run(10);
    // The second poll meets the same request again, which would show up as a double count.
    for (int poll = 0; poll < 2; ++poll) {
      SocialMediaRewardChecker::instance()->CheckRewards();
      Engine::Run(10);
    }
  }
};

TEST_F(FriendRequestFailuresTest, EachFailureCreditsNothingAndTheNextTryWorksOnce) {
  struct Case {
    const char* name;
    // Runs after SetUp and before the press, so it can change the network's answers and plant
    // stored values.
    std::function<void(FriendRequestFailuresTest&)> script;
    // Runs before the network recovers, and also undoes what the common recovery below does not
    // reset.
    std::function<void(FriendRequestFailuresTest&)> check;
    // A lookup answer with no usable object makes one.
    bool dialogOpens = false;
  };
  const Case cases[] = {
      {"offline",
       [](FriendRequestFailuresTest& t) {
         t.Online(false);
         // Gift 55 and its count are planted so that the poll has something to fall back on
         // without a call.
         Preferences::SetString(SocialMedia::kFuelIdsKey, "55|");
         Preferences::SetInt(SocialMedia::kFuelCountKey, 1);
       },
       [](FriendRequestFailuresTest& t) {
         EXPECT_EQ(t.popups->noNet, 1) << "the press says so";
         EXPECT_TRUE(t.client->graphCalls.empty()) << "the poll asks nothing";
         EXPECT_EQ(t.social->fuelRequestIds, std::vector<std::string>{"55"}) << "the last known gifts";
         EXPECT_EQ(t.social->prevFuelCnt, 1);
         t.popups->open = false;
       }},
      {"time-out",
       [](FriendRequestFailuresTest& t) { t.client->silent = true; },
       [](FriendRequestFailuresTest& t) {
         EXPECT_TRUE(t.social->fuelRequestIds.empty());
         EXPECT_TRUE(t.social->fbDonorsIds.empty());
       }},
      {"refused",
       [](FriendRequestFailuresTest& t) {
         t.client->graphErrors["me/apprequests"] = "HTTP 500";
         t.client->graphErrors["me/objects/spindrelgame:fuel"] = "HTTP 500";
       },
       [](FriendRequestFailuresTest& t) {
         EXPECT_TRUE(t.social->fuelRequestIds.empty());
         EXPECT_EQ(t.client->graphCalls.size(), 3u) << "the lookup and two polls, each once";
       }},
      {"malformed",
       [](FriendRequestFailuresTest& t) {
         t.client->graph.erase("71");
         // The first entry has a text where the sender object belongs and a number as its time;
         // the other two are no objects at all. None of them may become a gift.
         t.client->graph["me/apprequests"] = {
             {"data", {{{"id", "71"}, {"data", "SEND|FUEL"}, {"from", "12"}, {"created_time", 5}}, "SEND|FUEL", 7}}};
         t.client->graph["me/objects/spindrelgame:fuel"] = {{"data", {{{"id", "../x"}}}}};
       },
       [](FriendRequestFailuresTest& t) {
         EXPECT_TRUE(t.social->fuelRequestIds.empty());
         // A failed ASSERT leaves only this lambda: the restoring lines below are then skipped and
         // the loop still goes on.
         ASSERT_EQ(t.client->gameDialogs.size(), 1u);
         EXPECT_EQ(t.client->gameDialogs[0].objectId, "1000001") << "made, not the bad id";
         // Clearing graphErrors does not mend a changed graph, so the list, the object and the
         // request are put back here.
         t.client->graph.erase("me/apprequests");
         t.client->graph["me/objects/spindrelgame:fuel"] = {{"data", {{{"id", "500"}}}}};
         t.client->AddAppRequest("71", "SEND|FUEL", "12", "2024-05-01T09:00:00+0000");
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a new start: the check for an empty recipient list would fail if the 1| of
    // the case before were still stored.
    SetUp();
    // Drops the calls made during SetUp, so the cases count only those of the press and the polls.
    client->graphCalls.clear();
    c.script(*this);
    PressAndPoll();
    // When the dialog does open, friend 1 may already be stored and counted by now, so these
    // checks hold only for the other cases.
    if (!c.dialogOpens) {
      EXPECT_TRUE(client->gameDialogs.empty());
      EXPECT_EQ(Preferences::GetString(SocialMedia::kExcludedSendKey), "");
      EXPECT_EQ(Preferences::GetInt(SocialMedia::kDailySendersKey, 0), 0);
    }
    c.check(*this);

    // The network answers again.
    Online();
    client->silent = false;
    client->graphErrors.clear();
    // Two rounds make two presses and four polls over one friend and one gift; both counts must
    // still be 1.
    PressAndPoll();
    PressAndPoll();
    EXPECT_EQ(Preferences::GetString(SocialMedia::kExcludedSendKey), "1|");
    EXPECT_EQ(Preferences::GetInt(SocialMedia::kDailySendersKey, 0), 1) << "the friend counted once";
    EXPECT_NE(std::find(social->fuelRequestIds.begin(), social->fuelRequestIds.end(), "71"),
              social->fuelRequestIds.end());
    EXPECT_EQ(std::count(social->fuelRequestIds.begin(), social->fuelRequestIds.end(), "71"), 1);
    // In the offline case the 1 planted for gift 55 must not add to the 1 for gift 71, which would
    // give 2.
    EXPECT_EQ(Preferences::GetInt(SocialMedia::kFuelCountKey, 0), 1) << "the gift counted once";
  }
}

}  // namespace
