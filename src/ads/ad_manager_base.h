/*
 * Runs a load, show and reload cycle for each kind of ad. The subclass's Init calls the protected
 * Init, which stores the ad units in Parameters and sends the first requests; the answers come
 * back as MoPubManager events, to which OnEnable ties the private handlers. Those handlers update
 * the ready flags in MoPub, schedule a retry or a new request where one is due, and only then fire
 * the public event, so a subscriber sees the new state. The singleton, the counter and the reward
 * flags are static per T, while the MoPub flags and Parameters are shared by the whole library.
 */
#pragma once
// The ad library's manager, the base of a game's own: it requests the entry
// and in-game interstitials, the rewarded video and the banner through the
// facade, tracks what is loaded, retries failures on timed calls and raises
// every plug-in callback again as a static event of its own. T is the game's
// subclass; each T has its own singleton, counter and events.
//
// Over the plug-in's word it keeps three rules of its own: each kind has at
// most one retry pending (a new one replaces it, DestroyBanner drops the
// banner's); a kind whose ad unit is empty requests nothing; and a reward
// counts only for a video that ShowRewardedVideo put on screen, in the video
// unit, with an amount, once per show.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ads/mopub.h"
#include "ads/mopub_manager.h"
#include "core/debug.h"
#include "core/device/device.h"
#include "engine/assets/preferences.h"
#include "engine/world/component.h"
#include "engine/world/event.h"
#include "engine/world/game_object.h"
#include "engine/world/lifecycle.h"
#include "engine/world/log.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"

namespace Orvik::MoPubLib {

template <class T>
class AdManagerBase : public engine::Behaviour {
  // These are the three methods that Retry schedules by name.
  CALLABLE_METHODS(AdManagerBase, engine::Behaviour, RequestIngameInterstitial, RequestVideoAd, RequestBannerAgain)

 public:
  static constexpr std::string_view LogTag = "[AdManagerBase] ";
  // The switch of the interstitials: 1 (the default) lets them be requested.
  static constexpr const char* kAdsEnabledKey = "MoPubAdsEnabled";
  static constexpr float kInterstitialRetrySeconds = 10;
  static constexpr float kVideoFailedRetrySeconds = 10;
  static constexpr float kVideoClosedRetrySeconds = 2;
  static constexpr float kBannerRetrySeconds = 30;

  // Copied from the phone or the tablet unit by Init; empty until then, which keeps
  // CreateStandardBanner from doing anything.
  static inline std::string bannerAdUnitId;
  // Races counted since the last reset. TryShowInGameInterstitial uses it here, and a subclass may
  // run its own counting rule on the same number.
  static inline int32_t gameCount = 0;

  // The events are static, so a subscriber can attach before the component exists. Most handlers
  // drop the plug-in's details; the network event is the one that passes a value on.
  static inline engine::Event<> BannerReceivedEvent;
  static inline engine::Event<> BannerReceiveFailedEvent;
  static inline engine::Event<> BannerClickedEvent;
  static inline engine::Event<> BannerExpandedEvent;
  static inline engine::Event<> BannerCollapsedEvent;
  static inline engine::Event<> InterstitialReceivedEvent;
  static inline engine::Event<> InterstitialReceiveFailedEvent;
  static inline engine::Event<> InterstitialShownEvent;
  static inline engine::Event<> InterstitialClickedEvent;
  static inline engine::Event<> InterstitialDismissedEvent;
  static inline engine::Event<> InterstitialExpiredEvent;
  static inline engine::Event<> RewardedVideoReceivedEvent;
  static inline engine::Event<> RewardedVideoReceiveFailedEvent;
  static inline engine::Event<> RewardedVideoExpiredEvent;
  static inline engine::Event<> RewardedVideoShownEvent;
  static inline engine::Event<> RewardedVideoFailedToPlayEvent;
  static inline engine::Event<> RewardedVideoReceivedRewardEvent;
  static inline engine::Event<> RewardedVideoDismissedEvent;
  static inline engine::Event<> RewardedVideoLeavingAppEvent;
  static inline engine::Event<bool> NetworkStateChangedEvent;
  static inline engine::Event<> ResetStateForVungleEvent;

  // A static member of a class template is only instantiated when something uses it. Naming
  // resetRegistered here is that use; without it ResetStatics would not be registered for this T.
  AdManagerBase() { (void)resetRegistered; }

  // The singleton: made on its own object "AdManager" that survives scene
  // loads when there is none. Init is not called here.
  static T& Instance() {
    if (T* existing = instance.Get()) return *existing;
    engine::GameObject* object = engine::GameObject::Create("AdManager");
    engine::DontDestroyOnLoad(object);
    instance = object->AddComponent<T>();
    return *instance.Get();
  }
  // The live singleton, or null.
  static T* IfExists() { return instance.Get(); }

  // One flag serves both the entry and the in-game unit and does not record which of them was
  // loaded.
  static bool IsInterstitialReady() { return MoPub::_isInterstitialReady; }
  static bool IsRewardedVideoReady() { return MoPub::_isVideoInterstitialReady; }

  // Shows the loaded interstitial (the entry unit); false with nothing loaded.
  static bool TryShowEntryInterstitial() {
    if (!MoPub::_isInterstitialReady) return false;
    ShowInterstitial(Parameters::entryInterstitialAdUnitId);
    return true;
  }
  // Does not look at the ready flag or the counter itself; callers check before they come here.
  static void ShowInGameInterstitial() { ShowInterstitial(Parameters::ingameInterstitialAdUnitId); }
  // The count goes up on every call but is reset only after a show, so a due ad stays due. With a
  // rotation of 3 and nothing loaded at the third call, the count stays at 3, and a fourth call
  // with an ad loaded shows it and returns to 0.
  static bool TryShowInGameInterstitial() {
    IncrementGameCounter();
    if (!CanShowInGameInterstitial()) return false;
    ShowInGameInterstitial();
    ResetGameCounter();
    return true;
  }
  static void IncrementGameCounter() {
    ++gameCount;
    Logger::Log(LogTag, "Count: " + std::to_string(gameCount));
  }
  static void ResetGameCounter() {
    gameCount = 0;
    Logger::Log(LogTag, "Counter was reseted");
  }
  static bool CanShowInGameInterstitial() {
    return gameCount >= Parameters::adRotationCounter && MoPub::_isInterstitialReady;
  }

  // Nothing while the banner unit is empty.
  static void CreateStandardBanner() {
    if (bannerAdUnitId.empty()) return;
    MoPub::CreateStandardBanner(bannerAdUnitId, MoPubAdPos::BottomCenter);
  }
  // Removes the banner and any retry of it still pending.
  static void DestroyBanner() {
    // A retry left waiting would create the banner again up to 30 seconds after its removal, so it
    // is cancelled first.
    if (T* manager = instance.Get()) manager->CancelInvoke(METHOD_NAME(AdManagerBase, RequestBannerAgain));
    MoPub::destroyBanner();
  }
  // Callers ask IsRewardedVideoReady first; the reward is paid only for
  // the video this puts on screen.
  static void ShowRewardedVideo() {
    if (Parameters::rewardedVideoAdUnitId.empty()) return;
    // Both flags are set before the facade is called, so that a callback arriving during the call
    // already finds this show open and unpaid.
    videoOnScreen = true;
    videoRewarded = false;
    MoPub::showRewardedVideo(Parameters::rewardedVideoAdUnitId);
  }
  static bool IsConnected() { return MoPub::IsConnected(); }

  virtual void Init() = 0;
  // Read from the preferences at each request, so a changed switch takes effect at the next one.
  // It holds back interstitial requests only; LoadVideoAd and CreateStandardBanner do not ask it.
  virtual bool AdsEnabled() const { return engine::Preferences::GetInt(kAdsEnabledKey, 1) == 1; }
  bool ShouldWaitForAd() const { return Device::IsConnected() && AdsEnabled(); }

  void RequestIngameInterstitial() {
    Logger::Log(LogTag, "RequestIngameInterstitial");
    RequestInterstitial(Parameters::ingameInterstitialAdUnitId);
  }
  void RequestVideoAd() { LoadVideoAd(); }
  // Only leaves a mark: the next interstitial to arrive is passed over by InterstitialReceived,
  // which asks for an in-game one instead.
  void DisposeEntryInterstitial() { Parameters::disposeEntryInterstitial = true; }

 protected:
  // A subclass that makes its component itself hands it over here.
  static void SetInstance(T* made) { instance = made; }

  // The order matters: SetParameters comes first because the later steps read the stored units and
  // switches, and rewarded video is initialized before a video is requested. No banner is
  // requested here; the unit is only chosen, and creating the banner is left to the caller.
  void Init(int32_t adRotationCounter, std::string entryInterstitialAdUnitId, std::string ingameInterstitialAdUnitId,
            std::string rewardedVideoAdUnitId, std::string phoneBannerAdUnitId, std::string tabletBannerAdUnitId,
            bool shouldWaitForAd, bool disableVideo, bool logsEnabled, bool debugAdsEnabled) {
    Logger::Log(LogTag, std::string("Orvik MoPubLib ") + mopubLibVersion);
    MoPub::CheckPlatform();
    MoPub::SetParameters(adRotationCounter, std::move(entryInterstitialAdUnitId), std::move(ingameInterstitialAdUnitId),
                         std::move(rewardedVideoAdUnitId), std::move(phoneBannerAdUnitId),
                         std::move(tabletBannerAdUnitId), shouldWaitForAd, disableVideo, logsEnabled, debugAdsEnabled);
    MoPub::SetDebugAdsSettings();
    MoPub::SetLogSettings();
    MoPub::initializeRewardedVideo();
    MoPub::reportApplicationOpen();
    if (MoPub::IsTablet()) {
      bannerAdUnitId = Parameters::tabletBannerAdUnitId;
      Logger::Log(LogTag, "Device is Tablet");
    } else {
      bannerAdUnitId = Parameters::phoneBannerAdUnitId;
      Logger::Log(LogTag, "Device is Phone");
    }
    // The one place the entry unit is requested. If this request fails, the retry asks for the
    // in-game unit.
    RequestEntryAd();
    if (!Parameters::disableVideo) RequestVideoAd();
  }

  void OnEnable() override {
    using R = MoPubManager;
    // Starting from an empty list keeps a second enabling from handling each callback twice.
    // Several handlers capture this, so the subscriptions must not outlive the component's enabled
    // time; OnDisable drops them.
    subscriptions.clear();
    auto add = [this](engine::Subscription s) { subscriptions.push_back(std::move(s)); };
    add(R::onBannerReceivedEvent.Subscribe([](float) { BannerReceivedEvent.Fire(); }));
    add(R::onBannerReceiveFailedEvent.Subscribe([this] { BannerReceiveFailed(); }));
    add(R::onBannerClickedEvent.Subscribe([] { BannerClickedEvent.Fire(); }));
    add(R::onBannerExpandedEvent.Subscribe([] { BannerExpandedEvent.Fire(); }));
    add(R::onBannerCollapsedEvent.Subscribe([] { BannerCollapsedEvent.Fire(); }));
    add(R::onInterstitialReceivedEvent.Subscribe([this] { InterstitialReceived(); }));
    add(R::onInterstitialReceiveFailedEvent.Subscribe([this] { InterstitialReceiveFailed(); }));
    add(R::onInterstitialShownEvent.Subscribe([] { InterstitialShownEvent.Fire(); }));
    add(R::onInterstitialClickedEvent.Subscribe([] { InterstitialClickedEvent.Fire(); }));
    add(R::onInterstitialDismissedEvent.Subscribe([this] { InterstitialDismissed(); }));
    add(R::onInterstitialExpiredEvent.Subscribe([] { InterstitialExpired(); }));
    add(R::onRewardedVideoReceivedEvent.Subscribe([](const std::string& id) { RewardedVideoReceived(id); }));
    add(R::onRewardedVideoReceiveFailedEvent.Subscribe([this](const std::string& id) { RewardedVideoReceiveFailed(id); }));
    add(R::onRewardedVideoExpiredEvent.Subscribe([](const std::string&) { RewardedVideoExpiredEvent.Fire(); }));
    add(R::onRewardedVideoShownEvent.Subscribe([](const std::string& id) { RewardedVideoShown(id); }));
    add(R::onRewardedVideoShowFailedEvent.Subscribe([](const std::string& id) { RewardedVideoShowFailed(id); }));
    add(R::onRewardedVideoReceivedRewardEvent.Subscribe(
        [](const MoPubManager::RewardedVideoData& data) { RewardedVideoReceivedReward(data); }));
    add(R::onRewardedVideoDismissedEvent.Subscribe([this](const std::string& id) { RewardedVideoDismissed(id); }));
    add(R::onRewardedVideoLeavingApplicationEvent.Subscribe(
        [](const std::string&) { RewardedVideoLeavingAppEvent.Fire(); }));
    add(R::onNetworkStateChangedEvent.Subscribe([](bool available) { OnNetworkStateChanged(available); }));
    add(R::resetStateForVungleEvent.Subscribe([this] { ResetStateForVungle(); }));
    // Comes after the subscriptions, so nothing the manager raises once it exists is missed.
    MoPubManager::EnsureExists();
  }
  void OnDisable() override { subscriptions.clear(); }

 private:
  static constexpr const char* mopubLibVersion = "v0.3";

  static void ShowInterstitial(const std::string& adUnitId) { MoPub::showInterstitialAd(adUnitId); }

  // One pending call per name: a new retry replaces the one waiting.
  void Retry(engine::MethodDelegate method, float seconds) {
    CancelInvoke(method);
    Invoke(method, seconds);
  }

  void RequestEntryAd() { RequestInterstitial(Parameters::entryInterstitialAdUnitId); }
  void RequestInterstitial(const std::string& adUnitId) {
    // Ends quietly, without a failure event and without a retry; a chain of retries therefore
    // stops here once the ads are switched off.
    if (!AdsEnabled() || adUnitId.empty()) return;
    if (!MoPub::IsConnected()) {
      // Being offline is handled as a failed load. The retry comes back through this check every
      // 10 seconds until there is a connection, and InterstitialReceiveFailedEvent fires each
      // time.
      InterstitialReceiveFailed();
      return;
    }
    MoPub::requestInterstitialAd(adUnitId, "");
  }
  void LoadVideoAd() {
    // Unlike an interstitial, a video is requested without a connection check, so a retry depends
    // on the plug-in reporting the failure.
    if (Parameters::rewardedVideoAdUnitId.empty()) return;
    // Written whatever the library's switch says, at the engine's detail level.
    engine::Log::Debug(std::string(LogTag) + "Requesting rewarded video, adUnitId: " +
                       Parameters::rewardedVideoAdUnitId);
    MoPub::requestRewardedVideo(Parameters::rewardedVideoAdUnitId, getMediationSettings());
  }
  static std::vector<MoPubMediationSetting> getMediationSettings() {
    MoPubMediationSetting vungle("Vungle");
    vungle.Add("userId", "the-user-id");
    vungle.Add("cancelDialogBody", "Cancel Body");
    vungle.Add("cancelDialogCloseButton", "Shut it Down");
    vungle.Add("cancelDialogKeepWatchingButton", "Watch On");
    vungle.Add("cancelDialogTitle", "Cancel Title");
    return {vungle};
  }
  void RequestBannerAgain() {
    Logger::Log(LogTag, "Request banner again called");
    CreateStandardBanner();
  }

  // The retry goes through CreateStandardBanner, so it uses whatever banner unit is set when the
  // 30 seconds are over.
  void BannerReceiveFailed() {
    Retry(METHOD_NAME(AdManagerBase, RequestBannerAgain), kBannerRetrySeconds);
    BannerReceiveFailedEvent.Fire();
  }
  void InterstitialReceived() {
    MoPub::_isInterstitialReady = true;
    // The mark works once: the arrival is not announced, an in-game interstitial is requested in
    // its place, and the next arrival is treated normally.
    if (Parameters::disposeEntryInterstitial) {
      Logger::Log(LogTag, "Entry interstitial was loaded after snr and will be dispsed");
      RequestIngameInterstitial();
      Parameters::disposeEntryInterstitial = false;
      return;
    }
    Logger::Log(LogTag, "Interstitial Ad received");
    InterstitialReceivedEvent.Fire();
  }
  void InterstitialReceiveFailed() {
    // Lowered before the event fires, so a subscriber that asks IsInterstitialReady gets false.
    MoPub::_isInterstitialReady = false;
    Retry(METHOD_NAME(AdManagerBase, RequestIngameInterstitial), kInterstitialRetrySeconds);
    InterstitialReceiveFailedEvent.Fire();
  }
  void InterstitialDismissed() {
    Logger::Log(LogTag, "Interstitial Ad closed");
    MoPub::_isInterstitialReady = false;
    // The shown ad is used up, so its successor is requested at once rather than after the retry
    // delay.
    RequestIngameInterstitial();
    InterstitialDismissedEvent.Fire();
  }
  static void InterstitialExpired() {
    MoPub::_isInterstitialReady = false;
    InterstitialExpiredEvent.Fire();
    Logger::Log(LogTag, "Interstitial show failed");
  }
  static void RewardedVideoReceived(const std::string& adUnitId) {
    Logger::Log(LogTag, "Video Interstitial Ad received, adUnitId: " + adUnitId);
    MoPub::_isVideoInterstitialReady = true;
    RewardedVideoReceivedEvent.Fire();
  }
  void RewardedVideoReceiveFailed(const std::string& adUnitId) {
    Logger::Log(LogTag, "Video Interstitial Ad receive failed, adUnitId: " + adUnitId);
    MoPub::_isVideoInterstitialReady = false;
    Retry(METHOD_NAME(AdManagerBase, RequestVideoAd), kVideoFailedRetrySeconds);
    RewardedVideoReceiveFailedEvent.Fire();
  }
  // Only passes the showing on. It pays nothing, because a reward has to come through
  // RewardedVideoReceivedReward.
  static void RewardedVideoShown(const std::string& adUnitId) {
    Logger::Log(LogTag, "Video ad finished with success status = true, adUnitId: " + adUnitId);
    RewardedVideoShownEvent.Fire();
  }
  static void RewardedVideoShowFailed(const std::string& adUnitId) {
    Logger::Log(LogTag, "Video Interstitial show failed, adUnitId: " + adUnitId);
    MoPub::_isVideoInterstitialReady = false;
    // Closes the show that ShowRewardedVideo opened, so a reward reported after a failed start is
    // refused.
    videoOnScreen = false;
    RewardedVideoFailedToPlayEvent.Fire();
  }
  static void RewardedVideoReceivedReward(const MoPubManager::RewardedVideoData& data) {
    // The network's word alone pays nothing: only the video this game put
    // on screen, in its own unit, with an amount, and only once.
    const char* refused = nullptr;
    // The first check that fails names the reason. For one show, a reward of 1 in the right unit
    // passes, a second one is refused as rewarded already, and one that arrives after the
    // dismissal is refused because no video is on screen. A zero or negative amount is refused
    // too, and does not use up the show's one reward.
    if (!videoOnScreen)
      refused = "no rewarded video is on screen";
    else if (videoRewarded)
      refused = "this video was rewarded already";
    else if (data.adUnitId != Parameters::rewardedVideoAdUnitId)
      refused = "it names another ad unit";
    else if (!(data.amount > 0))
      refused = "it carries no amount";
    if (refused) {
      Debug::LogWarning(std::string(LogTag) + "a video reward is refused: " + refused + " (" + data.ToString() + ")");
      return;
    }
    // Set before the event fires, so another reward reported from inside a subscriber is already
    // refused.
    videoRewarded = true;
    RewardedVideoReceivedRewardEvent.Fire();
  }
  void RewardedVideoDismissed(const std::string& adUnitId) {
    Logger::Log(LogTag, "Video Interstitial Ad closed, adUnitId: " + adUnitId);
    MoPub::_isVideoInterstitialReady = false;
    // videoRewarded keeps its value here; the next ShowRewardedVideo clears it.
    videoOnScreen = false;
    Retry(METHOD_NAME(AdManagerBase, RequestVideoAd), kVideoClosedRetrySeconds);
    RewardedVideoDismissedEvent.Fire();
  }
  static void OnNetworkStateChanged(bool available) {
    Logger::Log(LogTag, std::string("onConnectionStateChangedEvent: ") + (available ? "True" : "False"));
    NetworkStateChangedEvent.Fire(available);
  }
  // Both kinds count as not loaded from here on, and both are requested anew before the event
  // tells subscribers.
  void ResetStateForVungle() {
    engine::Log::Debug(std::string(LogTag) + "Reset state for VUNGLE");
    MoPub::_isInterstitialReady = false;
    MoPub::_isVideoInterstitialReady = false;
    RequestIngameInterstitial();
    RequestVideoAd();
    ResetStateForVungleEvent.Fire();
  }

  // Statics outlive the component, so a reset has to empty them by hand. The singleton is only let
  // go, not destroyed, and the flags in MoPub and the values in Parameters are not touched here.
  static void ResetStatics() {
    instance = nullptr;
    bannerAdUnitId.clear();
    gameCount = 0;
    videoOnScreen = false;
    videoRewarded = false;
    // A new event without arguments has to be added to this list, or its subscribers survive a
    // reset. NetworkStateChangedEvent carries a bool and so has another type, which is why it is
    // cleared on its own below.
    for (engine::Event<>* event :
         {&BannerReceivedEvent, &BannerReceiveFailedEvent, &BannerClickedEvent, &BannerExpandedEvent,
          &BannerCollapsedEvent, &InterstitialReceivedEvent, &InterstitialReceiveFailedEvent, &InterstitialShownEvent,
          &InterstitialClickedEvent, &InterstitialDismissedEvent, &InterstitialExpiredEvent,
          &RewardedVideoReceivedEvent, &RewardedVideoReceiveFailedEvent, &RewardedVideoExpiredEvent,
          &RewardedVideoShownEvent, &RewardedVideoFailedToPlayEvent, &RewardedVideoReceivedRewardEvent,
          &RewardedVideoDismissedEvent, &RewardedVideoLeavingAppEvent, &ResetStateForVungleEvent})
      event->Clear();
    NetworkStateChangedEvent.Clear();
  }

  static inline engine::Ref<T> instance;
  // A video ShowRewardedVideo put on screen, not yet closed; and whether it paid.
  static inline bool videoOnScreen = false;
  // Limits a show to one payment; read only while videoOnScreen is true.
  static inline bool videoRewarded = false;
  // The comma expression registers the handler and then yields true; the value itself carries no
  // meaning.
  static inline const bool resetRegistered = (engine::Lifecycle::AddResetHandler(&ResetStatics), true);

  // Holds the plug-in subscriptions between OnEnable and OnDisable; while it is empty, callbacks
  // no longer reach this component's handlers.
  std::vector<engine::Subscription> subscriptions;
};

}  // namespace Orvik::MoPubLib
