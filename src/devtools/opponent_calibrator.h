#pragma once
// The headless race simulator as the content importer runs it: the engine
// multiplier that makes an opponent's car meet its race's target time, and
// the simulated time of a car at a multiplier. Both run over the race's own
// distance, a half-mile race over the half mile.
//
// Every car look-up of a calibration (the simulator's, the car figures', the
// choice of an opponent's upgrade stages) goes to the catalogue of the
// content being imported, set with UseCatalogue, and not to the collection
// the game started with: races calibrate against the cars their own tables
// built, so the same tables always give the same content.

#include <cstdint>
#include <optional>
#include <string>

#include "content/car_catalogue.h"
#include "content/car_params.h"
#include "content/race_variant.h"
#include "content/upgrade_vals.h"

class GameData;
class RaceData;

class OpponentCalibrator {
 public:
  struct Calibration {
    // To two decimals, as the race uses it.
    float multiplier = 1;
    // The time a run at that multiplier takes.
    int32_t time = 0;
    // That run beats the target; false when even the largest multiplier is too slow.
    bool reachesTarget = false;
  };

  // The cars, paints and decal colours of `data` as they are now.
  void UseCatalogue(const GameData& data);
  // Null for an id the catalogue does not hold.
  const CarData* GetCar(const std::string& carId) const { return catalogue.GetCar(carId); }
  UpgradeVals GetUpgradesUnderRating(const std::string& carId, int32_t rating,
                                     std::optional<int32_t> engineStage) const {
    return catalogue.GetUpgradesUnderRating(carId, rating, engineStage);
  }
  int32_t Rating(CarParams& params);
  // Whether the race lets that car enter, asked of this catalogue.
  bool IsCarValid(const RaceData& race, CarParams& params);

  // The multiplier search for an opponent rated `rating` in a race of that
  // distance and target time, then the time check at the multiplier found.
  // Adds the multiplier x 100 and the time to the two result lists.
  Calibration GetEngineMult(const CarParams& params, RaceDistance distance, int32_t rating, int32_t targetTime);
  // One run at a multiplier; adds the same two lines. With a reaction time a
  // person drives the run, shifting that long after the light turns green.
  int32_t GetTime(const CarParams& params, RaceDistance distance, int32_t rating, float multiplier,
                  std::optional<float> reactionSeconds = std::nullopt);
  // One quarter mile of the car as configured, as the car's own simulated
  // time is measured (no rating handicap, the boost when asked).
  int32_t GetSimTime(CarParams& params, bool boosted);

  // One line per calibration or run, for the developer to inspect.
  void ClearDebugSimData();
  // A line of the time list on its own: the time, or an empty line for none.
  void AddSimTimeLine(std::optional<int32_t> time);
  const std::string& DebugSimMultVals() const { return debugSimMultVals; }
  const std::string& DebugSimTimeVals() const { return debugSimTimeVals; }

  // Simulator runs made so far.
  int64_t RunCount() const { return runCount; }

  static float Miles(RaceDistance distance) { return distance == RaceDistance::Half ? 0.5f : 0.25f; }

 private:
  // Sets the catalogue as the collection in use for as long as it lives.
  class CatalogueInUse;

  void AddLines(float multiplier, int32_t time);

  CarCatalogue catalogue;
  std::string debugSimMultVals;
  std::string debugSimTimeVals;
  int64_t runCount = 0;
};
