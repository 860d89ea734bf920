#include "live/graphical_notifications.h"

#include <algorithm>

#include "core/app_state_event_dispatcher.h"
#include "engine/world/event.h"
#include "engine/world/resettable_static.h"

namespace {

struct State {
  bool initialised = false;
  std::map<std::string, int> timerIds;
  std::vector<GraphicalNotifications::Timer> timers;
  engine::Subscription resumed;
};

State& S() { return engine::ResettableStatic<GraphicalNotifications, State>(); }

// The widget's answer to a new timer: 0, there is no widget.
int CreateWidgetTimer(const std::string&, int32_t, const std::string&) { return 0; }

}  // namespace

void GraphicalNotifications::Init() {
  State& state = S();
  if (state.initialised) return;
  state.initialised = true;
  CancelAllTimers();
  state.resumed = AppStateEventDispatcher::WillResume.Subscribe([] { CancelAllTimers(); });
}

bool GraphicalNotifications::initialised() { return S().initialised; }

void GraphicalNotifications::SetTimer(const std::string& id, const std::string& label, const std::string& fullLabel,
                                      int32_t seconds) {
  std::vector<Timer>& timers = S().timers;
  auto same = std::find_if(timers.begin(), timers.end(), [&](const Timer& timer) { return timer.id == id; });
  if (same != timers.end())
    *same = Timer{id, label, fullLabel, seconds};
  else
    timers.push_back(Timer{id, label, fullLabel, seconds});
  // A known timer is the widget's to update.
  if (S().timerIds.contains(id)) return;
  const int timer = CreateWidgetTimer(label, seconds, fullLabel);
  if (timer != 0) S().timerIds[id] = timer;
}

void GraphicalNotifications::CancelAllTimers() {
  S().timerIds.clear();
  S().timers.clear();
}

const std::map<std::string, int>& GraphicalNotifications::timerIds() { return S().timerIds; }

const std::vector<GraphicalNotifications::Timer>& GraphicalNotifications::Timers() { return S().timers; }
