#pragma once
// Where a race stands: before the start, revving through the countdown,
// running, and over (finished or forfeited). Stopped is never entered.

#include <cstdint>
#include <string_view>

enum class RaceControlState : int32_t { NotStarted = 0, Revving = 1, Started = 2, Finished = 3, Stopped = 4 };

constexpr std::string_view MemberName(RaceControlState state) {
  switch (state) {
    case RaceControlState::NotStarted:
      return "NotStarted";
    case RaceControlState::Revving:
      return "Revving";
    case RaceControlState::Started:
      return "Started";
    case RaceControlState::Finished:
      return "Finished";
    case RaceControlState::Stopped:
      return "Stopped";
  }
  return "?";
}
