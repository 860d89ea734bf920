#include "live/notifications.h"

#include <algorithm>
#include <array>

#include "core/app_state_event_dispatcher.h"
#include "core/creation_helper.h"
#include "core/persistent_anchor.h"
#include "engine/assets/preferences.h"
#include "engine/world/object.h"
#include "engine/world/resettable_static.h"
#include "platform/local_clock.h"
#include "text/string_manager.h"

namespace {

struct State {
  bool initialised = false;
  bool allowed = false;
  std::string launchNotifId;
  std::array<bool, 2> askedThisRun{};
  engine::Ref<Notifications> instance;
};

State& S() { return engine::ResettableStatic<Notifications, State>(); }

std::vector<std::string_view> Fields(std::string_view text) {
  std::vector<std::string_view> fields;
  for (size_t start = 0;;) {
    const size_t end = text.find('.', start);
    fields.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return fields;
    start = end + 1;
  }
}

}  // namespace

void Notifications::Init() {
  State& state = S();
  if (state.initialised) return;
  state.initialised = true;
  Notifications* service = CreationHelper::SpawnScriptInstance<Notifications>(&PersistentAnchor::Get());
  if (!service) return;
  state.instance = service;
  service->LoadFlags();
  // Overrides the stored permission for the run; it is stored again only
  // when the player answers the prompt.
  state.allowed = true;
  // No notification service: the game is never opened from a notification.
  state.launchNotifId.clear();
  service->CancelAllNotifications();
  engine::Ref<Notifications> self(service);
  service->subscriptions.push_back(AppStateEventDispatcher::WillResume.Subscribe([self] {
    if (self) self->CancelAllNotifications();
  }));
  for (auto* leaving : {&AppStateEventDispatcher::WillPause, &AppStateEventDispatcher::WillQuit})
    service->subscriptions.push_back(leaving->Subscribe([self] {
      if (self) self->ScheduleReminder();
    }));
}

Notifications* Notifications::instance() { return S().instance.Get(); }

bool Notifications::Allowed() { return S().allowed; }

bool Notifications::CanAskForNotifs(NotificationTopic topic) {
  return !Allowed() && !S().askedThisRun[static_cast<size_t>(topic)];
}

void Notifications::MarkAsked(NotificationTopic topic) { S().askedThisRun[static_cast<size_t>(topic)] = true; }

const std::string& Notifications::LaunchNotifId() { return S().launchNotifId; }

void Notifications::CreateNotification(const std::string& id, int64_t fireTime, const std::string& title,
                                       const std::string& content) {
  if (!Allowed()) return;
  pending.push_back(Notification{id, fireTime, title, content});
}

void Notifications::LoadFlags() {
  const std::string text = engine::Preferences::GetString(kFlagsKey);
  if (text.empty()) return;
  const std::vector<std::string_view> fields = Fields(text);
  const std::array<bool*, 5> flags{&S().allowed, &askedAboutNotifsFuel, &askedAboutNotifsDaily,
                                   &askedAboutNotifsUpgrade, &askedAboutNotifsCar};
  // An older record holds only the first two.
  const size_t count = fields.size() > 2 ? std::min(fields.size(), flags.size()) : std::min<size_t>(fields.size(), 2);
  for (size_t i = 0; i < count; ++i) *flags[i] = fields[i] == "1";
}

void Notifications::ScheduleReminder() {
  if (!Allowed()) return;
  using platform::LocalClock;
  const int64_t weekAhead = LocalClock::LocalTicks() + 7 * LocalClock::kTicksPerDay;
  const int64_t fireTime = weekAhead - weekAhead % LocalClock::kTicksPerDay + 17 * LocalClock::kTicksPerHour;
  // One reminder at a time: leaving again moves it.
  std::erase_if(pending, [](const Notification& n) { return n.id == kReminderId; });
  CreateNotification(std::string(kReminderId), fireTime, StringManager::Get("notif_reminder_1"),
                     StringManager::Get("notif_reminder_2"));
}
