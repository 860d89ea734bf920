#pragma once
// The device's local-notification plug-in: schedules notifications that the
// device shows while the game is closed, clears them, and tells which one
// opened the game. Fire times are milliseconds since 1970-01-01 00:00 UTC.
// Nothing works before _init, which makes the plug-in's handle. The pattern
// every device plug-in follows is in device_plugin.h.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/device_plugin.h"

namespace platform {

// The ten arguments of _scheduleNotification, in its order.
struct NotificationRequest {
  int32_t id = 0;
  std::string idString;
  int64_t fireMillis = 0;
  int64_t repeatMillis = 0;
  std::string status;
  std::string title;
  std::string content;
  bool vibrate = false;
  std::string customSoundId;
  bool disableSound = false;
  bool operator==(const NotificationRequest&) const = default;
};

class NotificationPlugin {
 public:
  virtual ~NotificationPlugin() = default;
  // The calls in the plug-in's own names: _init, _getCurrNum,
  // _scheduleNotification, _clearAll (with a count, and without).
  virtual void Init() = 0;
  // The number of the notification that opened the game.
  virtual int32_t GetCurrNum() = 0;
  virtual void ScheduleNotification(const NotificationRequest& request) = 0;
  virtual void ClearAll(int32_t count, bool clearExisting) = 0;
  virtual void ClearAll(bool clearExisting) = 0;

  static NotificationPlugin& Current();
  // Takes ownership; null puts a fresh stand-in back.
  static void Install(std::unique_ptr<NotificationPlugin> plugin);
};

// Keeps one pending notification per number, as the device does: a later one
// of a number replaces the earlier. Clearing with a count clears the numbers
// below it; without, every one.
class StandInNotificationPlugin final : public NotificationPlugin {
 public:
  // Installs a fresh stand-in and returns it; valid until the next reset or Install.
  static StandInNotificationPlugin& Install();
  // The stand-in that answers now (a fresh one installed when another
  // plug-in was), for reading what it was given.
  static StandInNotificationPlugin& Installed();

  void Init() override;
  int32_t GetCurrNum() override;
  void ScheduleNotification(const NotificationRequest& request) override;
  void ClearAll(int32_t count, bool clearExisting) override;
  void ClearAll(bool clearExisting) override;

  // Scheduled and not cleared, in the order scheduled.
  const std::vector<NotificationRequest>& Pending() const { return pending; }

  PluginCallLog calls;
  // What _getCurrNum answers once initialised: -1, the game was not opened
  // from a notification.
  int32_t launchNumber = -1;

 private:
  bool initialised = false;
  std::vector<NotificationRequest> pending;
};

}  // namespace platform
