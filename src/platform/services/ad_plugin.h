#pragma once
// The ad network's device plug-in: its main class (banners, interstitials,
// rewarded videos), its connection check and its keep-awake class, as one
// interface. The plug-in answers every load, show and close by a message to
// the object kReceiverObject, the method named for the outcome, with one text
// (an ad unit id, a banner height or a reward's JSON). The pattern every
// device plug-in follows is in device_plugin.h.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/world/object.h"
#include "platform/device_plugin.h"
#include "platform/services/stand_in_ad_card.h"

namespace platform {

class AdPlugin {
 public:
  static constexpr std::string_view kReceiverObject = "MoPubManager";

  virtual ~AdPlugin() = default;
  // The main class's calls, in its own names: setDebugAdsSettings,
  // setLogSettings, createBanner, destroyBanner, requestInterstitialAd,
  // showInterstitialAd, reportApplicationOpen, initializeRewardedVideo,
  // requestRewardedVideo, showRewardedVideo.
  virtual void SetDebugAdsSettings(bool enabled) = 0;
  virtual void SetLogSettings(bool enabled) = 0;
  virtual void CreateBanner(const std::string& adUnitId, int position) = 0;
  virtual void DestroyBanner() = 0;
  virtual void RequestInterstitialAd(const std::string& adUnitId, const std::string& keywords) = 0;
  virtual void ShowInterstitialAd() = 0;
  virtual void ReportApplicationOpen() = 0;
  virtual void InitializeRewardedVideo() = 0;
  // None when there are no mediation settings at all.
  virtual void RequestRewardedVideo(const std::string& adUnitId, const std::optional<std::string>& mediationJson) = 0;
  virtual void ShowRewardedVideo(const std::string& adUnitId) = 0;
  // The connection check's isConnected.
  virtual bool IsConnected() = 0;
  // The keep-awake class's acquire and release.
  virtual void Acquire() = 0;
  virtual void Release() = 0;

  static AdPlugin& Current();
  // Takes ownership; null puts a fresh stand-in back.
  static void Install(std::unique_ptr<AdPlugin> plugin);
};

// How the stand-in answers a load of one kind.
enum class AdLoadAnswer { Fail, Load, Never };

// A network that serves nothing from outside the machine. Unscripted it is
// offline (the connection check follows the device facts) and answers every load with its
// failure message. A shown interstitial or video is a card over the whole
// window ("Advertisement") until the player clicks it or presses Escape, or
// until CloseShownAd; then come the close messages, a video's reward first.
class StandInAdPlugin final : public AdPlugin {
 public:
  static constexpr std::string_view kCardObject = "AdvertisementCard";
  static constexpr std::string_view kCardText = StandInAdCard::kAdText;

  // Installs a fresh stand-in and returns it; valid until the next reset or Install.
  static StandInAdPlugin& Install();
  // The installed stand-in, or null when another plug-in is installed.
  static StandInAdPlugin* Installed();

  void SetDebugAdsSettings(bool enabled) override;
  void SetLogSettings(bool enabled) override;
  void CreateBanner(const std::string& adUnitId, int position) override;
  void DestroyBanner() override;
  void RequestInterstitialAd(const std::string& adUnitId, const std::string& keywords) override;
  void ShowInterstitialAd() override;
  void ReportApplicationOpen() override;
  void InitializeRewardedVideo() override;
  void RequestRewardedVideo(const std::string& adUnitId, const std::optional<std::string>& mediationJson) override;
  void ShowRewardedVideo(const std::string& adUnitId) override;
  bool IsConnected() override;
  void Acquire() override;
  void Release() override;

  // Whether an ad is on the card now.
  bool ShowingAd() const { return shown.has_value(); }
  // The player closes the shown ad (a click or Escape on the card): a video
  // sends its reward when rewardVideos holds, then the close message.
  void CloseShownAd();
  // A message of the plug-in, as it would send it.
  void Send(std::string methodName, std::string text, int afterFrames = 0);

  PluginCallLog calls;
  PluginReplies replies;
  // None: the device facts' reachability (offline unless a test says so).
  std::optional<bool> connected;
  AdLoadAnswer interstitialAnswer = AdLoadAnswer::Fail;
  AdLoadAnswer videoAnswer = AdLoadAnswer::Fail;
  AdLoadAnswer bannerAnswer = AdLoadAnswer::Fail;
  // A closed video was watched to its end and pays this reward.
  bool rewardVideos = true;
  double rewardAmount = 1;
  float bannerHeight = 50;

 private:
  struct Shown {
    bool video = false;
    std::string adUnitId;
  };
  void Answer(AdLoadAnswer answer, const char* loaded, const char* failed, const std::string& text);
  void ShowCard(Shown ad);
  std::optional<Shown> shown;
  engine::Ref<StandInAdCard> card;
};

}  // namespace platform
