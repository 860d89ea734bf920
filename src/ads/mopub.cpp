/*
 * Carries the library's ad requests to the device plug-in and keeps the settings and flags they
 * depend on. SetParameters only stores values; SetLogSettings and SetDebugAdsSettings hand two of
 * them to the plug-in, so they belong after it. Every plug-in call sits behind an Android test,
 * and both show calls first raise the flag that MoPubManager reads on a pause and lowers when the
 * ad ends. The tablet tests work from the device's screen facts alone.
 */
#include "ads/mopub.h"

#include <cmath>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/debug.h"
#include "core/device/device.h"
#include "core/json_text.h"
#include "engine/world/lifecycle.h"
#include "platform/services/ad_plugin.h"
#include "platform/device_facts.h"

namespace Orvik::MoPubLib {
namespace {

platform::PlatformKind Running() { return platform::DeviceFacts::Current().Platform(); }

platform::AdPlugin& Plugin() { return platform::AdPlugin::Current(); }

std::string Text(std::string_view tag, std::string_view message) {
  std::string line(tag);
  line += message;
  return line;
}

// A shown ad's flag: an iPhone keeps it, a platform without a plug-in drops it at once.
void AdShown() {
  MoPub::_isAdShowing = true;
  const platform::PlatformKind platform = Running();
  if (platform != platform::PlatformKind::Android && platform != platform::PlatformKind::IOS)
    MoPub::_isAdShowing = false;
}

// Runs during static initialisation; the bool exists only so that the lambda is called. Parameters
// and the flags are static and belong to no object, so without this handler their values would
// carry over a reset. A new flag has to be added here, a new parameter in Clear.
[[maybe_unused]] const bool resetRegistered = [] {
  engine::Lifecycle::AddResetHandler([] {
    Parameters::Clear();
    MoPub::_isInterstitialReady = false;
    MoPub::_isVideoInterstitialReady = false;
    MoPub::_isAdShowing = false;
  });
  return true;
}();

}  // namespace

// Puts every parameter back to empty, zero or false. Dropping entryAdFinishedAction also frees
// whatever the action captured, and with shouldWaitForAd false LoaderBase finishes without waiting
// for an entry ad.
void Parameters::Clear() {
  adRotationCounter = 0;
  entryInterstitialAdUnitId.clear();
  ingameInterstitialAdUnitId.clear();
  rewardedVideoAdUnitId.clear();
  phoneBannerAdUnitId.clear();
  tabletBannerAdUnitId.clear();
  disposeEntryInterstitial = false;
  shouldWaitForAd = false;
  entryAdFinishedAction = nullptr;
  entryAdTimeout = 0;
  menuSceneName.clear();
  disableVideo = false;
  autoShowEntryInterstitial = false;
  logsEnabled = false;
  debugAdsEnabled = false;
}

// The line is put together only when logs are on, but a caller that builds its message pays for
// that either way. Errors obey the same switch as plain messages.
void Logger::Log(std::string_view logTag, std::string_view message) {
  if (Parameters::logsEnabled) Debug::Log(Text(logTag, message));
}

void Logger::LogWarning(std::string_view logTag, std::string_view message) {
  if (Parameters::logsEnabled) Debug::LogWarning(Text(logTag, message));
}

void Logger::LogError(std::string_view logTag, std::string_view message) {
  if (Parameters::logsEnabled) Debug::LogError(Text(logTag, message));
}

// Leaves the entry action, its timeout, the menu scene's name and the auto-show choice alone:
// those come from LoaderBase::SetEntryParameters, so the two calls do not overwrite each other.
void MoPub::SetParameters(int32_t adRotationCounter, std::string entryInterstitialAdUnitId,
                          std::string ingameInterstitialAdUnitId, std::string rewardedVideoAdUnitId,
                          std::string phoneBannerAdUnitId, std::string tabletBannerAdUnitId, bool shouldWaitForAd,
                          bool disableVideo, bool logsEnabled, bool debugAdsEnabled) {
  Parameters::adRotationCounter = adRotationCounter;
  Parameters::entryInterstitialAdUnitId = std::move(entryInterstitialAdUnitId);
  Parameters::ingameInterstitialAdUnitId = std::move(ingameInterstitialAdUnitId);
  Parameters::rewardedVideoAdUnitId = std::move(rewardedVideoAdUnitId);
  Parameters::phoneBannerAdUnitId = std::move(phoneBannerAdUnitId);
  Parameters::tabletBannerAdUnitId = std::move(tabletBannerAdUnitId);
  Parameters::shouldWaitForAd = shouldWaitForAd;
  Parameters::disableVideo = disableVideo;
  Parameters::logsEnabled = logsEnabled;
  Parameters::debugAdsEnabled = debugAdsEnabled;
}

// Only reports: nothing is stopped on another platform, and with logsEnabled false the report is
// silent too. Parameters must therefore be set before this call for the message to appear.
void MoPub::CheckPlatform() {
  const platform::PlatformKind platform = Running();
  if (platform == platform::PlatformKind::Android || platform == platform::PlatformKind::IOS) return;
  Logger::LogError(LogTag, "Running platform: " + std::string(platform::PlatformName(platform)) +
                               " is not supported in this version of MoPub");
}

void MoPub::SetDebugAdsSettings() {
  if (MoPubAndroid::IsAndroid()) Plugin().SetDebugAdsSettings(Parameters::debugAdsEnabled);
}

void MoPub::SetLogSettings() {
  if (MoPubAndroid::IsAndroid()) Plugin().SetLogSettings(Parameters::logsEnabled);
}

void MoPub::reportApplicationOpen(const std::string&) {
  if (MoPubAndroid::IsAndroid()) Plugin().ReportApplicationOpen();
}

void MoPub::initializeRewardedVideo() {
  if (MoPubAndroid::IsAndroid()) Plugin().InitializeRewardedVideo();
}

void MoPub::requestInterstitialAd(const std::string& adUnitId, const std::string& keywords) {
  if (MoPubAndroid::IsAndroid()) Plugin().RequestInterstitialAd(adUnitId, keywords);
}

void MoPub::showInterstitialAd(const std::string&) {
  // The flag goes up before the plug-in is called, so a pause that comes as the ad opens already
  // finds it set. Readiness is not tested here; LoaderBase asks IsInterstitialReady first.
  AdShown();
  if (MoPubAndroid::IsAndroid()) Plugin().ShowInterstitialAd();
}

void MoPub::requestRewardedVideo(const std::string& adUnitId,
                                 const std::optional<std::vector<MoPubMediationSetting>>& mediationSettings) {
  if (!MoPubAndroid::IsAndroid()) return;
  // Stays unset when no settings were given, which is different from an empty list: that one is
  // sent as an empty array.
  std::optional<std::string> json;
  if (mediationSettings) json = MediationJson(*mediationSettings);
  Plugin().RequestRewardedVideo(adUnitId, json);
}

void MoPub::showRewardedVideo(const std::string& adUnitId) {
  AdShown();
  if (MoPubAndroid::IsAndroid()) Plugin().ShowRewardedVideo(adUnitId);
}

// One flag serves all units, so asking for the entry unit and for the in-game unit gives the same
// answer.
bool MoPub::IsInterstitialReady(const std::string&) { return _isInterstitialReady; }

bool MoPub::IsVideoInterstitialReady(const std::string&) { return _isVideoInterstitialReady; }

void MoPub::CreateStandardBanner(const std::string& adUnitId, MoPubAdPos position) {
  if (MoPubAndroid::IsAndroid()) Plugin().CreateBanner(adUnitId, static_cast<int>(position));
}

void MoPub::destroyBanner() {
  if (MoPubAndroid::IsAndroid()) Plugin().DestroyBanner();
}

// Pixels over dots per inch give each side in inches, and Pythagoras the diagonal. A 1920 by 1080
// screen at 480 measures 4 by 2.25 inches, so about 4.59. At a reported 0, a 1280 by 800 screen is
// taken at 170 and comes out near 8.88.
float MoPub::GetScreenInchSize() {
  const platform::DeviceFacts& facts = platform::DeviceFacts::Current();
  float dpi = facts.ScreenDpi();
  // A reported zero would make both sides infinite, and any such screen would pass as larger than
  // a tablet's minimum.
  if (std::fabs(dpi) < 1e-5f) dpi = 170;
  const float height = static_cast<float>(facts.ScreenHeight()) / dpi;
  const float width = static_cast<float>(facts.ScreenWidth()) / dpi;
  return std::sqrt(height * height + width * width);
}

// The limit itself does not fit: 728 pixels gives false, 729 gives true.
bool MoPub::CanFitTabletBanner() { return static_cast<float>(platform::DeviceFacts::Current().ScreenWidth()) > 728.0f; }

bool MoPub::IsTablet() {
  const float size = GetScreenInchSize();
  Logger::Log(LogTag, "Screen size is " + std::to_string(size));
  // Written as a negated test so that a size that is not a number is refused as well. Exactly 6
  // inches is refused too.
  if (!(size > 6.0f)) return false;
  Logger::Log(LogTag, "Screen.width is " + std::to_string(platform::DeviceFacts::Current().ScreenWidth()));
  return CanFitTabletBanner();
}

bool MoPub::IsConnected() { return MoPubAndroid::IsAndroid() ? MoPubAndroid::IsConnected() : Device::IsConnected(); }

std::string MoPub::MediationJson(const std::vector<MoPubMediationSetting>& settings) {
  // The ordered kind keeps members as they were added, where nlohmann's default json would sort
  // them by key. A key that comes twice in one setting keeps its first place and takes the last
  // value.
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const MoPubMediationSetting& setting : settings) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : setting.Entries()) object[key] = value;
    list.push_back(std::move(object));
  }
  return JsonText::Dump(list);
}

bool MoPubAndroid::IsAndroid() { return Running() == platform::PlatformKind::Android; }

// The platform test comes first, so off Android the answer is false without touching the plug-in.
// MoPub::IsConnected asks Device there instead.
bool MoPubAndroid::IsConnected() { return IsAndroid() && Plugin().IsConnected(); }

void MoPubAndroid::Acquire() {
  if (IsAndroid()) Plugin().Acquire();
}

void MoPubAndroid::Release() {
  if (IsAndroid()) Plugin().Release();
}

}  // namespace Orvik::MoPubLib
