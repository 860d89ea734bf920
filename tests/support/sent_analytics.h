#pragma once
// The analytics events the service took, oldest first: every one, or those
// of one name. Header-only, for the test binaries that link the platform.

#include <string_view>
#include <vector>

#include "platform/services/analytics_service.h"

inline std::vector<platform::AnalyticsEvent> SentAnalytics() {
  return platform::StandInAnalyticsService::Installed().Events();
}
inline std::vector<platform::AnalyticsEvent> SentAnalytics(std::string_view name) {
  return platform::StandInAnalyticsService::Installed().Events(name);
}
