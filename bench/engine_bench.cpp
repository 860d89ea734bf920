// Frame cost of the engine core, per object: N objects, each with one
// behaviour whose Update runs, alone and with one kind of pending work each
// (two timed calls far in the future, an endless tween, a routine waiting a
// frame at a time, a repeating call due every frame). The per_object
// counter is one frame's time divided by N; it should stay flat as N grows.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/animation/tweens.h"
#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "engine/world/routine.h"

namespace {

enum class Extra { None, TwoTimedCalls, EndlessTween, Routine, RepeatingCall };

class Idle : public engine::Behaviour {
  CALLABLE_METHODS(Idle, engine::Behaviour, Tick, Later, MuchLater)

 public:
  Extra extra = Extra::None;
  float value = 0;
  int64_t ticks = 0;

 protected:
  void Start() override {
    switch (extra) {
      case Extra::None: break;
      case Extra::TwoTimedCalls:
        Invoke(METHOD_NAME(Idle, Later), 1e6f);
        Invoke(METHOD_NAME(Idle, MuchLater), 2e6f);
        break;
      case Extra::EndlessTween:
        engine::Tweens::Float(0, 1, 1, [this](float v) { value = v; })->SetTarget(this)->SetLoops(-1);
        break;
      case Extra::Routine: StartRoutine(Wait()); break;
      case Extra::RepeatingCall: InvokeRepeating(METHOD_NAME(Idle, Tick), 0, 0.001f); break;
    }
  }
  void Update() override { benchmark::DoNotOptimize(this); }

 private:
  void Tick() { ++ticks; }
  void Later() {}
  void MuchLater() {}
  engine::Routine Wait() {
    for (;;) {
      ++ticks;
      co_await engine::NextFrame();
    }
  }
};

void StepWorld(benchmark::State& state, Extra extra) {
  engine::Engine::Reset();
  const int64_t count = state.range(0);
  for (int64_t i = 0; i < count; ++i) engine::GameObject::Create("idle")->AddComponent<Idle>()->extra = extra;
  // Everything started and in its steady state before timing.
  engine::Engine::Run(3);
  for (auto _ : state) engine::Engine::Step();
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["per_object"] = benchmark::Counter(
      static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  engine::Engine::Reset();
}

void BM_StepIdle(benchmark::State& state) { StepWorld(state, Extra::None); }
void BM_StepTwoTimedCalls(benchmark::State& state) { StepWorld(state, Extra::TwoTimedCalls); }
void BM_StepEndlessTween(benchmark::State& state) { StepWorld(state, Extra::EndlessTween); }
void BM_StepRoutine(benchmark::State& state) { StepWorld(state, Extra::Routine); }
void BM_StepRepeatingCall(benchmark::State& state) { StepWorld(state, Extra::RepeatingCall); }

BENCHMARK(BM_StepIdle)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_StepTwoTimedCalls)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_StepEndlessTween)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_StepRoutine)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_StepRepeatingCall)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace
