#pragma once
// Analytics events: a name with text keys and integer or text values. This
// build has no analytics network behind it, so the service keeps every event
// it is given, in order, where the game's own checks (and its tests) can read
// them; the hourly cap and the mirror to the second client belong to the
// network's client and have nothing to count here.
//
// First-session events are gathered while the session runs (AddPendingEvent)
// and reported once, when their funnel ends (ReportPendingEvent).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/ordered_dictionary.h"
#include "engine/world/component.h"

using AnalyticsValue = std::variant<int64_t, std::string>;
using AnalyticsParameters = OrderedDictionary<std::string, AnalyticsValue>;

struct AnalyticsEvent {
  std::string name;
  AnalyticsParameters parameters;

  // The integer under the key; none when absent or text.
  std::optional<int64_t> IntParameter(const std::string& key) const;
  // The text under the key; none when absent or an integer.
  std::optional<std::string> TextParameter(const std::string& key) const;
};

// The object under the persistent anchor that stands for the analytics
// clients; the events themselves are process-wide.
class Analytics : public engine::Behaviour {
 public:
  static constexpr std::string_view typeName = "Analytics";

  // Creates the analytics object under the persistent anchor unless it
  // exists, and records the opening screen "Loader".
  static void Init();

  static void ReportEvent(std::string_view eventName, const AnalyticsParameters& parameters = {});
  // Merges into the pending event of that name (existing keys overwritten,
  // new keys added at the end), or stores a new one. Nothing is reported.
  static void AddPendingEvent(std::string_view eventName, const AnalyticsParameters& parameters);
  // Reports the pending event of that name with its parameters and forgets
  // it; nothing when none is pending.
  static void ReportPendingEvent(std::string_view eventName);

  // Every event reported since the process started, oldest first.
  static const std::vector<AnalyticsEvent>& ReportedEvents();
  // Those of one name, oldest first.
  static std::vector<AnalyticsEvent> ReportedEvents(std::string_view eventName);
  // The pending event of that name; null when none is pending.
  static const AnalyticsEvent* PendingEvent(std::string_view eventName);
  // The screens logged to the second client, oldest first.
  static const std::vector<std::string>& LoggedScreens();
};
