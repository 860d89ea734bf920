#include "platform/notification_plugin.h"

#include <utility>

#include "platform/installed_service.h"

namespace platform {
namespace {

using Slot = InstalledService<NotificationPlugin, StandInNotificationPlugin>;

std::string Flag(bool value) { return value ? "true" : "false"; }

}  // namespace

NotificationPlugin& NotificationPlugin::Current() { return Slot::Current(); }

void NotificationPlugin::Install(std::unique_ptr<NotificationPlugin> plugin) { Slot::Install(std::move(plugin)); }

StandInNotificationPlugin& StandInNotificationPlugin::Install() { return Slot::InstallNew(); }

StandInNotificationPlugin& StandInNotificationPlugin::Installed() { return Slot::InstalledStandIn(); }

void StandInNotificationPlugin::Init() {
  calls.Record("_init");
  initialised = true;
}

int32_t StandInNotificationPlugin::GetCurrNum() {
  calls.Record("_getCurrNum");
  return initialised ? launchNumber : -1;
}

void StandInNotificationPlugin::ScheduleNotification(const NotificationRequest& request) {
  calls.Record("_scheduleNotification",
               {std::to_string(request.id), request.idString, std::to_string(request.fireMillis),
                std::to_string(request.repeatMillis), request.status, request.title, request.content,
                Flag(request.vibrate), request.customSoundId, Flag(request.disableSound)});
  if (!initialised) return;
  // Dropping the waiting entry with the same number first keeps numbers unique. The replacement
  // goes to the back: scheduling 1, 2, then 1 again leaves 2, 1.
  std::erase_if(pending, [&](const NotificationRequest& waiting) { return waiting.id == request.id; });
  pending.push_back(request);
}

void StandInNotificationPlugin::ClearAll(int32_t count, bool clearExisting) {
  calls.Record("_clearAll", {std::to_string(count), Flag(clearExisting)});
  // The comparison is strict: a count of 3 clears 0, 1 and 2 and keeps 3. clearExisting goes only
  // to the log.
  if (initialised) std::erase_if(pending, [count](const NotificationRequest& waiting) { return waiting.id < count; });
}

void StandInNotificationPlugin::ClearAll(bool clearExisting) {
  calls.Record("_clearAll", {Flag(clearExisting)});
  if (initialised) pending.clear();
}

}  // namespace platform
