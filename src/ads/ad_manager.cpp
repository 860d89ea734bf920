#include "ads/ad_manager.h"

#include <charconv>
#include <string>

#include "core/creation_helper.h"
#include "core/debug.h"
#include "core/persistent_anchor.h"
#include "engine/assets/preferences.h"
#include "engine/world/lifecycle.h"
#include "engine/world/resettable_static.h"
#include "platform/device_facts.h"
#include "player/player_data.h"
#include "player/profile_data.h"

EventExtensions::EventDelegate<> AdManager::InterstitialDismissedEvent;
EventExtensions::EventDelegate<> AdManager::RewardedVideoDismissedEvent;

namespace {

// One run's placement state; nothing of it is saved.
struct Placement {
  engine::Ref<AdManager> instance;
  AdNetwork network;
  int32_t firstAdFrequency = 0;
  int32_t adFrequency = 0;
  bool entryAdEnabled = false;
  int32_t maxInGameAds = 0;
  int32_t inGameAdsShown = 0;
  bool firstAdShown = false;
  int32_t gameCount = 0;
};

Placement& P() { return engine::ResettableStatic<AdManager, Placement>(); }

bool IsInternetConnected() {
  return platform::DeviceFacts::Current().InternetAccess() != platform::NetworkAccess::None;
}

int64_t SavedFuelUsed() {
  const std::string text = engine::Preferences::GetString(AdManager::kFuelUsedKey, "0");
  int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) {
    Debug::LogError("AdManager: the saved fuel spent '" + text + "' is no number; read as 0");
    return 0;
  }
  return value;
}

}  // namespace

const bool AdManager::resetRegistered = (engine::Lifecycle::AddResetHandler(&AdManager::ResetProcess), true);

void AdManager::ResetProcess() {
  InterstitialDismissedEvent.Clear();
  RewardedVideoDismissedEvent.Clear();
}

void AdManager::InitInternal() {
  if (P().instance) return;
  P().instance = CreationHelper::SpawnScriptInstance<AdManager>(&PersistentAnchor::Get());
  ConfigureAdSystem();
}

void AdManager::Awake() { IAdvertising::SetCurrent(&rules); }

void AdManager::OnDestroy() { IAdvertising::ClearCurrent(&rules); }

void AdManager::ConfigureAdSystem() {
  int64_t total = ProfileData::TotalUsedFuel();
  // The manager starts before the profile is loaded: the first rules of a
  // run come from the saved copy.
  if (total == 0) total = SavedFuelUsed();
  Placement& p = P();
  int32_t frequency = 0;
  if (total < 30) {
    p.entryAdEnabled = false;
    p.maxInGameAds = 0;
  } else if (total < 50) {
    p.entryAdEnabled = false;
    p.maxInGameAds = kNoCap;
    frequency = 3;
  } else {
    p.entryAdEnabled = true;
    p.maxInGameAds = kNoCap;
    frequency = 2;
  }
  p.firstAdFrequency = frequency;
  p.adFrequency = frequency;
  engine::Preferences::SetString(kFuelUsedKey, std::to_string(total));
  engine::Preferences::Save();
}

bool AdManager::CameBackFromGame() {
  Placement& p = P();
  const int32_t frequency = p.firstAdShown ? p.adFrequency : p.firstAdFrequency;
  if (frequency == 0 || p.inGameAdsShown >= p.maxInGameAds) return false;
  if (++p.gameCount < frequency) return false;
  p.firstAdShown = true;
  bool shown = false;
  if (p.network.interstitialReady && ShouldWaitForAd() && IsInternetConnected()) {
    if (AdManager* manager = p.instance.Get()) {
      p.network.interstitialReady = false;
      ++p.network.interstitialsShown;
      ++p.inGameAdsShown;
      manager->Invoke(METHOD_NAME(AdManager, InterstitialClosed), 0);
      shown = true;
    }
  }
  p.gameCount = 0;
  return shown;
}

bool AdManager::IsInterstitialReady() { return P().network.interstitialReady; }

bool AdManager::TryShowEntryInterstitial() {
  Placement& p = P();
  AdManager* manager = p.instance.Get();
  if (!p.network.interstitialReady || !manager) return false;
  p.network.interstitialReady = false;
  ++p.network.interstitialsShown;
  manager->Invoke(METHOD_NAME(AdManager, InterstitialClosed), 0);
  return true;
}

bool AdManager::ShouldWaitForAd() { return IsInternetConnected() && !PlayerData::IsPremium(); }

bool AdManager::ShouldWaitForEntry() { return P().entryAdEnabled && !PlayerData::IsPremium(); }

bool AdManager::IsVideoAdReady() { return P().network.rewardedVideoReady; }

void AdManager::ShowRewardedVideo() {
  AdManager* manager = P().instance.Get();
  if (!manager) {
    Debug::LogError("AdManager.ShowRewardedVideo: the ad manager does not exist");
    return;
  }
  P().network.rewardedVideoReady = false;
  ++P().network.rewardedVideosShown;
  manager->Invoke(METHOD_NAME(AdManager, RewardedVideoClosed), 0);
}

void AdManager::InterstitialClosed() { EventExtensions::Fire(InterstitialDismissedEvent); }

void AdManager::RewardedVideoClosed() {
  // Whatever the network's reward message says, a video is worth one fuel.
  PlayerData::AddFuel(1);
  EventExtensions::Fire(RewardedVideoDismissedEvent);
}

AdNetwork& AdManager::Network() { return P().network; }
int32_t AdManager::FirstAdFrequency() { return P().firstAdFrequency; }
int32_t AdManager::AdFrequency() { return P().adFrequency; }
int32_t AdManager::MaxInGameAds() { return P().maxInGameAds; }
bool AdManager::EntryAdEnabled() { return P().entryAdEnabled; }
int32_t AdManager::InGameAdsShown() { return P().inGameAdsShown; }
