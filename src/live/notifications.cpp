/*
 * Schedules local notifications and keeps the permission and the per-topic asked flags that decide
 * whether they may be sent. Init spawns the service object, loads the flags, notes which
 * notification launched the game and subscribes to resume, pause and quit. A feature's request
 * passes through CreateNotification, which checks permission and options, reduces the id to a kind
 * and hands a filled record to the base class. The static getters share one resettable state,
 * whose flags load on first use.
 */
#include "live/notifications.h"

#include <algorithm>
#include <array>

#include "core/app_state_event_dispatcher.h"
#include "core/creation_helper.h"
#include "core/options.h"
#include "core/persistent_anchor.h"
#include "engine/assets/preferences.h"
#include "engine/world/object.h"
#include "engine/world/resettable_static.h"
#include "platform/local_clock.h"
#include "text/string_manager.h"

namespace {

constexpr size_t kTopics = 4;

struct State {
  bool initDone = false;
  bool flagsLoaded = false;
  bool allowed = false;
  // By topic.
  std::array<bool, kTopics> asked{};
  bool askedThisSession = false;
  std::string launchNotifId;
  engine::Ref<Notifications> instance;
};

State& Stored() { return engine::ResettableStatic<Notifications, State>(); }

// The flags are read from the store the first time anything needs them.
State& S() {
  State& state = Stored();
  if (!state.flagsLoaded) {
    // Set before the call, and LoadFlags itself goes through Stored() rather than S(), so loading
    // cannot come back here and recurse.
    state.flagsLoaded = true;
    Notifications::LoadFlags();
  }
  return state;
}

// An enum class with a fixed base can hold any int32_t, so a cast value is checked here before it
// indexes the asked flags or the names.
bool Known(NotificationTopic topic) {
  const auto index = static_cast<int32_t>(topic);
  return index >= 0 && index < static_cast<int32_t>(kTopics);
}

struct Kind {
  std::string_view id;
  int32_t number;
};
// The numbers are not positions, as 4 has no entry, so lookups compare the number field instead of
// indexing the table.
constexpr Kind kKinds[] = {{"dailyfailed", 0}, {"dailycompleted", 1}, {"dailyreminder", 2}, {"fuelrefill", 3},
                           {"upgrade", 5},     {"car", 6},            {"reminder", 7}};

// Splits at each dot and keeps empty fields: "1.0.1" gives three fields, "1." gives "1" and an
// empty one, and an empty text gives one empty field. The views point into the caller's text,
// which must outlive them.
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

std::string_view NotificationTopicName(NotificationTopic topic) {
  static constexpr std::string_view kNames[kTopics] = {"Fuel", "Daily", "Upgrade", "Car"};
  return Known(topic) ? kNames[static_cast<size_t>(topic)] : std::string_view();
}

void Notifications::Init() {
  State& state = S();
  if (state.initDone) return;
  Notifications* service = CreationHelper::SpawnScriptInstance<Notifications>(&PersistentAnchor::Get());
  // A failed spawn leaves initDone false, so a later Init tries again.
  if (!service) return;
  state.instance = service;
  // The plug-in has no handle before this.
  service->InitInternal();
  // Has to come before the permission is set below, because LoadFlags resets allowed to the stored
  // value, or to false when nothing is stored.
  LoadFlags();
  // For the run, whatever was stored; stored again at the prompt's next answer.
  state.allowed = true;
  const int32_t launch = service->GetCurrentStartNotifId();
  // A launch number counts only if a kind carries it: 3 is kept as "3", while 4 leaves the text
  // empty.
  const bool known = std::any_of(std::begin(kKinds), std::end(kKinds), [launch](const Kind& kind) {
    return kind.number == launch;
  });
  state.launchNotifId = known ? std::to_string(launch) : std::string();
  service->CancelAllNotifications();
  // The event callbacks capture this Ref and test it before use, rather than holding the bare
  // pointer.
  engine::Ref<Notifications> self(service);
  service->subscriptions.push_back(AppStateEventDispatcher::WillResume.Subscribe([self] {
    if (self) self->CancelAllNotifications();
  }));
  for (auto* leaving : {&AppStateEventDispatcher::WillPause, &AppStateEventDispatcher::WillQuit})
    service->subscriptions.push_back(leaving->Subscribe([self] {
      if (self) self->ScheduleReminder();
    }));
  state.initDone = true;
}

Notifications* Notifications::instance() { return S().instance.Get(); }

bool Notifications::initDone() { return S().initDone; }

bool Notifications::Allowed() { return S().allowed; }
bool Notifications::AskedAboutNotifsFuel() { return S().asked[0]; }
bool Notifications::AskedAboutNotifsDaily() { return S().asked[1]; }
bool Notifications::AskedAboutNotifsUpgrade() { return S().asked[2]; }
bool Notifications::AskedAboutNotifsCar() { return S().asked[3]; }
bool Notifications::AskedAboutNotifsThisSession() { return S().askedThisSession; }

// Asking changes state: a true answer uses up the run's one prompt even if the caller then shows
// nothing. A refusal changes nothing, so another topic may still be tried later in the run.
bool Notifications::CanAskForNotifs(NotificationTopic topic) {
  State& state = S();
  if (state.allowed || state.askedThisSession || !Known(topic)) return false;
  if (state.asked[static_cast<size_t>(topic)]) return false;
  state.askedThisSession = true;
  return true;
}

const std::string& Notifications::LaunchNotifId() { return S().launchNotifId; }

std::string Notifications::NormaliseId(std::string_view id) {
  if (id.starts_with("upgnotif")) return "upgrade";
  if (id.starts_with("carnotif")) return "car";
  return std::string(id);
}

int32_t Notifications::NumberOf(std::string_view normalisedId) {
  for (const Kind& kind : kKinds)
    if (kind.id == normalisedId) return kind.number;
  return 0;
}

void Notifications::CreateNotification(const std::string& id, int64_t fireTime, const std::string& title,
                                       const std::string& content) {
  // The player's switch in the options holds over the permission.
  if (!Allowed() || !Options::NotificationsEnabled()) return;
  const std::string kind = NormaliseId(id);
  Notification notification;
  // Ids of one kind share a number: "carnotif1" and "carnotif2" both become "car" and so 6.
  notification.id = NumberOf(kind);
  notification.idString = "ic_notif|" + kind;
  notification.timeToFire = fireTime;
  notification.millisToRepeat = 0;
  notification.status = std::string(kStatus);
  notification.title = title;
  notification.content = content;
  notification.vibrate = true;
  notification.disableSound = false;
  SetNotification(notification);
}

void Notifications::MarkAskedForNotifs(NotificationTopic topic, bool allowed) {
  State& state = S();
  // An unknown topic marks no flag, but the answer's permission is still applied and saved.
  if (Known(topic)) state.asked[static_cast<size_t>(topic)] = true;
  // A refusal does not withdraw a permission that is already set; it just marks the topic as
  // asked.
  if (allowed) state.allowed = true;
  SaveFlags();
}

void Notifications::CancelAllNotifications() { RemoveAll(true); }

void Notifications::LoadFlags() {
  State& state = Stored();
  state.flagsLoaded = true;
  state.allowed = false;
  state.asked = {};
  const std::string text = engine::Preferences::GetString(kFlagsKey);
  if (text.empty()) return;
  // The permission, then the topics in order; the earlier record holds the
  // permission and the fuel flag only.
  const std::vector<std::string_view> fields = Fields(text);
  // The pointers follow the order in which SaveFlags writes the fields; the two must change
  // together.
  const std::array<bool*, 1 + kTopics> flags{&state.allowed, &state.asked[0], &state.asked[1], &state.asked[2],
                                             &state.asked[3]};
  // The shorter length ends the loop, so extra fields are ignored and absent ones keep the false
  // set above. "1.1" sets the permission and the fuel flag. A field other than exactly "1" reads
  // as false.
  for (size_t i = 0; i < std::min(fields.size(), flags.size()); ++i) *flags[i] = fields[i] == "1";
}

void Notifications::SaveFlags() {
  const State& state = S();
  // With the permission set and just the daily topic asked, the text is "1.0.1.0.0".
  std::string text = state.allowed ? "1" : "0";
  for (bool asked : state.asked) text += asked ? ".1" : ".0";
  engine::Preferences::SetString(kFlagsKey, text);
  engine::Preferences::Save();
}

void Notifications::ScheduleReminder() {
  if (!Allowed()) return;
  using platform::LocalClock;
  const int64_t weekAhead = LocalClock::LocalTicks() + 7 * LocalClock::kTicksPerDay;
  // The remainder takes the time of day off, leaving midnight, and 17 hours are added. Leaving on
  // a Monday at 20:30 gives the next Monday at 17:00, so the wait runs from about 6 days 17 hours
  // to 7 days 17 hours.
  const int64_t fireTime = weekAhead - weekAhead % LocalClock::kTicksPerDay + 17 * LocalClock::kTicksPerHour;
  CreateNotification(std::string(kReminderId), fireTime, StringManager::Get("notif_reminder_1"),
                     StringManager::Get("notif_reminder_2"));
}
