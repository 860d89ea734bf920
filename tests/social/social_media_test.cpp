#include "social/social_media.h"

#include <gtest/gtest.h>

#include <string>

#include "core/persistent_anchor.h"
#include "engine/assets/preferences.h"
#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "engine/world/log.h"
#include "platform/fake_local_clock.h"
#include "platform/link_opener.h"
#include "platform/stand_in_device_facts.h"
#include "platform/stand_in_social_network_client.h"
#include "player/player_data.h"
#include "player/save_manager.h"
#include "support/engine_fixture.h"

namespace {

using engine::Engine;
using platform::SocialNetwork;
using platform::StandInSocialNetworkClient;

class SocialMediaTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    client = &StandInSocialNetworkClient::Install();
  }
  StandInSocialNetworkClient* client = nullptr;
};

TEST_F(SocialMediaTest, InitMakesTheSocialObjectAndBothRelaysOnceAndStartsEmpty) {
  engine::Preferences::SetInt(SocialMedia::kCanAddDonorKey, 1);
  SocialMedia::Init();
  SocialMedia::Init();
  engine::Transform& anchor = PersistentAnchor::Get();
  EXPECT_EQ(anchor.childCount(), 3);
  for (const char* name : {"SocialMedia", "FBEventListener", "TWEventListener"})
    EXPECT_NE(anchor.Find(name), nullptr) << name;
  EXPECT_EQ(client->initCount, (std::array<int, 2>{1, 1}));
  EXPECT_EQ(engine::Preferences::GetInt(SocialMedia::kCanAddDonorKey, 1), 0);
  SocialMedia* social = SocialMedia::Instance();
  ASSERT_NE(social, nullptr);
  EXPECT_TRUE(social->requests.empty());
  EXPECT_TRUE(social->gifts.empty());
  EXPECT_FALSE(social->IsLoggedIn(SocialNetwork::Facebook));
  EXPECT_FALSE(social->IsLoggedIn(SocialNetwork::Twitter));
}

TEST_F(SocialMediaTest, ALoginStillValidFromAnEarlierRunIsCompletedAtOnce) {
  client->sessionValid = {true, false};
  SocialMedia::Init();
  EXPECT_TRUE(SocialMedia::Instance()->IsLoggedIn(SocialNetwork::Facebook));
  EXPECT_FALSE(SocialMedia::Instance()->IsLoggedIn(SocialNetwork::Twitter));
}

TEST_F(SocialMediaTest, TheNetworksAnswersArriveOnTheirRelays) {
  SocialMedia::Init();
  SocialMedia& social = *SocialMedia::Instance();
  Engine::SendMessage("TWEventListener", "OnLogin", "true");
  Engine::SendMessage("FBEventListener", "OnShare", "false");
  Engine::SendMessage("FBEventListener", "OnDialog", "true");
  Engine::Step();
  EXPECT_TRUE(social.IsLoggedIn(SocialNetwork::Twitter));
  EXPECT_FALSE(social.IsLoggedIn(SocialNetwork::Facebook));
  EXPECT_EQ(social.lastShareSucceeded, false);
  EXPECT_EQ(social.lastDialogSucceeded, true);

  engine::LogCapture log;
  Engine::SendMessage("TWEventListener", "OnLogin", "maybe");
  Engine::Step();
  EXPECT_FALSE(social.IsLoggedIn(SocialNetwork::Twitter)) << "an answer that is not true is a failure";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "TWEventListener: the login answer 'maybe'"));
}

// A Facebook login the player asks for: offline or without an account it
// fails; otherwise the session opens, its follow-up runs and the name comes.
TEST_F(SocialMediaTest, AFacebookLoginOpensTheSessionAndThenGivesTheName) {
  SocialMedia::Init();
  SocialMedia& social = *SocialMedia::Instance();
  int opened = 0;
  engine::Subscription sessions = platform::SocialNetworkClient::SessionOpened.Subscribe([&opened] { ++opened; });
  int followUps = 0;
  client->accountAvailable[0] = true;
  client->userName = "Kim";
  social.LoginToFb([&followUps] { ++followUps; });
  Engine::Step();
  EXPECT_FALSE(social.IsLoggedIn(SocialNetwork::Facebook)) << "offline";
  EXPECT_EQ(opened, 0);

  platform::StandInDeviceFacts::Install().networkAccess = platform::NetworkAccess::LocalNetwork;
  social.LoginToFb([&followUps] { ++followUps; });
  EXPECT_FALSE(social.IsLoggedIn(SocialNetwork::Facebook)) << "never inside the call";
  Engine::Step();
  EXPECT_TRUE(social.IsLoggedIn(SocialNetwork::Facebook));
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(followUps, 1);
  std::string name;
  social.GetFBName([&name](const std::string& n) { name = n; });
  Engine::Step();
  EXPECT_EQ(name, "Kim");
  EXPECT_FALSE(SocialMedia::GetSocialPromoStatus());
  EXPECT_FALSE(social.IsNewNotificationCenterNotif()) << "nothing waits, the tutorial runs";
}

TEST_F(SocialMediaTest, APostForFuelGoesOutAtMostOnceInTwelveHoursEvenWhenItFails) {
  platform::FakeLocalClock& clock = platform::FakeLocalClock::Install(platform::LocalClock::TicksFromDate(2024, 5, 1, 9));
  platform::StandInDeviceFacts::Install().networkAccess = platform::NetworkAccess::LocalNetwork;
  SocialMedia::Init();
  SocialMedia& social = *SocialMedia::Instance();
  social.TweetForFuel();
  EXPECT_EQ(engine::Preferences::GetString(SocialMedia::kPrevTweetKey),
            std::to_string(platform::LocalClock::LocalTicks()))
      << "stored before the post, which waits for a login that never came";
  EXPECT_TRUE(social.postedShares.empty());

  Engine::SendMessage("TWEventListener", "OnLogin", "true");
  Engine::Step();
  clock.Advance(12 * platform::LocalClock::kTicksPerHour);
  social.TweetForFuel();
  EXPECT_TRUE(social.postedShares.empty()) << "12 hours are not past yet";
  clock.Advance(platform::LocalClock::kTicksPerSecond);
  social.TweetForFuel();
  ASSERT_EQ(social.postedShares.size(), 1u);
  EXPECT_EQ(social.postedShares[0].kind, ShareKind::ShareForFuel);
  EXPECT_EQ(social.postedShares[0].shareType, SocialNetwork::Twitter);
}

TEST_F(SocialMediaTest, FollowingPaysTenFuelOncePerInstallAndNothingOffline) {
  SaveManager::Create();
  PlayerData::Load();
  platform::StandInLinkOpener& links = platform::StandInLinkOpener::Install();
  SocialMedia::Init();
  SocialMedia& social = *SocialMedia::Instance();
  ASSERT_TRUE(PlayerData::TrySpendingFuel(PlayerData::MaxFuel(), false));
  social.FollowOnTwitter();
  EXPECT_EQ(PlayerData::Fuel(), 0) << "offline";
  EXPECT_FALSE(SocialMedia::FollowedOnTwitter());

  platform::StandInDeviceFacts::Install().networkAccess = platform::NetworkAccess::LocalNetwork;
  // The offer used up and its fuel in one write: no kill falls between them.
  int commits = 0;
  engine::Preferences::SetSaveProbeForTests([&commits](int, bool committed) { commits += committed ? 1 : 0; });
  social.FollowOnTwitter();
  EXPECT_EQ(commits, 1);
  engine::Preferences::SetSaveProbeForTests(nullptr);
  social.FollowOnTwitter();
  EXPECT_EQ(PlayerData::Fuel(), SocialMedia::kFollowFuel);
  EXPECT_TRUE(SocialMedia::FollowedOnTwitter());
  EXPECT_EQ(links.opened, std::vector<std::string>{SocialMedia::kFollowPage});
}

}  // namespace
