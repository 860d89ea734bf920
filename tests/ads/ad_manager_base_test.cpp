// The ad library's manager over the stand-in network: requests, ready flags,
// timed retries and the events it raises again, driven by the plug-in's
// messages as they arrive on later frames.

#include "ads/ad_manager_base.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/preferences.h"
#include "engine/engine.h"
#include "engine/world/lifecycle.h"
#include "platform/services/ad_plugin.h"
#include "platform/stand_in_device_facts.h"
#include "support/engine_fixture.h"

namespace {

using engine::Engine;
using Orvik::MoPubLib::MoPub;
using Orvik::MoPubLib::Parameters;
using platform::AdLoadAnswer;

struct Units {
  std::string entry = "entry", ingame = "ingame", video = "video", phoneBanner = "phone", tabletBanner = "tablet";
};

// A game's manager that only sets the library up, with the units a test gives.
class TestAds : public Orvik::MoPubLib::AdManagerBase<TestAds> {
 public:
  static constexpr std::string_view typeName = "TestAds";
  // Static because Init takes no arguments here and reads these when it runs, so a test has to set
  // them before Start(). They outlive a test, which is why SetUp puts them back.
  static inline Units units;
  static inline int32_t rotation = 0;

  void Init() override {
    AdManagerBase::Init(rotation, units.entry, units.ingame, units.video, units.phoneBanner, units.tabletBanner, true,
                        false, false, false);
  }
};

class AdManagerBaseTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    TestAds::units = {};
    TestAds::rotation = 0;
    device = &platform::StandInDeviceFacts::Install();
    plugin = &platform::StandInAdPlugin::Install();
  }
  // Gives one answer to all three kinds of ad. Called before Start(), it lets the entry request go
  // out during Init; called later, it takes effect at the next retry.
  void Online(AdLoadAnswer answer = AdLoadAnswer::Load) {
    device->networkAccess = platform::NetworkAccess::LocalNetwork;
    plugin->interstitialAnswer = plugin->videoAnswer = plugin->bannerAnswer = answer;
  }
  static TestAds& Start() {
    TestAds& ads = TestAds::Instance();
    ads.Init();
    return ads;
  }
  // The messages of the calls made so far have arrived.
  static void Answered() {
    // Two frames bring in the answers already under way, but not the answer to a request made
    // while those arrive. Tests that follow such a second request call this again.
    for (int i = 0; i < 2; ++i) Engine::Step();
  }
  // Time is counted in frames of a sixtieth of a second. Adding 0.5 rounds to the nearest frame,
  // so a product just under a whole number does not lose one: 9.9 seconds are 594 frames.
  static void Seconds(double seconds) { Engine::Run(static_cast<int>(seconds * 60 + 0.5)); }
  static void Message(const char* method, const std::string& text = {}) {
    engine::Lifecycle::SendMessage("MoPubManager", method, text);
    Engine::Step();
  }
  size_t Calls(std::string_view method) const { return plugin->calls.Count(method); }
  std::vector<std::string> InterstitialUnits() const {
    std::vector<std::string> units;
    for (const platform::PluginCall& call : plugin->calls.calls)
      if (call.method == "requestInterstitialAd") units.push_back(call.arguments.at(0));
    return units;
  }

  platform::StandInDeviceFacts* device = nullptr;
  platform::StandInAdPlugin* plugin = nullptr;
};

TEST_F(AdManagerBaseTest, SetUpRequestsTheEntryInterstitialAndTheVideoAndChoosesTheBannerUnit) {
  Online();
  Start();
  EXPECT_EQ(plugin->calls.Methods(),
            (std::vector<std::string>{"setDebugAdsSettings", "setLogSettings", "initializeRewardedVideo",
                                      "reportApplicationOpen", "isConnected", "requestInterstitialAd",
                                      "requestRewardedVideo"}));
  EXPECT_EQ(InterstitialUnits(), std::vector<std::string>{"entry"});
  // rfind with position 0 can match only at the very start, so 0 means the settings begin with
  // this text. What follows the last comma is left open. back() is the video request because it is
  // the last call of the set-up.
  EXPECT_EQ(plugin->calls.calls.back().arguments.at(1).rfind(R"([{"adVendor":"Vungle","userId":"the-user-id",)", 0),
            0u);
  // The diagonal is 1468.6 pixels; at the 170 dpi assumed when none is reported that makes 8.64
  // inches. It is over six inches and 1280 is over 728, so both tablet conditions hold.
  EXPECT_EQ(TestAds::bannerAdUnitId, "tablet") << "1280 x 720 at no dpi is 8.6 inches";
  Answered();
  EXPECT_TRUE(TestAds::IsInterstitialReady());
  EXPECT_TRUE(TestAds::IsRewardedVideoReady());
}

TEST_F(AdManagerBaseTest, TheAdsSwitchAtZeroStopsInterstitialsButNotTheVideo) {
  Online();
  // Has to be stored before Start(), because the entry interstitial would otherwise be requested
  // during Init.
  engine::Preferences::SetInt(TestAds::kAdsEnabledKey, 0);
  TestAds& ads = Start();
  Answered();
  EXPECT_EQ(Calls("requestInterstitialAd"), 0u);
  EXPECT_FALSE(TestAds::IsInterstitialReady());
  EXPECT_EQ(Calls("requestRewardedVideo"), 1u);
  EXPECT_FALSE(ads.ShouldWaitForAd());
  Seconds(30);
  EXPECT_EQ(Calls("requestInterstitialAd"), 0u) << "no retry chain either";
}

TEST_F(AdManagerBaseTest, OfflineAtSetUpOneRetryChainRunsEveryTenSeconds) {
  int failures = 0;
  auto subscription = TestAds::InterstitialReceiveFailedEvent.Subscribe([&] { ++failures; });
  Start();
  EXPECT_EQ(failures, 1) << "failed at once";
  EXPECT_EQ(Calls("requestInterstitialAd"), 0u);
  EXPECT_EQ(Calls("requestRewardedVideo"), 1u) << "sent regardless of the connection";
  // The checks lie just before and just after the ten-second mark. At 30.1 seconds the retries at
  // 10, 20 and 30 have each failed once, which with the failure at set-up makes four.
  Seconds(9.9);
  EXPECT_EQ(failures, 1);
  Seconds(0.2);
  EXPECT_EQ(failures, 2);
  Seconds(20);
  EXPECT_EQ(failures, 4) << "one chain, not one per failure";
  Online();
  // Moves the clock to 40.1 seconds, past the chain's next retry, which is the first to find a
  // connection.
  Seconds(10);
  Answered();
  EXPECT_EQ(InterstitialUnits(), std::vector<std::string>{"ingame"}) << "the retry asks for the in-game unit";
  EXPECT_TRUE(TestAds::IsInterstitialReady());
}

TEST_F(AdManagerBaseTest, ADismissedEntryInterstitialAsksForTheNextBeforeItsEvent) {
  Online();
  Start();
  Answered();
  ASSERT_TRUE(TestAds::TryShowEntryInterstitial());
  EXPECT_TRUE(MoPub::_isAdShowing);
  ASSERT_TRUE(plugin->ShowingAd());
  std::vector<std::string> unitsAtEvent;
  // Starts as true so that the check for false below can pass only if the event really ran and
  // overwrote it.
  bool readyAtEvent = true;
  auto subscription = TestAds::InterstitialDismissedEvent.Subscribe([&] {
    unitsAtEvent = InterstitialUnits();
    readyAtEvent = TestAds::IsInterstitialReady();
  });
  plugin->CloseShownAd();
  Answered();
  EXPECT_EQ(unitsAtEvent, (std::vector<std::string>{"entry", "ingame"}));
  EXPECT_FALSE(readyAtEvent);
  EXPECT_FALSE(MoPub::_isAdShowing);
  Answered();
  EXPECT_TRUE(TestAds::IsInterstitialReady()) << "the next one has loaded";
}

TEST_F(AdManagerBaseTest, NothingLoadedNoEntryInterstitialIsShown) {
  Start();
  EXPECT_FALSE(TestAds::TryShowEntryInterstitial());
  EXPECT_EQ(Calls("showInterstitialAd"), 0u);
  EXPECT_FALSE(MoPub::_isAdShowing);
}

TEST_F(AdManagerBaseTest, ADisposedEntryInterstitialIsReplacedWithoutAnnouncement) {
  Online();
  TestAds& ads = Start();
  int received = 0;
  auto subscription = TestAds::InterstitialReceivedEvent.Subscribe([&] { ++received; });
  // Called while the entry request is still unanswered. Its load then raises no event, asks for
  // the in-game unit and takes the dispose flag down, so the load after it is announced in the
  // usual way.
  ads.DisposeEntryInterstitial();
  Answered();
  EXPECT_EQ(received, 0);
  EXPECT_TRUE(TestAds::IsInterstitialReady());
  EXPECT_EQ(InterstitialUnits(), (std::vector<std::string>{"entry", "ingame"}));
  EXPECT_FALSE(Parameters::disposeEntryInterstitial);
  Answered();
  EXPECT_EQ(received, 1) << "the next load is announced";
}

TEST_F(AdManagerBaseTest, TheRotationShowsEveryThirdGameWhileOneIsLoaded) {
  TestAds::rotation = 3;
  Start();
  // Set by hand, since this run is offline and no load will ever arrive. Only the count then
  // decides the result.
  MoPub::_isInterstitialReady = true;
  std::vector<bool> shown;
  for (int game = 0; game < 6; ++game) shown.push_back(TestAds::TryShowInGameInterstitial());
  // The count reaches 3 on the third game, the ad is shown and counting starts over, which makes
  // the sixth game the next one due.
  EXPECT_EQ(shown, (std::vector<bool>{false, false, true, false, false, true}));

  MoPub::_isInterstitialReady = false;
  for (int game = 0; game < 3; ++game) EXPECT_FALSE(TestAds::TryShowInGameInterstitial());
  // A due game with nothing loaded does not reset the count. The next game makes it 4, so the test
  // for a due ad must be "at least" the rotation; an exact match would miss it.
  EXPECT_EQ(TestAds::gameCount, 3);
  MoPub::_isInterstitialReady = true;
  EXPECT_TRUE(TestAds::TryShowInGameInterstitial()) << "4 >= 3 once one has loaded";
}

TEST_F(AdManagerBaseTest, AVideoIsAskedForAgainTwoSecondsAfterItClosedTenAfterAFailureNeverAfterFailingToPlay) {
  struct Case {
    const char* message;
    double retrySeconds;  // 0: never
  };
  const Case cases[] = {
      {"onRewardedVideoClosed", 2}, {"onRewardedVideoFailed", 10}, {"onRewardedVideoFailedToPlay", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    SetUp();
    // With no answers coming, the set-up request stays the only one, and nothing but the message
    // sent below can start a retry or change the ready flag.
    Online(AdLoadAnswer::Never);
    Start();
    MoPub::_isVideoInterstitialReady = true;
    Message(c.message, "video");
    EXPECT_FALSE(TestAds::IsRewardedVideoReady());
    // A row without a retry is watched for a full minute, far beyond the other delays. The rows
    // with one are checked a tenth of a second either side of it, such as 1.9 and 2.1 seconds.
    const double wait = c.retrySeconds > 0 ? c.retrySeconds : 60;
    Seconds(wait - 0.1);
    EXPECT_EQ(Calls("requestRewardedVideo"), 1u);
    Seconds(0.2);
    EXPECT_EQ(Calls("requestRewardedVideo"), c.retrySeconds > 0 ? 2u : 1u);
  }
}

TEST_F(AdManagerBaseTest, EachKindKeepsOneRetryPending) {
  struct Case {
    const char* failure;
    const char* request;
    double seconds;
  };
  const Case cases[] = {{"onInterstitialFailed", "requestInterstitialAd", 10},
                        {"onRewardedVideoFailed", "requestRewardedVideo", 10},
                        {"onAdFailed", "createBanner", 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failure);
    SetUp();
    Online(AdLoadAnswer::Never);
    Start();
    TestAds::CreateStandardBanner();
    // Taken after the set-up and the first banner, so only requests made by a retry count as new.
    const size_t before = Calls(c.request);
    for (int i = 0; i < 3; ++i) Message(c.failure, "unit");
    // The failures come one frame apart and the wait starts after the last. If each had its own
    // timer, all three would have run out by now and the count would be three higher.
    Seconds(c.seconds + 0.1);
    EXPECT_EQ(Calls(c.request), before + 1) << "three failures, one retry";
  }
}

TEST_F(AdManagerBaseTest, ADestroyedBannerIsNotCreatedAgainByItsRetry) {
  Online(AdLoadAnswer::Fail);
  Start();
  TestAds::CreateStandardBanner();
  ASSERT_EQ(plugin->calls.calls.back().arguments, (std::vector<std::string>{"tablet", "5"})) << "bottom centre";
  Answered();
  // The refused load has started the banner's 30-second retry. The banner is destroyed at 10
  // seconds and the test runs on to 35, so the retry's moment passes with no banner wanted.
  Seconds(10);
  TestAds::DestroyBanner();
  Seconds(25);
  EXPECT_EQ(Calls("createBanner"), 1u);
}

TEST_F(AdManagerBaseTest, AKindWithoutAnAdUnitRequestsNothing) {
  Online();
  TestAds::units = Units{"", "", "", "", ""};
  Start();
  TestAds::CreateStandardBanner();
  TestAds::ShowRewardedVideo();
  // Longer than the 10-second and 30-second retry delays, so a request made only by a retry would
  // be caught too.
  Seconds(40);
  for (const char* method : {"requestInterstitialAd", "requestRewardedVideo", "createBanner", "showRewardedVideo"})
    EXPECT_EQ(Calls(method), 0u) << method;
}

}  // namespace
