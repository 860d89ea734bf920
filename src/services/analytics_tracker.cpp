/*
 * Builds the tracker object from a template made in code and passes its calls on to the current
 * tracker client, which is looked up anew each time.
 */
#include "services/analytics_tracker.h"

#include "engine/assets/resources.h"
#include "engine/world/game_object.h"
#include "platform/services/analytics_tracker_client.h"
#include "services/parameter_manager.h"

void AnalyticsTracker::RegisterTemplate() {
  if (engine::Resources::HasTemplate(kTemplatePath)) return;
  engine::Resources::RegisterTemplate(std::string(kTemplatePath), [] {
    // The function runs when the template is made, not at registration, so the tracking id is read
    // from the parameters then. A failed creation is handed back as null.
    engine::GameObject* object = engine::GameObject::Create("GAv4");
    if (!object) return object;
    object->AddComponent<AnalyticsTracker>()->trackingId = ParameterManager::Instance().Get(kTrackingIdKey);
    return object;
  });
}

// Needs trackingId, which the template fills in.
void AnalyticsTracker::StartSession() { platform::AnalyticsTrackerClient::Current().StartSession(trackingId); }

void AnalyticsTracker::LogScreen(const std::string& name) { platform::AnalyticsTrackerClient::Current().LogScreen(name); }

bool AnalyticsTracker::LogEvent(const std::string& category, const std::string& action, const std::string& label,
                                int64_t value) {
  return platform::AnalyticsTrackerClient::Current().LogEvent(category, action, label, value);
}
