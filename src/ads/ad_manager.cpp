/*
 * Decides when an ad may follow a race and keeps those decisions in one Placement shared by the
 * static methods. InitInternal makes the component, whose Init starts the ad library and then
 * calls ConfigureAdSystem to turn the fuel total into a frequency and a cap. CameBackFromGame then
 * measures the base's gameCount against them. The player state can run ConfigureAdSystem again
 * through the IAdvertising rules registered in Awake.
 */
#include "ads/ad_manager.h"

#include <charconv>
#include <string>

#include "ads/mopub.h"
#include "core/creation_helper.h"
#include "core/debug.h"
#include "core/persistent_anchor.h"
#include "engine/assets/preferences.h"
#include "engine/world/resettable_static.h"
#include "player/player_data.h"
#include "player/profile_data.h"
#include "services/connectivity.h"
#include "services/parameter_manager.h"

namespace {

// One run's placement state; nothing of it is saved.
struct Placement {
  engine::Ref<AdManager> instance;
  int32_t firstAdFrequency = 0;
  int32_t adFrequency = 0;
  bool entryAdEnabled = false;
  int32_t maxInGameAds = 0;
  int32_t inGameAdsShown = 0;
  // Set at the first due race, even when no ad could be shown for it; from then on adFrequency
  // applies instead of firstAdFrequency.
  bool firstAdShown = false;
};

Placement& P() { return engine::ResettableStatic<AdManager, Placement>(); }

// The whole text must be one number that fits 64 bits: "42" gives 42, while "42x" or an
// out-of-range value is logged and read as 0.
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

void AdManager::InitInternal() {
  if (P().instance) return;
  AdManager* made = CreationHelper::SpawnScriptInstance<AdManager>(&PersistentAnchor::Get());
  P().instance = made;
  SetInstance(made);
  made->Init();
}

void AdManager::Init() {
  rewardSubscription = RewardedVideoReceivedRewardEvent.Subscribe([] { AdManagerExample_RewardedVideoReceivedRewardEvent(); });
  const ParameterManager& parameters = ParameterManager::Instance();
  // The two empty texts are the phone and tablet banner units; disableVideo is the second flag, so
  // false here has a video requested at once.
  Base::Init(P().adFrequency, parameters.Get(kEntryUnitKey), parameters.Get(kInGameUnitKey),
             parameters.Get(kVideoUnitKey), "", "", true, false, false, false);
  networkSubscription = NetworkStateChangedEvent.Subscribe([this](bool available) { NetworkStateChanged(available); });
  // Under the persistent anchor it survives scene loads already.
  if (!gameObject().transform().parent()) engine::DontDestroyOnLoad(&gameObject());
  ConfigureAdSystem();
}

void AdManager::Awake() { IAdvertising::SetCurrent(&rules); }

// The registered pointer is to a member of this component, so it has to be withdrawn before the
// component goes.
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
  // A profile total of 0 was replaced above, so it does not overwrite the saved copy: with 55
  // saved, 55 is written back and the rules stay at every second race.
  engine::Preferences::SetString(kFuelUsedKey, std::to_string(total));
  engine::Preferences::Save();
}

bool AdManager::CameBackFromGame() {
  Placement& p = P();
  const int32_t frequency = p.firstAdShown ? p.adFrequency : p.firstAdFrequency;
  // A frequency of 0 leaves before the count, so races below 30 fuel do not add up towards a later
  // ad.
  if (frequency == 0 || p.inGameAdsShown >= p.maxInGameAds) return false;
  if (gameCount < kNoCap) ++gameCount;
  if (gameCount < frequency) return false;
  p.firstAdShown = true;
  bool shown = false;
  if (IsInterstitialReady() && ShouldWaitForAd() && Connectivity::IsInternetConnected()) {
    ShowInGameInterstitial();
    if (p.inGameAdsShown < kNoCap) ++p.inGameAdsShown;
    shown = true;
  }
  gameCount = 0;
  return shown;
}

bool AdManager::ShouldWaitForAd() { return Connectivity::IsInternetConnected() && !PlayerData::IsPremium(); }

bool AdManager::ShouldWaitForEntry() { return P().entryAdEnabled && !PlayerData::IsPremium(); }

bool AdManager::IsVideoAdReady() { return IsRewardedVideoReady(); }

bool AdManager::isAdShowing() { return Orvik::MoPubLib::MoPub::_isAdShowing; }

void AdManager::AdManagerExample_RewardedVideoReceivedRewardEvent() {
  // Whatever the network's reward says, a video is worth one fuel unit.
  PlayerData::AddFuel(1);
}

void AdManager::NetworkStateChanged(bool available) {
  // Without a banner unit (this game's case) the creation does nothing.
  if (available)
    CreateStandardBanner();
  else
    DestroyBanner();
}

int32_t AdManager::FirstAdFrequency() { return P().firstAdFrequency; }
int32_t AdManager::AdFrequency() { return P().adFrequency; }
int32_t AdManager::MaxInGameAds() { return P().maxInGameAds; }
bool AdManager::EntryAdEnabled() { return P().entryAdEnabled; }
int32_t AdManager::InGameAdsShown() { return P().inGameAdsShown; }
