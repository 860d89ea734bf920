#pragma once
// The home-screen widget that shows named countdown timers with icons. This
// platform has none: every operation does nothing and every query answers
// as "no timer", so callers run unchanged and nothing shows outside the game.

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
struct Texture;
}

class WidgetBinding {
 public:
  static void Init(const std::string& /*gameID*/) {}
  static void SetTimer(int32_t /*timerID*/, const std::string& /*timerName*/, float /*durationInSeconds*/,
                       const std::string& /*completeText*/) {}
  // The new timer's id; 0 means no timer was created (keep no id, set no icon).
  static int32_t SetTimer(const std::string& /*timerName*/, float /*durationInSeconds*/,
                          const std::string& /*completeText*/) {
    return 0;
  }
  static void NSLogTimers() {}
  static void ClearTimers() {}
  static int32_t CheckLastEventID() { return 0; }
  // Null: no such timer.
  static std::optional<std::string> GetTimerName(int32_t /*timerID*/) { return std::nullopt; }
  static float GetRemainingTime(int32_t /*timerID*/) { return -1; }
  static void DeleteTimer(int32_t /*timerID*/) {}
  static void SetIcon(int32_t /*timerID*/, const engine::Texture* /*icon*/) {}
};
