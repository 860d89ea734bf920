/*
 * Turns callbacks that each carry one string into typed static events that the rest of the library
 * subscribes to. A callback converts its text where the event needs a number, a truth value or a
 * reward, then fires. Those that end an ad also lower MoPub's showing flag, which the show calls
 * raised and OnApplicationPause consults. EnsureExists provides the one object that receives all
 * this and keeps it through scene loads.
 */
#include "ads/mopub_manager.h"

#include <charconv>
#include <optional>

#include "ads/mopub.h"
#include "core/debug.h"
#include "core/json_text.h"
#include "engine/world/game_object.h"
#include "engine/world/lifecycle.h"
#include "engine/world/log.h"

namespace Orvik::MoPubLib {
namespace {

// The ad on screen has ended.
void AdEnded() { MoPub::_isAdShowing = false; }

// The member's value as text: a text as it is, anything else as JSON.
std::string TextOf(const nlohmann::ordered_json& value) {
  // Dumping a text as JSON would leave its quotes on. This way an amount sent as 5 and one sent as
  // "5" both reach Decimal as the same character.
  return value.is_string() ? value.get<std::string>() : JsonText::Dump(value);
}

// Accepts a text only if all of it is one number. Leading spaces and a plus are skipped by hand
// because from_chars takes neither: " +2.5" gives 2.5, while "12px", "5 " with its trailing space,
// an empty text and a value too large for a float give nothing. The decimal sign is a point
// whatever the device's locale.
std::optional<float> Decimal(const std::string& text) {
  float value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  while (first < last && *first == ' ') ++first;
  if (first < last && *first == '+') ++first;
  auto [end, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || end != last || first == last) return std::nullopt;
  return value;
}

// The events are static, so subscribers would otherwise stay on them through a reset. Each event
// is cleared by name: a new one must be added to this list.
[[maybe_unused]] const bool resetRegistered = [] {
  engine::Lifecycle::AddResetHandler([] {
    MoPubManager::onBannerReceivedEvent.Clear();
    MoPubManager::onBannerReceiveFailedEvent.Clear();
    MoPubManager::onBannerClickedEvent.Clear();
    MoPubManager::onBannerExpandedEvent.Clear();
    MoPubManager::onBannerCollapsedEvent.Clear();
    MoPubManager::onInterstitialReceivedEvent.Clear();
    MoPubManager::onInterstitialReceiveFailedEvent.Clear();
    MoPubManager::onInterstitialDismissedEvent.Clear();
    MoPubManager::onInterstitialExpiredEvent.Clear();
    MoPubManager::onInterstitialShownEvent.Clear();
    MoPubManager::onInterstitialClickedEvent.Clear();
    MoPubManager::onRewardedVideoReceivedEvent.Clear();
    MoPubManager::onRewardedVideoReceiveFailedEvent.Clear();
    MoPubManager::onRewardedVideoExpiredEvent.Clear();
    MoPubManager::onRewardedVideoShownEvent.Clear();
    MoPubManager::onRewardedVideoShowFailedEvent.Clear();
    MoPubManager::onRewardedVideoReceivedRewardEvent.Clear();
    MoPubManager::onRewardedVideoDismissedEvent.Clear();
    MoPubManager::onRewardedVideoLeavingApplicationEvent.Clear();
    MoPubManager::onNetworkStateChangedEvent.Clear();
    MoPubManager::resetStateForVungleEvent.Clear();
  });
  return true;
}();

}  // namespace

// Has three outcomes. A text that is no JSON object gives the data with its defaults, not nullopt,
// so the caller still fires. A missing member keeps its default. An amount that is present but no
// number gives nullopt, and the reward is dropped. For example, currencyType "coins" with amount
// "5" and no adUnitId yields coins, 5 and the default unit.
std::optional<MoPubManager::RewardedVideoData> MoPubManager::RewardedVideoData::FromMessage(const std::string& text) {
  RewardedVideoData data;
  std::string error;
  const std::optional<nlohmann::ordered_json> json = JsonText::Parse(text, error);
  if (!json || !json->is_object()) {
    // An error text from the parser is passed on; with none, the fault is that the JSON is not an
    // object.
    Debug::LogWarning(std::string(LogTag) + "a reward message that is no JSON object: " +
                      (error.empty() ? "not an object" : error));
    return data;
  }
  if (auto it = json->find("adUnitId"); it != json->end()) data.adUnitId = TextOf(*it);
  if (auto it = json->find("currencyType"); it != json->end()) data.currencyType = TextOf(*it);
  if (auto it = json->find("amount"); it != json->end()) {
    const std::optional<float> amount = Decimal(TextOf(*it));
    if (!amount) {
      Debug::LogWarning(std::string(LogTag) + "a reward whose amount is no number is dropped");
      return std::nullopt;
    }
    data.amount = *amount;
  }
  return data;
}

std::string MoPubManager::RewardedVideoData::ToString() const {
  return "adUnitId: " + adUnitId + ", currencyType: " + currencyType + ", amount: " + std::to_string(amount);
}

// May be called repeatedly: a manager that is found already ends the call, so a second one does
// not fire every event twice.
void MoPubManager::EnsureExists() {
  if (engine::FindFirstComponent<MoPubManager>(true)) return;
  engine::GameObject* object = engine::GameObject::Create(std::string(objectName));
  if (!object) {
    Logger::LogWarning(LogTag, "MoPubManager could not be made; remove it from the scene");
    return;
  }
  object->AddComponent<MoPubManager>();
  engine::DontDestroyOnLoad(object);
}

// The text is the banner's height.
void MoPubManager::onAdLoaded(const std::string& text) {
  // A height that is no number counts as 0.
  onBannerReceivedEvent.Fire(Decimal(text).value_or(0.0f));
}

void MoPubManager::onAdFailed(const std::string&) { onBannerReceiveFailedEvent.Fire(); }
void MoPubManager::onAdClicked(const std::string&) { onBannerClickedEvent.Fire(); }
void MoPubManager::onAdExpanded(const std::string&) { onBannerExpandedEvent.Fire(); }
void MoPubManager::onAdCollapsed(const std::string&) { onBannerCollapsedEvent.Fire(); }
void MoPubManager::onInterstitialLoaded(const std::string&) { onInterstitialReceivedEvent.Fire(); }

// The event is fired before the flag is lowered, as in the other callbacks that end an ad.
// LoaderBase listens here for a shown entry ad that fails, and through its subscription the
// finished action runs. With no ad showing, lowering the flag changes nothing.
void MoPubManager::onInterstitialFailed(const std::string&) {
  onInterstitialReceiveFailedEvent.Fire();
  AdEnded();
}

void MoPubManager::onInterstitialDismissed(const std::string&) {
  onInterstitialDismissedEvent.Fire();
  AdEnded();
}

void MoPubManager::interstitialDidExpire(const std::string&) {
  onInterstitialExpiredEvent.Fire();
  AdEnded();
}

void MoPubManager::onInterstitialShown(const std::string&) { onInterstitialShownEvent.Fire(); }
void MoPubManager::onInterstitialClicked(const std::string&) { onInterstitialClickedEvent.Fire(); }

void MoPubManager::onRewardedVideoLoaded(const std::string& adUnitId) {
  // Goes straight to the engine's log and not through Logger, so logsEnabled does not silence it.
  engine::Log::Debug(std::string(LogTag) + "onRewardedVideoLoaded");
  onRewardedVideoReceivedEvent.Fire(adUnitId);
}

void MoPubManager::onRewardedVideoFailed(const std::string& adUnitId) {
  engine::Log::Debug(std::string(LogTag) + "onRewardedVideoFailed");
  onRewardedVideoReceiveFailedEvent.Fire(adUnitId);
  AdEnded();
}

void MoPubManager::onRewardedVideoExpired(const std::string& adUnitId) {
  onRewardedVideoExpiredEvent.Fire(adUnitId);
  AdEnded();
}

void MoPubManager::onRewardedVideoShown(const std::string& adUnitId) { onRewardedVideoShownEvent.Fire(adUnitId); }

void MoPubManager::onRewardedVideoFailedToPlay(const std::string& adUnitId) {
  onRewardedVideoShowFailedEvent.Fire(adUnitId);
}

void MoPubManager::onRewardedVideoReceivedReward(const std::string& json) {
  // Without a listener the message is not even parsed, so a malformed one leaves no warning.
  if (!onRewardedVideoReceivedRewardEvent.HasSubscribers()) return;
  if (const std::optional<RewardedVideoData> data = RewardedVideoData::FromMessage(json))
    onRewardedVideoReceivedRewardEvent.Fire(*data);
}

void MoPubManager::onRewardedVideoClosed(const std::string& adUnitId) {
  onRewardedVideoDismissedEvent.Fire(adUnitId);
  AdEnded();
}

void MoPubManager::onRewardedVideoLeavingApplication(const std::string& adUnitId) {
  onRewardedVideoLeavingApplicationEvent.Fire(adUnitId);
}

// Only the exact text "true" counts as connected; "True", "1" or an empty text reports false.
void MoPubManager::onNetworkStateChanged(const std::string& state) { onNetworkStateChangedEvent.Fire(state == "true"); }

void MoPubManager::ResetStateForVungle(const std::string&) {
  engine::Log::Debug(std::string(LogTag) + "onhere reset state");
  resetStateForVungleEvent.Fire();
}

// Pauses with no ad on screen are ignored. While the flag is up, going to the background acquires
// and coming back releases; off Android both calls do nothing, so no platform test is needed here.
void MoPubManager::OnApplicationPause(bool paused) {
  if (!MoPub::_isAdShowing) return;
  if (paused)
    MoPubAndroid::Acquire();
  else
    MoPubAndroid::Release();
}

}  // namespace Orvik::MoPubLib
