/*
 * Times cars with the race simulator for the importer. Each call that looks cars up first makes
 * this object's catalogue the current collection and, for a run, then spawns a simulator. Both are
 * scope objects, and locals go in reverse order, so the simulator is destroyed before the former
 * collection returns, on early returns too. Results go back to the caller, while the run count and
 * the two text lists build up across calls.
 */
#include "devtools/opponent_calibrator.h"

#include <cmath>

#include "content/game_data.h"
#include "content/i_car_collection.h"
#include "content/race_data.h"
#include "core/creation_helper.h"
#include "engine/world/game_object.h"
#include "race/physics/game_simulator.h"

class OpponentCalibrator::CatalogueInUse {
 public:
  // The earlier collection is saved in the initializer, before the body replaces it; the other
  // order would save the new one and never bring the old one back.
  explicit CatalogueInUse(ICarCollection& catalogue) : previous(ICarCollection::Current()) {
    ICarCollection::SetCurrent(&catalogue);
  }
  ~CatalogueInUse() { ICarCollection::SetCurrent(previous); }
  CatalogueInUse(const CatalogueInUse&) = delete;
  CatalogueInUse& operator=(const CatalogueInUse&) = delete;

 private:
  ICarCollection* previous;
};

namespace {

// A simulator on an object of its own, destroyed with it when this goes.
class SpawnedSimulator {
 public:
  SpawnedSimulator() : simulator(CreationHelper::SpawnScriptInstance<GameSimulator>(nullptr)) {}
  ~SpawnedSimulator() {
    if (simulator) engine::Destroy(simulator->gameObject());
  }
  SpawnedSimulator(const SpawnedSimulator&) = delete;
  SpawnedSimulator& operator=(const SpawnedSimulator&) = delete;

  // Null once the engine has quit.
  GameSimulator* operator->() const { return simulator; }
  explicit operator bool() const { return simulator != nullptr; }

 private:
  GameSimulator* simulator;
};

}  // namespace

void OpponentCalibrator::UseCatalogue(const GameData& data) {
  catalogue.IndexCatalog(data.cars, data.carColors, data.carDecalColors);
}

int32_t OpponentCalibrator::Rating(CarParams& params) {
  CatalogueInUse scope(catalogue);
  params.Refresh();
  return params.Rating();
}

bool OpponentCalibrator::IsCarValid(const RaceData& race, CarParams& params) {
  CatalogueInUse scope(catalogue);
  return race.IsCarValid(params);
}

OpponentCalibrator::Calibration OpponentCalibrator::GetEngineMult(const CarParams& params, RaceDistance distance,
                                                                  int32_t rating, int32_t targetTime) {
  CatalogueInUse scope(catalogue);
  Calibration result;
  SpawnedSimulator simulator;
  // Without a simulator the caller gets multiplier 1, time 0 and reachesTarget false; no line is
  // added and the run count stays as it was.
  if (!simulator) return result;
  simulator->raceRating = rating;
  simulator->currentTrackVariant.distance = Miles(distance);
  simulator->carParams = params;
  simulator->usesBoost = false;
  result.multiplier = simulator->FindBestEngineMult(targetTime);
  // One more run at the multiplier found, so the time and the verdict belong to the very value
  // returned.
  const GameSimulator::RunResult check = simulator->Simulate(result.multiplier);
  result.time = check.timeMillis;
  result.reachesTarget = check.Beats(targetTime);
  runCount += simulator->RunCount();
  AddLines(result.multiplier, result.time);
  return result;
}

int32_t OpponentCalibrator::GetTime(const CarParams& params, RaceDistance distance, int32_t rating,
                                    float multiplier, std::optional<float> reactionSeconds) {
  CatalogueInUse scope(catalogue);
  SpawnedSimulator simulator;
  if (!simulator) return GameSimulator::NoFinishMillis;
  simulator->raceRating = rating;
  simulator->currentTrackVariant.distance = Miles(distance);
  simulator->carParams = params;
  simulator->usesBoost = false;
  simulator->reactionSeconds = reactionSeconds;
  const int32_t time = simulator->SimulateCompletionTime(multiplier);
  runCount += simulator->RunCount();
  AddLines(multiplier, time);
  return time;
}

int32_t OpponentCalibrator::GetSimTime(CarParams& params, bool boosted) {
  CatalogueInUse scope(catalogue);
  SpawnedSimulator simulator;
  if (!simulator) return GameSimulator::NoFinishMillis;
  simulator->Setup(params, 0.25f, -1, boosted);
  const int32_t time = simulator->SimulateCompletionTime(1);
  runCount += simulator->RunCount();
  return time;
}

void OpponentCalibrator::ClearDebugSimData() {
  debugSimMultVals.clear();
  debugSimTimeVals.clear();
}

void OpponentCalibrator::AddSimTimeLine(std::optional<int32_t> time) {
  if (time) debugSimTimeVals += std::to_string(*time);
  debugSimTimeVals += "\n";
}

void OpponentCalibrator::AddLines(float multiplier, int32_t time) {
  debugSimMultVals += std::to_string(static_cast<int32_t>(std::nearbyint(multiplier * 100.0f))) + "\n";
  debugSimTimeVals += std::to_string(time) + "\n";
}
