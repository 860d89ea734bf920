// The ad library's lower layer: the facade's tablet rule, its settings JSON
// and ad-showing flag, and the receiver that turns the plug-in's messages
// into events.

#include "ads/mopub.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ads/mopub_manager.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/world/game_object.h"
#include "engine/world/lifecycle.h"
#include "engine/world/log.h"
#include "platform/services/ad_plugin.h"
#include "platform/stand_in_device_facts.h"
#include "support/engine_fixture.h"

namespace {

using engine::Engine;
using engine::LogCapture;
using Orvik::MoPubLib::MoPub;
using Orvik::MoPubLib::MoPubManager;
using Orvik::MoPubLib::MoPubMediationSetting;
using Orvik::MoPubLib::Parameters;

class MoPubTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    device = &platform::StandInDeviceFacts::Install();
    plugin = &platform::StandInAdPlugin::Install();
  }
  // A message of the plug-in, delivered in the next frame.
  static void Message(const char* method, const std::string& text) {
    // Messages are addressed by object name, so a receiver of that name has to exist first;
    // ReceiverTest creates it in its set-up.
    engine::Lifecycle::SendMessage("MoPubManager", method, text);
    Engine::Step();
  }

  platform::StandInDeviceFacts* device = nullptr;
  platform::StandInAdPlugin* plugin = nullptr;
};

TEST_F(MoPubTest, ATabletIsAScreenOverSixInchesAndWiderThan728Pixels) {
  struct Case {
    int width, height;
    float dpi;
    bool tablet;
  };
  // Both limits are exclusive. 960 x 720 has a diagonal of 1200 pixels, exactly 6.0 inches at 200
  // dpi, and is no tablet. The last two rows differ by one pixel of width, which alone decides
  // between them.
  const Case cases[] = {
      {1920, 1200, 320, true},   // 7.07 inches
      {1920, 1080, 480, false},  // 4.59 inches
      {1280, 800, 0, true},      // no dpi: 170, 8.88 inches
      {960, 720, 200, false},    // exactly 6.0 inches
      {728, 1200, 100, false},   // 14 inches, exactly 728 wide
      {729, 1200, 100, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " at " + std::to_string(c.dpi));
    device->SetScreenSize(c.width, c.height);
    device->dpi = c.dpi;
    EXPECT_EQ(MoPub::IsTablet(), c.tablet);
  }
  // The diagonal of 1509.4 pixels over the assumed 170 dpi gives 8.88. A reported dpi of 0 must
  // not reach the division.
  device->SetScreenSize(1280, 800);
  device->dpi = 0;
  EXPECT_NEAR(MoPub::GetScreenInchSize(), 8.88f, 0.01f);
}

TEST_F(MoPubTest, TheMediationSettingsGoAsOneArrayWithTheVendorFirst) {
  MoPubMediationSetting vungle("Vungle");
  // Added after the vendor given to the constructor, and it keeps that place in the JSON text.
  vungle.Add("userId", "the-user-id");
  MoPub::requestRewardedVideo("unit", std::vector<MoPubMediationSetting>{vungle});
  MoPub::requestRewardedVideo("unit", std::nullopt);
  ASSERT_EQ(plugin->calls.calls.size(), 2u);
  EXPECT_EQ(plugin->calls.calls[0].arguments,
            (std::vector<std::string>{"unit", R"([{"adVendor":"Vungle","userId":"the-user-id"}])"}));
  EXPECT_EQ(plugin->calls.calls[1].arguments, std::vector<std::string>{"unit"}) << "no settings, no text";
}

TEST_F(MoPubTest, AShownAdKeepsItsFlagOnlyWhereAPlugInShowsIt) {
  struct Case {
    platform::PlatformKind platform;
    bool flagAfter;
    size_t pluginCalls;
  };
  const Case cases[] = {{platform::PlatformKind::Android, true, 1},
                        {platform::PlatformKind::IOS, true, 0},
                        {platform::PlatformKind::Desktop, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(platform::PlatformName(c.platform)));
    device->platform = c.platform;
    plugin->calls.Clear();
    // The flag is static and no frame is stepped in this loop, so no close message can take it
    // down between rows.
    MoPub::_isAdShowing = false;
    MoPub::showInterstitialAd("unit");
    EXPECT_EQ(MoPub::_isAdShowing, c.flagAfter);
    EXPECT_EQ(plugin->calls.Count("showInterstitialAd"), c.pluginCalls);
    plugin->CloseShownAd();
  }
}

TEST_F(MoPubTest, WithLogsOffTheLibraryWritesNothingNotEvenTheUnsupportedPlatform) {
  device->platform = platform::PlatformKind::Desktop;
  // The pass with logs on shows that these calls do write the two texts looked for. Without it,
  // their absence in the first pass would prove little.
  for (bool logs : {false, true}) {
    SCOPED_TRACE(logs);
    Parameters::logsEnabled = logs;
    LogCapture capture;
    MoPub::CheckPlatform();
    MoPub::IsTablet();
    EXPECT_EQ(capture.Contains("is not supported in this version of MoPub"), logs);
    EXPECT_EQ(capture.Contains("[MoPub] Screen size is "), logs);
  }
}

TEST_F(MoPubTest, TheCardTakesTheKeysAndTouchesTillEscapeClosesIt) {
  // Needed for the end of the test: the receiver is what turns the card's close message into a
  // cleared flag.
  MoPubManager::EnsureExists();
  MoPub::showRewardedVideo("video");
  ASSERT_TRUE(plugin->ShowingAd());
  ASSERT_TRUE(engine::GameObject::Find("AdvertisementCard"));
  // The finger goes down while the card is open, at a point that belongs to the game. The card has
  // to swallow the touch without taking it as a close.
  engine::Input::FeedTouch(0, engine::TouchStage::Down, {100, 100});
  Engine::Step();
  EXPECT_EQ(engine::Input::fingerCount(), 0) << "nothing under the card is touched";
  EXPECT_TRUE(plugin->ShowingAd()) << "a touch on the game is no close";
  // Lifted before the back key is pressed, so the close below can come only from the key.
  engine::Input::FeedTouch(0, engine::TouchStage::Up, {100, 100});
  engine::Input::PressBackKey();
  Engine::Step();
  EXPECT_FALSE(engine::Input::WasKeyPressed(engine::KeyboardKey::Escape)) << "the back key was the card's";
  EXPECT_FALSE(plugin->ShowingAd());
  // Closing the card only queues its message; the flag falls when the message is delivered some
  // frames later.
  for (int i = 0; i < 3; ++i) Engine::Step();
  EXPECT_FALSE(MoPub::_isAdShowing) << "its close message arrived";
  EXPECT_FALSE(engine::GameObject::Find("AdvertisementCard"));
  // The same key once more, now with no card in the way. It guards against a card that goes on
  // swallowing input after it has closed.
  engine::Input::PressBackKey();
  Engine::Step();
  EXPECT_TRUE(engine::Input::WasKeyPressed(engine::KeyboardKey::Escape)) << "the game has its keys back";
}

class ReceiverTest : public MoPubTest {
 protected:
  void SetUp() override {
    MoPubTest::SetUp();
    MoPubManager::EnsureExists();
  }
};

TEST_F(ReceiverTest, TheNetworkIsUpOnlyForTheExactTextTrue) {
  std::vector<bool> heard;
  auto subscription = MoPubManager::onNetworkStateChangedEvent.Subscribe([&](bool up) { heard.push_back(up); });
  // The comparison is exact and case-sensitive. Any other text here still raises the event, with
  // false, so subscribers hear of each message.
  for (const char* text : {"true", "True", "1", ""}) Message("onNetworkStateChanged", text);
  EXPECT_EQ(heard, (std::vector<bool>{true, false, false, false}));
}

TEST_F(ReceiverTest, ABannerHeightThatIsNoNumberIsZeroAndStillAnnounced) {
  std::vector<float> heights;
  auto subscription = MoPubManager::onBannerReceivedEvent.Subscribe([&](float h) { heights.push_back(h); });
  Message("onAdLoaded", "50");
  // A height that cannot be read becomes 0, but the event is still raised, because the banner has
  // loaded whatever its height says.
  Message("onAdLoaded", "tall");
  EXPECT_EQ(heights, (std::vector<float>{50.0f, 0.0f}));
}

TEST_F(ReceiverTest, TheRewardRecordTakesWhatTheJsonHolds) {
  struct Case {
    const char* what;
    const char* json;
    bool raised;
    const char* unit;
    const char* currency;
    float amount;
  };
  // Text that is not a JSON object gives an empty record and a missing amount gives 0, and both
  // are still raised. Only an amount that is present but unreadable stops the event. Turning down
  // a record without a usable unit or amount is left to the subscriber, as the game's manager
  // does.
  const Case cases[] = {
      {"number amount", R"({"adUnitId":"v","currencyType":"fuel","amount":1})", true, "v", "fuel", 1},
      {"text amount", R"({"adUnitId":"v","amount":"5"})", true, "v", "", 5},
      {"no amount", R"({"adUnitId":"v","currencyType":"fuel"})", true, "v", "fuel", 0},
      {"not JSON", "reward!", true, "", "", 0},
      {"an array", "[1,2]", true, "", "", 0},
      {"amount of letters", R"({"adUnitId":"v","amount":"lots"})", false, "", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<MoPubManager::RewardedVideoData> heard;
    auto subscription = MoPubManager::onRewardedVideoReceivedRewardEvent.Subscribe(
        [&](const MoPubManager::RewardedVideoData& data) { heard.push_back(data); });
    Message("onRewardedVideoReceivedReward", c.json);
    // An assertion, not an expectation, since the lines below index heard[0] and must not run on
    // an empty list.
    ASSERT_EQ(heard.size(), c.raised ? 1u : 0u);
    if (!c.raised) continue;
    EXPECT_EQ(heard[0].adUnitId, c.unit);
    EXPECT_EQ(heard[0].currencyType, c.currency);
    EXPECT_FLOAT_EQ(heard[0].amount, c.amount);
  }
}

TEST_F(ReceiverTest, TheEndOfAShownAdClearsItsFlagAfterTheSubscribersRan) {
  // The events come in two types, with and without the ad unit, so each row fills exactly one of
  // the two pointers and leaves the other null.
  struct Case {
    const char* message;
    engine::Event<>* plain;
    engine::Event<const std::string&>* withUnit;
    bool clears;
  };
  const Case cases[] = {
      {"onInterstitialFailed", &MoPubManager::onInterstitialReceiveFailedEvent, nullptr, true},
      {"onInterstitialDismissed", &MoPubManager::onInterstitialDismissedEvent, nullptr, true},
      {"interstitialDidExpire", &MoPubManager::onInterstitialExpiredEvent, nullptr, true},
      {"onRewardedVideoFailed", nullptr, &MoPubManager::onRewardedVideoReceiveFailedEvent, true},
      {"onRewardedVideoExpired", nullptr, &MoPubManager::onRewardedVideoExpiredEvent, true},
      {"onRewardedVideoClosed", nullptr, &MoPubManager::onRewardedVideoDismissedEvent, true},
      {"onInterstitialShown", &MoPubManager::onInterstitialShownEvent, nullptr, false},
      {"onRewardedVideoShown", nullptr, &MoPubManager::onRewardedVideoShownEvent, false},
      {"onRewardedVideoFailedToPlay", nullptr, &MoPubManager::onRewardedVideoShowFailedEvent, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    MoPub::_isAdShowing = true;
    // Empty until the subscriber runs, so a subscriber that was never called is told apart from
    // one that saw the flag already down.
    std::optional<bool> flagSeen;
    engine::Subscription subscription =
        c.plain ? c.plain->Subscribe([&] { flagSeen = MoPub::_isAdShowing; })
                : c.withUnit->Subscribe([&](const std::string&) { flagSeen = MoPub::_isAdShowing; });
    Message(c.message, "unit");
    // Subscribers must still find the flag up while they handle the end of the ad; it is cleared
    // only after they return. The last three rows do not end a shown ad in this sense and leave it
    // up.
    EXPECT_EQ(flagSeen, std::optional<bool>(true));
    EXPECT_EQ(MoPub::_isAdShowing, !c.clears);
  }
}

TEST_F(ReceiverTest, APauseDuringAShownAdKeepsTheDeviceAwakeUntilTheResume) {
  // The same pause and resume first without an ad, so that the calls counted later can be put down
  // to the shown ad alone.
  engine::Lifecycle::QueuePause(true);
  Engine::Step();
  engine::Lifecycle::QueuePause(false);
  Engine::Step();
  EXPECT_EQ(plugin->calls.Count("acquire") + plugin->calls.Count("release"), 0u) << "no ad, no keep-awake";

  MoPub::showInterstitialAd("unit");
  engine::Lifecycle::QueuePause(true);
  Engine::Step();
  engine::Lifecycle::QueuePause(false);
  Engine::Step();
  // Closed only after the resume, because the pause has to find the flag still up to take the
  // keep-awake.
  plugin->CloseShownAd();
  for (int i = 0; i < 3; ++i) Engine::Step();
  std::vector<std::string> keepAwake;
  for (const std::string& method : plugin->calls.Methods())
    if (method == "acquire" || method == "release") keepAwake.push_back(method);
  // One of each, in this order: the dismissal that follows the resume must not release a second
  // time.
  EXPECT_EQ(keepAwake, (std::vector<std::string>{"acquire", "release"}));
  EXPECT_FALSE(MoPub::_isAdShowing) << "cleared by the dismissal";
}

// Built on MoPubTest because ReceiverTest would already have created a receiver of its own. The
// second EnsureExists checks that repeated calls add nothing either.
TEST_F(MoPubTest, AReceiverAlreadyInTheSceneMeansNoSecondOne) {
  engine::GameObject* placed = engine::GameObject::Create("MoPubManager");
  placed->AddComponent<MoPubManager>();
  MoPubManager::EnsureExists();
  MoPubManager::EnsureExists();
  EXPECT_EQ(engine::FindComponents<MoPubManager>(true).size(), 1u);
}

}  // namespace
