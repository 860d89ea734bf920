#pragma once
// The one place the game reports what the player does: an event is a name
// with named parameters (whole numbers, text, floating point or yes/no).
// Each event goes to the engine's analytics service, at most 81 in an hour,
// and, with no cap, to the web tracker as one tracker event per parameter.
// The hour starts with the first event after a reset and ends by a timed call
// an hour later, re-aligned to the clock when the game comes back from the
// background. Events the service refuses are not counted and not retried.
//
// First-session funnel events are gathered while the session runs
// (AddPendingEvent) and sent when their step is over (ReportPendingEvent) or,
// at the latest, when the game goes to the background or quits. Reporting
// before Init drops the event with a log line.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ordered_dictionary.h"
#include "engine/world/component.h"
#include "engine/world/method_table.h"
#include "platform/services/analytics_service.h"

using AnalyticsValue = platform::AnalyticsValue;
using AnalyticsParameters = OrderedDictionary<std::string, AnalyticsValue>;
using AnalyticsEvent = platform::AnalyticsEvent;

// A funnel event waiting to be sent; it owns its parameters.
struct PendingEvent {
  std::string eventName;
  AnalyticsParameters eventParams;
};

class Analytics : public engine::Behaviour {
  CALLABLE_METHODS(Analytics, engine::Behaviour, TimerEnded)

 public:
  static constexpr std::string_view typeName = "Analytics";
  // Counts 0 to 80 still send: 81 events a window.
  static constexpr int32_t maxEventsPerHour = 80;
  static constexpr int32_t kWindowSeconds = 3600;

  // Once: the web tracker from its template (session started, screen
  // "Loader" logged), the conversion report, then the component under the
  // persistent anchor.
  static void Init();
  // Null before Init.
  static Analytics* instance();

  static void ReportEvent(std::string_view eventName, const AnalyticsParameters& parameters = {});
  // Merges into the pending event of that name (existing keys overwritten,
  // new keys added at the end), or stores a new one. Nothing is sent.
  static void AddPendingEvent(std::string_view eventName, const AnalyticsParameters& parameters);
  // Sends the pending event of that name and forgets it; nothing when none is pending.
  static void ReportPendingEvent(std::string_view eventName);
  // Every pending event in the order made, then none is pending.
  static void ReportAllPendingEvents();
  // Null when none of that name is pending.
  static const PendingEvent* FindPendingEvent(std::string_view eventName);

  // Events the service took in this window, and those it did not get or took not.
  static int32_t eventsThisHour();
  static int32_t eventsNotSent();

  void StartTimer();
  void TimerEnded();

 protected:
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  // Brings the window's end in line with the time that really passed while
  // the timed call stood still in the background.
  void RealignWindow();

  // When the window began, on the clock that no change of the wall clock or
  // of the zone moves; none before the first window.
  std::optional<int64_t> hourStartTime;
};
