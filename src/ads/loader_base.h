#pragma once
// The ad library's base for a game's first loading screen (T the concrete
// loader): it loads the menu scene in the background, then waits a limited
// time for the entry interstitial that the ad manager asked for at its set-up,
// and either shows it and finishes at its end, or finishes at once, by the
// action the game gave SetEntryParameters. The game's own loader does not
// use it.
//
// A shown entry interstitial ends its phase when it is dismissed, and also
// when the network reports that it failed or expired instead: the finished
// action runs once either way.

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "ads/mopub.h"
#include "ads/mopub_manager.h"
#include "ads/mopub_parameters.h"
#include "engine/assets/scene_manager.h"
#include "engine/world/component.h"
#include "engine/world/event.h"
#include "engine/world/lifecycle.h"
#include "engine/world/method_table.h"
#include "engine/world/routine.h"
#include "engine/world/time.h"

namespace Orvik::MoPubLib {

template <class T>
class LoaderBase : public engine::Behaviour {
  CALLABLE_METHODS(LoaderBase, engine::Behaviour, StartLoading, Load, WaitForInterstitialCache)

 public:
  static constexpr std::string_view LogTag = "[LoaderBase] ";

  // Whole seconds left of the entry wait, for a countdown.
  int32_t snrTimeLeft = 0;
  // The menu scene's load; none before Load starts.
  std::shared_ptr<engine::SceneLoad> asyncOp;

  // Call before StartLoading.
  void SetEntryParameters(std::function<void()> entryAdFinishedAction, float entryAdTimeout,
                          std::string menuSceneName, bool autoShowEntryInterstitial) {
    Parameters::entryAdFinishedAction = std::move(entryAdFinishedAction);
    Parameters::entryAdTimeout = entryAdTimeout;
    Parameters::menuSceneName = std::move(menuSceneName);
    Parameters::autoShowEntryInterstitial = autoShowEntryInterstitial;
  }

  // Runs Load and ends with it; a subclass starts it by name.
  engine::Routine StartLoading() {
    const engine::RoutineHandle load = StartRoutine(METHOD_NAME(LoaderBase, Load));
    co_await load;
  }

  int32_t GetTimeoutTimeLeft() const { return snrTimeLeft; }
  float GetAsyncLoadProgress() const { return asyncOp ? asyncOp->progress() : 0.0f; }

  // Whether the entry phase is waiting on the shown interstitial's end.
  bool WaitingForEntryAd() const { return dismissed.IsActive(); }

 protected:
  void OnDestroy() override { StopListening(); }

 private:
  engine::Routine Load() {
    engine::Application::SetBackgroundLoadingPriority(engine::LoadingPriority::Low);
    asyncOp = engine::SceneManager::LoadSceneAsync(Parameters::menuSceneName);
    if (!asyncOp) Logger::LogError(LogTag, "No scene " + Parameters::menuSceneName + " to load");
    while (asyncOp && !asyncOp->isDone()) co_await engine::NextFrame();
    const engine::RoutineHandle wait = StartRoutine(METHOD_NAME(LoaderBase, WaitForInterstitialCache));
    co_await wait;
  }

  engine::Routine WaitForInterstitialCache() {
    Logger::Log(LogTag, "Waiting for interstitial");
    float timeout = Parameters::entryAdTimeout;
    if (!Parameters::shouldWaitForAd) {
      Finish();
      co_return;
    }
    dismissed = MoPubManager::onInterstitialDismissedEvent.Subscribe([this] { EntryAdDismissed(); });
    while (!EntryReady() && timeout > 0) {
      // Halves go to the even neighbour.
      snrTimeLeft = static_cast<int32_t>(std::nearbyint(timeout));
      timeout -= engine::Time::deltaTime();
      co_await engine::NextFrame();
    }
    if (EntryReady()) {
      if (Parameters::autoShowEntryInterstitial) {
        failed = MoPubManager::onInterstitialReceiveFailedEvent.Subscribe([this] { EntryAdFailed(); });
        expired = MoPubManager::onInterstitialExpiredEvent.Subscribe([this] { EntryAdFailed(); });
        if (!dismissed.IsActive())
          dismissed = MoPubManager::onInterstitialDismissedEvent.Subscribe([this] { EntryAdDismissed(); });
        MoPub::showInterstitialAd(Parameters::entryInterstitialAdUnitId);
        co_return;
      }
      Logger::Log(LogTag, "Entry ad did load, but it will not be show automaticly");
      Finish();
      co_return;
    }
    Logger::Log(LogTag, "Entry ad did not load, continuing load and requesting ingame interstitial");
    Parameters::disposeEntryInterstitial = true;
    StopListening();
    Finish();
  }

  void EntryAdDismissed() {
    Logger::Log(LogTag, "Entry ad dismissed");
    const bool ends = failed.IsActive();
    StopListening();
    // Only a shown entry ad's end finishes: after the branch that did not
    // show it, a dismissal just unsubscribes.
    if (ends && Parameters::autoShowEntryInterstitial) Finish();
  }

  void EntryAdFailed() {
    Logger::LogWarning(LogTag, "Entry ad failed to show");
    StopListening();
    Finish();
  }

  static bool EntryReady() { return MoPub::IsInterstitialReady(Parameters::entryInterstitialAdUnitId); }

  void StopListening() {
    dismissed.Reset();
    failed.Reset();
    expired.Reset();
  }

  // The action may destroy this loader: it runs on its own copy.
  static void Finish() {
    const std::function<void()> action = Parameters::entryAdFinishedAction;
    if (action) action();
  }

  engine::Subscription dismissed;
  engine::Subscription failed;
  engine::Subscription expired;
};

}  // namespace Orvik::MoPubLib
