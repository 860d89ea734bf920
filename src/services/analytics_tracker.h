#pragma once
// The web tracker's object: made from its template with the build's tracking
// id, it forwards the session, the screens and the events to the tracker
// client.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/world/component.h"

class AnalyticsTracker : public engine::Behaviour {
 public:
  static constexpr std::string_view typeName = "AnalyticsTracker";
  static constexpr std::string_view kTemplatePath = "Prefab/GAv4";
  // The name the analytics give the object they make from the template.
  static constexpr std::string_view kObjectName = "GoogleAnalyticsV4";
  // The build's tracking id among the plug-in parameters.
  static constexpr const char* kTrackingIdKey = "analytics_tracking_id";

  // The template at kTemplatePath, unless one is registered there.
  static void RegisterTemplate();

  void StartSession();
  void LogScreen(const std::string& name);
  // False when the client could not take it.
  bool LogEvent(const std::string& category, const std::string& action, const std::string& label, int64_t value);

  std::string trackingId;
};
