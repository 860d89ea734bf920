#pragma once
// Local notifications: what the device shows while the game is not running
// (fuel refilled, deliveries done, daily races, a weekly reminder). This build
// has no notification service behind it: what would be scheduled is kept in
// Pending(), in the order scheduled, where the game's checks read it.
//
// Notifications are allowed in every run (the stored permission is read but
// this build never asks); returning to the game cancels every pending one,
// and leaving or quitting schedules the reminder for 17:00 a week ahead.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/component.h"
#include "engine/world/event.h"

// What the game may ask the player to allow notifications for.
enum class NotificationTopic : int32_t { Fuel = 0, Daily = 1 };

class Notifications : public engine::Behaviour {
 public:
  static constexpr std::string_view typeName = "Notifications";
  // The permission and the four asked-about flags, "1" or "0" joined by ".".
  static constexpr const char* kFlagsKey = "Notifs";
  static constexpr std::string_view kReminderId = "reminder";

  struct Notification {
    std::string id;
    // Local date-time ticks.
    int64_t fireTime = 0;
    std::string title;
    std::string content;
  };

  // Once per process: the service under the persistent anchor, its flags
  // loaded, notifications allowed, every pending one cancelled, and the
  // application-state events followed.
  static void Init();
  // Null before Init.
  static Notifications* instance();
  static bool Allowed();
  // Notifications of the topic are not allowed yet and the player was not
  // asked about them in this run.
  static bool CanAskForNotifs(NotificationTopic topic);
  // The player was asked about the topic in this run.
  static void MarkAsked(NotificationTopic topic);
  // The notification the game was opened from; empty when none.
  static const std::string& LaunchNotifId();

  // Kept only while notifications are allowed.
  void CreateNotification(const std::string& id, int64_t fireTime, const std::string& title,
                          const std::string& content);
  void CancelAllNotifications() { pending.clear(); }
  const std::vector<Notification>& Pending() const { return pending; }

  bool askedAboutNotifsFuel = false;
  bool askedAboutNotifsDaily = false;
  bool askedAboutNotifsUpgrade = false;
  bool askedAboutNotifsCar = false;

 private:
  void LoadFlags();
  void ScheduleReminder();

  std::vector<Notification> pending;
  std::vector<engine::Subscription> subscriptions;
};
