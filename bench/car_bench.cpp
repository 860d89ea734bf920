// Cost of one car step, and proof that it allocates nothing: the race steps
// two cars every 0.0166 s and the simulator steps one thousands of times per
// search. The binary's global allocations are counted while a car steps.

#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "race/car.h"
#include "race/car_audio.h"
#include "support/allocation_counter.h"

namespace {

constexpr float kStep = 0.0166f;
// A quarter mile and well past it, in the top gear against the limiter.
constexpr int kStepsPerRun = 3000;

Car* LaunchedCar() {
  engine::GameObject* object = engine::GameObject::Create("BenchCar");
  Car* car = object->AddComponent<Car>();
  car->carAudio = object->AddComponent<CarAudio>();
  car->Setup(StatGroup(215, 2679, 3174, 510, 3, 100), "");
  car->SetupForAI();
  car->DebugSetPerfectStartRPM();
  car->RaceStarted();
  return car;
}

void BM_CarStep(benchmark::State& state) {
  engine::Engine::Reset();
  Car* car = LaunchedCar();
  int step = 0;
  long allocations = 0;
  for (auto _ : state) {
    if (step == kStepsPerRun) {
      state.PauseTiming();
      engine::Destroy(car->gameObject());
      engine::Engine::Step();
      car = LaunchedCar();
      step = 0;
      state.ResumeTiming();
    }
    allocation_counter::Start();
    car->Tick(kStep, static_cast<float>(step) * kStep);
    allocations += allocation_counter::Stop();
    ++step;
    benchmark::DoNotOptimize(car->Speed());
  }
  state.counters["allocs_per_step"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  engine::Engine::Reset();
}
BENCHMARK(BM_CarStep);

}  // namespace
