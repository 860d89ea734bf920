#pragma once
// The home-screen widget's and the watch glance's timers (fuel, daily race,
// deliveries counting down), through their bindings. This platform has
// neither: the widget makes no timer, so none is kept.
// The timers are cleared at start and whenever the game comes back.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

class GraphicalNotifications {
 public:
  // The game's id given to the widget.
  static constexpr const char* kGameId = "Spindrel";

  // Once per process: the bindings started, the widget's timers cleared and
  // cleared again at every resume.
  static void Init();
  static bool initialised();

  // Creates or updates the widget timer of the id.
  static void SetTimer(const std::string& id, const std::string& label, const std::string& fullLabel,
                       int32_t seconds);
  static void CancelTimer(const std::string& id);
  static void CancelAllTimers();
  // The watch glance's fuel timer and tier; startTime in local date-time ticks.
  static void SetWatch(int32_t maxValue, int64_t startTime, double reloadDuration, int32_t tier,
                       const std::string& tierName);

  // The seconds last asked for the id since the timers were cleared, widget
  // or not; none when none was asked for.
  static std::optional<int32_t> RequestedSeconds(const std::string& id);
  // The widget's timer ids by the game's id.
  static const std::map<std::string, int32_t>& timerIds();
};
