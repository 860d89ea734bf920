/*
 * Checks a simulator that drives a catalogue car over a quarter or half mile and reports a time,
 * and the two searches built on those runs. Setup fixes the car, distance, race rating and boost,
 * then a run takes an engine multiplier and yields a time with a finished flag. Cars are looked up
 * by id, so a test adds its special cars to the shared collection before it runs them. Expected
 * values come from pinned set-ups, from hand arithmetic, or from a second simulator that repeats
 * the work one run at a time. The last part feeds single steps to the racer, which turns speeds
 * into distance, finish time and split times.
 */
#include "race/physics/game_simulator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/car_data.h"
#include "content/fake_car_collection.h"
#include "content/game_data.h"
#include "engine/world/game_object.h"
#include "engine/world/log.h"
#include "engine/world/world.h"
#include "race/physics/pinned_race_setups.h"
#include "race/physics/ai.h"
#include "race/physics/car.h"
#include "race/physics/sim_catalogue.h"
#include "support/engine_fixture.h"

namespace {

// Every test starts with a collection that holds just the street car "20". The collection is made
// after the engine fixture is up and dropped before that goes down, so it lives wholly inside the
// engine's lifetime.
class GameSimulatorTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    collection = std::make_unique<FakeCarCollection>();
    collection->cars.push_back(sim_catalogue::StreetCar("20"));
  }
  void TearDown() override {
    collection.reset();
    EngineTest::TearDown();
  }

  // Each call makes another game object with its own simulator, so a test can hold two that share
  // no car and compare them. The world keeps the object, and the caller only borrows the
  // reference.
  GameSimulator& NewSimulator() {
    return *engine::GameObject::Create("Simulator")->AddComponent<GameSimulator>();
  }

  // Without stages the car takes the default upgrade values, which the tests below use as stock.
  static CarParams Params(const std::string& id, const UpgradeVals& stages = UpgradeVals()) {
    CarParams params;
    params.id = id;
    params.SetUpgrades(stages);
    return params;
  }

  // The catalogue car of a set-up that does not finish at any power.
  void AddWeightlessCar(const std::string& id) {
    pinned::Setup weightless{"weightless", StatGroup(215, 0, 3174, 510, 3, 100), 1, std::nullopt,
                             pinned::kNoFinish, pinned::kNoFinish, 0, ""};
    collection->cars.push_back(sim_catalogue::FromSetup(id, weightless));
  }

  std::unique_ptr<FakeCarCollection> collection;
};

// The pinned set-ups whose power multiplier a race can give (none, the rating
// handicap, the mechanic's boost, both), all run by one simulator, whose car
// is thereby reused for set-ups of every kind: each run must be the drive of
// a new car.
TEST_F(GameSimulatorTest, RunsThePinnedSetUpsToTheirPinnedTimes) {
  const std::vector<pinned::Setup> setups = pinned::Setups();
  // All set-ups are added, even those the loop below skips, so that index i and id "p" plus i stay
  // in step.
  for (size_t i = 0; i < setups.size(); ++i)
    collection->cars.push_back(sim_catalogue::FromSetup("p" + std::to_string(i), setups[i]));
  GameSimulator& simulator = NewSimulator();
  int32_t simulated = 0;
  for (size_t i = 0; i < setups.size(); ++i) {
    const pinned::Setup& setup = setups[i];
    if (!setup.profile) continue;
    // Exact float comparison works here because both sides come from the same pinned expressions.
    // The match is turned back into the rating and boost arguments that should reproduce the
    // multiplier.
    const bool handicap = setup.multiplier == pinned::RatingHandicap() ||
                          setup.multiplier == pinned::RatingHandicap() * pinned::kBoost;
    const bool boost = setup.multiplier == pinned::kBoost ||
                       setup.multiplier == pinned::RatingHandicap() * pinned::kBoost;
    // Setup can only express a rating and a boost, so a set-up pinned at some other multiplier has
    // no arguments that would lead to it.
    if (!handicap && !boost && setup.multiplier != 1) continue;
    SCOPED_TRACE(setup.name);
    ++simulated;
    const CarParams params = Params("p" + std::to_string(i));
    // -1 stands for no race rating, and 200 is the rating that yields the pinned handicap.
    const int32_t rating = handicap ? 200 : -1;

    simulator.Setup(params, 0.25f, rating, boost);
    const GameSimulator::RunResult quarter = simulator.Simulate(1);
    EXPECT_EQ(simulator.simCar->PowerMultiplier(), setup.multiplier);
    EXPECT_EQ(quarter.finished, setup.quarterMillis != pinned::kNoFinish);
    EXPECT_EQ(quarter.timeMillis,
              setup.quarterMillis == pinned::kNoFinish ? GameSimulator::NoFinishMillis : setup.quarterMillis);
    // A finish speed means something only after a finish, so runs that end without one are
    // compared by flag and time alone.
    if (quarter.finished) {
      EXPECT_EQ(simulator.racer.finishSpeed, setup.quarterFinishSpeed);
    }

    simulator.Setup(params, 0.5f, rating, boost);
    const GameSimulator::RunResult half = simulator.Simulate(1);
    EXPECT_EQ(half.timeMillis,
              setup.halfMillis == pinned::kNoFinish ? GameSimulator::NoFinishMillis : setup.halfMillis);
  }
  // The loop skips set-ups it cannot express. Without this floor, a change to the pinned list or
  // to the filters could skip nearly all of them and still pass.
  EXPECT_GE(simulated, 15);
}

// A rating of 250 in a race rated 200 costs 0.04 of the power, while an equal rating costs
// nothing. With both effects the factors multiply: 0.96 x 1.05 = 1.008, so the boost slightly
// outweighs this handicap.
TEST_F(GameSimulatorTest, TheRatingHandicapAndTheBoostSetThePowerMultiplier) {
  struct Case {
    const char* what;
    int32_t rating;
    bool boost;
    float multiplier;
  };
  // The street car at stock is rated 250.
  const std::vector<Case> cases = {
      {"no handicap", -1, false, 1.0f},
      {"a race of the car's own rating", 250, false, 1.0f},
      {"a car rated 250 in a race rated 200", 200, false, 0.96f},
      {"the mechanic's boost", -1, true, 1.05f},
      {"both", 200, true, 0.96f * 1.05f},
  };
  GameSimulator& simulator = NewSimulator();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    simulator.Setup(Params("20"), 0.25f, c.rating, c.boost);
    simulator.Simulate(1);
    ASSERT_TRUE(simulator.simCar);
    EXPECT_FLOAT_EQ(simulator.simCar->PowerMultiplier(), c.multiplier);
  }
}

TEST_F(GameSimulatorTest, TheEngineMultiplierTakesPartOfTheBasePowerOff) {
  // Stage 2 of engine, turbo and intake: 215 + 2 x (14 + 10 + 6) = 275.
  CarParams params = Params("20", UpgradeVals(2, 2, 2, 0, 0, 0, 0));
  // The expected powers below all start from 275, so a changed catalogue car or upgrade step stops
  // the test here instead of failing four cases.
  ASSERT_EQ(params.Stats().Power(), 275);
  struct Case {
    float multiplier;
    int32_t power;
  };
  // The base power is 215: half of it is 107.5, truncated to 107.
  for (const Case& c : {Case{1.0f, 275}, Case{0.5f, 168}, Case{0.1f, 82}, Case{1.5f, 382}}) {
    SCOPED_TRACE(c.multiplier);
    // The part taken off is what gets truncated, not the part that stays. At 0.1 that is 215 x 0.9
    // = 193.5, cut to 193, and 275 - 193 = 82; truncating the remaining 21.5 instead would give
    // 81. At 1.5 the part is -107.5, cut towards zero to -107, which adds up to 382. Upgrade power
    // is never scaled.
    const StatGroup stats = GameSimulator::GetStats(params, c.multiplier);
    EXPECT_EQ(stats.Power(), c.power);
    EXPECT_EQ(stats.Weight(), params.Stats().Weight());
    EXPECT_EQ(stats.NitroPower(), params.Stats().NitroPower());
  }

  // The run drives with that power.
  GameSimulator& simulator = NewSimulator();
  simulator.Setup(params, 0.25f, -1, false);
  simulator.Simulate(0.5f);
  EXPECT_EQ(simulator.simCar->Stats().Power(), 168);
}

TEST_F(GameSimulatorTest, ACarThatDoesNotFinishReadsThirtySecondsAndBeatsNothing) {
  AddWeightlessCar("w");
  GameSimulator& simulator = NewSimulator();
  for (float distance : {0.25f, 0.5f}) {
    SCOPED_TRACE(distance);
    simulator.Setup(Params("w"), distance, -1, false);
    const GameSimulator::RunResult run = simulator.Simulate(1);
    EXPECT_FALSE(run.finished);
    EXPECT_EQ(run.timeMillis, GameSimulator::NoFinishMillis);
    EXPECT_EQ(simulator.SimulateCompletionTime(1), 30000);
    // 30000 is under 40000, yet it beats neither that target nor a slow finisher.
    EXPECT_FALSE(run.Beats(40000));
    // A finished run of 45 s must win against an unfinished one that reads 30 s. Comparing the
    // milliseconds alone would turn both of these answers round.
    const GameSimulator::RunResult slowFinisher{45000, true};
    EXPECT_FALSE(run.FasterThan(slowFinisher));
    EXPECT_TRUE(slowFinisher.FasterThan(run));
    // The whole 50 s were driven.
    EXPECT_GT(simulator.raceTime, 50.0f);
  }
}

TEST_F(GameSimulatorTest, TheSearchEndsAtItsEndpoints) {
  GameSimulator& simulator = NewSimulator();
  simulator.Setup(Params("20"), 0.25f, -1, false);
  // Even a tenth of the base power finishes a quarter mile within 50 s.
  const GameSimulator::RunResult weakest = simulator.Simulate(0.1f);
  ASSERT_TRUE(weakest.finished);

  const int32_t before = simulator.RunCount();
  // One millisecond above the weakest run's time lets the first multiplier tried win whether or
  // not a tie counts as beating. The count is taken as a difference because the run above is
  // already in it.
  EXPECT_FLOAT_EQ(simulator.FindBestEngineMult(weakest.timeMillis + 1), 0.1f);
  EXPECT_EQ(simulator.RunCount() - before, 1);

  // Never beaten: 190 runs, 0.10 to 1.99, and the answer 2.00.
  const int32_t again = simulator.RunCount();
  // No run covers a quarter mile in one second, so the walk goes through all its steps. The answer
  // 2.00 is a fallback that is not itself driven.
  EXPECT_FLOAT_EQ(simulator.FindBestEngineMult(1000), 2.0f);
  EXPECT_EQ(simulator.RunCount() - again, 190);
}

TEST_F(GameSimulatorTest, ACarThatNeverFinishesNeverMeetsATargetAboveThirtySeconds) {
  AddWeightlessCar("w");
  GameSimulator& simulator = NewSimulator();
  simulator.Setup(Params("w"), 0.25f, -1, false);
  // The unfinished time of 30000 is below the target of 40000. A search that looked only at the
  // time would stop at 0.10 after a single run.
  EXPECT_FLOAT_EQ(simulator.FindBestEngineMult(40000), 2.0f);
  EXPECT_EQ(simulator.RunCount(), 190);
}

TEST_F(GameSimulatorTest, TheSearchAnswersTheFirstMultiplierWhoseRunBeatsTheTarget) {
  GameSimulator& simulator = NewSimulator();
  simulator.Setup(Params("20"), 0.25f, 200, false);
  const int32_t target = simulator.SimulateCompletionTime(1.0f);

  // The same walk, one run at a time: 0.10 up in single-precision steps of 0.01.
  GameSimulator& walker = NewSimulator();
  walker.Setup(Params("20"), 0.25f, 200, false);
  float expected = 2.0f;
  float multiplier = 0.1f;
  // The multiplier is built up by repeated addition, as rounding errors then gather just as in the
  // search. Computing 0.1 + runs x 0.01 could give slightly different floats, and so different
  // runs near the target.
  for (int32_t runs = 0; runs < 190; ++runs, multiplier += 0.01f) {
    if (walker.Simulate(multiplier).Beats(target)) {
      // The summed float is only close to a whole hundredth, so the answer is rounded to two
      // decimals; a sum of 0.9999 would read 1.00. The run itself uses the unrounded value.
      expected = std::nearbyint(multiplier * 100.0f) / 100.0f;
      break;
    }
  }
  // These two bounds keep the answer well inside the range, so neither the first step nor the 2.00
  // fallback can pass for a real result.
  ASSERT_LT(expected, 2.0f);
  ASSERT_GT(expected, 0.5f);
  EXPECT_FLOAT_EQ(simulator.FindBestEngineMult(target), expected);
  // The default target is used without one.
  simulator.targetTime = target;
  EXPECT_FLOAT_EQ(simulator.FindBestEngineMult(), expected);
}

TEST_F(GameSimulatorTest, RunsOfTheSameSetUpAreIdentical) {
  GameSimulator& simulator = NewSimulator();
  simulator.Setup(Params("20", UpgradeVals(3, 1, 4, 2, 5, 0, 2)), 0.5f, 230, true);
  const int32_t first = simulator.SimulateCompletionTime(0.93f);
  // This is a copy, so it still holds the first run's grades after the same car has driven others.
  // A reference would compare the history with itself.
  const std::vector<std::optional<ShiftType>> grades = simulator.simCar->ShiftHistory();
  // Other runs in between leave nothing behind on the reused car.
  simulator.SimulateCompletionTime(1.7f);
  simulator.Setup(Params("20"), 0.25f, -1, false);
  simulator.SimulateCompletionTime(0.2f);
  simulator.Setup(Params("20", UpgradeVals(3, 1, 4, 2, 5, 0, 2)), 0.5f, 230, true);
  EXPECT_EQ(simulator.SimulateCompletionTime(0.93f), first);
  EXPECT_EQ(simulator.simCar->ShiftHistory(), grades);

  GameSimulator& fresh = NewSimulator();
  fresh.Setup(Params("20", UpgradeVals(3, 1, 4, 2, 5, 0, 2)), 0.5f, 230, true);
  EXPECT_EQ(fresh.SimulateCompletionTime(0.93f), first);
}

TEST_F(GameSimulatorTest, ManyRunsLeaveOneCarWithOneDriver) {
  GameSimulator& simulator = NewSimulator();
  // Counted after the simulator exists, so its own object is included and the car is the one
  // object that may be added.
  const size_t objectsBefore = engine::World::Objects().size();
  simulator.Setup(Params("20"), 0.25f, -1, false);
  simulator.FindBestEngineMult(1000);
  simulator.Setup(Params("20", UpgradeVals::GetMax()), 0.25f, -1, false);
  simulator.Simulate(1);
  // 190 runs from the search that never succeeds plus the single run after it. The second set-up
  // has other upgrades, yet must use the same car.
  ASSERT_EQ(simulator.RunCount(), 191);

  int32_t cars = 0;
  // This count leaves out objects already marked dead. The size check at the end includes them,
  // and as no frame is stepped in between, a discarded car would show up there.
  for (const auto& object : engine::World::Objects())
    if (object->IsAlive() && object->name == "SimCar") ++cars;
  EXPECT_EQ(cars, 1);
  EXPECT_EQ(simulator.simCar->gameObject().GetComponents<AI>().size(), 1u);
  EXPECT_EQ(simulator.simCar->transform().parent(), &simulator.transform());
  // Nothing waits for the end of the frame either.
  EXPECT_EQ(engine::World::Objects().size(), objectsBefore + 1);
}

TEST_F(GameSimulatorTest, TheUpgradeSearchKeepsTheFewestStagesWithinTheTolerance) {
  // The first 300 combinations: engine, turbo and intake 0 to 5, nitro 0 and 1.
  constexpr int32_t kLimit = 300;
  GameSimulator& oracle = NewSimulator();
  std::vector<int32_t> times;
  for (int32_t i = 0; i < kLimit; ++i) {
    // The index is read as a base 6 number with the engine as its lowest digit. For 51 = 3 + 6 x 2
    // + 36 x 1 that gives engine 3, turbo 2, intake 1, which is the combination whose time becomes
    // the target.
    const UpgradeVals vals(i % 6, i / 6 % 6, i / 36 % 6, i / 216 % 6, 0, 0, 0);
    oracle.Setup(Params("20", vals), 0.25f, -1, false);
    times.push_back(oracle.SimulateCompletionTime(1));
  }
  const int32_t target = times[3 + 6 * 2 + 36 * 1];
  const int32_t tolerance = 40;
  std::vector<GameSimulator::UpgradeValGroup> expected;
  // Any start above the largest total works; within the limit that is 5 + 5 + 5 + 1 = 16.
  int32_t fewest = 1000;
  for (int32_t i = 0; i < kLimit; ++i) {
    const UpgradeVals vals(i % 6, i / 6 % 6, i / 36 % 6, i / 216 % 6, 0, 0, 0);
    // Both ends of the window are exclusive, so a time exactly 40 ms from the target is rejected.
    if (times[static_cast<size_t>(i)] <= target - tolerance || times[static_cast<size_t>(i)] >= target + tolerance)
      continue;
    // A smaller total discards everything gathered so far, while an equal one is appended. The
    // list therefore stays in index order, which the vector comparison below depends on.
    if (vals.GetTotal() < fewest) {
      expected.clear();
      fewest = vals.GetTotal();
    }
    if (vals.GetTotal() == fewest) expected.emplace_back(vals, times[static_cast<size_t>(i)]);
  }
  ASSERT_FALSE(expected.empty());

  GameSimulator& simulator = NewSimulator();
  simulator.Setup(Params("20"), 0.25f, -1, false);
  EXPECT_EQ(simulator.FindUpgrades(target, tolerance, kLimit), expected);
  EXPECT_EQ(simulator.RunCount(), kLimit);
  // The last combination tried stays: 299 is 1, 2, 1, 5 in base 6.
  EXPECT_EQ(simulator.carParams->upgradeLevels, UpgradeVals(5, 1, 2, 1, 0, 0, 0));

  // A limit of zero or less tries nothing, so the result is empty and the run count does not move.
  EXPECT_TRUE(simulator.FindUpgrades(target, tolerance, 0).empty());
  EXPECT_TRUE(simulator.FindUpgrades(target, tolerance, -5).empty());
  EXPECT_EQ(simulator.RunCount(), kLimit);
  EXPECT_EQ(GameSimulator::UpgradeValGroup(UpgradeVals(1, 0, 0, 0, 0, 0, 2), 14000).ToString(),
            "[UpgradeValGroup: vals=[UpgradeVals: engine=1, turbo=0, intake=0, nitro=0, body=0, tires=0, "
            "gearbox=2], time=14000]");
}

TEST_F(GameSimulatorTest, TheUpgradeSearchNeverTakesACarThatDidNotFinish) {
  AddWeightlessCar("w");
  GameSimulator& simulator = NewSimulator();
  simulator.Setup(Params("w"), 0.25f, -1, false);
  // Every run reads 30000, inside 29990..30010, and none qualifies.
  EXPECT_TRUE(simulator.FindUpgrades(30000, 10, 12).empty());
  EXPECT_EQ(simulator.RunCount(), 12);
}

// Each block has its own log capture, so an error logged in one cannot satisfy the check of
// another. In all of them the failure comes back as an ordinary unfinished run, with no exception
// to handle.
TEST_F(GameSimulatorTest, ACarThatCannotBeSimulatedIsLoggedAndDoesNotFinish) {
  GameSimulator& simulator = NewSimulator();
  {
    engine::LogCapture capture;
    // Setup has not been called yet, so the simulator has no car parameters to work with.
    EXPECT_EQ(simulator.SimulateCompletionTime(1), GameSimulator::NoFinishMillis);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "no car to simulate"));
  }
  {
    engine::LogCapture capture;
    simulator.Setup(Params("missing"), 0.25f, -1, false);
    EXPECT_FALSE(simulator.Simulate(1).finished);
    // The searches accept a car that cannot run and end with their usual failure answers, 2.0 and
    // an empty list.
    EXPECT_FLOAT_EQ(simulator.FindBestEngineMult(20000), 2.0f);
    EXPECT_TRUE(simulator.FindUpgrades(20000, 100, 50).empty());
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "no catalogue car with id 'missing'"));
  }
  {
    // Every profile of this car starts above the stock engine.
    CarData late = sim_catalogue::StreetCar("late");
    for (EngineProfile& profile : late.engineProfiles) profile.upgradeLevel = 4;
    collection->cars.push_back(late);
    engine::LogCapture capture;
    simulator.Setup(Params("late"), 0.25f, -1, false);
    EXPECT_FALSE(simulator.Simulate(1).finished);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "no gears for engine stage 0"));
  }
  {
    engine::LogCapture capture;
    simulator.Setup(Params("20"), 0.25f, -1, false);
    // Setup comes first and the step length is broken afterwards, so the car is fine and only the
    // step is refused. The zero stays on this simulator, which is why this block comes last.
    simulator.tickDelta = 0;
    EXPECT_FALSE(simulator.Simulate(1).finished);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "step length"));
  }
}

TEST_F(GameSimulatorTest, CarParamsTakeTheirQuarterMileTimeFromTheSimulator) {
  // Has to come before GetSimTime, which then gets its time from a simulator made for the call.
  GameSimulator::InstallForCarParams();
  CarParams params = Params("20", UpgradeVals(2, 0, 1, 0, 0, 3, 0));
  GameSimulator& reference = NewSimulator();
  reference.Setup(params, 0.25f, -1, false);
  const int32_t unboosted = reference.SimulateCompletionTime(1);
  reference.Setup(params, 0.25f, -1, true);
  const int32_t boosted = reference.SimulateCompletionTime(1);
  // The two times must differ, or the checks below could not tell whether the boost flag was
  // passed on.
  ASSERT_LT(boosted, unboosted);

  EXPECT_EQ(params.GetSimTime(true, false), unboosted);
  EXPECT_EQ(params.GetSimTime(true, true), boosted);
  // The simulator made for each is gone again.
  engine::Engine::Step();
  int32_t simulators = 0;
  // The reference simulator is still alive but its object is named "Simulator", so a search by
  // type name finds only those made for the car parameters. The step before this gives removal at
  // the end of a frame its chance to happen.
  for (const auto& object : engine::World::Objects())
    if (object->name == GameSimulator::typeName) ++simulators;
  EXPECT_EQ(simulators, 0);
}

TEST(RacerTest, TheFinishTimeIsInterpolatedBetweenTheLastTwoSteps) {
  // 10 s on the clock and 0.2499 miles at the end of the step before; the
  // step of 0.0166 s ends at 0.2501 miles: half-way, 10.0083 s.
  Racer racer;
  racer.distance = racer.lastDistance = 0.2499f;
  // Miles per step become miles per hour: 0.0002 / 0.0166 x 3600 is about 43.4, which covers
  // exactly the 0.0002 miles wanted in one step.
  const float speed = 0.0002f / 0.0166f * 3600.0f;
  racer.ProcessStep(speed, 0.0166f, 0.25f, 10.0166f, 10.0f);
  ASSERT_TRUE(racer.finished);
  EXPECT_NEAR(racer.distance, 0.2501f, 1e-6f);
  // The line lies half-way through the step, so half of 0.0166 s is added to 10.0 s. The resulting
  // 10.0083 s is stored as whole milliseconds.
  EXPECT_EQ(racer.time, 10008);
  EXPECT_FLOAT_EQ(racer.finishSpeed, speed);

  // It keeps counting distance; the finish stays as it was.
  racer.ProcessStep(speed, 0.0166f, 0.25f, 10.0332f, 10.0166f);
  EXPECT_GT(racer.progress, 1.0f);
  EXPECT_EQ(racer.time, 10008);
}

TEST(RacerTest, TimesToSixtyAndAHundredAreTakenOncePerStepAtMost) {
  Racer racer;
  racer.ProcessStep(59.0f, 0.0166f, 0.25f, 1.0f, 0.9834f);
  EXPECT_FALSE(racer.timeTo60);
  // Past both in one step: only 60 is taken, 100 the step after.
  racer.ProcessStep(101.0f, 0.0166f, 0.25f, 2.3456f, 2.329f);
  // Unlike the finish, this is the clock at the end of the step, cut to whole milliseconds: 2.3456
  // s gives 2345. Interpolating from 59 to 101 would give a time close to 2329.
  EXPECT_EQ(racer.timeTo60, 2345);
  EXPECT_FALSE(racer.timeTo100);
  racer.ProcessStep(101.0f, 0.0166f, 0.25f, 2.3622f, 2.3456f);
  EXPECT_EQ(racer.timeTo100, 2362);
  EXPECT_EQ(racer.timeTo60, 2345);
}

// A person is slower than the AI's shift speeds, the more so the later they
// press; and the simulator's car, driven by a person and then by the AI
// again, drives the AI's time as a new car would.
TEST_F(GameSimulatorTest, APersonsRunsAndTheAIsShareOneSimulator) {
  GameSimulator& simulator = NewSimulator();
  simulator.Setup(Params("20"), 0.25f, -1, false);
  const int32_t ai = simulator.SimulateCompletionTime(1);

  // A set reaction time puts a person at the wheel, and clearing it hands the car back to the AI.
  simulator.reactionSeconds = 0.2f;
  const int32_t quick = simulator.SimulateCompletionTime(1);
  // A person's run has no randomness in it: the same reaction time gives the same result to the
  // millisecond.
  EXPECT_EQ(simulator.SimulateCompletionTime(1), quick);
  simulator.reactionSeconds = 0.35f;
  const int32_t slow = simulator.SimulateCompletionTime(1);
  EXPECT_LT(ai, quick);
  EXPECT_LT(quick, slow);

  simulator.reactionSeconds.reset();
  EXPECT_EQ(simulator.SimulateCompletionTime(1), ai);
  EXPECT_TRUE(simulator.simCar->ai);
}

}  // namespace
