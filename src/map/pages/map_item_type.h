#pragma once
// The kind of a race-map pin: one pin of each kind per tier page.

#include <cstdint>

enum class MapItemType : int32_t {
  RaceInfluence = 0,
  RaceBoss = 1,
  RaceZone = 2,
  RaceModified = 3,
  RaceDaily = 4,
  RaceLimited = 5,
  RaceMaster = 6,
  Mechanic = 7,
};

inline bool IsRaceItem(MapItemType type) { return type != MapItemType::Mechanic; }
