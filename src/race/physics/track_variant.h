#pragma once
// One strip of the race scene: where its start and finish lines stand along
// the scene's z axis and how long it is in miles (a quarter or a half mile).

#include <cmath>

struct TrackVariant {
  float worldCoordStart = 0;
  float worldCoordEnd = 0;
  // Miles.
  float distance = 0;
  float worldDistance = 0;

  void CalcWorldDistance() { worldDistance = std::fabs(worldCoordStart - worldCoordEnd); }
};
