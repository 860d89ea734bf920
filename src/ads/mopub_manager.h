#pragma once
// Hears the ad network plug-in's messages on the object "MoPubManager" and
// raises each as a typed static event. The end of a shown ad (closed,
// dismissed, failed, expired) clears the facade's ad-showing flag after the
// event's subscribers ran; a pause during a shown ad keeps the device awake
// until the resume.

#include <optional>
#include <string>
#include <string_view>

#include "engine/world/component.h"
#include "engine/world/event.h"
#include "engine/world/method_table.h"
#include "platform/services/ad_plugin.h"

namespace Orvik::MoPubLib {

class MoPubManager : public engine::Behaviour {
 public:
  static constexpr std::string_view typeName = "MoPubManager";
  static constexpr std::string_view objectName = platform::AdPlugin::kReceiverObject;
  static constexpr std::string_view LogTag = "[MoPubManager] ";

  // A reward message's record; a member that is missing leaves its field empty.
  struct RewardedVideoData {
    std::string adUnitId;
    std::string currencyType;
    float amount = 0;
    // None when the amount is there but is no number: the message is dropped.
    static std::optional<RewardedVideoData> FromMessage(const std::string& text);
    std::string ToString() const;
  };

  // The receiver on its own object that survives scene loads, unless one exists.
  static void EnsureExists();

  static inline engine::Event<float> onBannerReceivedEvent;
  static inline engine::Event<> onBannerReceiveFailedEvent;
  static inline engine::Event<> onBannerClickedEvent;
  static inline engine::Event<> onBannerExpandedEvent;
  static inline engine::Event<> onBannerCollapsedEvent;
  static inline engine::Event<> onInterstitialReceivedEvent;
  static inline engine::Event<> onInterstitialReceiveFailedEvent;
  static inline engine::Event<> onInterstitialDismissedEvent;
  static inline engine::Event<> onInterstitialExpiredEvent;
  static inline engine::Event<> onInterstitialShownEvent;
  static inline engine::Event<> onInterstitialClickedEvent;
  static inline engine::Event<const std::string&> onRewardedVideoReceivedEvent;
  static inline engine::Event<const std::string&> onRewardedVideoReceiveFailedEvent;
  static inline engine::Event<const std::string&> onRewardedVideoExpiredEvent;
  static inline engine::Event<const std::string&> onRewardedVideoShownEvent;
  static inline engine::Event<const std::string&> onRewardedVideoShowFailedEvent;
  static inline engine::Event<const RewardedVideoData&> onRewardedVideoReceivedRewardEvent;
  static inline engine::Event<const std::string&> onRewardedVideoDismissedEvent;
  static inline engine::Event<const std::string&> onRewardedVideoLeavingApplicationEvent;
  static inline engine::Event<bool> onNetworkStateChangedEvent;
  static inline engine::Event<> resetStateForVungleEvent;

  void onAdLoaded(const std::string& text);
  void onAdFailed(const std::string& text);
  void onAdClicked(const std::string& text);
  void onAdExpanded(const std::string& text);
  void onAdCollapsed(const std::string& text);
  void onInterstitialLoaded(const std::string& text);
  void onInterstitialFailed(const std::string& text);
  void onInterstitialDismissed(const std::string& text);
  void interstitialDidExpire(const std::string& text);
  void onInterstitialShown(const std::string& text);
  void onInterstitialClicked(const std::string& text);
  void onRewardedVideoLoaded(const std::string& adUnitId);
  void onRewardedVideoFailed(const std::string& adUnitId);
  void onRewardedVideoExpired(const std::string& adUnitId);
  void onRewardedVideoShown(const std::string& adUnitId);
  void onRewardedVideoFailedToPlay(const std::string& adUnitId);
  void onRewardedVideoReceivedReward(const std::string& json);
  void onRewardedVideoClosed(const std::string& adUnitId);
  void onRewardedVideoLeavingApplication(const std::string& adUnitId);
  void onNetworkStateChanged(const std::string& state);
  void ResetStateForVungle(const std::string& text);

  CALLABLE_METHODS(MoPubManager, engine::Behaviour, onAdLoaded, onAdFailed, onAdClicked, onAdExpanded, onAdCollapsed,
                   onInterstitialLoaded, onInterstitialFailed, onInterstitialDismissed, interstitialDidExpire,
                   onInterstitialShown, onInterstitialClicked, onRewardedVideoLoaded, onRewardedVideoFailed,
                   onRewardedVideoExpired, onRewardedVideoShown, onRewardedVideoFailedToPlay,
                   onRewardedVideoReceivedReward, onRewardedVideoClosed, onRewardedVideoLeavingApplication,
                   onNetworkStateChanged, ResetStateForVungle)

 protected:
  void OnApplicationPause(bool paused) override;
};

}  // namespace Orvik::MoPubLib
