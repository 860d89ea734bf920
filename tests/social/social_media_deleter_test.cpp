/*
 * Checks how gift requests are deleted on Facebook and how failed deletions are kept in the
 * preferences for another try. The fixture starts online with a valid session, so a deletion is
 * recorded as a graph call at once, while its answer comes with an engine step or one by one
 * through DeliverAnswer. The answer decides whether the id enters or leaves the store, and a login
 * or CheckRequestsToDelete sends the stored ids again.
 */
#include "social/social_media_deleter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/preferences.h"
#include "engine/engine.h"
#include "engine/world/log.h"
#include "social/social_fixture.h"

namespace {

using engine::Engine;
using engine::Preferences;
using platform::GraphVerb;

class SocialMediaDeleterTest : public SocialTest {
 protected:
  // The session must be valid before Social() starts the manager, which completes it during
  // start-up. The step then delivers whatever start-up asked for, before a test sets its own
  // state.
  void SetUp() override {
    SocialTest::SetUp();
    Online();
    client->sessionValid[0] = true;
    social = &Social();
    Engine::Step();
  }
  static std::string Stored() { return Preferences::GetString(SocialMediaDeleter::kRequestsToDeleteKey); }
  // Lists deletions in the order they were sent, whether or not they have been answered.
  std::vector<std::string> Deleted() const {
    std::vector<std::string> paths;
    for (const auto& call : client->graphCalls)
      if (call.verb == GraphVerb::Delete) paths.push_back(call.path);
    return paths;
  }
  void Gone(const std::string& id) { client->graph.erase(id); }
  // An id with an object here can be deleted; one without is answered as not found.
  void There(const std::string& id) { client->graph[id] = platform::GraphObject::object(); }
  SocialMedia* social = nullptr;
};

TEST_F(SocialMediaDeleterTest, IdsThatAreEmptyOrNotDigitsNeverReachTheNetwork) {
  Preferences::SetString(SocialMediaDeleter::kRequestsToDeleteKey, "7|");
  // The id is used as the path of the graph call, so a slash, question mark or ampersand in it
  // would change what is being asked for.
  for (const char* id : {"", "1/feed", "1?x", "me/friends", "1&method=post"}) {
    SCOPED_TRACE(id);
    engine::LogCapture log;
    SocialMediaDeleter::DeleteRequest(id, true);
    SocialMediaDeleter::DeleteObject(id);
    // Each bad id goes through two calls that warn once each, while the empty id is dropped
    // without a word. *id is the first character, which is zero for the empty string.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), *id ? 2u : 0u);
  }
  EXPECT_TRUE(client->graphCalls.empty());
  EXPECT_EQ(Stored(), "7|");
  EXPECT_TRUE(SocialMediaDeleter::requestIdsToDelete().empty());
}

TEST_F(SocialMediaDeleterTest, AGoneRequestCountsAsDeletedAndOtherFailuresAreKept) {
  Preferences::SetString(SocialMediaDeleter::kRequestsToDeleteKey, "31|");
  client->graphErrors["32"] = "HTTP 500: server error";
  SocialMediaDeleter::DeleteRequest("31", false);
  SocialMediaDeleter::DeleteRequest("32", false);
  EXPECT_EQ(Deleted(), (std::vector<std::string>{"31", "32"}));
  Engine::Step();
  // The store goes from "31|" to "32|": the missing 31 is taken out as done, and 32, which failed
  // with a server error, is added.
  EXPECT_EQ(Stored(), "32|") << "31 answered 404";
  Preferences::ReloadForTests();
  EXPECT_EQ(Stored(), "32|") << "kept across a kill";
}

TEST_F(SocialMediaDeleterTest, TwoFailuresStayInAnyAnswerOrderAndALaterSuccessLeavesTheOther) {
  for (const bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "b answered first" : "a answered first");
    SetUp();
    client->graphErrors = {{"41", "HTTP 500"}, {"42", "timed out"}};
    SocialMediaDeleter::DeleteRequest("41", false);
    SocialMediaDeleter::DeleteRequest("42", false);
    ASSERT_EQ(client->WaitingAnswers(), 2u);
    // The index counts the answers still waiting. Reversed, 1 delivers the answer for 42 and
    // leaves the one for 41 at index 0; otherwise index 0 is taken twice.
    client->DeliverAnswer(reversed ? 1 : 0);
    client->DeliverAnswer(0);
    // The same text is expected for both orders, so the stored order must not follow the order of
    // the answers.
    EXPECT_EQ(Stored(), "41|42|");
    client->graphErrors.erase("41");
    There("41");
    SocialMediaDeleter::DeleteRequest("41", false);
    Engine::Step();
    EXPECT_EQ(Stored(), "42|");
  }
}

TEST_F(SocialMediaDeleterTest, EveryLoginRetriesTheKeptIdsInStoredOrder) {
  There("51");
  client->graphErrors["52"] = "HTTP 503";
  Preferences::SetString(SocialMediaDeleter::kRequestsToDeleteKey, "51|52|bad/id|");
  client->accountAvailable[0] = true;
  SocialMedia::LoginToFb();
  // This step brings the login's answer, which sends the deletions; their own answers need the
  // next one.
  Engine::Step();
  EXPECT_EQ(Deleted(), (std::vector<std::string>{"51", "52"}));
  Engine::Step();
  EXPECT_EQ(Stored(), "52|") << "the id that is not digits was dropped";
}

TEST_F(SocialMediaDeleterTest, UsingAGiftDeletesItAndARetriedDeletionTakesOnlyItsOwnGift) {
  social->fuelRequestIds = {"61", "62"};
  social->prevFuelCnt = 2;
  There("61");
  // The gift leaves the list when its deletion is sent. The answer then finds 61 in no list and
  // must leave the count at 2.
  SocialMediaDeleter::DeleteFuel(true);
  EXPECT_EQ(social->fuelRequestIds, std::vector<std::string>{"62"}) << "leaves the list at once";
  Engine::Step();
  EXPECT_EQ(social->prevFuelCnt, 2) << "already out of the list: only the retry bookkeeping";
  EXPECT_EQ(Deleted(), std::vector<std::string>{"61"});

  // A kept deletion of a gift that a later poll listed again.
  social->fuelRequestIds = {"63", "64"};
  social->powerBoostsRequestIds = {"65"};
  social->prevPowerBoostCnt = 1;
  There("64");
  // Here 64 is still listed when the answer comes, so the answer removes it and lowers the fuel
  // count from 2 to 1. Gift 63 comes first in the list, so removing the front entry instead of the
  // matching one would show.
  Preferences::SetString(SocialMediaDeleter::kRequestsToDeleteKey, "64|");
  SocialMediaDeleter::CheckRequestsToDelete();
  Engine::Step();
  EXPECT_EQ(social->fuelRequestIds, std::vector<std::string>{"63"}) << "the unused gift 63 stays";
  EXPECT_EQ(social->prevFuelCnt, 1);
  EXPECT_EQ(social->powerBoostsRequestIds, std::vector<std::string>{"65"});
  EXPECT_EQ(social->prevPowerBoostCnt, 1);
  // Reading the preferences again shows that the lowered count was saved and not just changed in
  // memory.
  Preferences::ReloadForTests();
  EXPECT_EQ(Preferences::GetInt(SocialMedia::kFuelCountKey), 1);

  // In neither list: no count, no list changes.
  There("66");
  SocialMediaDeleter::DeleteRequest("66", true);
  Engine::Step();
  EXPECT_EQ(social->fuelRequestIds, std::vector<std::string>{"63"});
  EXPECT_EQ(social->prevFuelCnt, 1);
  EXPECT_EQ(social->prevPowerBoostCnt, 1);
}

// With no gift in the list there is no id to send, so both calls have to end before the network.
TEST_F(SocialMediaDeleterTest, EmptyGiftListsSendNothing) {
  SocialMediaDeleter::DeleteFuel(true);
  SocialMediaDeleter::DeletePowerBoost(true);
  Engine::Step();
  EXPECT_TRUE(client->graphCalls.empty());
}

// An object's id may join two numbers with an underscore. A failed deletion is not kept for it,
// whereas a request that failed with the same error would be stored.
TEST_F(SocialMediaDeleterTest, DeletingAnObjectIgnoresItsAnswer) {
  client->graphErrors["71_72"] = "HTTP 500";
  SocialMediaDeleter::DeleteObject("71_72");
  Engine::Step();
  EXPECT_EQ(Deleted(), std::vector<std::string>{"71_72"});
  EXPECT_EQ(Stored(), "");
}

}  // namespace
