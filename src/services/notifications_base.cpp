/*
 * Hands the game's notifications to the device's plug-in, passing the fields on as they are except
 * the time, which goes from local ticks to UTC milliseconds since 1970.
 */
#include "services/notifications_base.h"

#include "platform/local_clock.h"
#include "platform/notification_plugin.h"

namespace {

// The numbers the plug-in clears before it clears everything.
constexpr int32_t kClearedFirst = 20;

}  // namespace

int64_t NotificationsBase::FireMillis(int64_t localTicks) {
  using platform::LocalClock;
  // The shift to UTC comes before the subtraction because the 1970 origin is a UTC moment. The
  // integer division drops any part of a millisecond.
  return (LocalClock::Current().UtcTicksOf(localTicks) - LocalClock::kTicksAt1970) / LocalClock::kTicksPerMillisecond;
}

void NotificationsBase::InitInternal() { platform::NotificationPlugin::Current().Init(); }

int32_t NotificationsBase::GetCurrentStartNotifId() { return platform::NotificationPlugin::Current().GetCurrNum(); }

void NotificationsBase::SetNotification(const Notification& n) {
  // The values fill the plug-in's structure by position, so their order matters.
  platform::NotificationPlugin::Current().ScheduleNotification(
      {n.id, n.idString, FireMillis(n.timeToFire), n.millisToRepeat, n.status, n.title, n.content, n.vibrate,
       n.customSoundId, n.disableSound});
}

void NotificationsBase::RemoveAll(bool clearExisting) {
  platform::NotificationPlugin& plugin = platform::NotificationPlugin::Current();
  // This first call passes true whatever clearExisting says; the argument reaches only the second.
  plugin.ClearAll(kClearedFirst, true);
  plugin.ClearAll(clearExisting);
}
