#include "platform/services/analytics_tracker_client.h"

#include <utility>

#include "platform/installed_service.h"

namespace platform {
namespace {

using Slot = InstalledService<AnalyticsTrackerClient, StandInAnalyticsTrackerClient>;

}  // namespace

AnalyticsTrackerClient& AnalyticsTrackerClient::Current() { return Slot::Current(); }

void AnalyticsTrackerClient::Install(std::unique_ptr<AnalyticsTrackerClient> client) {
  Slot::Install(std::move(client));
}

StandInAnalyticsTrackerClient& StandInAnalyticsTrackerClient::Install() { return Slot::InstallNew(); }

StandInAnalyticsTrackerClient& StandInAnalyticsTrackerClient::Installed() { return Slot::InstalledStandIn(); }

void StandInAnalyticsTrackerClient::StartSession(const std::string& trackingId) {
  calls.Record("StartSession", {trackingId});
}

void StandInAnalyticsTrackerClient::LogScreen(const std::string& name) { calls.Record("LogScreen", {name}); }

bool StandInAnalyticsTrackerClient::LogEvent(const std::string& category, const std::string& action,
                                             const std::string& label, int64_t value) {
  calls.Record("LogEvent", {category, action, label, std::to_string(value)});
  // The answer depends on the action alone and comes after the recording: with "buy" in
  // failingActions, LogEvent("shop", "buy", "gem", 5) is logged as shop, buy, gem, 5 and returns
  // false.
  return !failingActions.contains(action);
}

}  // namespace platform
