#pragma once
// The ad library's facade over the ad network's device plug-in: every ad
// operation of the library goes through here, and here live the ready flags
// and the flag of an ad on screen. Only Android has the plug-in behind it;
// elsewhere nothing is called (an iPhone keeps a shown ad's flag, any other
// platform clears it again at once).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/mopub_parameters.h"

namespace Orvik::MoPubLib {

// The banner's place; the plug-in takes the same values as integers.
enum class MoPubAdPos { TopLeft = 0, TopCenter = 1, TopRight = 2, Centered = 3, BottomLeft = 4, BottomCenter = 5, BottomRight = 6 };

class MoPub {
 public:
  static constexpr std::string_view LogTag = "[MoPub] ";

  static inline bool _isInterstitialReady = false;
  static inline bool _isVideoInterstitialReady = false;
  static inline bool _isAdShowing = false;

  static void SetParameters(int32_t adRotationCounter, std::string entryInterstitialAdUnitId,
                            std::string ingameInterstitialAdUnitId, std::string rewardedVideoAdUnitId,
                            std::string phoneBannerAdUnitId, std::string tabletBannerAdUnitId, bool shouldWaitForAd,
                            bool disableVideo, bool logsEnabled, bool debugAdsEnabled);
  static void CheckPlatform();
  static void SetDebugAdsSettings();
  static void SetLogSettings();
  // The app id is not passed on.
  static void reportApplicationOpen(const std::string& iTunesAppId = {});
  static void initializeRewardedVideo();
  static void requestInterstitialAd(const std::string& adUnitId, const std::string& keywords);
  // The plug-in shows whatever interstitial it holds; the unit is not passed on.
  static void showInterstitialAd(const std::string& adUnitId);
  // None sends no settings text at all.
  static void requestRewardedVideo(const std::string& adUnitId,
                                   const std::optional<std::vector<MoPubMediationSetting>>& mediationSettings);
  static void showRewardedVideo(const std::string& adUnitId);
  static bool IsInterstitialReady(const std::string& adUnitId);
  static bool IsVideoInterstitialReady(const std::string& adUnitId);
  static void CreateStandardBanner(const std::string& adUnitId, MoPubAdPos position);
  static void destroyBanner();
  // A screen over 6 inches that is more than 728 pixels wide.
  static bool IsTablet();
  // The diagonal in inches; a screen that does not tell its dots per inch counts 170.
  static float GetScreenInchSize();
  static bool CanFitTabletBanner();
  static bool IsConnected();

  // The settings as the plug-in takes them: an array of one object per
  // network, its members in the order added.
  static std::string MediationJson(const std::vector<MoPubMediationSetting>& settings);
};

// The plug-in's calls on Android; nothing elsewhere.
class MoPubAndroid {
 public:
  static constexpr std::string_view LogTag = "[MoPubAndroid] ";
  static bool IsAndroid();
  static bool IsConnected();
  // The keep-awake class, around a pause while an ad shows.
  static void Acquire();
  static void Release();
};

}  // namespace Orvik::MoPubLib
