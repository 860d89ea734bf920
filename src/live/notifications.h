#pragma once
// The game's local notifications, shown by the device while the game is
// closed: the refilled fuel tank, a finished delivery, the daily race chain
// and a reminder a week after the player last left. A feature names its
// notification by an id text; the service turns it into the kind's number
// and the record the notification library sends.
//
// Every start and every return to the game clears what is pending; leaving
// or quitting schedules the reminder for 17:00 on the day a week ahead.
// Nothing is scheduled while the player has notifications switched off in
// the options. The permission and the soft prompt's asked-about flags are
// kept under "Notifs" (five bits joined by "."); the permission is set for
// every run at start, so the soft prompt is not offered.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/event.h"
#include "services/notifications_base.h"

// What the soft prompt asks to allow notifications about.
enum class NotificationTopic : int32_t { Fuel = 0, Daily = 1, Upgrade = 2, Car = 3 };

// The topic's member name ("Fuel", "Daily", "Upgrade", "Car"); empty outside them.
std::string_view NotificationTopicName(NotificationTopic topic);

class Notifications : public NotificationsBase {
 public:
  static constexpr std::string_view typeName = "Notifications";
  static constexpr const char* kFlagsKey = "Notifs";
  static constexpr std::string_view kReminderId = "reminder";
  // The game's name, shown with every notification.
  static constexpr std::string_view kStatus = "Quellin";

  // Once per run: the service under the persistent anchor, the plug-in
  // started before anything else, the flags loaded, the permission set,
  // the launching notification read, every pending one cleared, and the
  // application-state events followed.
  static void Init();
  // Null before Init.
  static Notifications* instance();
  static bool initDone();

  static bool Allowed();
  // The soft prompt was ever shown for that topic.
  static bool AskedAboutNotifsFuel();
  static bool AskedAboutNotifsDaily();
  static bool AskedAboutNotifsUpgrade();
  static bool AskedAboutNotifsCar();
  // A soft prompt was offered in this run (not saved).
  static bool AskedAboutNotifsThisSession();
  // May the soft prompt show for the topic now? A true answer counts as the
  // run's one prompt: the caller shows it at once.
  static bool CanAskForNotifs(NotificationTopic topic);
  // The number of the notification the game was opened from, as decimal
  // text; empty when it was not opened from one the game knows.
  static const std::string& LaunchNotifId();

  // "upgnotif..." reads "upgrade", "carnotif..." "car"; others unchanged.
  static std::string NormaliseId(std::string_view id);
  // The number of a normalised id text; 0 for a text the game does not know.
  static int32_t NumberOf(std::string_view normalisedId);

  // Schedules one notification at a local date-time (ticks), while allowed
  // and switched on; the content may be empty.
  void CreateNotification(const std::string& id, int64_t fireTime, const std::string& title,
                          const std::string& content);
  // The player's answer to the prompt: the topic counts as asked, allowed
  // sets the permission, and the flags are stored at once.
  void MarkAskedForNotifs(NotificationTopic topic, bool allowed);
  void CancelAllNotifications();

  // Reads "Notifs" again; a missing or short record leaves the missing flags false.
  static void LoadFlags();

 private:
  void SaveFlags();
  void ScheduleReminder();

  std::vector<engine::Subscription> subscriptions;
};
