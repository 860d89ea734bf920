#pragma once
// The engine's analytics service: one custom event at a time, a name with its
// typed parameters in order. It answers within the call: taken (sent, or kept
// on the device to send once it is online again) or not (refused, or no
// answer in time); nothing is retried. The pattern of the outside clients is
// in device_plugin.h.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

using AnalyticsValue = std::variant<int64_t, std::string, double, bool>;
using AnalyticsParameterList = std::vector<std::pair<std::string, AnalyticsValue>>;

struct AnalyticsEvent {
  std::string name;
  AnalyticsParameterList parameters;

  // Null when absent.
  const AnalyticsValue* Find(std::string_view key) const;
  // The value under the key when it is of that kind; none otherwise.
  std::optional<int64_t> IntParameter(std::string_view key) const;
  std::optional<std::string> TextParameter(std::string_view key) const;
  std::optional<double> FloatParameter(std::string_view key) const;
  std::optional<bool> BoolParameter(std::string_view key) const;
};

enum class AnalyticsResult { Sent, Queued, Refused, NoAnswer };

// Sent and queued events are the service's to deliver.
constexpr bool Taken(AnalyticsResult result) {
  return result == AnalyticsResult::Sent || result == AnalyticsResult::Queued;
}

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual AnalyticsResult CustomEvent(const std::string& name, const AnalyticsParameterList& parameters) = 0;

  static AnalyticsService& Current();
  // Takes ownership; null puts a fresh stand-in back.
  static void Install(std::unique_ptr<AnalyticsService> service);
};

// Online it sends, offline it keeps the event for later, unless scripted
// otherwise; every call is recorded with its answer.
class StandInAnalyticsService final : public AnalyticsService {
 public:
  // Installs a fresh stand-in and returns it; valid until the next reset or Install.
  static StandInAnalyticsService& Install();
  // The stand-in that answers now (a fresh one installed when another
  // service was), for reading what it was given.
  static StandInAnalyticsService& Installed();

  AnalyticsResult CustomEvent(const std::string& name, const AnalyticsParameterList& parameters) override;

  // The events the service took, oldest first; those of one name.
  std::vector<AnalyticsEvent> Events() const;
  std::vector<AnalyticsEvent> Events(std::string_view name) const;

  struct Delivery {
    AnalyticsEvent event;
    AnalyticsResult result;
  };
  // Every call, in order, with the answer it got.
  std::vector<Delivery> deliveries;
  // The answers to the next calls, first first; then Sent online and
  // offlineAnswer offline.
  std::deque<AnalyticsResult> answers;
  AnalyticsResult offlineAnswer = AnalyticsResult::Queued;
};

}  // namespace platform
