#include "services/analytics.h"

#include <algorithm>

#include "core/creation_helper.h"
#include "core/persistent_anchor.h"
#include "engine/world/object.h"
#include "engine/world/resettable_static.h"

namespace {

struct AnalyticsState {
  std::vector<AnalyticsEvent> reported;
  std::vector<AnalyticsEvent> pending;
  std::vector<std::string> screens;
  engine::Ref<Analytics> object;
};

AnalyticsState& State() { return engine::ResettableStatic<Analytics, AnalyticsState>(); }

std::vector<AnalyticsEvent>::iterator FindPending(std::string_view eventName) {
  std::vector<AnalyticsEvent>& pending = State().pending;
  return std::find_if(pending.begin(), pending.end(),
                      [&](const AnalyticsEvent& event) { return event.name == eventName; });
}

}  // namespace

std::optional<int64_t> AnalyticsEvent::IntParameter(const std::string& key) const {
  const AnalyticsValue* value = parameters.Find(key);
  if (!value || !std::holds_alternative<int64_t>(*value)) return std::nullopt;
  return std::get<int64_t>(*value);
}

std::optional<std::string> AnalyticsEvent::TextParameter(const std::string& key) const {
  const AnalyticsValue* value = parameters.Find(key);
  if (!value || !std::holds_alternative<std::string>(*value)) return std::nullopt;
  return std::get<std::string>(*value);
}

void Analytics::Init() {
  AnalyticsState& state = State();
  if (state.object) return;
  state.object = CreationHelper::SpawnScriptInstance<Analytics>(&PersistentAnchor::Get());
  state.screens.emplace_back("Loader");
}

void Analytics::ReportEvent(std::string_view eventName, const AnalyticsParameters& parameters) {
  State().reported.push_back(AnalyticsEvent{std::string(eventName), parameters});
}

void Analytics::AddPendingEvent(std::string_view eventName, const AnalyticsParameters& parameters) {
  auto found = FindPending(eventName);
  if (found == State().pending.end()) {
    State().pending.push_back(AnalyticsEvent{std::string(eventName), parameters});
    return;
  }
  for (const auto& [key, value] : parameters) found->parameters[key] = value;
}

void Analytics::ReportPendingEvent(std::string_view eventName) {
  auto found = FindPending(eventName);
  if (found == State().pending.end()) return;
  AnalyticsEvent event = std::move(*found);
  State().pending.erase(found);
  ReportEvent(event.name, event.parameters);
}

const std::vector<AnalyticsEvent>& Analytics::ReportedEvents() { return State().reported; }

std::vector<AnalyticsEvent> Analytics::ReportedEvents(std::string_view eventName) {
  std::vector<AnalyticsEvent> named;
  for (const AnalyticsEvent& event : State().reported)
    if (event.name == eventName) named.push_back(event);
  return named;
}

const AnalyticsEvent* Analytics::PendingEvent(std::string_view eventName) {
  auto found = FindPending(eventName);
  return found == State().pending.end() ? nullptr : &*found;
}

const std::vector<std::string>& Analytics::LoggedScreens() { return State().screens; }
