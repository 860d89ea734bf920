// Cost of the headless race simulator: one run over a quarter and a half mile
// with its set-up (on a simulator of its own, the way a car's quarter-mile
// time is asked for, and as a run of a search), the engine-multiplier search
// for a typical target and for one never beaten, and the full upgrade search
// with the memory it takes. Each benchmark checks its results against pinned
// figures, so a faster simulator that moves a number fails instead of
// reporting.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "content/car_params.h"
#include "content/fake_car_collection.h"
#include "core/creation_helper.h"
#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "engine/world/world.h"
#include "race/physics/game_simulator.h"
#include "race/physics/pinned_race_setups.h"
#include "race/physics/sim_catalogue.h"
#include "support/allocation_counter.h"

namespace {

// The pinned street set-up as a catalogue car: its quarter- and half-mile
// times were taken from the car's step before it was restructured.
const pinned::Setup& StreetSetup() {
  static const pinned::Setup setup = [] {
    for (const pinned::Setup& s : pinned::Setups())
      if (std::string(s.name) == "street profile") return s;
    return pinned::Setups().front();
  }();
  return setup;
}

// A fresh engine with the two catalogue cars: "street", the pinned set-up, and
// "20", the street car whose upgrades the searches try.
class World {
 public:
  World() {
    engine::Engine::Reset();
    collection = std::make_unique<FakeCarCollection>();
    collection->cars.push_back(sim_catalogue::FromSetup("street", StreetSetup()));
    collection->cars.push_back(sim_catalogue::StreetCar("20"));
  }
  ~World() {
    collection.reset();
    engine::Engine::Reset();
  }

  static CarParams Params(const std::string& id, const UpgradeVals& stages = UpgradeVals()) {
    CarParams params;
    params.id = id;
    params.SetUpgrades(stages);
    return params;
  }

  static GameSimulator& NewSimulator() {
    return *engine::GameObject::Create("Simulator")->AddComponent<GameSimulator>();
  }

 private:
  std::unique_ptr<FakeCarCollection> collection;
};

bool Check(benchmark::State& state, bool holds, const char* what) {
  if (!holds) state.SkipWithError(what);
  return holds;
}

// A car's quarter-mile time as CarParams::GetSimTime asks for it: a simulator
// made for the run, its car set up, the drive, the simulator destroyed and
// freed at the end of the frame.
void OnANewSimulator(benchmark::State& state, float distance, int32_t pinnedMillis) {
  World world;
  CarParams params = World::Params("street");
  for (auto _ : state) {
    GameSimulator* simulator = CreationHelper::SpawnScriptInstance<GameSimulator>(nullptr);
    simulator->Setup(params, distance, -1, false);
    const int32_t time = simulator->SimulateCompletionTime(1);
    engine::Destroy(simulator->gameObject());
    engine::Engine::Step();
    if (!Check(state, time == pinnedMillis, "the run did not take its pinned time")) break;
  }
}

void BM_SimulatedQuarterMileOnANewSimulator(benchmark::State& state) {
  OnANewSimulator(state, 0.25f, StreetSetup().quarterMillis);
}
BENCHMARK(BM_SimulatedQuarterMileOnANewSimulator)->Unit(benchmark::kMicrosecond);

void BM_SimulatedHalfMileOnANewSimulator(benchmark::State& state) {
  OnANewSimulator(state, 0.5f, StreetSetup().halfMillis);
}
BENCHMARK(BM_SimulatedHalfMileOnANewSimulator)->Unit(benchmark::kMicrosecond);

// One run as a search makes it: the car of the previous run set up again,
// the catalogue car and the figures looked up, the drive.
void OneRun(benchmark::State& state, float distance, int32_t pinnedMillis) {
  World world;
  GameSimulator& simulator = World::NewSimulator();
  simulator.Setup(World::Params("street"), distance, -1, false);
  simulator.Simulate(1);
  long allocations = 0;
  allocation_counter::Start();
  for (auto _ : state) {
    const int32_t time = simulator.SimulateCompletionTime(1);
    if (!Check(state, time == pinnedMillis, "the run did not take its pinned time")) break;
  }
  allocations = allocation_counter::Stop();
  state.counters["allocs_per_run"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_SimulatedQuarterMile(benchmark::State& state) { OneRun(state, 0.25f, StreetSetup().quarterMillis); }
BENCHMARK(BM_SimulatedQuarterMile)->Unit(benchmark::kMicrosecond);

void BM_SimulatedHalfMile(benchmark::State& state) { OneRun(state, 0.5f, StreetSetup().halfMillis); }
BENCHMARK(BM_SimulatedHalfMile)->Unit(benchmark::kMicrosecond);

struct SearchCase {
  const char* car;
  UpgradeVals stages;
  int32_t target;
  float pinnedMultiplier;
  int32_t pinnedRuns;
};

void Search(benchmark::State& state, const SearchCase& c) {
  World world;
  GameSimulator& simulator = World::NewSimulator();
  // An opponent of a race rated 230, the way the content importer asks.
  simulator.Setup(World::Params(c.car, c.stages), 0.25f, 230, false);
  for (auto _ : state) {
    const int32_t before = simulator.RunCount();
    const float multiplier = simulator.FindBestEngineMult(c.target);
    if (!Check(state, multiplier == c.pinnedMultiplier && simulator.RunCount() - before == c.pinnedRuns,
               "the search did not end at its pinned multiplier after its pinned runs"))
      break;
  }
  state.counters["runs"] = c.pinnedRuns;
}

// Stage 3 of every kind: a mid-career opponent.
const UpgradeVals kMidStages(3, 3, 3, 3, 3, 3, 3);

void BM_EngineMultSearchTypicalTarget(benchmark::State& state) {
  Search(state, {"20", kMidStages, 12000, 0.97f, 88});
}
BENCHMARK(BM_EngineMultSearchTypicalTarget)->Unit(benchmark::kMillisecond);

void BM_EngineMultSearchNeverBeaten(benchmark::State& state) {
  Search(state, {"20", kMidStages, 1000, 2.0f, 190});
}
BENCHMARK(BM_EngineMultSearchNeverBeaten)->Unit(benchmark::kMillisecond);

// The stock car with the default figures: its weakest runs take longest.
void BM_EngineMultSearchNeverBeatenStockCar(benchmark::State& state) {
  Search(state, {"street", UpgradeVals(), 1000, 2.0f, 190});
}
BENCHMARK(BM_EngineMultSearchNeverBeatenStockCar)->Unit(benchmark::kMillisecond);

// Kilobytes from /proc/self/status.
long StatusKilobytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string key = std::string(field) + ":";
  while (std::getline(status, line))
    if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
  return -1;
}

void BM_FullUpgradeSearch(benchmark::State& state) {
  World world;
  GameSimulator& simulator = World::NewSimulator();
  simulator.Setup(World::Params("20"), 0.25f, -1, false);
  // Start the peak at the present size, so the peak after is the search's own.
  { std::ofstream("/proc/self/clear_refs") << "5"; }
  const long residentBefore = StatusKilobytes("VmRSS");
  const size_t objectsBefore = engine::World::Objects().size();
  for (auto _ : state) {
    const std::vector<GameSimulator::UpgradeValGroup> found = simulator.FindUpgrades(12000, 15, -1);
    // Twenty combinations of twelve stages, within 15 ms of 12 s.
    const bool pinned = found.size() == 20 &&
                        found.front() == GameSimulator::UpgradeValGroup(UpgradeVals(4, 4, 0, 4, 0, 0, 0), 12007) &&
                        found.back() == GameSimulator::UpgradeValGroup(UpgradeVals(4, 0, 0, 5, 1, 0, 2), 11997);
    if (!Check(state, pinned, "the search did not find its pinned combinations")) break;
  }
  state.counters["runs"] = simulator.RunCount();
  state.counters["peak_growth_KiB"] = static_cast<double>(StatusKilobytes("VmHWM") - residentBefore);
  state.counters["objects_added"] = static_cast<double>(engine::World::Objects().size() - objectsBefore);
}
BENCHMARK(BM_FullUpgradeSearch)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
