#pragma once
// Home-screen widget timers (fuel, daily race, deliveries counting down).
// This build has no widget: what would be set is kept in Timers(), in the
// order set, where the game's checks read it; the timers are cleared at
// start and whenever the game comes back to the front.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class GraphicalNotifications {
 public:
  struct Timer {
    std::string id;
    std::string label;
    std::string fullLabel;
    int32_t seconds = 0;
  };

  // Once per process: the timers cleared, and cleared again at every resume.
  static void Init();
  static bool initialised();

  // Creates or updates the widget timer of the id; without a widget nothing
  // is created.
  static void SetTimer(const std::string& id, const std::string& label, const std::string& fullLabel,
                       int32_t seconds);
  static void CancelAllTimers();
  // Widget timer ids by the game's id.
  static const std::map<std::string, int>& timerIds();
  // Every timer set since the last clearing; a later one of an id replaces
  // the earlier in its place.
  static const std::vector<Timer>& Timers();
};
