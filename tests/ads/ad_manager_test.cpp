#include "ads/ad_manager.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "ads/tapjoy_manager.h"
#include "engine/assets/preferences.h"
#include "engine/engine.h"
#include "engine/world/lifecycle.h"
#include "engine/world/log.h"
#include "platform/stand_in_device_facts.h"
#include "player/player_data.h"
#include "player/profile_data.h"
#include "player/save_manager.h"
#include "support/engine_fixture.h"

namespace {

using engine::Engine;
using engine::LogCapture;
using engine::LogLevel;
using engine::Preferences;

class AdManagerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    device = &platform::StandInDeviceFacts::Install();
    device->networkAccess = platform::NetworkAccess::LocalNetwork;
    StartGame();
  }
  // The start-up order: the store, the ad manager, then the player.
  static void StartGame() {
    SaveManager::Create();
    AdManager::InitInternal();
    PlayerData::Load();
    ProfileData::Load();
  }

  platform::StandInDeviceFacts* device = nullptr;
};

TEST_F(AdManagerTest, RulesFollowTheLifetimeFuelSpent) {
  struct Case {
    int64_t fuel;
    bool entry;
    int32_t maxAds;
    int32_t frequency;
  };
  const Case cases[] = {
      {0, false, 0, 0}, {29, false, 0, 0}, {30, false, INT_MAX, 3}, {49, false, INT_MAX, 3},
      {50, true, INT_MAX, 2}, {5000, true, INT_MAX, 2},
  };
  int64_t spent = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fuel);
    ProfileData::FuelUsed(c.fuel - spent);  // reconfigures the rules
    spent = c.fuel;
    EXPECT_EQ(AdManager::EntryAdEnabled(), c.entry);
    EXPECT_EQ(AdManager::MaxInGameAds(), c.maxAds);
    EXPECT_EQ(AdManager::FirstAdFrequency(), c.frequency);
    EXPECT_EQ(AdManager::AdFrequency(), c.frequency);
    EXPECT_EQ(Preferences::GetString(AdManager::kFuelUsedKey), std::to_string(c.fuel));
  }
}

TEST_F(AdManagerTest, ARunStartsFromTheSavedFuelSpent) {
  ProfileData::FuelUsed(40);
  SaveManager::Instance().Save(true);
  Engine::Reset();
  StartGame();
  // The manager chose its rules before the profile was loaded.
  EXPECT_EQ(AdManager::AdFrequency(), 3);
  EXPECT_EQ(ProfileData::TotalUsedFuel(), 40);
}

TEST_F(AdManagerTest, InterstitialsAfterRaces) {
  ProfileData::FuelUsed(35);  // every third race
  AdNetwork& network = AdManager::Network();
  network.interstitialReady = true;
  int dismissed = 0;
  auto subscription = AdManager::InterstitialDismissedEvent.Subscribe([&] { ++dismissed; });
  EXPECT_FALSE(AdManager::CameBackFromGame());
  EXPECT_FALSE(AdManager::CameBackFromGame());
  EXPECT_TRUE(AdManager::CameBackFromGame());
  EXPECT_EQ(network.interstitialsShown, 1);
  EXPECT_EQ(dismissed, 0) << "it closes on a later frame";
  Engine::Step();
  EXPECT_EQ(dismissed, 1);

  // A due race without an interstitial loaded starts the count again.
  EXPECT_FALSE(AdManager::CameBackFromGame());
  EXPECT_FALSE(AdManager::CameBackFromGame());
  EXPECT_FALSE(AdManager::CameBackFromGame());
  network.interstitialReady = true;
  EXPECT_FALSE(AdManager::CameBackFromGame());
  EXPECT_FALSE(AdManager::CameBackFromGame());
  // Offline, nothing is shown either.
  device->networkAccess = platform::NetworkAccess::None;
  EXPECT_FALSE(AdManager::CameBackFromGame());
  device->networkAccess = platform::NetworkAccess::CarrierData;
  EXPECT_FALSE(AdManager::CameBackFromGame());
  EXPECT_FALSE(AdManager::CameBackFromGame());
  EXPECT_TRUE(AdManager::CameBackFromGame());
  EXPECT_EQ(AdManager::InGameAdsShown(), 2);

  // A payer never sees one.
  PlayerData::SetPremium();
  network.interstitialReady = true;
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(AdManager::CameBackFromGame());
  EXPECT_FALSE(AdManager::ShouldWaitForEntry());
}

TEST_F(AdManagerTest, ANewPlayerSeesNoInterstitials) {
  AdManager::Network().interstitialReady = true;
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(AdManager::CameBackFromGame());
  EXPECT_EQ(AdManager::Network().interstitialsShown, 0);
}

// The start-up loader's wait for the entry interstitial.
TEST_F(AdManagerTest, TheEntryInterstitialShowsOnlyWhenLoadedAndClosesLater) {
  AdNetwork& network = AdManager::Network();
  EXPECT_FALSE(AdManager::IsInterstitialReady());
  EXPECT_FALSE(AdManager::TryShowEntryInterstitial());
  network.interstitialReady = true;
  EXPECT_TRUE(AdManager::IsInterstitialReady());
  int dismissed = 0;
  auto subscription = AdManager::InterstitialDismissedEvent.Subscribe([&] { ++dismissed; });
  EXPECT_TRUE(AdManager::TryShowEntryInterstitial());
  EXPECT_FALSE(AdManager::IsInterstitialReady()) << "a shown interstitial is used up";
  EXPECT_EQ(network.interstitialsShown, 1);
  EXPECT_EQ(dismissed, 0);
  Engine::Step();
  EXPECT_EQ(dismissed, 1);
}

TEST_F(AdManagerTest, ARewardedVideoIsWorthOneFuel) {
  ASSERT_TRUE(PlayerData::TrySpendingFuel(3, false));
  EXPECT_FALSE(AdManager::IsVideoAdReady());
  AdManager::Network().rewardedVideoReady = true;
  ASSERT_TRUE(AdManager::IsVideoAdReady());
  int dismissed = 0;
  auto subscription = AdManager::RewardedVideoDismissedEvent.Subscribe([&] { ++dismissed; });
  AdManager::ShowRewardedVideo();
  EXPECT_EQ(PlayerData::Fuel(), 7);
  Engine::Step();
  EXPECT_EQ(PlayerData::Fuel(), 8);
  EXPECT_EQ(dismissed, 1);

  // A payer gets videos too; a full tank takes nothing more.
  PlayerData::SetPremium();
  PlayerData::RefillFuel();
  AdManager::ShowRewardedVideo();
  Engine::Step();
  EXPECT_EQ(PlayerData::Fuel(), 10);
  EXPECT_EQ(dismissed, 2);
}

TEST_F(AdManagerTest, OfferwallAmountsAreCheckedBeforeTheyReachTheWallet) {
  TapjoyManager::Init();
  TapjoyManager::Init();
  TapjoyManager& offerwall = *TapjoyManager::Instance();
  offerwall.OnCurrencyEarned("25");
  EXPECT_EQ(PlayerData::PremiumCurrency(), 30);
  EXPECT_EQ(ProfileData::TotalPremium(), 30);

  for (const char* amount : {"-5", "0", "lots", "", "1e3", "99999999999", "2147483647"}) {
    SCOPED_TRACE(amount);
    LogCapture capture;
    offerwall.OnCurrencyEarned(amount);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_EQ(PlayerData::PremiumCurrency(), 30);
    EXPECT_EQ(ProfileData::TotalPremium(), 30);
  }
  // The service's message reaches it as any plug-in's does.
  engine::Lifecycle::SendMessage("TapjoyManager", "OnCurrencyEarned", "5");
  Engine::Step();
  EXPECT_EQ(PlayerData::PremiumCurrency(), 35);
  EXPECT_EQ(offerwall.credited, 30);

  // Spent in between, the wallet takes the largest amount again: the run's
  // total goes past what 32 bits hold (undefined behaviour before).
  ASSERT_TRUE(PlayerData::TrySpendingPremium(PlayerData::PremiumCurrency()));
  offerwall.OnCurrencyEarned("2147483647");
  EXPECT_EQ(PlayerData::PremiumCurrency(), 2147483647);
  EXPECT_EQ(offerwall.credited, int64_t{30} + 2147483647);
  LogCapture capture;
  offerwall.OnCurrencyEarned("1");
  EXPECT_EQ(capture.Count(LogLevel::Error), 1u) << "past the wallet's limit";
  EXPECT_EQ(offerwall.credited, int64_t{30} + 2147483647);
}

}  // namespace
