#include "platform/services/ad_plugin.h"

#include <charconv>
#include <utility>

#include "platform/device_facts.h"
#include "platform/installed_service.h"
#include "platform/services/stand_in_ad_card.h"

namespace platform {
namespace {

using Installed = InstalledService<AdPlugin, StandInAdPlugin>;

// Gives the shortest text that reads back as the same value, with a point whatever the locale: 50
// becomes "50", 0.5 becomes "0.5".
std::string Number(double value) {
  char text[32];
  auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  return ec == std::errc() ? std::string(text, end) : "0";
}

}  // namespace

AdPlugin& AdPlugin::Current() { return Installed::Current(); }

void AdPlugin::Install(std::unique_ptr<AdPlugin> plugin) { Installed::Install(std::move(plugin)); }

StandInAdPlugin& StandInAdPlugin::Install() { return Installed::InstallNew(); }

StandInAdPlugin* StandInAdPlugin::Installed() { return dynamic_cast<StandInAdPlugin*>(&AdPlugin::Current()); }

void StandInAdPlugin::SetDebugAdsSettings(bool enabled) {
  calls.Record("setDebugAdsSettings", {enabled ? "true" : "false"});
}

void StandInAdPlugin::SetLogSettings(bool enabled) { calls.Record("setLogSettings", {enabled ? "true" : "false"}); }

void StandInAdPlugin::CreateBanner(const std::string& adUnitId, int position) {
  calls.Record("createBanner", {adUnitId, std::to_string(position)});
  // The height is sent with either outcome, so by default the message is onAdFailed with "50".
  Answer(bannerAnswer, "onAdLoaded", "onAdFailed", Number(bannerHeight));
}

void StandInAdPlugin::DestroyBanner() { calls.Record("destroyBanner"); }

void StandInAdPlugin::RequestInterstitialAd(const std::string& adUnitId, const std::string& keywords) {
  calls.Record("requestInterstitialAd", {adUnitId, keywords});
  Answer(interstitialAnswer, "onInterstitialLoaded", "onInterstitialFailed", adUnitId);
}

void StandInAdPlugin::ShowInterstitialAd() {
  calls.Record("showInterstitialAd");
  Send("onInterstitialShown", "");
  ShowCard({false, ""});
}

void StandInAdPlugin::ReportApplicationOpen() { calls.Record("reportApplicationOpen"); }

void StandInAdPlugin::InitializeRewardedVideo() { calls.Record("initializeRewardedVideo"); }

void StandInAdPlugin::RequestRewardedVideo(const std::string& adUnitId, const std::optional<std::string>& mediationJson) {
  std::vector<std::string> arguments{adUnitId};
  // Missing settings log one argument and an empty string logs two, so a reader of the log can
  // tell them apart.
  if (mediationJson) arguments.push_back(*mediationJson);
  calls.Record("requestRewardedVideo", std::move(arguments));
  Answer(videoAnswer, "onRewardedVideoLoaded", "onRewardedVideoFailed", adUnitId);
}

void StandInAdPlugin::ShowRewardedVideo(const std::string& adUnitId) {
  calls.Record("showRewardedVideo", {adUnitId});
  Send("onRewardedVideoShown", adUnitId);
  ShowCard({true, adUnitId});
}

bool StandInAdPlugin::IsConnected() {
  calls.Record("isConnected");
  // A scripted value wins over the device facts, even when it is false.
  return connected.value_or(DeviceFacts::Current().InternetAccess() != NetworkAccess::None);
}

void StandInAdPlugin::Acquire() { calls.Record("acquire"); }
void StandInAdPlugin::Release() { calls.Record("release"); }

void StandInAdPlugin::CloseShownAd() {
  if (!shown) return;
  // Emptying shown before anything else makes a repeated close return at the top, so the reward
  // and close messages are not sent twice.
  const Shown ad = std::exchange(shown, std::nullopt).value();
  if (StandInAdCard* open = card.Get()) open->Remove();
  card.Reset();
  if (!ad.video) {
    Send("onInterstitialDismissed", "");
    return;
  }
  // For unit "a1" and an amount of 1 the text is
  // {"adUnitId":"a1","currencyType":"fuel","amount":1}. It is queued before the close message, so
  // a listener can know of the reward when the video closes.
  if (rewardVideos)
    Send("onRewardedVideoReceivedReward", R"({"adUnitId":")" + ad.adUnitId +
                                              R"(","currencyType":"fuel","amount":)" + Number(rewardAmount) + "}");
  Send("onRewardedVideoClosed", ad.adUnitId);
}

void StandInAdPlugin::Send(std::string methodName, std::string text, int afterFrames) {
  replies.Queue(std::string(kReceiverObject), std::move(methodName), std::move(text), afterFrames);
}

void StandInAdPlugin::Answer(AdLoadAnswer answer, const char* loaded, const char* failed, const std::string& text) {
  if (answer == AdLoadAnswer::Never) return;
  Send(answer == AdLoadAnswer::Load ? loaded : failed, text);
}

void StandInAdPlugin::ShowCard(Shown ad) {
  // A card left from an earlier ad is taken down first, because the handle below is about to be
  // overwritten.
  if (StandInAdCard* open = card.Get()) open->Remove();
  shown = std::move(ad);
  card = StandInAdCard::Open([] {
    if (StandInAdPlugin* plugin = StandInAdPlugin::Installed()) plugin->CloseShownAd();
  });
}

}  // namespace platform
