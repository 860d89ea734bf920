#pragma once
// One car alone down a strip, without scene, model, sound or frame loop, and
// its finish time in whole milliseconds. It drives the same car physics with
// the same AI driver and the same 0.0166 s steps, rating handicap and
// engine-multiplier rule as the race, so a simulated time is the time of a
// race driven with a perfect start and the AI's shifts and nitro.
//
// Used for the player car's quarter-mile time that rates a race's difficulty,
// for the engine multiplier that makes an opponent's car meet a target time,
// and by the developer tools. Runs are synchronous: a whole drive happens in
// the call. One car serves every run of a simulator, set up anew each time,
// so a search of any length leaves nothing behind.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/car_params.h"
#include "content/stat_group.h"
#include "content/upgrade_vals.h"
#include "engine/world/component.h"
#include "engine/world/object.h"
#include "race/physics/racer.h"
#include "race/physics/track_variant.h"

class Car;
class CarData;
struct EngineProfile;

class GameSimulator : public engine::Behaviour {
 public:
  static constexpr std::string_view typeName = "GameSimulator";
  // What a run that does not reach the line within MaxRunSeconds reads where
  // it is shown or stored.
  static constexpr int32_t NoFinishMillis = 30000;
  static constexpr float MaxRunSeconds = 50;
  // Every combination of stages 0..5 of the seven upgrade kinds.
  static constexpr int32_t UpgradeCombinationCount = 279936;

  // One combination the upgrade search found, with its time.
  struct UpgradeValGroup {
    UpgradeValGroup(const UpgradeVals& vals, int32_t time) : vals(vals), time(time) {}
    std::string ToString() const;
    friend bool operator==(const UpgradeValGroup&, const UpgradeValGroup&) = default;

    UpgradeVals vals;
    int32_t time = 0;
  };

  // One run's outcome.
  struct RunResult {
    // The time to show or store: NoFinishMillis for a car that did not finish.
    int32_t timeMillis = NoFinishMillis;
    bool finished = false;

    // Strictly under the target, by a car that finished: a run that never
    // reached the line beats no target and no other run, whatever it reads.
    bool Beats(int32_t targetMillis) const { return finished && timeMillis < targetMillis; }
    bool FasterThan(const RunResult& other) const { return finished && (!other.finished || timeMillis < other.timeMillis); }
  };

  // The car, the strip's length in miles, the race's rating (-1: no handicap)
  // and whether the mechanic's boost is on.
  void Setup(const CarParams& params, float distance, int32_t rating, bool boost);

  // One run with the engine multiplier; NoFinishMillis when the car does not
  // finish within MaxRunSeconds (or cannot be simulated, logged).
  int32_t SimulateCompletionTime(float engineMultiplier);
  // The same with whether the car finished.
  RunResult Simulate(float engineMultiplier);

  // The configuration's figures with the power lowered by (1 - multiplier)
  // times the catalogue car's base power, that product truncated.
  static StatGroup GetStats(CarParams& params, float engineMultiplier);

  // The smallest multiplier from 0.10 up in steps of 0.01 whose run beats the
  // target, to two decimals. The search stops after the run at 1.99 (190 runs
  // in all) and answers 2.00 when none beat the target, 2.00 itself not run.
  float FindBestEngineMult(int32_t target);
  float FindBestEngineMult() { return FindBestEngineMult(targetTime); }

  // Developer search: of the first `limit` upgrade combinations (every one
  // for -1), those whose time lies strictly within `tolerance` of `target`
  // with the fewest stages in all, in the order found. Leaves the last
  // combination tried in carParams.
  std::vector<UpgradeValGroup> FindUpgrades(int32_t target, int32_t tolerance, int32_t limit);

  void ForceRefreshStats();

  // How many runs this simulator has made.
  int32_t RunCount() const { return runCount; }

  // The race folder's answer to CarParams::GetSimTime: one quarter mile with
  // no rating handicap, on a simulator made for it and destroyed after.
  static int32_t SimulateQuarterMile(CarParams& params, bool boosted);
  // Makes CarParams::GetSimTime ask SimulateQuarterMile.
  static void InstallForCarParams();

  std::optional<CarParams> carParams;
  // The car of the runs, made on the first one under this simulator's object.
  engine::Ref<Car> simCar;
  // Only its distance is used.
  TrackVariant currentTrackVariant{0, 0, 0.25f, 0};
  // The clock of the last run: at its last step and the one before.
  float lastTickTime = 0;
  float raceTime = 0;
  float tickDelta = 0.0166f;
  Racer racer;
  // The target of FindBestEngineMult without one.
  int32_t targetTime = 15400;
  // -1: no handicap.
  int32_t raceRating = 197;
  bool usesBoost = false;
  // When set, a person drives the runs in place of the AI, shifting that many
  // seconds after the shift light turns green (ReactionDriver).
  std::optional<float> reactionSeconds;

 private:
  // Everything of a run that does not depend on the engine multiplier, worked
  // out once per search (per combination in the upgrade search).
  struct Plan {
    const CarData* car = nullptr;
    const EngineProfile* profile = nullptr;
    StatGroup stats;
    float powerMultiplier = 1;
  };

  // False (logged when `log`) when the configuration cannot be simulated.
  bool Prepare(Plan& plan, bool log);
  RunResult Run(const Plan& plan, float engineMultiplier);
  // The drive itself, `afterStep` called after every step of the car.
  template <class AfterStep>
  RunResult Drive(Car& car, AfterStep afterStep);
  // The car of the run on its start line, set up for it.
  Car* SetUpCar(const Plan& plan, float engineMultiplier);

  int32_t runCount = 0;
  // The profile the car's gears and its driver's shift speeds were set up
  // from; they stay while it does. Forgotten at the start of every search.
  const EngineProfile* gearsFrom = nullptr;
};
