// Frame cost of the engine core with a scene of idle behaviours.

#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/world/game_object.h"

namespace {

class Idle : public engine::Behaviour {
 protected:
  void Update() override { benchmark::DoNotOptimize(this); }
};

void BM_StepWithIdleBehaviours(benchmark::State& state) {
  engine::Engine::Reset();
  for (int i = 0; i < state.range(0); ++i) engine::GameObject::Create("idle")->AddComponent<Idle>();
  engine::Engine::Step();
  for (auto _ : state) engine::Engine::Step();
  engine::Engine::Reset();
}
BENCHMARK(BM_StepWithIdleBehaviours)->Arg(100)->Arg(1000);

}  // namespace
