#pragma once
// The local-notification library a game's notification service is built on:
// a component whose subclass schedules and clears notifications that the
// device shows while the game is closed. Every call goes straight to the
// device's notification plug-in, which must be started (InitInternal) before
// anything else.
//
// A fire time is a local date-time; it goes out as milliseconds since 1970
// UTC under the zone's rules in force at the fire time, so a notification
// keeps its local hour across a daylight-saving change or a move to another
// zone between now and then.

#include <cstdint>

#include "engine/world/component.h"
#include "services/notification.h"

class NotificationsBase : public engine::Behaviour {
 public:
  // Milliseconds since 1970-01-01 00:00 UTC of a local date-time, cut
  // toward zero.
  static int64_t FireMillis(int64_t localTicks);

 protected:
  void InitInternal();
  // The number of the notification that opened the game, as the plug-in tells it.
  int32_t GetCurrentStartNotifId();
  void SetNotification(const Notification& notification);
  // Every pending notification; clearExisting also those already showing.
  void RemoveAll(bool clearExisting);
};
