#pragma once
// The second analytics client, a web tracker under a per-build tracking id:
// a session, the screens the player sees, and events of a category, an
// action, a label and a whole value. The pattern of the outside clients is in
// device_plugin.h.

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "platform/device_plugin.h"

namespace platform {

class AnalyticsTrackerClient {
 public:
  virtual ~AnalyticsTrackerClient() = default;
  // Recorded as StartSession, LogScreen and LogEvent.
  virtual void StartSession(const std::string& trackingId) = 0;
  virtual void LogScreen(const std::string& name) = 0;
  // False when the client could not take the event.
  virtual bool LogEvent(const std::string& category, const std::string& action, const std::string& label,
                        int64_t value) = 0;

  static AnalyticsTrackerClient& Current();
  // Takes ownership; null puts a fresh stand-in back.
  static void Install(std::unique_ptr<AnalyticsTrackerClient> client);
};

class StandInAnalyticsTrackerClient final : public AnalyticsTrackerClient {
 public:
  // Installs a fresh stand-in and returns it; valid until the next reset or Install.
  static StandInAnalyticsTrackerClient& Install();
  // The stand-in that answers now (a fresh one installed when another
  // client was), for reading what it was given.
  static StandInAnalyticsTrackerClient& Installed();

  void StartSession(const std::string& trackingId) override;
  void LogScreen(const std::string& name) override;
  bool LogEvent(const std::string& category, const std::string& action, const std::string& label,
                int64_t value) override;

  PluginCallLog calls;
  // Events of these actions fail (recorded all the same).
  std::set<std::string> failingActions;
};

}  // namespace platform
