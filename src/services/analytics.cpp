/*
 * Sends named events to the analytics service under an hourly cap and mirrors them, parameter by
 * parameter, to the web tracker. The static methods work on one shared state, while the component
 * made by Init supplies the timed call that ends the window and the pause and quit callbacks.
 * Pending events are merged in that state by name and leave it through ReportEvent, so they meet
 * the same cap as direct ones. Init has to run before anything is reported.
 */
#include "services/analytics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/behaviour_extensions.h"
#include "core/creation_helper.h"
#include "core/debug.h"
#include "core/global.h"
#include "core/persistent_anchor.h"
#include "engine/world/object.h"
#include "engine/world/resettable_static.h"
#include "platform/local_clock.h"
#include "services/analytics_tracker.h"
#include "services/google_ad_words_plugin.h"

namespace {

// The hourly reset touches eventsThisHour alone; eventsNotSent keeps growing across windows.
struct AnalyticsState {
  engine::Ref<Analytics> instance;
  engine::Ref<AnalyticsTracker> tracker;
  int32_t eventsThisHour = 0;
  int32_t eventsNotSent = 0;
  std::vector<PendingEvent> pendingEvents;
};

AnalyticsState& State() { return engine::ResettableStatic<Analytics, AnalyticsState>(); }

// The iterator points into the shared vector, so adding or erasing a pending event makes it stale.
std::vector<PendingEvent>::iterator FindPending(std::string_view eventName) {
  std::vector<PendingEvent>& pending = State().pendingEvents;
  return std::find_if(pending.begin(), pending.end(),
                      [&](const PendingEvent& event) { return event.eventName == eventName; });
}

// Casting a double beyond the 64-bit range is undefined, hence the clamp: 2.1 gives 3, 1e30 gives
// 9.2e18. NaN would pass through the clamp, so the caller has to filter it out.
int64_t Ceiling(double value) {
  constexpr double kLimit = 9.2e18;  // inside the 64-bit range
  return static_cast<int64_t>(std::clamp(std::ceil(value), -kLimit, kLimit));
}

// One tracker event per parameter: text as the label with 0, numbers as the
// value (fractions rounded up); yes/no values have no tracker form. A failed
// parameter does not hold back the next.
void Mirror(AnalyticsTracker& tracker, const std::string& name, const AnalyticsParameters& parameters) {
  for (const auto& [key, value] : parameters) {
    if (const auto* text = std::get_if<std::string>(&value))
      tracker.LogEvent(name, key, *text, 0);
    else if (const auto* number = std::get_if<int64_t>(&value))
      tracker.LogEvent(name, key, "", *number);
    else if (const auto* fraction = std::get_if<double>(&value); fraction && std::isfinite(*fraction))
      tracker.LogEvent(name, key, "", Ceiling(*fraction));
  }
}

}  // namespace

// The instance is set last and guards against a second run. If the tracker cannot be spawned, Init
// still goes on and events reach the service alone.
void Analytics::Init() {
  AnalyticsState& state = State();
  if (state.instance) return;
  engine::Transform& anchor = PersistentAnchor::Get();
  // Comes before the spawn, which looks the template up by its path.
  AnalyticsTracker::RegisterTemplate();
  if (AnalyticsTracker* tracker = CreationHelper::SpawnLocal<AnalyticsTracker>(AnalyticsTracker::kTemplatePath,
                                                                               &anchor, engine::Vector3::Zero())) {
    tracker->gameObject().name = std::string(AnalyticsTracker::kObjectName);
    tracker->StartSession();
    tracker->LogScreen("Loader");
    state.tracker = tracker;
  }
  GoogleAdWordsPlugin::Init();
  state.instance = CreationHelper::SpawnScriptInstance<Analytics>(&anchor);
}

Analytics* Analytics::instance() { return State().instance.Get(); }

void Analytics::ReportEvent(std::string_view eventName, const AnalyticsParameters& parameters) {
  AnalyticsState& state = State();
  Analytics* analytics = state.instance.Get();
  if (!analytics) {
    Debug::LogWarning("[Analytics] \"" + std::string(eventName) + "\" reported before Init; dropped");
    return;
  }
  const std::string name(eventName);
  // Runs before the send, so while the service refuses events and the count stays 0, each new
  // report starts the window afresh.
  if (state.eventsThisHour == 0) analytics->StartTimer();
  if (state.eventsThisHour > maxEventsPerHour) {
    ++state.eventsNotSent;
  } else {
    const platform::AnalyticsParameterList list(parameters.begin(), parameters.end());
    if (platform::Taken(platform::AnalyticsService::Current().CustomEvent(name, list)))
      ++state.eventsThisHour;
    else
      ++state.eventsNotSent;
  }
  // Outside the cap's branches, so an event held back or refused above is still mirrored.
  if (AnalyticsTracker* tracker = state.tracker.Get()) Mirror(*tracker, name, parameters);
}

void Analytics::AddPendingEvent(std::string_view eventName, const AnalyticsParameters& parameters) {
  auto found = FindPending(eventName);
  if (found == State().pendingEvents.end()) {
    State().pendingEvents.push_back(PendingEvent{std::string(eventName), parameters});
    return;
  }
  for (const auto& [key, value] : parameters) found->eventParams[key] = value;
}

void Analytics::ReportPendingEvent(std::string_view eventName) {
  auto found = FindPending(eventName);
  if (found == State().pendingEvents.end()) return;
  // Moved out and erased before sending: the event is forgotten even if the service then refuses
  // it, and the erase cannot destroy what is being sent.
  PendingEvent event = std::move(*found);
  State().pendingEvents.erase(found);
  ReportEvent(event.eventName, event.eventParams);
}

void Analytics::ReportAllPendingEvents() {
  // The list is detached first, so an event added during the sending would wait for the next round
  // and not disturb this loop.
  std::vector<PendingEvent> pending = std::move(State().pendingEvents);
  State().pendingEvents.clear();
  for (const PendingEvent& event : pending) ReportEvent(event.eventName, event.eventParams);
}

// The pointer leads into the shared list; use it before the next add or report of a pending event.
const PendingEvent* Analytics::FindPendingEvent(std::string_view eventName) {
  auto found = FindPending(eventName);
  return found == State().pendingEvents.end() ? nullptr : &*found;
}

int32_t Analytics::eventsThisHour() { return State().eventsThisHour; }

int32_t Analytics::eventsNotSent() { return State().eventsNotSent; }

void Analytics::StartTimer() {
  hourStartTime = platform::LocalClock::Current().ElapsedTicks();
  // One window at a time: a start while nothing was counted moves it.
  BehaviourExtensions::Reinvoke(*this, METHOD_NAME(Analytics, TimerEnded), static_cast<float>(kWindowSeconds));
}

// The start time stays as it was; the next event finds the count at 0 and sets a new one.
void Analytics::TimerEnded() { State().eventsThisHour = 0; }

// Pending events go out on the way to the background, as the game may be ended there without
// another callback. A suppressed pause skips both the sending and the realignment.
void Analytics::OnApplicationPause(bool paused) {
  if (Global::PauseEventSuppressed()) return;
  if (paused)
    ReportAllPendingEvents();
  else
    RealignWindow();
}

void Analytics::OnApplicationQuit() { ReportAllPendingEvents(); }

// The old timed call is cancelled first, or it would fire besides the new one. With 600 seconds
// passed, the window ends in another 3000; with 4000 passed, it ends at once. With no start time
// the full 3600 is assumed, which merely sets a count of 0 to 0 again.
void Analytics::RealignWindow() {
  CancelInvoke(METHOD_NAME(Analytics, TimerEnded));
  const int64_t elapsedSeconds =
      hourStartTime ? (platform::LocalClock::Current().ElapsedTicks() - *hourStartTime) /
                          platform::LocalClock::kTicksPerSecond
                    : kWindowSeconds;
  if (elapsedSeconds < kWindowSeconds)
    Invoke(METHOD_NAME(Analytics, TimerEnded), static_cast<float>(kWindowSeconds - elapsedSeconds));
  else
    TimerEnded();
}
