#include "ads/ad_manager.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/assets/preferences.h"
#include "engine/engine.h"
#include "engine/world/lifecycle.h"
#include "engine/world/log.h"
#include "platform/services/ad_plugin.h"
#include "platform/stand_in_device_facts.h"
#include "player/player_data.h"
#include "player/profile_data.h"
#include "player/save_manager.h"
#include "support/ad_network_script.h"
#include "support/engine_fixture.h"

namespace {

using engine::Engine;
using engine::LogCapture;
using engine::LogLevel;
using engine::Preferences;

class AdManagerTest : public EngineTest {
 protected:
  // Online, with every load answered.
  void SetUp() override {
    EngineTest::SetUp();
    device = &platform::StandInDeviceFacts::Install();
    device->networkAccess = platform::NetworkAccess::LocalNetwork;
    plugin = &platform::StandInAdPlugin::Install();
    plugin->interstitialAnswer = plugin->videoAnswer = platform::AdLoadAnswer::Load;
    StartGame();
  }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) Engine::Step();
  }
  // The player clicks the shown ad away and its messages arrive.
  static void CloseAd() {
    ad_script::CloseAd();
    Frames(2);
  }
  // The start-up order: the store, the ad manager, then the player.
  static void StartGame() {
    SaveManager::Create();
    // Runs before the profile is loaded, so the manager has to choose its first rules from its own
    // saved copy of the fuel total. The two tests of a fresh run below depend on this order.
    AdManager::InitInternal();
    PlayerData::Load();
    ProfileData::Load();
  }

  platform::StandInDeviceFacts* device = nullptr;
  platform::StandInAdPlugin* plugin = nullptr;
};

TEST_F(AdManagerTest, RulesFollowTheLifetimeFuelSpent) {
  struct Case {
    int64_t fuel;
    bool entry;
    int32_t maxAds;
    int32_t frequency;
  };
  // The rows sit on both sides of each border. From 29 to 30 in-game ads begin, at every third
  // race; from 49 to 50 the entry ad joins in and every second race is due.
  const Case cases[] = {
      {0, false, 0, 0}, {29, false, 0, 0}, {30, false, INT_MAX, 3}, {49, false, INT_MAX, 3},
      {50, true, INT_MAX, 2}, {5000, true, INT_MAX, 2},
  };
  int64_t spent = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fuel);
    // FuelUsed adds to the total, so only the difference is passed: going from 30 to 49 spends 19.
    // The rows must therefore stay in rising order.
    ProfileData::FuelUsed(c.fuel - spent);  // reconfigures the rules
    spent = c.fuel;
    EXPECT_EQ(AdManager::EntryAdEnabled(), c.entry);
    EXPECT_EQ(AdManager::MaxInGameAds(), c.maxAds);
    EXPECT_EQ(AdManager::FirstAdFrequency(), c.frequency);
    EXPECT_EQ(AdManager::AdFrequency(), c.frequency);
    // The copy is stored as text at each change, ready for the next start.
    EXPECT_EQ(Preferences::GetString(AdManager::kFuelUsedKey), std::to_string(c.fuel));
  }
}

TEST_F(AdManagerTest, ARunStartsFromTheSavedFuelSpent) {
  // 40 lies in the band from 30 to 49, where the frequency is 3, so the value checked after the
  // restart can be told from the 0 of a new player.
  ProfileData::FuelUsed(40);
  SaveManager::Instance().Save(true);
  Engine::Reset();
  StartGame();
  // The manager chose its rules before the profile was loaded.
  EXPECT_EQ(AdManager::AdFrequency(), 3);
  EXPECT_EQ(ProfileData::TotalUsedFuel(), 40);
}

TEST_F(AdManagerTest, ARunWithNoProfileTotalTakesTheSavedCopy) {
  Engine::Reset();
  // Written after the reset and before the start, because InitInternal reads it. Loading a profile
  // whose total is 0 must neither replace the 75 nor take back the rules it gave.
  Preferences::SetString(AdManager::kFuelUsedKey, "75");
  StartGame();
  EXPECT_EQ(ProfileData::TotalUsedFuel(), 0);
  EXPECT_EQ(AdManager::AdFrequency(), 2);
  EXPECT_TRUE(AdManager::EntryAdEnabled());
  EXPECT_EQ(Preferences::GetString(AdManager::kFuelUsedKey), "75");
}

// Races back from the track with an interstitial loaded all the while.
TEST_F(AdManagerTest, TheBandOfFuelSpentDecidesWhichRacesAreDue) {
  struct Case {
    int64_t fuel;
    std::vector<bool> shown;
    bool entry;
  };
  const Case cases[] = {
      {29, {false, false, false, false, false, false}, false},
      {30, {false, false, true, false, false, true}, false},
      {49, {false, false, true, false, false, true}, false},
      {50, {false, true, false, true, false, true}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fuel);
    // The race count and the fuel total would otherwise carry over from the row before and shift
    // which races are due.
    SetUp();
    ProfileData::FuelUsed(c.fuel);
    std::vector<bool> shown;
    for (size_t race = 0; race < c.shown.size(); ++race) {
      // A shown ad is used up, so a new load is reported before each race. That leaves the count
      // as the only thing that can hold an ad back.
      ad_script::InterstitialLoaded();
      shown.push_back(AdManager::CameBackFromGame());
      if (shown.back()) CloseAd();
      // Below 30 the races leave the count at zero, so a player who reaches 30 does not begin with
      // a backlog.
      if (c.fuel < 30) {
        EXPECT_EQ(AdManager::gameCount, 0) << "nothing is counted";
      }
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(AdManager::ShouldWaitForEntry(), c.entry);
  }
}

TEST_F(AdManagerTest, CrossingFiftyAtACountOfOneMakesTheNextRaceDue) {
  ProfileData::FuelUsed(35);
  ad_script::InterstitialLoaded();
  ASSERT_FALSE(AdManager::CameBackFromGame());
  ASSERT_EQ(AdManager::gameCount, 1);
  // The total becomes 50 and the frequency drops from 3 to 2 while the count of 1 is kept. The
  // next race makes it 2, which is now enough.
  ProfileData::FuelUsed(15);
  EXPECT_TRUE(AdManager::CameBackFromGame());
}

TEST_F(AdManagerTest, APayerSeesNoInterstitialYetTheCountTurnsAndVideosStay) {
  ProfileData::FuelUsed(60);
  PlayerData::SetPremium();
  // Lets the answers to the start-up requests arrive; the video checked at the end is loaded by
  // them.
  Frames(2);
  std::vector<int32_t> counts;
  for (int race = 0; race < 6; ++race) {
    ad_script::InterstitialLoaded();
    EXPECT_FALSE(AdManager::CameBackFromGame());
    counts.push_back(AdManager::gameCount);
  }
  // At a frequency of 2 the count returns to zero on each second race, just as if an ad had been
  // shown, although every call returned false.
  EXPECT_EQ(counts, (std::vector<int32_t>{1, 0, 1, 0, 1, 0}));
  EXPECT_EQ(ad_script::InterstitialsShown(), 0u);
  EXPECT_FALSE(AdManager::ShouldWaitForEntry());
  EXPECT_TRUE(AdManager::IsVideoAdReady()) << "a payer may still watch for fuel";
}

// What the outside network does wrong, each on its own run: no request goes
// out offline; a load that never answers or is refused leaves no ad; either
// way the due race goes on without one and the count starts again.
TEST_F(AdManagerTest, AFailingNetworkLeavesTheRacesWithoutAnInterstitial) {
  struct Case {
    const char* what;
    bool online;
    platform::AdLoadAnswer answer;
    size_t requestsAtStart, requestsTenSecondsOn;
  };
  // Offline, the retry finds no connection and sends nothing. A request that is never answered
  // never fails, so no retry follows it. A refusal does start one, which makes the second request.
  const Case cases[] = {
      {"offline", false, platform::AdLoadAnswer::Load, 0, 0},
      {"time-out", true, platform::AdLoadAnswer::Never, 1, 1},
      {"refused", true, platform::AdLoadAnswer::Fail, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Calls the base set-up, not this fixture's own, because that one would start the game online
    // with loads answered before the row's conditions are in place.
    EngineTest::SetUp();
    device = &platform::StandInDeviceFacts::Install();
    device->networkAccess = c.online ? platform::NetworkAccess::LocalNetwork : platform::NetworkAccess::None;
    plugin = &platform::StandInAdPlugin::Install();
    plugin->interstitialAnswer = c.answer;
    StartGame();
    ProfileData::FuelUsed(60);
    Frames(2);
    EXPECT_EQ(plugin->calls.Count("requestInterstitialAd"), c.requestsAtStart);
    EXPECT_FALSE(AdManager::IsInterstitialReady());
    EXPECT_FALSE(AdManager::CameBackFromGame());
    EXPECT_FALSE(AdManager::CameBackFromGame()) << "due, but nothing to show";
    // A due race without an ad is not carried over here, unlike in the library's own rotation,
    // where the count climbs on until an ad has loaded.
    EXPECT_EQ(AdManager::gameCount, 0);
    // Ten seconds at 60 frames each, and six frames more to be past the moment of the retry.
    Frames(60 * 10 + 6);
    EXPECT_EQ(plugin->calls.Count("requestInterstitialAd"), c.requestsTenSecondsOn);
    EXPECT_EQ(ad_script::InterstitialsShown(), 0u);
  }
}

// One fuel unit for a video the game put on screen and the network rewarded;
// nothing for a reward message on its own or for a video closed early.
TEST_F(AdManagerTest, OnlyARewardedVideoOnScreenPaysItsFuelUnitOnce) {
  // Read from the running configuration, since a reward pays only if it names this unit. The row
  // with another unit relies on the difference.
  const std::string unit = Orvik::MoPubLib::Parameters::rewardedVideoAdUnitId;
  ASSERT_FALSE(unit.empty());
  const std::string reward5 = R"({"adUnitId":")" + unit + R"(","currencyType":"fuel","amount":5})";
  struct Case {
    const char* what;
    bool show;
    std::vector<std::string> messages;  // reward messages while the video shows
    bool watchedToTheEnd;
    bool fullTank;
    int paid;
    size_t logLines;
  };
  // The amount in the message does not set the pay: 5 still gives one unit. A second reward for
  // the same show finds nothing left to pay and is logged.
  const Case cases[] = {
      {"a reward message with no video shown", false, {reward5}, false, false, 0, 1},
      {"watched, amount 5", true, {}, true, false, 1, 0},
      {"watched, full tank", true, {}, true, true, 0, 0},
      {"closed before its end", true, {}, false, false, 0, 0},
      {"another unit", true, {R"({"adUnitId":"other","amount":1})"}, false, false, 0, 1},
      {"no amount", true, {R"({"adUnitId":")" + unit + R"("})"}, false, false, 0, 1},
      {"an amount of letters", true, {R"({"adUnitId":")" + unit + R"(","amount":"x"})"}, false, false, 0, 1},
      {"two rewards for one show", true, {reward5, reward5}, false, false, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Frames(2);
    if (c.fullTank)
      PlayerData::RefillFuel();
    else
      ASSERT_TRUE(PlayerData::TrySpendingFuel(3, false));
    const int before = PlayerData::Fuel();
    LogCapture capture;
    int dismissed = 0;
    auto subscription = AdManager::RewardedVideoDismissedEvent.Subscribe([&] { ++dismissed; });
    ASSERT_TRUE(AdManager::IsVideoAdReady());
    if (c.show) AdManager::ShowRewardedVideo();
    for (const std::string& message : c.messages) {
      engine::Lifecycle::SendMessage("MoPubManager", "onRewardedVideoReceivedReward", message);
      Frames(1);
    }
    plugin->rewardVideos = c.watchedToTheEnd;
    plugin->rewardAmount = 5;
    if (c.show) CloseAd();
    EXPECT_EQ(PlayerData::Fuel() - before, c.paid);
    EXPECT_EQ(dismissed, c.show ? 1 : 0);
    EXPECT_EQ(capture.Count(LogLevel::Warning), c.logLines);
  }
}

TEST_F(AdManagerTest, AMessageTheReceiverDoesNotKnowPaysNothingAndIsLoggedOnce) {
  Frames(2);
  ASSERT_TRUE(PlayerData::TrySpendingFuel(3, false));
  // The video is on screen, so a genuine reward would pay at this point. The 7 left after spending
  // 3 of 10 therefore shows that the unknown message did not count as one.
  AdManager::ShowRewardedVideo();
  LogCapture capture;
  engine::Lifecycle::SendMessage("MoPubManager", "onRewardedVideoGrantedEverything", "{}");
  Frames(1);
  EXPECT_EQ(PlayerData::Fuel(), 7);
  EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
}

TEST_F(AdManagerTest, TheAdShowingFlagFollowsTheShownAd) {
  ProfileData::FuelUsed(50);
  Frames(2);
  ASSERT_TRUE(AdManager::IsInterstitialReady());
  EXPECT_FALSE(AdManager::isAdShowing());
  // At 50 fuel units the frequency is 2: the first race only counts and the second shows the ad.
  ASSERT_FALSE(AdManager::CameBackFromGame());
  ASSERT_TRUE(AdManager::CameBackFromGame());
  EXPECT_TRUE(AdManager::isAdShowing());
  Frames(30);
  EXPECT_TRUE(AdManager::isAdShowing()) << "until the player closes it";
  CloseAd();
  EXPECT_FALSE(AdManager::isAdShowing());
}

TEST_F(AdManagerTest, TheNetworkComingAndGoingMakesNoBannerWithoutAUnit) {
  // The second "true" repeats a state already reported, so it covers a network announced as up
  // twice running.
  for (const char* state : {"false", "true", "true"}) {
    engine::Lifecycle::SendMessage("MoPubManager", "onNetworkStateChanged", state);
    Frames(1);
  }
  EXPECT_EQ(plugin->calls.Count("destroyBanner"), 1u);
  EXPECT_EQ(plugin->calls.Count("createBanner"), 0u);
}

}  // namespace
