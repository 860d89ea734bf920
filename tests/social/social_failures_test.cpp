// What each way the network can fail leaves behind: nothing broken, nothing
// paid, and the next press or login tries again.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/assets/preferences.h"
#include "engine/engine.h"
#include "engine/world/log.h"
#include "social/social_fixture.h"
#include "social/social_media_deleter.h"
#include "support/service_fakes.h"

namespace {

using engine::Engine;
using engine::Preferences;
using platform::SocialNetwork;

// The members are public because the case lambdas reach them through a SocialFailuresTest
// reference, and a derived test class may not use protected members through a reference to its
// base.
class SocialFailuresTest : public SocialTest {
 public:
  // Each kept id is followed by a bar, as in "81|"; an empty string means no deletion waits.
  static std::string Stored() { return Preferences::GetString(SocialMediaDeleter::kRequestsToDeleteKey); }
  // A press of the login, a deletion and a name asked for, answered or not.
  void Try(SocialMedia& social, const std::string& requestId) {
    SocialMedia::LoginToFb([this] { ++actions; });
    ShareList::UpdateShareParameters(ShareKind::LevelUp, std::nullopt, {"4"}, "0", "0");
    // The share is put straight into the waiting slot after the login was asked for, so the
    // login's answer in the frames below finds it there, as it would after a real press.
    social.pendingShare = ShareList::shares()[ShareKind::LevelUp];
    SocialMediaDeleter::DeleteRequest(requestId, false);
    SocialMedia::GetFBName([this](const std::string&) { ++names; });
    // Several frames, because answers come on a later frame and a login's answer can itself start
    // further requests.
    Engine::Run(5);
  }
  int actions = 0;
  int names = 0;
};

TEST_F(SocialFailuresTest, EachScriptedFailureLeavesNothingBrokenAndTheNextTryWorks) {
  struct Case {
    const char* name;
    std::function<void(SocialFailuresTest&)> script;
    std::function<void(SocialFailuresTest&, SocialMedia&, const engine::LogCapture&)> check;
  };
  const Case cases[] = {
      {"offline",
       [](SocialFailuresTest& t) { t.Online(false); },
       [](SocialFailuresTest& t, SocialMedia& social, const engine::LogCapture&) {
         // Offline, the deletion goes into the store without any call being made, so there is no
         // answer to wait for.
         EXPECT_TRUE(t.client->graphCalls.empty());
         EXPECT_TRUE(t.client->readLogins.empty());
         EXPECT_EQ(Stored(), "81|") << "kept for the retry";
         EXPECT_FALSE(social.IsNewNotificationCenterNotif());
         EXPECT_FALSE(social.IsNewFreeCarNotif());
       }},
      {"time-out",
       [](SocialFailuresTest& t) { t.client->silent = true; },
       [](SocialFailuresTest& t, SocialMedia& social, const engine::LogCapture&) {
         // With the client silent, neither success nor failure is reported. A deletion sent online
         // is stored when its failure arrives, which is why nothing is kept here, unlike in the
         // offline row.
         EXPECT_FALSE(social.IsLoggedIn(SocialNetwork::Facebook));
         EXPECT_EQ(t.actions, 0);
         EXPECT_TRUE(social.pendingShare) << "waits for a login that may still come";
         EXPECT_EQ(Stored(), "") << "an unanswered deletion changes nothing";
       }},
      {"refused",
       [](SocialFailuresTest& t) {
         // The session is valid at start-up but the account is refused at the press, so the failed
         // login has to undo a logged-in state too.
         t.client->accountAvailable[0] = false;
         t.client->sessionValid[0] = true;
         t.client->graphErrors["81"] = "(#100) HTTP 500";
       },
       [](SocialFailuresTest& t, SocialMedia& social, const engine::LogCapture&) {
         EXPECT_FALSE(social.IsLoggedIn(SocialNetwork::Facebook));
         EXPECT_FALSE(social.pendingShare) << "dropped with the failed login";
         EXPECT_FALSE(social.afterLoginAction);
         EXPECT_EQ(t.actions, 0);
         EXPECT_EQ(Stored(), "81|");
       }},
      {"gone",
       [](SocialFailuresTest& t) {
         t.client->sessionValid[0] = true;
         Preferences::SetString(SocialMediaDeleter::kRequestsToDeleteKey, "81|");
       },
       [](SocialFailuresTest&, SocialMedia&, const engine::LogCapture&) { EXPECT_EQ(Stored(), ""); }},
      {"malformed",
       [](SocialFailuresTest& t) {
         t.client->sessionValid[0] = true;
         t.client->account.player = {"77", ""};
       },
       [](SocialFailuresTest& t, SocialMedia&, const engine::LogCapture& log) {
         EXPECT_EQ(t.names, 0) << "a profile without a name";
         EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "without a name"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every row needs a new engine, store and client. The two counters belong to the test and are
    // reset by hand.
    SetUp();
    actions = names = 0;
    Online();
    client->accountAvailable[0] = true;
    const int32_t cash = PlayerData::Cash();
    // The script has to run before Social(), because start-up completes a session that is still
    // valid and retries the stored deletions at once.
    c.script(*this);
    SocialMedia& social = Social();
    engine::LogCapture log;
    Try(social, "81");
    c.check(*this, social, log);
    EXPECT_EQ(PlayerData::Cash(), cash) << "nothing paid";

    // The next press tries again, and this time the network answers.
    Online();
    client->silent = false;
    client->accountAvailable[0] = true;
    client->graphErrors.clear();
    // With an object in place the deletion now succeeds by itself, not because the request is
    // missing.
    client->graph["81"] = platform::GraphObject::object();
    client->account.player = {"77", "Kim"};
    Try(social, "81");
    EXPECT_TRUE(social.IsLoggedIn(SocialNetwork::Facebook));
    // The counter is not reset between the two tries, so 1 also shows that the failed try gave no
    // name, not even a late one.
    EXPECT_EQ(names, 1);
    EXPECT_EQ(Stored(), "");
  }
}

}  // namespace
