#include "social/social_media_reward_checker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/persistent_anchor.h"
#include "engine/assets/preferences.h"
#include "engine/engine.h"
#include "engine/world/log.h"
#include "social/friend_fixture.h"
#include "social/social_media_deleter.h"

namespace {

using engine::Engine;
using engine::Preferences;
using platform::GraphObject;
using platform::LocalClock;

// 2024-05-01 at 12:00 is the phone's time; the network's times are UTC and
// the phone's zone is UTC too unless a test says otherwise.
constexpr const char* kToday9 = "2024-05-01T09:00:00+0000";
// An hour after kToday9 and on the same day, so a pair of gifts using both times has a known order
// and still falls under the one-a-day rule.
constexpr const char* kToday10 = "2024-05-01T10:00:00+0000";

// Adds the checker and a reader of stored text to the friend fixture. SetUp() fetches the checker
// again on each run, because some tests call it again in the middle of a loop.
class RewardCheckerTest : public FriendTest {
 public:
  void SetUp() override {
    FriendTest::SetUp();
    StartPolling();
    checker = SocialMediaRewardChecker::instance();
  }
  // A key never written reads as "", so a check against "" can't tell a missing key from an
  // emptied one.
  static std::string Stored(const char* key) { return Preferences::GetString(key, ""); }
  SocialMediaRewardChecker* checker = nullptr;
};

// Gift lists hold request ids, while ask lists hold the asking friend's id: request 74 from friend
// 3124 lands in fuelAskIds as "3124". Friend 12 both gives (72) and asks (75), so the id must
// appear among the donors and among the requesters.
TEST_F(RewardCheckerTest, GiftsAreSortedIntoTheListsAndCountedAPollBehind) {
  client->AddAppRequest("71", "SEND|FUEL", "1", kToday9);
  client->AddAppRequest("72", "SEND|PB", "12", kToday9);
  client->AddAppRequest("73", "SEND|FUEL", "112", kToday10);
  client->AddAppRequest("74", "ASK|FUEL", "3124", kToday10);
  client->AddAppRequest("75", "ASK|PB", "12", kToday10);
  Poll();
  EXPECT_EQ(social->fuelRequestIds, (std::vector<std::string>{"71", "73"}));
  EXPECT_EQ(social->powerBoostsRequestIds, std::vector<std::string>{"72"});
  EXPECT_EQ(social->fuelAskIds, std::vector<std::string>{"3124"});
  EXPECT_EQ(social->powerBoostsAskIds, std::vector<std::string>{"12"});
  EXPECT_EQ(social->fbDonorsIds, (std::vector<std::string>{"1", "12", "112"}));
  EXPECT_EQ(social->fbRequesterIds, (std::vector<std::string>{"3124", "12"}));
  EXPECT_EQ(social->prevFuelCnt, 0) << "shown from the next poll";
  Poll();
  EXPECT_EQ(social->prevFuelCnt, 2);
  EXPECT_EQ(social->prevPowerBoostCnt, 1);
  EXPECT_EQ(social->donorsCnt, 3);
  EXPECT_EQ(social->requestersCnt, 2);
  // Reloading first means the values read below come from what was saved, not just from what was
  // set in memory.
  Preferences::ReloadForTests();
  EXPECT_EQ(Stored(SocialMedia::kFuelIdsKey), "71|73|");
  EXPECT_EQ(Stored(SocialMedia::kPowerBoostIdsKey), "72|");
  EXPECT_EQ(Stored(SocialMedia::kFuelAskIdsKey), "3124|");
  EXPECT_EQ(Stored(SocialMedia::kPowerBoostAskIdsKey), "12|");
  EXPECT_EQ(Stored(SocialMedia::kDonorsKey), "1|12|112|") << "whole entries: 12 is no part of 112";
  EXPECT_EQ(Stored(SocialMedia::kRequestersKey), "3124|12|");
  EXPECT_EQ(Preferences::GetInt(SocialMedia::kFuelCountKey, 0), 2);
  EXPECT_EQ(Preferences::GetInt(SocialMedia::kFuelAskCountKey, 0), 1);
  EXPECT_EQ(Preferences::GetInt(SocialMedia::kPowerBoostAskCountKey, 0), 1);
  // The last-gift key is "LRD" plus the friend's id and holds the gift's own creation time in
  // ticks: 10:00 from request 73, not the phone's noon.
  EXPECT_EQ(Stored("LRD112"), std::to_string(LocalClock::TicksFromDate(2024, 5, 1, 10)));
}

// Both gifts come from friend 12 on one day. Walking from the end, the poll meets 82 (10:00) first
// and keeps it, then deletes 81 (09:00). An answer that led to a deletion is not sorted into the
// lists, so 82 shows up one poll later.
TEST_F(RewardCheckerTest, OneGiftAFriendADayIsKeptAndTheOthersAreDeletedUnused) {
  client->AddAppRequest("81", "SEND|FUEL", "12", kToday9);
  client->AddAppRequest("82", "SEND|PB", "12", kToday10);
  Poll();
  EXPECT_EQ(Deletions("81"), 1u) << "the later one, met first from the end, is kept";
  EXPECT_EQ(Deletions("82"), 0u);
  EXPECT_TRUE(social->fuelRequestIds.empty()) << "nothing sorted in that answer";
  EXPECT_TRUE(social->powerBoostsRequestIds.empty());
  Poll();
  EXPECT_EQ(social->powerBoostsRequestIds, std::vector<std::string>{"82"});
  EXPECT_TRUE(social->fuelRequestIds.empty());
  // By now the friend's stored last gift is 82 itself, and it must not be taken for a second gift
  // of that day.
  Poll();
  EXPECT_EQ(social->powerBoostsRequestIds, std::vector<std::string>{"82"}) << "the same gift seen again is kept";
  EXPECT_EQ(social->prevPowerBoostCnt, 1);
}

// The stored last-gift time decides here, with a single request in the answer: 30 April 18:00 lets
// the 1 May 09:00 gift through, while 1 May 08:00 makes the same gift a second one for the day.
TEST_F(RewardCheckerTest, ALaterGiftOfTheDayOfTheLastKeptOneIsDeletedAndOneOfANewDayIsKept) {
  struct Case {
    const char* name;
    int64_t lastGift;
    const char* created;
    bool kept;
  };
  const Case cases[] = {
      {"kept yesterday", LocalClock::TicksFromDate(2024, 4, 30, 18), kToday9, true},
      {"kept earlier today", LocalClock::TicksFromDate(2024, 5, 1, 8), kToday9, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The second case expects an empty list, so the gift kept by the first must not carry over.
    SetUp();
    Preferences::SetString("LRD1", std::to_string(c.lastGift));
    client->AddAppRequest("91", "SEND|FUEL", "1", c.created);
    Poll();
    EXPECT_EQ(social->fuelRequestIds.size(), c.kept ? 1u : 0u);
    EXPECT_EQ(Deletions("91"), c.kept ? 0u : 1u);
    // A kept gift moves the stored time to its own 09:00; a deleted one leaves the earlier time as
    // it was.
    EXPECT_EQ(Stored("LRD1"), std::to_string(c.kept ? LocalClock::TicksFromDate(2024, 5, 1, 9) : c.lastGift));
  }
}

// "RFF" and "RFPB" plus the friend's id record the fuel and the power boost sent back. Just one of
// them set keeps friend 12 on the donors' list.
TEST_F(RewardCheckerTest, ADonorThankedWithBothGiftsIsNotListedAgain) {
  struct Case {
    int fuelReturned;
    int boostReturned;
    bool listed;
  };
  for (const Case& c : {Case{1, 1, false}, Case{1, 0, true}, Case{0, 1, true}}) {
    // The trace prints 11, 10 or 1: tens for fuel returned, units for the power boost.
    SCOPED_TRACE(c.fuelReturned * 10 + c.boostReturned);
    SetUp();
    Preferences::SetInt("RFF12", c.fuelReturned);
    Preferences::SetInt("RFPB12", c.boostReturned);
    client->AddAppRequest("61", "SEND|FUEL", "12", kToday9);
    Poll();
    EXPECT_EQ(social->fbDonorsIds.size(), c.listed ? 1u : 0u);
    EXPECT_EQ(social->fuelRequestIds.size(), 1u) << "the gift itself always counts";
  }
}

TEST_F(RewardCheckerTest, KeysFromFriendsAndQuestionsForThem) {
  // A key from a friend whose key came already changes nothing.
  social->receivedKeys = {"12"};
  Preferences::SetString(SocialMedia::kKeyCodeIdsKey, "12|");
  client->AddAppRequest("51", "SEND|KC", "12", kToday9);
  // A question from a friend already sent a key is deleted, never put.
  Preferences::SetString(SocialMedia::kExcludedSendKeyCodeKey, "112|");
  client->AddAppRequest("52", "ASK|KC", "112", kToday9);
  // Raised beforehand so the check after the poll can show that a repeated key leaves it alone.
  social->dailyFreeCarNotifOnce = true;
  Poll();
  EXPECT_EQ(social->receivedKeys, std::vector<std::string>{"12"});
  EXPECT_TRUE(social->dailyFreeCarNotifOnce);
  EXPECT_EQ(Deletions("51"), 0u);
  EXPECT_EQ(Deletions("52"), 1u);
  EXPECT_TRUE(popups->shown.empty());
  EXPECT_TRUE(social->fbDonorsIds.empty()) << "a key makes no donor";
  EXPECT_TRUE(social->fbRequesterIds.empty()) << "nor a key question a requester";
}

// Both flags start raised, and the fuel question from friend 1 lowers just the gift centre's one.
TEST_F(RewardCheckerTest, ANewRequesterBringsTheGiftCentresBadgeBackNotTheFreeCars) {
  social->dailyNotifCenterNotifOnce = true;
  social->dailyFreeCarNotifOnce = true;
  client->AddAppRequest("41", "ASK|FUEL", "1", kToday9);
  Poll();
  EXPECT_FALSE(social->dailyNotifCenterNotifOnce);
  EXPECT_TRUE(social->dailyFreeCarNotifOnce);
}

// Stored ids are merged into what memory already holds: with "73" in the list and "71|73|" stored,
// 73 is not doubled and 71 goes behind it. The stored entry "bad/id" is dropped while its
// neighbour 12 is kept. The counts are right after this single poll, without the lag of the online
// path.
TEST_F(RewardCheckerTest, LoggedOutThePollRebuildsTheListsFromTheStoreAndAsksNothing) {
  Preferences::SetString(SocialMedia::kFuelIdsKey, "71|73|");
  Preferences::SetString(SocialMedia::kPowerBoostIdsKey, "72|");
  Preferences::SetString(SocialMedia::kFuelAskIdsKey, "3124|");
  Preferences::SetString(SocialMedia::kPowerBoostAskIdsKey, "bad/id|12|");
  Preferences::SetInt(SocialMedia::kFuelCountKey, 2);
  Preferences::SetInt(SocialMedia::kPowerBoostCountKey, 1);
  social->fuelRequestIds = {"73"};
  // A leftover count, to show that the logged-out poll brings it down to 0 when no donors are
  // stored.
  social->donorsCnt = 4;
  client->sessionValid[0] = false;
  // Forgets the calls made during set-up, so an empty list afterwards speaks for this poll alone.
  client->graphCalls.clear();
  Poll();
  EXPECT_TRUE(client->graphCalls.empty());
  EXPECT_EQ(social->fuelRequestIds, (std::vector<std::string>{"73", "71"}));
  EXPECT_EQ(social->powerBoostsRequestIds, std::vector<std::string>{"72"});
  EXPECT_EQ(social->fuelAskIds, std::vector<std::string>{"3124"});
  EXPECT_EQ(social->powerBoostsAskIds, std::vector<std::string>{"12"});
  EXPECT_EQ(social->prevFuelCnt, 2);
  EXPECT_EQ(social->prevPowerBoostCnt, 1);
  EXPECT_EQ(social->donorsCnt, 0);
  EXPECT_EQ(social->requestersCnt, 0);
}

// The entries fail in different ways: sent by kPlayer, an unknown kind, no separator, no sender, a
// date that can't be parsed, a sender id with a slash, no request id. Request 38 is the one good
// gift, and bad neighbours must not stop it from being credited.
TEST_F(RewardCheckerTest, RequestsThatAreNoGiftOfAFriendAreSkippedAndTheRestCredited) {
  client->AddAppRequest("31", "SEND|FUEL", kPlayer, kToday9);
  client->AddAppRequest("32", "SEND|CASH", "1", kToday9);
  client->AddAppRequest("33", "SENDFUEL", "1", kToday9);
  client->AddAppRequest(GraphObject{{"id", "34"}, {"data", "SEND|FUEL"}, {"created_time", kToday9}});
  client->AddAppRequest("35", "SEND|FUEL", "1", "yesterday");
  client->AddAppRequest("36", "SEND|FUEL", "12/feed", kToday9);
  client->AddAppRequest(GraphObject{{"data", "SEND|FUEL"}, {"from", {{"id", "1"}}}, {"created_time", kToday9}});
  client->AddAppRequest("37", "ASK|FUEL", kPlayer, kToday9);
  client->AddAppRequest("38", "SEND|FUEL", "3124", kToday9);
  // Captures the log before the polls start, so the last check can show that the credited friend's
  // id is not written there.
  engine::LogCapture log;
  Poll();
  Poll();
  EXPECT_EQ(social->fuelRequestIds, std::vector<std::string>{"38"});
  EXPECT_EQ(social->fbDonorsIds, std::vector<std::string>{"3124"});
  EXPECT_TRUE(social->fbRequesterIds.empty());
  EXPECT_EQ(social->prevFuelCnt, 1);
  // Skipped requests are left on the network; none of them is deleted.
  for (const auto& call : client->graphCalls) EXPECT_NE(call.verb, platform::GraphVerb::Delete) << call.path;
  for (const engine::LogEntry& entry : log.Entries()) EXPECT_EQ(entry.message.find("3124"), std::string::npos);
}

// The network goes on returning 21 after its deletion failed, so the poll has to leave out ids
// stored under kRequestsToDeleteKey. Otherwise the used gift would come back and could be used
// twice.
TEST_F(RewardCheckerTest, AUsedGiftWhoseDeletionFailedIsNeverListedOrCountedAgain) {
  client->AddAppRequest("21", "SEND|FUEL", "1", kToday9);
  client->AddAppRequest("22", "SEND|FUEL", "12", kToday9);
  Poll();
  Poll();
  ASSERT_EQ(social->prevFuelCnt, 2);
  client->graphErrors["21"] = "HTTP 500";
  social->UseFuel(true);
  Settle();
  EXPECT_EQ(Stored(SocialMediaDeleter::kRequestsToDeleteKey), "21|");
  // Two rounds, because a wrongly relisted 21 would reach the count a poll after it reached the
  // list.
  Poll();
  Poll();
  EXPECT_EQ(social->fuelRequestIds, std::vector<std::string>{"22"});
  EXPECT_EQ(social->prevFuelCnt, 1);
  EXPECT_EQ(Stored(SocialMedia::kFuelIdsKey), "22|");
}

TEST_F(RewardCheckerTest, ThePollRunsEveryFiveSecondsOnlineOrNot) {
  client->AddAppRequest("21", "SEND|FUEL", "1", kToday9);
  checker->StartCheck();
  auto polls = [this] {
    size_t count = 0;
    // The comparison adds 1 when true and 0 when false.
    for (const auto& call : client->graphCalls) count += call.path == "me/apprequests";
    return count;
  };
  // At 60 frames a second this is 5 s and 5 frames, so a poll due at 5 s falls inside the run.
  Engine::Run(60 * 5 + 5);
  EXPECT_EQ(polls(), 2u);
  Online(false);
  // Two more periods pass without a request, yet the timer keeps running: back online, one further
  // period brings the third request with no new StartCheck().
  Engine::Run(60 * 10 + 5);
  EXPECT_EQ(polls(), 2u) << "offline it asks nothing";
  Online();
  Engine::Run(60 * 5 + 5);
  EXPECT_EQ(polls(), 3u);
}

}  // namespace
