#include "player/player_car.h"

bool PlayerCar::TrySettingBestTime(RaceDistance distance, int32_t timeMillis) {
  return bestTime.TrySetBest(distance, timeMillis);
}

CarParams PlayerCar::GetParams() const {
  CarParams params;
  params.id = carId;
  params.SetUpgrades(usedLevels);
  params.SetColorId(currentColorId);
  return params;
}
