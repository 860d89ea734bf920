#pragma once
// What the profile statistics and the achievement book report to the online
// game service's leaderboards. The service lives above the player state and registers
// itself when it starts; without one nothing is reported.

#include <cstdint>
#include <string>

#include "content/race_variant.h"
#include "core/registered_service.h"

class ILeaderboards : public RegisteredService<ILeaderboards> {
 public:
  virtual ~ILeaderboards() = default;

  // A finished race's time on the leaderboard of its tier and distance, the
  // lifetime distance on the distance board, and a new overall best on the
  // overall board of that distance.
  virtual void TryReportTimeAndDistance(int32_t timeMillis, int32_t tier, const std::string& carId,
                                        RaceDistance distance, float totalDistance, bool newOverallBest) = 0;
  virtual void TryReportTotalCash(int64_t totalCash) = 0;
  // The lifetime perfect gear changes and perfect starts, each on its board.
  virtual void TryReportPerfetShiftsAndPerfectStarts(int32_t perfectShifts, int32_t perfectStarts) = 0;
};
