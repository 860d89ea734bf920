#include "platform/services/analytics_service.h"

#include <algorithm>

#include "platform/device_facts.h"
#include "platform/installed_service.h"

namespace platform {
namespace {

using Slot = InstalledService<AnalyticsService, StandInAnalyticsService>;

// The stored type must match exactly, with no conversion: an int64_t 5 asked for as a double gives
// nothing, just as a missing key does.
template <class T>
std::optional<T> ValueOf(const AnalyticsEvent& event, std::string_view key) {
  const AnalyticsValue* value = event.Find(key);
  if (!value || !std::holds_alternative<T>(*value)) return std::nullopt;
  return std::get<T>(*value);
}

}  // namespace

// The first of duplicate keys wins. The pointer refers into this event's own list, so it must not
// outlive the event or a change to its parameters.
const AnalyticsValue* AnalyticsEvent::Find(std::string_view key) const {
  const auto found = std::find_if(parameters.begin(), parameters.end(),
                                  [key](const auto& parameter) { return parameter.first == key; });
  return found == parameters.end() ? nullptr : &found->second;
}

std::optional<int64_t> AnalyticsEvent::IntParameter(std::string_view key) const { return ValueOf<int64_t>(*this, key); }
std::optional<std::string> AnalyticsEvent::TextParameter(std::string_view key) const {
  return ValueOf<std::string>(*this, key);
}
std::optional<double> AnalyticsEvent::FloatParameter(std::string_view key) const { return ValueOf<double>(*this, key); }
std::optional<bool> AnalyticsEvent::BoolParameter(std::string_view key) const { return ValueOf<bool>(*this, key); }

AnalyticsService& AnalyticsService::Current() { return Slot::Current(); }

void AnalyticsService::Install(std::unique_ptr<AnalyticsService> service) { Slot::Install(std::move(service)); }

StandInAnalyticsService& StandInAnalyticsService::Install() { return Slot::InstallNew(); }

StandInAnalyticsService& StandInAnalyticsService::Installed() { return Slot::InstalledStandIn(); }

AnalyticsResult StandInAnalyticsService::CustomEvent(const std::string& name, const AnalyticsParameterList& parameters) {
  AnalyticsResult result = AnalyticsResult::Sent;
  // Scripted answers come first and each serves one event, even when offline. With one queued
  // answer and no network, the first event gets that answer and the second gets offlineAnswer.
  if (!answers.empty()) {
    result = answers.front();
    answers.pop_front();
  } else if (DeviceFacts::Current().InternetAccess() == NetworkAccess::None) {
    result = offlineAnswer;
  }
  deliveries.push_back({AnalyticsEvent{name, parameters}, result});
  return result;
}

std::vector<AnalyticsEvent> StandInAnalyticsService::Events() const {
  std::vector<AnalyticsEvent> taken;
  for (const Delivery& delivery : deliveries)
    if (Taken(delivery.result)) taken.push_back(delivery.event);
  return taken;
}

std::vector<AnalyticsEvent> StandInAnalyticsService::Events(std::string_view name) const {
  std::vector<AnalyticsEvent> named;
  for (const Delivery& delivery : deliveries)
    if (Taken(delivery.result) && delivery.event.name == name) named.push_back(delivery.event);
  return named;
}

}  // namespace platform
