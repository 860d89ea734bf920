/*
 * Runs the start-up as a chain of routines. Run draws the tips, waits for Load and then sits in
 * WaitForAutodestroy until loadFinished is set. The menu's load begins in Load or, when
 * GameServices::useGoogleDrive is set, in LoadManual; both pass through WaitForPolicy,
 * WaitForMenuLoad and WaitForInterstitialCache, and the last of these sets loadFinished. Saves and
 * menu input are held back on the way and released in Autodestroy.
 */
#include "map/loader.h"

#include <ctime>

#include "ads/ad_manager.h"
#include "ads/instant_video.h"
#include "core/creation_helper.h"
#include "core/global.h"
#include "core/list_extensions.h"
#include "core/persistent_anchor.h"
#include "engine/assets/scene_manager.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "engine/world/lifecycle.h"
#include "engine/world/resettable_static.h"
#include "engine/world/time.h"
#include "engine/world/transform.h"
#include "garage/car_manager.h"
#include "live/notifications.h"
#include "menu/control/menu_control.h"
#include "map/privacy_policy.h"
#include "menu/displays/progress_bar.h"
#include "online/game_services.h"
#include "platform/local_clock.h"
#include "platform/services/social_network_client.h"
#include "player/game_session_info.h"
#include "player/profile_data.h"
#include "player/save_manager.h"
#include "race/career/race_manager.h"
#include "services/analytics.h"
#include "services/first_session_analytics_timer.h"

namespace {

bool& ManualLoadStarted() {
  // A function-local static, so the reset handler is added once, at the first use of the flag,
  // however often it is read.
  static const bool resetRegistered =
      (engine::Lifecycle::AddResetHandler([] { Loader::ShownEvent.Clear(); }), true);
  (void)resetRegistered;
  return engine::ResettableStatic<Loader, bool>();
}

// ShowTip is called with 0 to 5, so a smaller count would leave the last steps without a text of
// their own.
constexpr int kTipCount = 6;

// Plain texts, shown as they are.
const char* const kAllTips[] = {"Adding little tweaks...",
                                "Adjusting aerodynamics...",
                                "Adjusting compression ratio...",
                                "Blending colours...",
                                "Checking for imperfections...",
                                "Cleaning air vents...",
                                "Cooling down turbochargers...",
                                "Decreasing intake temperatures...",
                                "Derusting metal plates...",
                                "Drawing finish line...",
                                "Refilling engine fluids...",
                                "Filling oil...",
                                "Getting crackers for celebration party...",
                                "Importing boats...",
                                "Loading the game...",
                                "Polishing seat upholstery...",
                                "Preparing a fireworks display...",
                                "Refilling nitrous tank...",
                                "Replacing filters...",
                                "Replacing superchargers...",
                                "Saving whales...",
                                "Setting weight distribution...",
                                "Shaving cats...",
                                "Testing fuel efficiency...",
                                "Testing the bass...",
                                "Tuning engines...",
                                "Watering horses..."};

}  // namespace

Loader::Loader() : allTips(std::begin(kAllTips), std::end(kAllTips)) {}

bool Loader::manualLoadStarted() { return ManualLoadStarted(); }

void Loader::LoadManualStart() {
  ++manualStartCalls;
  if (ManualLoadStarted()) return;
  // Set before the routine starts, so that a further call arriving meanwhile finds it and returns.
  ManualLoadStarted() = true;
  StartRoutine(LoadManual());
}

void Loader::Awake() {
  instance = this;
  IStartupLoader::SetCurrent(this);
  // The device neither dims nor locks while the game runs.
  engine::Application::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
  // The routines run on this object. If it went away with its scene, Autodestroy would not be
  // reached and saves and input would stay suppressed.
  engine::DontDestroyOnLoad(&gameObject());
  MenuControl::SetInputSuppressedByLoader(true);
  SetBar(0);
  // Either answer counts as closed: the event's argument is ignored.
  policySubscription = PrivacyPolicy::onClosed.Subscribe([this](bool) { policyClosed = true; });
}

void Loader::Start() { StartRoutine(Run()); }

void Loader::Update() { ContinueWithLoad(); }

void Loader::ContinueWithLoad() {
  if (continuedWithLoad || !GameServices::firstSnapshotProcessed()) return;
  // Set even when there is no InstantVideo, so one that appears later is not refreshed from here.
  continuedWithLoad = true;
  if (InstantVideo* widget = InstantVideo::instance.Get()) widget->Refresh();
}

void Loader::OnDestroy() {
  IStartupLoader::ClearCurrent(this);
  // A newer loader may have put itself here in its Awake; its entry must stay.
  if (instance.Get() == this) instance.Reset();
}

engine::Routine Loader::Run() {
  MenuControl::SetInputSuppressedByLoader(true);
  engine::Application::SetBackgroundLoadingPriority(engine::LoadingPriority::High);
  // Has to come before Load starts, whose ShowTip(0) already reads the list.
  for (int i = 0; i < kTipCount; ++i) tips.push_back(ListExtensions::PopRandom(allTips));
  const engine::RoutineHandle step1 = StartRoutine(Load());
  co_await step1;
  // When Load returned early for the cloud save, this wait lasts until the chain begun by
  // LoadManualStart sets loadFinished.
  const engine::RoutineHandle step2 = StartRoutine(WaitForAutodestroy());
  co_await step2;
  co_await engine::NextFrame();
}

// Each step sets the bar and the tip first and then gives up a frame, so that the change can be
// drawn before the next blocking call.
engine::Routine Loader::Load() {
  SetBar(0.1f);
  ShowTip(0);
  co_await engine::NextFrame();
  Global::Init();
  SaveManager::Instance().SetSuppressSaves(true);
  SetBar(0.2f);
  ShowTip(1);
  co_await engine::NextFrame();
  Global::LateInit();
  SetBar(0.4f);
  ShowTip(2);
  co_await engine::NextFrame();
  ReportSessionStart();
  if (GameSessionInfo::IsFirst())
    CreationHelper::SpawnScriptInstance<FirstSessionAnalyticsTimer>(&PersistentAnchor::Get());
  co_await engine::NextFrame();
  // With the save in the cloud, online play starts the menu's load.
  if (GameServices::useGoogleDrive) co_return;
  const engine::RoutineHandle held = StartRoutine(WaitForPolicy());
  co_await held;
  const engine::RoutineHandle step3 = StartRoutine(WaitForMenuLoad(engine::SceneManager::LoadSceneAsync(kMenuScene)));
  co_await step3;
}

engine::Routine Loader::LoadManual() {
  const engine::RoutineHandle held = StartRoutine(WaitForPolicy());
  co_await held;
  const engine::RoutineHandle step4 = StartRoutine(WaitForMenuLoad(engine::SceneManager::LoadSceneAsync(kMenuScene)));
  co_await step4;
}

// A loader without a policy screen (a scene of its own) has nothing to wait for.
engine::Routine Loader::WaitForPolicy() {
  while (!policyClosed && PrivacyPolicy::instance) co_await engine::NextFrame();
}

// Follows the load and then goes on to the advert wait. A null or already finished load skips the
// bar's middle part and goes straight there.
engine::Routine Loader::WaitForMenuLoad(std::shared_ptr<engine::SceneLoad> load) {
  if (load && !load->isDone()) {
    co_await engine::NextFrame();
    while (true) {
      const float progress = load->progress();
      if (!halfwayTipShown && progress > 0.5f) {
        halfwayTipShown = true;
        ShowTip(3);
      }
      // The load fills the bar from 0.4 to 0.6, so half progress shows 0.5. It is set before the
      // check for the end, so the last progress value is shown too.
      SetBar(0.4f + 0.2f * progress);
      if (load->isDone()) break;
      co_await engine::NextFrame();
    }
  }
  const engine::RoutineHandle step5 = StartRoutine(WaitForInterstitialCache());
  co_await step5;
}

engine::Routine Loader::WaitForInterstitialCache() {
  ShowTip(4);
  float timeLeft = entryAdMaxWait;
  if (AdManager::ShouldWaitForEntry()) {
    while (!AdManager::IsInterstitialReady() && timeLeft > 0) {
      // The wait fills the remaining 0.4: with 2 of 5 seconds left the bar stands at 0.6 + 0.4 *
      // 0.6 = 0.84. A maximum wait of zero never gets into the loop, so it is not divided by.
      SetBar(0.6f + 0.4f * (1 - timeLeft / entryAdMaxWait));
      timeLeft -= engine::Time::deltaTime();
      co_await engine::NextFrame();
    }
    // Also reached when the time ran out with no advert ready.
    AdManager::TryShowEntryInterstitial();
    co_await engine::NextFrame();
  }
  SetBar(1);
  ShowTip(5);
  // Comes last, because WaitForAutodestroy polls it and removes the loader once it is true.
  loadFinished = true;
}

engine::Routine Loader::WaitForAutodestroy() {
  while (!loadFinished) {
    co_await engine::NextFrame();
  }
  Autodestroy();
}

// Releases what Awake, Run and Load held back, before the object goes; a new way of ending the
// loader has to do the same.
void Loader::Autodestroy() {
  SaveManager::Instance().SetSuppressSaves(false);
  InstantVideo::CanShowPromo(true);
  MenuControl::SetInputSuppressedByLoader(false);
  engine::Destroy(&gameObject());
}

// Fires the event even without a bar on screen. It carries the tip's number along, so the first
// call, from Awake, reports 0 and -1.
void Loader::SetBar(float value) {
  shownBar = value;
  ShownEvent.Fire(shownBar, tipIndex);
  if (ProgressBar* shown = bar.Get()) shown->Set(value);
}

// An index outside the drawn tips is still recorded and reported; only the label keeps its old
// text.
void Loader::ShowTip(int index) {
  tipIndex = index;
  ShownEvent.Fire(shownBar, tipIndex);
  if (engine::TextLabel* label = waitLabel.Get(); label && index >= 0 && index < static_cast<int>(tips.size()))
    label->SetText(tips[static_cast<size_t>(index)]);
}

std::string Loader::GetAnalyticsTime(int hour, int minute) {
  // Rounds up to the hour that ends the bucket and wraps at midnight: 23:30 gives 24 % 24 = 0, so
  // "23-0", as does 0:00. 3:00 stays in "0-3", while 3:01 becomes 4 and falls in "3-5".
  const int h = (hour + (minute >= 1 ? 1 : 0)) % 24;
  if (h >= 1 && h <= 3) return "0-3";
  if (h == 4 || h == 5) return "3-5";
  if (h == 0) return "23-0";
  return std::to_string(h - 1) + "-" + std::to_string(h);
}

void Loader::ReportSessionStart() {
  const int32_t n = GameSessionInfo::sessionNumber;
  // A number of zero or below is treated as the first session too.
  if (n <= 1) {
    AnalyticsParameters loader;
    loader["loader"] = int64_t{1};
    Analytics::AddPendingEvent("1st_session_start", loader);
    return;
  }
  const int64_t ticks = platform::LocalClock::LocalTicks();
  const int64_t ofDay = ticks % platform::LocalClock::kTicksPerDay;
  const int hour = static_cast<int>(ofDay / platform::LocalClock::kTicksPerHour);
  // Whole minutes only: at 13:00:59 the minute is 0, so the time still counts as "12-13".
  const int minute = static_cast<int>(ofDay % platform::LocalClock::kTicksPerHour / platform::LocalClock::kTicksPerMinute);
  AnalyticsParameters basic;
  basic["entry_hour"] = GetAnalyticsTime(hour, minute);
  basic["burned_fuel"] = ProfileData::TotalUsedFuel();
  // Without a current car the value is a bare "c".
  basic["equipped_car_id"] = "c" + CarManager::Instance().CurrentPlayerCarId().value_or("");
  basic["facebook_connected"] =
      platform::SocialNetworkClient::Current().IsSessionValid(platform::SocialNetwork::Facebook);
  basic["current_tier"] = "T" + std::to_string(RaceManager::Instance().UnlockedTier());
  basic["previous_session_number"] = int64_t{n - 1};
  basic["session_number"] = int64_t{n};
  if (const std::string& notif = Notifications::LaunchNotifId(); !notif.empty()) basic["notif_id"] = notif;
  Analytics::ReportEvent("session_start_basic", basic);
  AnalyticsParameters adv;
  // The keys say silver for cash and gold for premium currency.
  adv["spend_silver_upgrades"] = ProfileData::TotalUpgradeCash();
  adv["spend_gold_upgrades"] = ProfileData::TotalUpgradePremium();
  adv["spend_silver_cars"] = ProfileData::TotalCarCash();
  adv["spend_gold_cars"] = ProfileData::TotalCarPremium();
  adv["total_early"] = ProfileData::TotalEarlyShifts();
  adv["total_perfect"] = ProfileData::TotalPerfectShifts();
  adv["total_late"] = ProfileData::TotalLateShifts();
  Analytics::ReportEvent("session_start_adv", adv);
}
