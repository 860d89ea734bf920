#pragma once
// The game's ad placement rules over the ad network: how often an
// interstitial follows a race (chosen from the player's lifetime fuel spent),
// the payer rule (no interstitials for a payer, rewarded videos for all), and
// the reward of a watched rewarded video, one fuel unit.
//
// This build has no ad network behind it: AdNetwork stands in for it, with
// what it has loaded scripted by tests, and answers a shown ad on the next
// frame, as the network's callbacks arrive as engine messages.

#include <cstdint>
#include <string_view>

#include "core/event_extensions.h"
#include "engine/world/component.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "player/i_advertising.h"

// What the ad network has loaded and what it has been asked to show.
struct AdNetwork {
  bool interstitialReady = false;
  bool rewardedVideoReady = false;
  int32_t interstitialsShown = 0;
  int32_t rewardedVideosShown = 0;
};

class AdManager : public engine::Behaviour {
  CALLABLE_METHODS(AdManager, engine::Behaviour, InterstitialClosed, RewardedVideoClosed)

 public:
  static constexpr std::string_view typeName = "AdManager";
  // The lifetime fuel spent, as the rules last saw it.
  static constexpr const char* kFuelUsedKey = "fused";
  static constexpr int32_t kNoCap = 2147483647;

  static EventExtensions::EventDelegate<> InterstitialDismissedEvent;
  static EventExtensions::EventDelegate<> RewardedVideoDismissedEvent;

  // Creates the ad manager under the persistent anchor unless it exists, and
  // chooses the rules.
  static void InitInternal();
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
  // An interstitial is loaded.
  static bool IsInterstitialReady();
  // Shows the entry interstitial when one is loaded; its closing arrives on
  // the next frame. True when it was shown.
  static bool TryShowEntryInterstitial();
  static bool IsVideoAdReady();
  // The network plays the video: its reward (one fuel unit) and its closing
  // arrive on the next frame.
  static void ShowRewardedVideo();

  static AdNetwork& Network();
  static int32_t FirstAdFrequency();
  static int32_t AdFrequency();
  static int32_t MaxInGameAds();
  static bool EntryAdEnabled();
  static int32_t InGameAdsShown();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void InterstitialClosed();
  void RewardedVideoClosed();
  static void ResetProcess();
  static const bool resetRegistered;

  // How the player state reaches the rules from below.
  struct Rules final : IAdvertising {
    void ConfigureAdSystem() override { AdManager::ConfigureAdSystem(); }
  };
  Rules rules;
};
