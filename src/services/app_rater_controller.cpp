/*
 * Decides whether the rating window may open and opens it at most once per session. Init loads the
 * packaged parameters and then, unless the player has already rated, asks for a newer config whose
 * answer arrives in SetConfig or ConfigDownloadFailure. Both sources pass through LoadValues into
 * one shared state, which CanShowRaterForTrigger reads together with the callbacks and conditions
 * the game has registered. The rated callback and the address override have to be set before Init
 * to affect its download.
 */
#include "services/app_rater_controller.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/debug.h"
#include "core/device/device.h"
#include "core/helper.h"
#include "core/ordered_dictionary.h"
#include "engine/world/log.h"
#include "engine/world/resettable_static.h"
#include "platform/network/https_address.h"
#include "services/download_manager.h"
#include "services/parameter_manager.h"
#include "services/rater_config.h"

namespace {

using RaterAnalyticsEvent = AppRaterController::RaterAnalyticsEvent;
using ConditionTarget = AppRaterController::ConditionTarget;

// Callbacks left empty here count as no objection when the rater is asked for.
struct ControllerState {
  std::string configName;
  std::string activeTrigger;
  std::string configUrl;
  std::string configUrlOverride;
  bool raterEnabled = true;
  std::string reviewUrl;
  int32_t maxSkipsToDisable = 0;
  std::optional<RaterAnalyticsEvent> laterEvent;
  std::optional<RaterAnalyticsEvent> lowRatingEvent;
  std::optional<RaterAnalyticsEvent> highRatingEvent;
  std::optional<RaterAnalyticsEvent> cameBackEvent;
  OrderedDictionary<std::string, std::shared_ptr<ICondition>> conditions;
  OrderedDictionary<std::string, ConditionTarget> conditionTargets;
  // Grows with the condition keys of each config loaded, so a downloaded document is checked
  // against the conditions of the packaged one too.
  std::vector<std::string> requiredKeys = RaterConfig::InitialRequiredKeys();
  // Empty while no download has ended, true once text has arrived, even text that is then refused,
  // and false when the download failed.
  std::optional<bool> configReceived;
  bool downloadAttempted = false;
  // Stays empty until a downloaded document has been judged; a failed download leaves it so.
  std::optional<bool> debugConfigValid;
  bool shownThisSession = false;
  // The packaged parameters' fault is told once a run, however often they load.
  bool packagedFaultLogged = false;
  AppRaterController::Flag hasRatedFunc;
  AppRaterController::Flag skippedTooMuchFunc;
  AppRaterController::Flag windowReadinessGetter;
  std::function<void()> launchAction;
};

ControllerState& State() { return engine::ResettableStatic<AppRaterController, ControllerState>(); }

// The text picks the type the target is held in: "true" becomes a bool, "12" a number, "abc" stays
// text. The type matters later, as TargetFor finds a target under its own type only.
ConditionTarget TargetOf(const std::string& value) {
  if (value == "true") return true;
  if (value == "false") return false;
  if (const std::optional<int32_t> number = Helper::TryParseNullableInt(value)) return *number;
  return value;
}

// A missing key and an empty value look the same to the caller.
std::string ValueOf(const RaterConfig::Values& values, const char* key) {
  const std::string* value = values.Find(key);
  return value ? *value : std::string();
}

// An event's text without "|" is left out; only packaged parameters that
// were already found at fault can hold one.
std::optional<RaterAnalyticsEvent> EventOf(const RaterConfig::Values& values, const std::string& key) {
  const std::string* text = values.Find(key);
  if (!text || text->find('|') == std::string::npos) return std::nullopt;
  return RaterAnalyticsEvent(*text);
}

// Condition targets are merged by key, so one that the new values lack keeps its earlier target.
// The other settings are replaced outright: a missing key leaves empty text, 0 skips, no event or
// a disabled rater.
void LoadValues(const RaterConfig::Values& values) {
  ControllerState& state = State();
  for (const auto& [key, value] : values) {
    if (key.find(RaterConfig::kConditionMark) == std::string::npos) continue;
    // Loading happens more than once in a run, so a key already listed is not added again.
    if (std::find(state.requiredKeys.begin(), state.requiredKeys.end(), key) == state.requiredKeys.end())
      state.requiredKeys.push_back(key);
    state.conditionTargets[key] = TargetOf(value);
  }
  state.configName = ValueOf(values, RaterConfig::kConfigIdKey);
  state.activeTrigger = ValueOf(values, RaterConfig::kTriggerKey);
  state.configUrl = ValueOf(values, RaterConfig::kConfigUrlKey);
  const std::string enabled = ValueOf(values, RaterConfig::kEnabledKey);
  // The match is exact; "True" or "1" leaves the rater off.
  state.raterEnabled = enabled == "true" || enabled == "YES";
  state.reviewUrl = ValueOf(values, RaterConfig::kLinkKey);
  state.maxSkipsToDisable = Helper::TryParseNullableInt(ValueOf(values, RaterConfig::kMaxSkipsKey)).value_or(0);
  state.laterEvent = EventOf(values, RaterConfig::kLaterEventKey);
  state.lowRatingEvent = EventOf(values, RaterConfig::kLowEventKey);
  state.highRatingEvent = EventOf(values, RaterConfig::kHighEventKey);
  state.cameBackEvent = EventOf(values, RaterConfig::kCameBackEventKey);
}

// Gives nothing when the key has no target or the target has another type: "true" is held as a
// bool, so asking for its number finds none.
template <class T>
std::optional<T> TargetFor(const std::string& key) {
  const ConditionTarget* target = State().conditionTargets.Find(key);
  if (!target || !std::holds_alternative<T>(*target)) return std::nullopt;
  return std::get<T>(*target);
}

// The dash keeps "not known yet" apart from false.
std::string TextOf(std::optional<bool> flag) { return flag ? rater_detail::TextOf(*flag) : std::string("-"); }

}  // namespace

// Splits at the bars: "a|b|c" gives category "a" and action "b" and drops the rest, while "a"
// alone gives a category and an empty action.
AppRaterController::RaterAnalyticsEvent::RaterAnalyticsEvent(std::string_view joined) {
  const size_t bar = joined.find('|');
  category = std::string(joined.substr(0, bar));
  if (bar == std::string_view::npos) return;
  const std::string_view rest = joined.substr(bar + 1);
  action = std::string(rest.substr(0, rest.find('|')));
}

void AppRaterController::Init() {
  // Has to come first: the download takes its address and its required keys from the packaged
  // values.
  LoadInitialValues();
  if (ShouldTryDownloading()) DownloadConfig();
}

void AppRaterController::SetRaterHasRatedFunc(Flag hasRated) { State().hasRatedFunc = std::move(hasRated); }
void AppRaterController::SetRaterHasSkippedTooMuchTimes(Flag skippedTooMuch) {
  State().skippedTooMuchFunc = std::move(skippedTooMuch);
}
void AppRaterController::SetRaterWindowReadinessGetter(Flag windowReady) {
  State().windowReadinessGetter = std::move(windowReady);
}
void AppRaterController::SetRaterLaunchAction(std::function<void()> launch) { State().launchAction = std::move(launch); }
void AppRaterController::SetConfigUrlOverride(std::string url) { State().configUrlOverride = std::move(url); }

// The target is looked up by key whenever the condition asks for it, not captured here, so a
// config loaded later takes effect without registering again. A second condition under the same
// key replaces the first.
void AppRaterController::SetIntCondition(const std::string& key, std::function<int32_t()> gameValueGetter,
                                         ConditionOperator op) {
  State().conditions[key] =
      std::make_shared<Condition<int32_t>>([key] { return TargetFor<int32_t>(key); }, std::move(gameValueGetter), op);
}

// Works as SetIntCondition does, but finds a target only where the config text was exactly "true"
// or "false".
void AppRaterController::SetBoolCondition(const std::string& key, std::function<bool()> gameValueGetter,
                                          ConditionOperator op) {
  State().conditions[key] =
      std::make_shared<Condition<bool>>([key] { return TargetFor<bool>(key); }, std::move(gameValueGetter), op);
}

// The first check that fails names the result, so their order decides which reason is reported
// when several apply.
RaterShowResult AppRaterController::CanShowRaterForTrigger(std::string_view trigger) {
  const ControllerState& state = State();
  // Blocks only while a download is under way. If none was tried, or it has failed, the values
  // already loaded are used.
  if (!state.configReceived && state.downloadAttempted) return RaterShowResult::ConfigBeingDownloaded;
  if (state.shownThisSession) return RaterShowResult::AlreadyShown;
  if (!state.raterEnabled) return RaterShowResult::IsNotEnabled;
  if (trigger != state.activeTrigger) return RaterShowResult::InactiveTrigger;
  if (state.hasRatedFunc && state.hasRatedFunc()) return RaterShowResult::AlreadyRated;
  if (state.skippedTooMuchFunc && state.skippedTooMuchFunc()) return RaterShowResult::SkippedTooManyTimes;
  if (state.windowReadinessGetter && !state.windowReadinessGetter()) return RaterShowResult::WindowNotReady;
  if (!Device::IsConnected()) return RaterShowResult::NoConnection;
  // Walks the registered conditions, all of which must hold. With none registered this step
  // passes, and a target in the config without a registered condition has no say.
  for (const auto& [key, condition] : state.conditions)
    if (!condition->IsSatisfied()) return RaterShowResult::ConditionsNotSatisfied;
  return RaterShowResult::Ok;
}

bool AppRaterController::ShowAppRater(std::string_view trigger) {
  if (CanShowRaterForTrigger(trigger) != RaterShowResult::Ok) return false;
  // Set before the event and the launch, so a listener asking again from inside them gets
  // AlreadyShown and no second window.
  State().shownThisSession = true;
  RaterWillOpen.Fire();
  // A copy: the window it opens may set the controller up anew.
  if (const std::function<void()> launch = State().launchAction) launch();
  return true;
}

std::optional<AppRaterController::RaterAnalyticsEvent> AppRaterController::GetAnalyticsEventFor(RaterResult result) {
  const ControllerState& state = State();
  switch (result) {
    case RaterResult::NotShown: return std::nullopt;
    case RaterResult::Later: return state.laterEvent;
    case RaterResult::Low: return state.lowRatingEvent;
    case RaterResult::High: return state.highRatingEvent;
    case RaterResult::CameBackAfterHigh: return state.cameBackEvent;
  }
  // Reached only by a value outside the enumerators, which is treated as Later.
  return state.laterEvent;
}

const std::string& AppRaterController::ReviewUrl() { return State().reviewUrl; }
std::optional<bool> AppRaterController::ConfigReceived() { return State().configReceived; }
std::optional<bool> AppRaterController::DebugConfigValid() { return State().debugConfigValid; }
int32_t AppRaterController::MaxSkipsToDisable() { return State().maxSkipsToDisable; }

std::string AppRaterController::GetDebugString() {
  const ControllerState& state = State();
  std::string text = "Config download attempted: " + rater_detail::TextOf(state.downloadAttempted) + "\n";
  text += "Received config: " + TextOf(state.configReceived) + "\n";
  text += "Config valid: " + TextOf(state.debugConfigValid) + "\n";
  text += "Config name: " + state.configName + "\n";
  text += "Review url: " + state.reviewUrl + "\n";
  text += "Condition count: " + rater_detail::TextOf(static_cast<int32_t>(state.conditions.size())) + "\n";
  text += "Trigger: " + state.activeTrigger + "\n";
  for (const auto& [key, condition] : state.conditions) text += key + " => " + condition->GetDebugString() + "\n";
  return text;
}

// Serves both the start and the return to the packaged values after a refused download.
void AppRaterController::LoadInitialValues() {
  const RaterConfig::Values values = ParameterManager::Instance().GetAll(
      [](const std::string& key) { return key.starts_with(RaterConfig::kPrefix); });
  LoadValues(values);
  std::string reason;
  if (RaterConfig::Loadable(values, reason)) return;
  ControllerState& state = State();
  // Comes after LoadValues, which sets the same flag from the parameters and would otherwise
  // switch the rater back on.
  state.raterEnabled = false;
  if (!state.packagedFaultLogged)
    Debug::LogError("AppRaterController: the packaged rater parameters cannot be used (" + reason +
                    "); the rater is off");
  state.packagedFaultLogged = true;
}

// With no rated callback set, the player counts as not having rated and the download goes ahead.
bool AppRaterController::ShouldTryDownloading() {
  const Flag& hasRated = State().hasRatedFunc;
  return !hasRated || !hasRated();
}

void AppRaterController::DownloadConfig() {
  ControllerState& state = State();
  // Clearing the earlier outcome while marking the attempt makes CanShowRaterForTrigger answer
  // ConfigBeingDownloaded until one of the two callbacks runs.
  state.configReceived.reset();
  state.debugConfigValid.reset();
  state.downloadAttempted = true;
  const std::string address = state.configUrlOverride.empty() ? state.configUrl : state.configUrlOverride;
  if (!platform::IsHttpsAddress(address)) {
    // Called directly, as no request is made that could report back; otherwise the state would
    // stay at "being downloaded".
    ConfigDownloadFailure(address.empty() ? "no address" : "not an https address");
    return;
  }
  DownloadManager::GetText(address, &AppRaterController::SetConfig, &AppRaterController::ConfigDownloadFailure);
}

void AppRaterController::SetConfig(const std::string& text) {
  ControllerState& state = State();
  state.configReceived = true;
  std::string reason;
  if (const std::optional<RaterConfig::Values> values = RaterConfig::ReadDocument(text, state.requiredKeys, reason)) {
    // Sets the enabled flag as well, so a good download can turn on a rater that faulty packaged
    // parameters had switched off.
    LoadValues(*values);
    state.debugConfigValid = true;
    return;
  }
  Debug::LogWarning("AppRaterController: the downloaded rater config is refused (" + reason +
                    "); the packaged one stays");
  // Applies the packaged values again, and with them the switch-off if those are unusable.
  LoadInitialValues();
  state.debugConfigValid = false;
}

// Only the outcome is recorded. The values loaded before the download stay in force, and the rater
// is no longer held back by it.
void AppRaterController::ConfigDownloadFailure(const std::string& error) {
  State().configReceived = false;
  // The usual outcome offline, so only for those who ask for the detail.
  engine::Log::Debug("AppRaterController: no rater config downloaded (" + error + "); the packaged one stays");
}
