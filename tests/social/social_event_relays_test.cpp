#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "engine/world/log.h"
#include "platform/services/social_network_client.h"
#include "platform/stand_in_device_facts.h"
#include "platform/services/stand_in_social_network_client.h"
#include "social/facebook_event_relay.h"
#include "social/twitter_event_relay.h"
#include "support/engine_fixture.h"

namespace {

using Client = platform::SocialNetworkClient;
using FB = FacebookEventRelay;
using TW = TwitterEventRelay;
using platform::GraphObject;
using platform::SocialError;

// Everything the two relays raise, in order, with its payload.
class RelayEventsTest : public EngineTest {
 protected:
  // A line is the event's name, followed by a colon and the payload where the event has one. One
  // vector comparison then checks order, number and content together.
  void SetUp() override {
    EngineTest::SetUp();
    facebook = &FB::Create();
    twitter = &TW::Create();
    heard.push_back(FB::sessionOpened.Subscribe([this] { raised.push_back("sessionOpened"); }));
    heard.push_back(FB::loginFailed.Subscribe([this](const SocialError& e) { raised.push_back("loginFailed:" + e.message); }));
    heard.push_back(FB::shareDialogFailed.Subscribe(
        [this](const SocialError& e) { raised.push_back("shareDialogFailed:" + e.message); }));
    heard.push_back(
        FB::shareDialogSucceeded.Subscribe([this](const std::string& id) { raised.push_back("shareDialogSucceeded:" + id); }));
    heard.push_back(FB::gameDialogSucceeded.Subscribe(
        [this](const GraphObject& result) { raised.push_back("gameDialogSucceeded:" + result.dump()); }));
    heard.push_back(TW::loginSuccess.Subscribe([this] { raised.push_back("loginSuccess"); }));
    // Both relays have an event called loginFailed, so this line gets a wording of its own. The
    // handler takes no argument: the reason the client gives stops at the relay.
    heard.push_back(TW::loginFailed.Subscribe([this] { raised.push_back("twitterLoginFailed"); }));
    heard.push_back(
        TW::requestDidFinish.Subscribe([this](const std::string& text) { raised.push_back("requestDidFinish:" + text); }));
    heard.push_back(
        TW::requestDidFail.Subscribe([this](const std::string& text) { raised.push_back("requestDidFail:" + text); }));
  }
  FacebookEventRelay* facebook = nullptr;
  TwitterEventRelay* twitter = nullptr;
  // Holding the subscriptions keeps the handlers attached; clearing this vector detaches them,
  // which the test without subscribers relies on.
  std::vector<engine::Subscription> heard;
  std::vector<std::string> raised;
};

// The request id, the first recipient and the name are the very strings the log check of the first
// test searches for, so a change here has to be made there too.
GraphObject DialogResult() {
  return GraphObject{{"request", "555000111"}, {"to", {"1001", "1002"}}, {"name", "Kim Friend"}};
}

// An empty expected list is a check as well: the relay has to swallow that event.
// GraphRequestFailed with "500" must leave nothing, while ShareDialogFailed with "no" must leave
// exactly "shareDialogFailed:no".
TEST_F(RelayEventsTest, EachKeptClientEventIsRaisedOnceWithItsPayloadAndTheRestAreDropped) {
  struct Case {
    const char* name;
    std::function<void()> fire;
    std::vector<std::string> raised;
  };
  // A finished tweet is passed on as the JSON text of its result, and a missing result as an empty
  // string, so the second of those rows ends at the colon. The game dialog's line is built with
  // dump() on an equal object, which keeps the row free of assumptions about key order.
  const Case cases[] = {
      {"session opened", [] { Client::SessionOpened.Fire(); }, {"sessionOpened"}},
      {"login failed", [] { Client::LoginFailed.Fire(SocialError{"cancelled"}); }, {"loginFailed:cancelled"}},
      {"graph completed", [] { Client::GraphRequestCompleted.Fire(DialogResult()); }, {}},
      {"graph failed", [] { Client::GraphRequestFailed.Fire(SocialError{"500"}); }, {}},
      {"composer", [] { Client::ComposerCompleted.Fire(true); }, {}},
      {"share failed", [] { Client::ShareDialogFailed.Fire(SocialError{"no"}); }, {"shareDialogFailed:no"}},
      {"share succeeded", [] { Client::ShareDialogSucceeded.Fire("10_20"); }, {"shareDialogSucceeded:10_20"}},
      {"game dialog failed", [] { Client::GameDialogFailed.Fire(SocialError{"cancelled"}); }, {}},
      {"game dialog succeeded", [] { Client::GameDialogSucceeded.Fire(DialogResult()); },
       {"gameDialogSucceeded:" + DialogResult().dump()}},
      {"twitter initialised", [] { Client::TwitterInitialised.Fire(); }, {}},
      {"twitter login", [] { Client::TwitterLoginSucceeded.Fire("kim"); }, {"loginSuccess"}},
      {"twitter login failed", [] { Client::TwitterLoginFailed.Fire("cancelled"); }, {"twitterLoginFailed"}},
      {"tweet finished", [] { Client::TwitterRequestFinished.Fire(GraphObject{{"id_str", "9"}}); },
       {"requestDidFinish:{\"id_str\":\"9\"}"}},
      {"tweet finished without a result", [] { Client::TwitterRequestFinished.Fire(std::nullopt); },
       {"requestDidFinish:"}},
      {"tweet failed", [] { Client::TwitterRequestFailed.Fire("duplicate"); }, {"requestDidFail:duplicate"}},
      {"tweet sheet", [] { Client::TweetSheetCompleted.Fire(false); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one fixture, so the lines of the row before have to go or they would be
    // compared again.
    raised.clear();
    engine::LogCapture log;
    c.fire();
    EXPECT_EQ(raised, c.raised);
    // Payloads may reach subscribers but must not be logged. The lower-case "kim" is the account
    // name that the Twitter login row fires.
    for (const engine::LogEntry& entry : log.Entries())
      for (const char* secret : {"555000111", "1001", "Kim Friend", "kim"})
        EXPECT_EQ(entry.message.find(secret), std::string::npos) << entry.message;
  }
}

TEST_F(RelayEventsTest, ADisabledRelayForwardsNothingAndItsSubscribersStay) {
  facebook->gameObject().SetActive(false);
  twitter->gameObject().SetActive(false);
  Client::SessionOpened.Fire();
  Client::TwitterLoginSucceeded.Fire("kim");
  EXPECT_TRUE(raised.empty());
  // Switching the relay's object off must stop it forwarding without emptying its own events. If
  // the subscribers were lost here, the second round of firing would raise nothing.
  EXPECT_EQ(FB::sessionOpened.SubscriberCount(), 1u);
  EXPECT_EQ(TW::loginSuccess.SubscriberCount(), 1u);
  facebook->gameObject().SetActive(true);
  twitter->gameObject().SetActive(true);
  Client::SessionOpened.Fire();
  Client::TwitterLoginSucceeded.Fire("kim");
  EXPECT_EQ(raised, (std::vector<std::string>{"sessionOpened", "loginSuccess"}));
  EXPECT_EQ(&FB::Create(), facebook) << "made once";
}

// Clearing the subscriptions leaves the relays enabled, so they still take the client's events and
// raise their own to nobody.
TEST_F(RelayEventsTest, WithNoSubscriberEveryEventIsConsumed) {
  heard.clear();
  Client::GameDialogSucceeded.Fire(DialogResult());
  Client::TwitterRequestFinished.Fire(GraphObject{{"id_str", "9"}});
  Client::LoginFailed.Fire(SocialError{"x"});
  EXPECT_TRUE(raised.empty());
}

// The stand-in's answers take the same road, on a later frame.
TEST_F(RelayEventsTest, AFailedDialogRaisesNothingAFailedTwitterLoginOnlyItsEventAndASuccessfulDialogNamesItsRecipients) {
  platform::StandInDeviceFacts::Install().networkAccess = platform::NetworkAccess::LocalNetwork;
  platform::StandInSocialNetworkClient& client = platform::StandInSocialNetworkClient::Install();
  client.sessionValid[0] = true;
  client.gameDialogError = "cancelled";
  client.ShowGameRequestDialog({"Fuel for you", "Fuel", "fuel", "", "send", {"1001"}});
  client.TwitterLogin();
  engine::Engine::Step();
  // Both answers have arrived with this step. The cancelled dialog ends as GameDialogFailed, which
  // the relays drop, and the Twitter login fails because no account was made available.
  EXPECT_EQ(raised, std::vector<std::string>{"twitterLoginFailed"}) << "no reason, no account data";
  raised.clear();

  client.gameDialogError.reset();
  client.ShowGameRequestDialog({"Fuel for you", "Fuel", "fuel", "", "send", {"1001", "1002"}});
  EXPECT_TRUE(raised.empty()) << "never inside the call";
  engine::Engine::Step();
  ASSERT_EQ(raised.size(), 1u);
  // Cuts at the first colon, the one after the event's name. The JSON behind it has colons of its
  // own, so searching from the end would cut into it.
  const GraphObject result = GraphObject::parse(raised[0].substr(raised[0].find(':') + 1));
  EXPECT_EQ(result["to"], (GraphObject{"1001", "1002"}));
  EXPECT_TRUE(result["request"].is_string());
}

}  // namespace
