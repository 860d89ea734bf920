// Cost of one car step, and proof that it allocates nothing: the race steps
// two cars every 0.0166 s and the simulator steps one thousands of times per
// search. This file counts the binary's global allocations while a car steps.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "race/car.h"
#include "race/car_audio.h"

namespace {

bool countAllocations = false;
long allocationCount = 0;

void* Allocate(std::size_t size) {
  if (countAllocations) ++allocationCount;
  if (void* block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }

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
    allocationCount = 0;
    countAllocations = true;
    car->Tick(kStep, static_cast<float>(step) * kStep);
    countAllocations = false;
    allocations += allocationCount;
    ++step;
    benchmark::DoNotOptimize(car->Speed());
  }
  state.counters["allocs_per_step"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  engine::Engine::Reset();
}
BENCHMARK(BM_CarStep);

}  // namespace
