// Cost of one car step, and proof that it allocates nothing: the race steps
// two cars every 0.0166 s and the simulator steps one thousands of times per
// search. The binary's global allocations are counted while a car steps, and
// each drive ends in a pinned state, so a faster step that moves a number
// fails instead of reporting.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "race/physics/car.h"
#include "race/audio/car_audio.h"
#include "race/physics/pinned_race_setups.h"
#include "support/allocation_counter.h"

namespace {

constexpr float kStep = 0.0166f;

struct Drive {
  // Built-in gears or a profile, with or without a sound component.
  bool streetProfile;
  bool withSound;
  int32_t steps;
  float endSpeed;
  float endRPM;
};

// 3000 steps: a quarter mile and well past it, in the top gear against the
// limiter, where every step runs the whole speed to force chain.
constexpr Drive kLongDrive{false, true, 3000, 0x1.181d64p+7f, 0x1.f4p+12f};
// 850 steps: the start, every shift and the nitro, up to the quarter mile.
constexpr Drive kQuarterDrive{true, false, 850, 0x1.b872d8p+6f, 0x1.82c7f8p+12f};

Car* LaunchedCar(const Drive& drive) {
  engine::GameObject* object = engine::GameObject::Create("BenchCar");
  Car* car = object->AddComponent<Car>();
  if (drive.withSound) car->carAudio = object->AddComponent<CarAudio>();
  car->Setup(pinned::kDefaultFigures, "");
  if (drive.streetProfile) car->SetupEngine(pinned::StreetProfile());
  car->SetupForAI();
  car->DebugSetPerfectStartRPM();
  car->RaceStarted();
  return car;
}

void StepDrives(benchmark::State& state, const Drive& drive) {
  engine::Engine::Reset();
  Car* car = LaunchedCar(drive);
  int32_t step = 0;
  float time = 0;
  long allocations = 0;
  // Counted over whole drives, set-up left out.
  allocation_counter::Start();
  for (auto _ : state) {
    if (step == drive.steps) {
      state.PauseTiming();
      allocations += allocation_counter::Stop();
      if (car->Speed() != drive.endSpeed || car->RPM() != drive.endRPM) {
        state.SkipWithError("the drive did not end in its pinned state");
        break;
      }
      engine::Destroy(car->gameObject());
      engine::Engine::Step();
      car = LaunchedCar(drive);
      step = 0;
      time = 0;
      allocation_counter::Start();
      state.ResumeTiming();
    }
    time += kStep;
    car->Tick(kStep, time);
    ++step;
    benchmark::DoNotOptimize(car->Speed());
  }
  allocations += allocation_counter::Stop();
  state.counters["allocs_per_step"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  engine::Engine::Reset();
}

void BM_CarStep(benchmark::State& state) { StepDrives(state, kLongDrive); }
BENCHMARK(BM_CarStep);

void BM_CarStepToTheQuarterMile(benchmark::State& state) { StepDrives(state, kQuarterDrive); }
BENCHMARK(BM_CarStepToTheQuarterMile);

}  // namespace
