#pragma once
// One car the player owns. So far it holds the catalogue car's id, the stages
// fitted and the car's best times; the bought stages, deliveries, paint,
// decals and its save record join it with the garage.

#include <cstdint>
#include <string>

#include "content/car_params.h"
#include "content/race_variant.h"
#include "content/upgrade_vals.h"
#include "player/best_time_pair.h"

class PlayerCar {
 public:
  PlayerCar() = default;
  explicit PlayerCar(std::string carId) : carId(std::move(carId)) {}

  // BestTimePair::TrySetBest on this car's times.
  bool TrySettingBestTime(RaceDistance distance, int32_t timeMillis);
  // The configuration the car races with.
  CarParams GetParams() const;

  std::string carId = "01";
  UpgradeVals usedLevels;
  int32_t currentColorId = 0;
  BestTimePair bestTime;
};
