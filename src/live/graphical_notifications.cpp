/*
 * Keeps countdown timers on the widget under the game's own text ids, and passes the fuel timer
 * and tier on to the watch glance. SetTimer records the seconds asked for, then updates the widget
 * timer it knows for the id or makes a new one; the cancel calls undo both records. The two maps
 * live in one resettable state, so an id can stand in requested without standing in timerIds. Init
 * runs its body once and ties clearing to the resume event.
 */
#include "live/graphical_notifications.h"

#include "core/app_state_event_dispatcher.h"
#include "engine/world/event.h"
#include "engine/world/resettable_static.h"
#include "menu/bindings/watch_glance_binding.h"
#include "menu/bindings/widget_binding.h"

namespace {

struct State {
  bool initialised = false;
  std::map<std::string, int32_t> timerIds;
  std::map<std::string, int32_t> requested;
  engine::Subscription resumed;
};

State& S() { return engine::ResettableStatic<GraphicalNotifications, State>(); }

}  // namespace

void GraphicalNotifications::Init() {
  State& state = S();
  if (state.initialised) return;
  state.initialised = true;
  WidgetBinding::Init(kGameId);
  WatchGlanceBinding::SetLocalizedTexts("", "");
  CancelAllTimers();
  state.resumed = AppStateEventDispatcher::WillResume.Subscribe([] { CancelAllTimers(); });
}

bool GraphicalNotifications::initialised() { return S().initialised; }

void GraphicalNotifications::SetTimer(const std::string& id, const std::string& label, const std::string& fullLabel,
                                      int32_t seconds) {
  State& state = S();
  state.requested[id] = seconds;
  // A second call for the same id updates the widget timer in place, so one id never holds two.
  if (const auto known = state.timerIds.find(id); known != state.timerIds.end()) {
    WidgetBinding::SetTimer(known->second, label, static_cast<float>(seconds), fullLabel);
    return;
  }
  // 0: no widget. No timer icons ship, so none is set.
  const int32_t timer = WidgetBinding::SetTimer(label, static_cast<float>(seconds), fullLabel);
  if (timer != 0) state.timerIds[id] = timer;
}

void GraphicalNotifications::CancelTimer(const std::string& id) {
  State& state = S();
  // Erased before the lookup: an id whose widget timer came back as 0 has a request but no entry
  // in timerIds.
  state.requested.erase(id);
  const auto known = state.timerIds.find(id);
  if (known == state.timerIds.end()) return;
  WidgetBinding::DeleteTimer(known->second);
  state.timerIds.erase(known);
}

void GraphicalNotifications::CancelAllTimers() {
  S().timerIds.clear();
  S().requested.clear();
  WidgetBinding::ClearTimers();
}

void GraphicalNotifications::SetWatch(int32_t maxValue, int64_t startTime, double reloadDuration, int32_t tier,
                                      const std::string& tierName) {
  WatchGlanceBinding::SetFuelTimer(startTime, reloadDuration, maxValue);
  WatchGlanceBinding::SetTier(tier, tierName);
  WatchGlanceBinding::Save();
}

std::optional<int32_t> GraphicalNotifications::RequestedSeconds(const std::string& id) {
  const auto found = S().requested.find(id);
  if (found == S().requested.end()) return std::nullopt;
  return found->second;
}

const std::map<std::string, int32_t>& GraphicalNotifications::timerIds() { return S().timerIds; }
