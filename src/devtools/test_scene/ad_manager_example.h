#pragma once
// The ad library's sample ad manager: how a game sets the manager base up
// from the plug-in parameters and follows its events. A developer's tool.

#include <string_view>
#include <vector>

#include "ads/ad_manager_base.h"
#include "devtools/development_build.h"
#include "engine/world/event.h"

class AdManagerExample : public Orvik::MoPubLib::AdManagerBase<AdManagerExample> {
  using Base = Orvik::MoPubLib::AdManagerBase<AdManagerExample>;
  CALLABLE_METHODS(AdManagerExample, Base, RefreshRewardedVideo)

 public:
  static constexpr std::string_view kGameScene = "GameSceneExample";
  static constexpr float kRefreshSeconds = 2.0f;

  void Init() override;
  // Nothing to refresh in the sample.
  void RefreshRewardedVideo() {}
  // Cancels a pending refresh; nothing subscribes it.
  void ResetStateForVungleExample();

 private:
  void NetworkStateChanged(bool available);
  std::vector<engine::Subscription> subscriptions;
};
