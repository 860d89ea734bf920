#pragma once
// The game's ad placement rules over the ad library: how often an
// interstitial follows a race (chosen from the player's lifetime fuel spent),
// the payer rule (no interstitials for a payer, rewarded videos for all), the
// reward of a watched rewarded video (one fuel unit), and the banner
// following the network (this game has no banner unit, so none shows).

#include <cstdint>
#include <string_view>

#include "ads/ad_manager_base.h"
#include "player/i_advertising.h"

class AdManager : public Orvik::MoPubLib::AdManagerBase<AdManager> {
 public:
  using Base = Orvik::MoPubLib::AdManagerBase<AdManager>;
  static constexpr std::string_view typeName = "AdManager";
  // The lifetime fuel spent, as the rules last saw it.
  static constexpr const char* kFuelUsedKey = "fused";
  static constexpr int32_t kNoCap = 2147483647;
  // The build's ad units, from the plug-in parameters.
  static constexpr const char* kEntryUnitKey = "ads_mopub_fs_entry";
  static constexpr const char* kInGameUnitKey = "ads_mopub_fs_ingame";
  static constexpr const char* kVideoUnitKey = "ads_mopub_fs_video";

  // Creates the ad manager under the persistent anchor unless it exists,
  // and sets it up: the entry interstitial and the video are requested.
  static void InitInternal();
  void Init() override;
  // The rules for the lifetime fuel spent (the saved copy while the profile's
  // total is still 0): under 30 no in-game interstitials; 30 to 49 every third
  // race; from 50 every second race and the entry interstitial.
  static void ConfigureAdSystem();
  // Counts one race back from the track; true when an in-game interstitial
  // was shown. A due race without one (none loaded, offline, a payer) starts
  // the count again.
  static bool CameBackFromGame();
  static bool ShouldWaitForAd();
  static bool ShouldWaitForEntry();
  static bool IsVideoAdReady();
  // An interstitial or a rewarded video is on screen.
  static bool isAdShowing();

  static int32_t FirstAdFrequency();
  static int32_t AdFrequency();
  static int32_t MaxInGameAds();
  static bool EntryAdEnabled();
  static int32_t InGameAdsShown();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void NetworkStateChanged(bool available);
  static void AdManagerExample_RewardedVideoReceivedRewardEvent();

  engine::Subscription rewardSubscription;
  engine::Subscription networkSubscription;

  // How the player state reaches the rules from below.
  struct Rules final : IAdvertising {
    void ConfigureAdSystem() override { AdManager::ConfigureAdSystem(); }
  };
  Rules rules;
};
