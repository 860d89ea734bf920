/*
 * Sets the ad manager base up from stored parameters, subscribes to ad and network events, and
 * puts up a banner at once. When a rewarded video or an interstitial is dismissed, a refresh is
 * scheduled by method name; ResetStateForVungleExample cancels it by that same name while it is
 * pending.
 */
#include "devtools/test_scene/ad_manager_example.h"

#include "engine/assets/scene_manager.h"
#include "services/parameter_manager.h"

void AdManagerExample::Init() {
  const ParameterManager& parameters = ParameterManager::Instance();
  Base::Init(2, parameters.Get("ads_mopub_fs_entry"), parameters.Get("ads_mopub_fs_ingame"),
             parameters.Get("ads_mopub_fs_video"), parameters.Get("ads_mopub_banner_phone"),
             parameters.Get("ads_mopub_banner_tablet"), true, false, true, false);
  const auto refresh = [this] { Invoke(METHOD_NAME(AdManagerExample, RefreshRewardedVideo), kRefreshSeconds); };
  // Handles of an earlier Init go first, so calling it again does not pile up handlers.
  subscriptions.clear();
  subscriptions.push_back(RewardedVideoReceivedEvent.Subscribe([] {}));
  subscriptions.push_back(RewardedVideoReceiveFailedEvent.Subscribe([] {}));
  subscriptions.push_back(RewardedVideoDismissedEvent.Subscribe(refresh));
  subscriptions.push_back(RewardedVideoShownEvent.Subscribe([] {}));
  subscriptions.push_back(RewardedVideoFailedToPlayEvent.Subscribe([] {}));
  subscriptions.push_back(NetworkStateChangedEvent.Subscribe([this](bool available) { NetworkStateChanged(available); }));
  subscriptions.push_back(InterstitialDismissedEvent.Subscribe(refresh));
  CreateStandardBanner();
}

void AdManagerExample::ResetStateForVungleExample() { CancelInvoke(METHOD_NAME(AdManagerExample, RefreshRewardedVideo)); }

void AdManagerExample::NetworkStateChanged(bool available) {
  if (!available) {
    DestroyBanner();
    return;
  }
  // Back online, the banner returns everywhere but in the game scene.
  if (engine::SceneManager::ActiveSceneName() != kGameScene) CreateStandardBanner();
}
