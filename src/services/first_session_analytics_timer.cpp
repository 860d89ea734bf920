/*
 * Each tick advances the counters, picks an event by the elapsed seconds and adds one key to it; a
 * change of name then reports the event before it.
 */
#include "services/first_session_analytics_timer.h"

#include "services/analytics.h"

namespace {

// Each bound lies one 15 s tick past the even minute: 120 s still gives "2_minutes", 135 s gives
// "4_minutes".
const char* EventAt(int32_t elapsedSeconds) {
  if (elapsedSeconds < 135) return "2_minutes";
  if (elapsedSeconds < 255) return "4_minutes";
  return "6_minutes";
}

}  // namespace

void FirstSessionAnalyticsTimer::Start() {
  InvokeRepeating(METHOD_NAME(FirstSessionAnalyticsTimer, Tick), kTickSeconds, kTickSeconds);
}

void FirstSessionAnalyticsTimer::Tick() {
  ++tickCount;
  elapsedSeconds += static_cast<int32_t>(kTickSeconds);
  elapsedMinutes = elapsedSeconds / 60;
  const std::string name = EventAt(elapsedSeconds);
  AnalyticsParameters time;
  time["first_" + std::to_string(elapsedMinutes) + "_" + std::to_string(elapsedSeconds % 60)] = int64_t{1};
  Analytics::AddPendingEvent(name, time);
  if (currentEventName != name) Analytics::ReportPendingEvent(currentEventName);
  currentEventName = name;
  // 24 ticks of 15 s make 360 s, so the tick at 6:00 is the last.
  if (tickCount >= kTicks) CancelInvoke(METHOD_NAME(FirstSessionAnalyticsTimer, Tick));
}
