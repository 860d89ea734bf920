/*
 * Drives one car down a strip in a plain loop and reports its finish time. Prepare turns the
 * configuration into a Plan, SetUpCar puts the reused car on the line with that plan's figures,
 * and Drive steps it until the racer finishes or time runs out. The searches repeat this with one
 * input changed per run: the engine multiplier, or the upgrade stages written into carParams.
 * gearsFrom carries over between runs, so gears are rebuilt only when the engine profile differs.
 */
#include "race/physics/game_simulator.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "content/car_data.h"
#include "content/engine_profile.h"
#include "content/game_data.h"
#include "content/i_car_collection.h"
#include "core/creation_helper.h"
#include "core/debug.h"
#include "core/game_utils.h"
#include "engine/world/game_object.h"
#include "engine/world/transform.h"
#include "race/physics/ai.h"
#include "race/physics/car.h"
#include "race/physics/car_step.h"
#include "race/physics/reaction_driver.h"

namespace {

constexpr const char* kTag = "[GameSimulator] ";

// The power lowered by (1 - multiplier) x the base power, truncated, in the
// 32-bit wrap-around of the rest of the figures' arithmetic; the opponents'
// engine multiplier takes power off the same way.
StatGroup WithEngineMultiplier(const StatGroup& stats, int32_t basePower, float engineMultiplier) {
  // With a base power of 201 and a multiplier of 0.75 the cut is 50.25, taken as 50. A multiplier
  // above 1 makes the cut negative and so raises the power.
  const int32_t cut = TruncateToInt((1.0f - engineMultiplier) * static_cast<float>(basePower));
  const int32_t power = static_cast<int32_t>(static_cast<uint32_t>(stats.Power()) - static_cast<uint32_t>(cut));
  return StatGroup(power, stats.Weight(), stats.Grip(), stats.Gearbox(), stats.NitroTime(), stats.NitroPower());
}

// Stage of each kind as the base-6 digits of the combination's number,
// engine the lowest.
UpgradeVals Combination(int32_t number) {
  // Number 8 gives 2 for the engine, 1 for the next kind and 0 for the rest. Seven base-6 digits
  // cover 0..279935, so each number in that range is a different combination.
  int32_t digits[upgradeTypeCount];
  for (int32_t& digit : digits) {
    digit = number % 6;
    number /= 6;
  }
  return UpgradeVals(digits[0], digits[1], digits[2], digits[3], digits[4], digits[5], digits[6]);
}

}  // namespace

std::string GameSimulator::UpgradeValGroup::ToString() const {
  return "[UpgradeValGroup: vals=" + vals.ToString() + ", time=" + std::to_string(time) + "]";
}

void GameSimulator::Setup(const CarParams& params, float distance, int32_t rating, bool boost) {
  carParams = params;
  currentTrackVariant.distance = distance;
  raceRating = rating;
  usesBoost = boost;
}

StatGroup GameSimulator::GetStats(CarParams& params, float engineMultiplier) {
  const StatGroup stats = params.Stats();
  ICarCollection* collection = ICarCollection::Require("GameSimulator.GetStats");
  const CarData* car = collection ? collection->GetCar(params.id) : nullptr;
  if (!car) {
    if (collection) Debug::LogError(std::string(kTag) + "GetStats: no catalogue car with id '" + params.id + "'");
    // Without a catalogue car there is no base power to take a share of, so the figures go back
    // unreduced.
    return stats;
  }
  return WithEngineMultiplier(stats, car->stats.Power(), engineMultiplier);
}

bool GameSimulator::Prepare(Plan& plan, bool log) {
  if (!carParams) {
    if (log) Debug::LogError(std::string(kTag) + "no car to simulate");
    return false;
  }
  ICarCollection* collection = log ? ICarCollection::Require("GameSimulator") : ICarCollection::Current();
  if (!collection) return false;
  plan.car = collection->GetCar(carParams->id);
  if (!plan.car) {
    if (log) Debug::LogError(std::string(kTag) + "no catalogue car with id '" + carParams->id + "'");
    return false;
  }
  const int32_t engineStage = carParams->upgradeLevels.Engine();
  plan.profile = plan.car->GetEngineProfile(engineStage);
  // A profile with an empty gear list is refused here, before SetUpCar dereferences it.
  if (!plan.profile || plan.profile->gearData.empty()) {
    if (log)
      Debug::LogError(std::string(kTag) + "car '" + carParams->id + "' has no gears for engine stage " +
                      std::to_string(engineStage));
    return false;
  }
  plan.stats = carParams->Stats();
  // The race's rating handicap, then the mechanic's boost on top.
  plan.powerMultiplier = 1;
  if (raceRating != -1) plan.powerMultiplier = GameUtils::GetPowerMultiplier(carParams->Rating(), raceRating);
  // The boost multiplies the handicap instead of replacing it, so both act when both are set.
  if (usesBoost) plan.powerMultiplier *= GameData::InstanceOrDefault().mechanic.helpPowerMultiplier;
  return true;
}

Car* GameSimulator::SetUpCar(const Plan& plan, float engineMultiplier) {
  Car* car = simCar.Get();
  if (!car) {
    engine::GameObject* object = engine::GameObject::Create("SimCar");
    if (!object) return nullptr;
    object->transform().SetParent(&transform());
    car = object->AddComponent<Car>();
    if (!car) return nullptr;
    simCar = car;
    // A new car has no gears yet. Forgetting the profile forces SetupEngine below even if the last
    // car used the same one.
    gearsFrom = nullptr;
  }
  // The previous run's car back on the line, as a new one would stand there.
  car->ReturnToStart();
  car->Setup(WithEngineMultiplier(plan.stats, plan.car->stats.Power(), engineMultiplier), "", plan.powerMultiplier);
  if (reactionSeconds) {
    // A person drives: no AI on the car to shift by the shift speeds.
    if (AI* driver = car->ai.Get()) engine::Destroy(*driver);
    // With the reference cleared, a later run without reactionSeconds sees that the driver is gone
    // and sets up the AI again, even when the profile has not changed.
    car->ai = nullptr;
    if (gearsFrom != plan.profile) {
      car->SetupEngine(*plan.profile);
      gearsFrom = plan.profile;
    }
  } else if (gearsFrom != plan.profile || !car->ai) {
    car->SetupEngine(*plan.profile);
    car->SetupForAI();
    gearsFrom = plan.profile;
  } else {
    // Same profile and the AI still there: the gears and shift speeds stand, and only the driver's
    // state from the last run has to be reset.
    car->ai->ReturnToStart();
  }
  // The start comes last, on a car whose gears and driver are ready: Step drives the car only
  // while run.raceStarted is set and otherwise just revs the engine.
  car->DebugSetPerfectStartRPM();
  car->RaceStarted();
  return car;
}

GameSimulator::RunResult GameSimulator::Run(const Plan& plan, float engineMultiplier) {
  RunResult result;
  ++runCount;
  racer = Racer();
  lastTickTime = raceTime = 0;
  // A step that does not move the clock would never end the run.
  if (!(tickDelta > 0)) {
    // The negated test also catches a NaN step, which `tickDelta <= 0` would let through.
    Debug::LogError(std::string(kTag) + "the step length must be above 0");
    return result;
  }
  Car* car = SetUpCar(plan, engineMultiplier);
  if (!car) return result;
  racer.car = car;
  if (reactionSeconds) {
    ReactionDriver person(*reactionSeconds);
    // The driver is captured by reference, which holds because Drive finishes the whole run before
    // returning. It acts after each step, so it sees the engine speed that step produced.
    return Drive(*car, [&person, car, dt = tickDelta] { person.Drive(*car, dt); });
  }
  return Drive(*car, [] {});
}

template <class AfterStep>
GameSimulator::RunResult GameSimulator::Drive(Car& car, AfterStep afterStep) {
  RunResult result;
  const float strip = currentTrackVariant.distance;
  const float dt = tickDelta;
  float time = 0;
  float lastTime = 0;
  float elapsed = 0;
  while (elapsed <= MaxRunSeconds && !racer.finished) {
    time += dt;
    car.Step(dt, time);
    afterStep();
    // The racer gets the speed after the step, with the clock at both ends of it.
    racer.ProcessStep(car.Speed(), dt, strip, time, lastTime);
    lastTime = time;
    elapsed += dt;
  }
  raceTime = time;
  lastTickTime = lastTime;

  // The loop still takes a step that begins at or just under the limit. A car that crosses the
  // line in a step ending at 50 s or later counts as not finished and keeps NoFinishMillis.
  result.finished = racer.finished && elapsed < MaxRunSeconds;
  if (result.finished) result.timeMillis = racer.time;
  return result;
}

GameSimulator::RunResult GameSimulator::Simulate(float engineMultiplier) {
  // Profiles are compared by address, so one whose contents changed in place would look the same.
  // Forgetting it makes the first run rebuild the gears.
  gearsFrom = nullptr;
  Plan plan;
  if (!Prepare(plan, true)) return RunResult();
  return Run(plan, engineMultiplier);
}

int32_t GameSimulator::SimulateCompletionTime(float engineMultiplier) {
  return Simulate(engineMultiplier).timeMillis;
}

float GameSimulator::FindBestEngineMult(int32_t target) {
  gearsFrom = nullptr;
  Plan plan;
  const bool ready = Prepare(plan, true);
  float multiplier = 0.1f;
  // 0.10 to 1.99: after the 190th run that misses, the multiplier has moved on
  // to 2.00, which is the answer without a run of its own.
  for (int32_t misses = 0;;) {
    // The scan goes up one step at a time and stops at the first hit, which makes the answer the
    // smallest multiplier tried that beats the target. If Prepare failed, no run is made, each
    // pass counts as a miss and the result is 2.00.
    if (ready && Run(plan, multiplier).Beats(target)) break;
    ++misses;
    multiplier += 0.01f;
    if (misses > 189) break;
  }
  // Adding 0.01f over and over gathers float error; rounding to hundredths removes it from the
  // answer.
  return std::nearbyint(multiplier * 100.0f) / 100.0f;
}

std::vector<GameSimulator::UpgradeValGroup> GameSimulator::FindUpgrades(int32_t target, int32_t tolerance,
                                                                        int32_t limit) {
  std::vector<UpgradeValGroup> found;
  // A limit above the number of combinations is cut to it, and 0 or anything below -1 becomes 0,
  // which returns an empty list.
  const int32_t count = limit == -1 ? UpgradeCombinationCount : std::clamp(limit, 0, UpgradeCombinationCount);
  if (count < 1 || !carParams) return found;
  gearsFrom = nullptr;
  // Worked out in 64 bits so that a target near the end of the 32-bit range cannot overflow.
  const int64_t low = int64_t{target} - tolerance;
  const int64_t high = int64_t{target} + tolerance;
  int32_t fewestStages = INT32_MAX;
  bool logged = false;
  for (int32_t number = 0; number < count; ++number) {
    const UpgradeVals vals = Combination(number);
    carParams->SetUpgrades(vals);
    Plan plan;
    // One line for a car that cannot be simulated, not one per combination.
    if (!Prepare(plan, !logged)) {
      logged = true;
      // A failure skips only this combination, since another engine stage may have a profile with
      // gears.
      continue;
    }
    const RunResult run = Run(plan, 1);
    // Both bounds are exclusive: target 15000 with tolerance 100 accepts 14901 to 15099, and a
    // tolerance of 0 accepts nothing.
    if (!run.finished || run.timeMillis <= low || run.timeMillis >= high) continue;
    const int32_t stages = vals.GetTotal();
    if (stages > fewestStages) continue;
    if (stages < fewestStages) {
      // A smaller total makes everything found so far obsolete, while an equal one is added:
      // totals of 5, 3, 4, 3 leave the two 3s.
      found.clear();
      fewestStages = stages;
    }
    found.emplace_back(vals, run.timeMillis);
  }
  return found;
}

void GameSimulator::ForceRefreshStats() {
  if (carParams) carParams->Refresh();
}

int32_t GameSimulator::SimulateQuarterMile(CarParams& params, bool boosted) {
  GameSimulator* simulator = CreationHelper::SpawnScriptInstance<GameSimulator>(nullptr);
  if (!simulator) return NoFinishMillis;
  // The -1 has to be passed, because a new simulator starts with a raceRating of 197 and would
  // apply a handicap.
  simulator->Setup(params, 0.25f, -1, boosted);
  const int32_t time = simulator->SimulateCompletionTime(1);
  engine::Destroy(simulator->gameObject());
  return time;
}

// Only the hook is set here; a simulator is created when the hook is called, one per call.
void GameSimulator::InstallForCarParams() { CarParams::Hooks().simulate = &GameSimulator::SimulateQuarterMile; }
