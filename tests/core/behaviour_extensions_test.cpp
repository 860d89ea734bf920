#include "core/behaviour_extensions.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "core/event_extensions.h"
#include "engine/world/game_object.h"
#include "support/engine_fixture.h"

namespace {

int ticks = 0;

class Ticker : public engine::Behaviour {
  CALLABLE_METHODS(Ticker, engine::Behaviour, Tick)
  void Tick() { ++ticks; }
};

// The game's own delegate names are the engine's checked kinds.
static_assert(std::is_invocable_v<decltype(&BehaviourExtensions::Invoke), engine::Behaviour&,
                                  BehaviourExtensions::MethodDelegate, float>);
static_assert(!std::is_invocable_v<decltype(&BehaviourExtensions::Invoke), engine::Behaviour&,
                                   BehaviourExtensions::RoutineDelegate, float>);
static_assert(!std::is_invocable_v<decltype(&BehaviourExtensions::StartRoutine), engine::Behaviour&,
                                   BehaviourExtensions::MethodDelegate>);

class BehaviourExtensionsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ticks = 0;
    a = engine::GameObject::Create("A")->AddComponent<Ticker>();
    b = engine::GameObject::Create("B")->AddComponent<Ticker>();
  }
  Ticker* a = nullptr;
  Ticker* b = nullptr;
};

TEST_F(BehaviourExtensionsTest, ReinvokeLeavesExactlyOnePendingCall) {
  const auto tick = METHOD_NAME(Ticker, Tick);
  BehaviourExtensions::Reinvoke(*a, tick, 0.1f);  // nothing pending: same as Invoke
  BehaviourExtensions::Invoke(*a, tick, 0.2f);
  BehaviourExtensions::Reinvoke(*a, tick, 0.3f);
  engine::Engine::Run(60);
  EXPECT_EQ(ticks, 1);
}

TEST_F(BehaviourExtensionsTest, ReinvokeRepeatingReplacesSingleAndRepeatingCalls) {
  const auto tick = METHOD_NAME(Ticker, Tick);
  BehaviourExtensions::Invoke(*a, tick, 0.05f);
  BehaviourExtensions::InvokeRepeating(*a, tick, 0, 0.5f);
  BehaviourExtensions::ReinvokeRepeating(*a, tick, 1.0f, 1.0f);
  engine::Engine::Run(60);  // one second: the restarted call fires once, at 1 s
  EXPECT_EQ(ticks, 1);
  EXPECT_TRUE(BehaviourExtensions::IsInvoking(*a, tick));
  BehaviourExtensions::CancelInvoke(*a, tick);
  EXPECT_FALSE(BehaviourExtensions::IsInvoking(*a, tick));
}

TEST_F(BehaviourExtensionsTest, CancelIsPerBehaviourAndSafeWhenNothingIsPending) {
  const auto tick = METHOD_NAME(Ticker, Tick);
  BehaviourExtensions::CancelInvoke(*a, tick);
  BehaviourExtensions::Invoke(*a, tick, 0);
  BehaviourExtensions::Invoke(*b, tick, 0);
  BehaviourExtensions::CancelInvoke(*b, tick);
  EXPECT_TRUE(BehaviourExtensions::IsInvoking(*a, tick));
  EXPECT_FALSE(BehaviourExtensions::IsInvoking(*b, tick));
  engine::Engine::Step();
  EXPECT_EQ(ticks, 1);
}

TEST(EventExtensionsTest, FireWithoutSubscribersOrEventDoesNothing) {
  EventExtensions::EventDelegate<int> event;
  EventExtensions::Fire(event, 3);
  const EventExtensions::EventDelegate<int>* missing = nullptr;
  EventExtensions::Fire(missing, 3);
  int seen = 0;
  auto s = event.Subscribe([&](int v) { seen = v; });
  EventExtensions::Fire(&event, 4);
  EXPECT_EQ(seen, 4);
}

}  // namespace
