/*
 * Runs coroutines on Behaviour components and checks when they advance, what stops them and when
 * their frames are freed. StartRoutine runs a body up to its first wait at once; Engine::Step and
 * Engine::Run then move time on and resume what is due. The bodies write lines such as "second@1"
 * into the shared steps list, while liveLocals counts the Local objects still held in coroutine
 * frames, so a test can read off both the order of resumption and a frame left behind. The fixture
 * clears both before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world/game_object.h"
#include "engine/world/routine.h"
#include "engine/world/time.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// Kept outside the behaviours so that the record outlives an owner destroyed in the middle of a
// test.
std::vector<std::string> steps;
int liveLocals = 0;

// Placed in a coroutine body, it lives exactly as long as that coroutine's frame or scope: a count
// of 0 after a stop shows that the frame was really destroyed and not just left unresumed.
struct Local {
  Local() { ++liveLocals; }
  ~Local() { --liveLocals; }
};

std::string At(const char* what) { return std::string(what) + "@" + std::to_string(Time::frameCount()); }

class Runner : public Behaviour {
  // Frames and Named can be looked up by name through this list. The macro also leaves the access
  // public, which the tests need to call the methods below directly.
  CALLABLE_METHODS(Runner, Behaviour, Frames, Named)

  Routine Frames() {
    steps.push_back(At("begin"));
    co_await NextFrame();
    steps.push_back(At("second"));
    co_await NextFrame();
    steps.push_back(At("third"));
  }

  Routine Named() {
    steps.push_back(At("named"));
    // Makes the method a coroutine although it has no wait, so its whole body runs within
    // StartRoutine.
    co_return;
  }

  Routine Seconds(float s) {
    co_await WaitSeconds(s);
    steps.push_back(At("scaled"));
  }

  Routine Realtime(float s) {
    co_await WaitSecondsRealtime(s);
    steps.push_back(At("realtime"));
  }

  Routine HoldsALocal() {
    Local local;
    // Far longer than any test here runs, so the local can go away only by the routine being
    // stopped, not by it finishing.
    co_await WaitSeconds(100);
    steps.push_back("never");
  }

  Routine DestroysOwner() {
    steps.push_back(At("destroying"));
    Destroy(&gameObject());
    co_await NextFrame();
    steps.push_back("resumed after own destroy");
  }

  Routine Inner() {
    co_await NextFrame();
    co_await NextFrame();
    steps.push_back(At("inner end"));
  }

  Routine Outer() {
    RoutineHandle inner = StartRoutine(Inner());
    // The inner routine has already run to its first NextFrame when the wait begins, so two more
    // frames pass before this resumes.
    co_await inner;
    steps.push_back(At("outer after inner"));
  }

  Routine Throws() {
    co_await NextFrame();
    throw std::runtime_error("boom");
  }

  // The lambda holds the pointer, not the value, so the caller's bool has to outlive the routine.
  Routine Until(const bool* flag) {
    co_await WaitUntil([flag] { return *flag; });
    steps.push_back(At("until"));
  }
};

class RoutineTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    steps.clear();
    liveLocals = 0;
    runner = GameObject::Create("R")->AddComponent<Runner>();
  }
  Runner* runner = nullptr;
};

TEST_F(RoutineTest, FirstSegmentRunsAtOnceThenOncePerFrameAtStepFive) {
  runner->StartRoutine(runner->Frames());
  EXPECT_EQ(steps, (std::vector<std::string>{"begin@0"}));
  Engine::Run(4);
  // Two NextFrame waits use up frames 1 and 2. The two frames left over show that a finished
  // routine is dropped and adds nothing more.
  EXPECT_EQ(steps, (std::vector<std::string>{"begin@0", "second@1", "third@2"}));
  EXPECT_EQ(Routines::RunningCount(), 0u);
}

TEST_F(RoutineTest, StartedByMethodName) {
  EXPECT_TRUE(runner->StartRoutine(METHOD_NAME(Runner, Named)));
  EXPECT_EQ(steps, (std::vector<std::string>{"named@0"}));
  LogCapture capture;
  EXPECT_FALSE(runner->StartRoutine(MethodName("Missing")));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Missing"));
}

TEST_F(RoutineTest, ScaledWaitStopsAtTimeScaleZeroRealtimeDoesNot) {
  runner->StartRoutine(runner->Seconds(0.5f));
  runner->StartRoutine(runner->Realtime(0.5f));
  // Both waits ask for half a second, 30 frames of 1/60 s. The scaled one gains nothing during the
  // 60 frames at scale 0, then needs its full 30 afterwards and so ends in frame 90.
  Time::SetTimeScale(0);
  Engine::Run(60);
  EXPECT_EQ(steps, (std::vector<std::string>{"realtime@30"}));
  Time::SetTimeScale(1);
  Engine::Run(30);
  EXPECT_EQ(steps, (std::vector<std::string>{"realtime@30", "scaled@90"}));
}

TEST_F(RoutineTest, OwnerDestroyedWhileWaitingFreesTheFrame) {
  RoutineHandle handle = runner->StartRoutine(runner->HoldsALocal());
  EXPECT_EQ(liveLocals, 1);
  Destroy(&runner->gameObject());
  // No Step comes between the destruction and this check: the frame is freed within Destroy
  // itself, not at the next frame.
  EXPECT_EQ(liveLocals, 0);
  EXPECT_FALSE(handle.IsRunning());
  Engine::Run(3);
  EXPECT_TRUE(steps.empty());
}

TEST_F(RoutineTest, DeactivatingTheOwnerStopsItsRoutines) {
  runner->StartRoutine(runner->HoldsALocal());
  runner->gameObject().SetActive(false);
  EXPECT_EQ(liveLocals, 0);
  LogCapture capture;
  // Calling Frames only builds the coroutine; its body starts inside StartRoutine, so a refusal
  // leaves steps empty.
  EXPECT_FALSE(runner->StartRoutine(runner->Frames()));  // refused on an inactive object
  EXPECT_TRUE(steps.empty());
}

TEST_F(RoutineTest, RoutineThatDestroysItsOwnerIsNeverResumed) {
  runner->StartRoutine(runner->DestroysOwner());
  Engine::Run(3);
  EXPECT_EQ(steps, (std::vector<std::string>{"destroying@0"}));
}

TEST_F(RoutineTest, OuterResumesInTheSameStepInWhichTheInnerEnds) {
  runner->StartRoutine(runner->Outer());
  // Inner waits twice and ends in frame 2. The outer routine carries on in that same frame; a wait
  // polled one frame later would read @3.
  Engine::Run(4);
  EXPECT_EQ(steps, (std::vector<std::string>{"inner end@2", "outer after inner@2"}));
}

TEST_F(RoutineTest, StopRoutineAndExceptionsEndOnlyThatRoutine) {
  RoutineHandle held = runner->StartRoutine(runner->HoldsALocal());
  runner->StartRoutine(runner->Throws());
  runner->StartRoutine(runner->Frames());
  LogCapture capture;
  // The throw comes in frame 1, yet Frames still reaches its third line in frame 2 and the long
  // wait stays running: an exception is logged and costs only the routine that raised it.
  Engine::Run(3);
  EXPECT_TRUE(capture.Contains(LogLevel::Exception, "boom"));
  EXPECT_EQ(steps.back(), "third@2");
  EXPECT_TRUE(held.IsRunning());
  runner->StopRoutine(held);
  EXPECT_EQ(liveLocals, 0);
}

TEST_F(RoutineTest, WaitUntilChecksOncePerFrameFromTheNextFrame) {
  // Already true at the start, but the condition is not tried on the spot: steps stays empty until
  // frame 1.
  bool flag = true;
  runner->StartRoutine(runner->Until(&flag));
  EXPECT_TRUE(steps.empty());
  Engine::Step();
  EXPECT_EQ(steps, (std::vector<std::string>{"until@1"}));
}


// ---- probes ----
class Nested : public Behaviour {
 public:
  // The routine that AwaitOther and WaiterOf wait on. It must be set before either is started,
  // since they read it in their first segment.
  RoutineHandle other;
  Routine InnerLong() {
    Local local;
    co_await NextFrame();
    co_await NextFrame();
    steps.push_back(At("inner end"));
  }
  Routine AwaitOther(const char* label) {
    co_await other;
    steps.push_back(At(label));
  }
  Routine OuterStarts() {
    other = StartRoutine(InnerLong());
    co_await other;
    steps.push_back(At("outer"));
  }
  RoutineHandle waiter;
  Routine StopsWaiter() {
    co_await NextFrame();
    // The waiter is suspended on this very routine, so it is destroyed while the routine it waits
    // for is still executing and has another wait to go.
    StopRoutine(waiter);
    steps.push_back(At("stopped waiter"));
    co_await NextFrame();
    steps.push_back(At("inner goes on"));
  }
  Routine WaiterOf() {
    Local local;
    co_await other;
    steps.push_back("waiter resumed");
  }
  Routine InnerDestroysOwner() {
    co_await NextFrame();
    Destroy(&gameObject());
    steps.push_back(At("destroyed owner"));
    co_await NextFrame();
    steps.push_back("never");
  }
  Routine StopsAll() {
    co_await NextFrame();
    // Covers the calling routine too. Its body still runs on to the next co_await, which is why
    // the line after this is recorded and the last one is not.
    StopAllRoutines();
    steps.push_back(At("after stop all"));
    co_await NextFrame();
    steps.push_back("never");
  }
};

// Its destructor runs while a stopped coroutine's frame is being destroyed, and starts 200 new
// routines from there.
struct StartsOnDestroy {
  Behaviour* target;
  Nested* probe;
  ~StartsOnDestroy() {
    for (int i = 0; i < 200; ++i) target->StartRoutine(probe->InnerLong());
  }
};

class Spawny : public Behaviour {
 public:
  Nested* probe = nullptr;
  Routine HoldsStarter() {
    StartsOnDestroy local{probe, probe};
    co_await WaitSeconds(100);
  }
};

TEST_F(RoutineTest, TwoWaitersResumeInTheOrderTheyBeganWaiting) {
  auto* p = GameObject::Create("P")->AddComponent<Nested>();
  // OuterStarts sets p->other and begins waiting inside this call, which makes it the first waiter
  // and gives the next line a valid handle to wait on.
  p->StartRoutine(p->OuterStarts());
  p->StartRoutine(p->AwaitOther("second waiter"));
  Engine::Run(3);
  EXPECT_EQ(steps, (std::vector<std::string>{"inner end@2", "outer@2", "second waiter@2"}));
}

TEST_F(RoutineTest, InnerRoutineStopsItsWaiter) {
  auto* p = GameObject::Create("P")->AddComponent<Nested>();
  p->other = p->StartRoutine(p->StopsWaiter());
  p->waiter = p->StartRoutine(p->WaiterOf());
  Engine::Run(3);
  EXPECT_EQ(liveLocals, 0);
  EXPECT_EQ(steps, (std::vector<std::string>{"stopped waiter@1", "inner goes on@2"}));
}

TEST_F(RoutineTest, InnerDestroysOwnerWhileOuterAwaits) {
  auto* p = GameObject::Create("P")->AddComponent<Nested>();
  p->other = p->StartRoutine(p->InnerDestroysOwner());
  p->StartRoutine(p->WaiterOf());
  Engine::Run(3);
  EXPECT_EQ(liveLocals, 0);
  EXPECT_EQ(steps, (std::vector<std::string>{"destroyed owner@1"}));
}

TEST_F(RoutineTest, StopAllFromInsideARoutine) {
  auto* p = GameObject::Create("P")->AddComponent<Nested>();
  // One routine is started on each side of the stopping one, so the stop has to reach neighbours
  // both earlier and later in start order.
  p->StartRoutine(p->InnerLong());
  p->StartRoutine(p->StopsAll());
  p->StartRoutine(p->InnerLong());
  Engine::Run(3);
  EXPECT_EQ(liveLocals, 0);
  EXPECT_EQ(steps, (std::vector<std::string>{"after stop all@1"}));
}

TEST_F(RoutineTest, LocalDestructorStartsRoutinesDuringStopAll) {
  auto* p = GameObject::Create("P")->AddComponent<Nested>();
  auto* s = GameObject::Create("S")->AddComponent<Spawny>();
  s->probe = p;
  s->StartRoutine(s->HoldsStarter());
  s->StartRoutine(s->HoldsStarter());
  // Both frames are freed here, so up to 400 starts on P happen while S is being torn down. P is
  // alive and InnerLong ends after two frames, so four frames are enough to bring the count back
  // to 0.
  Destroy(&s->gameObject());
  Engine::Run(4);
  EXPECT_EQ(liveLocals, 0);
}

TEST_F(RoutineTest, ResetWithPendingRoutinesFreesEverything) {
  runner->StartRoutine(runner->HoldsALocal());
  runner->StartRoutine(runner->Frames());
  Engine::Run(1);
  Engine::Reset();
  EXPECT_EQ(liveLocals, 0);
  EXPECT_EQ(Routines::RunningCount(), 0u);
  EXPECT_EQ(Time::frameCount(), 0);
  EXPECT_EQ(Time::time(), 0.0);
  // A waiting routine that survived the reset would be resumed in these frames, after its owner is
  // gone.
  Engine::Run(3);
}

// ---- a routine that ends itself ----
enum class EndsBy { StopSelf, StopAll, DestroyOwner, DeactivateOwner, Quit, Reset };

class SelfEnder : public Behaviour {
 public:
  // Picks the branch End takes; set it before starting Run, because an immediate start reaches End
  // before StartRoutine returns.
  EndsBy how = EndsBy::StopSelf;
  // Needed by StopSelf alone. It can be filled in only after StartRoutine returns, so that case
  // waits a frame first.
  RoutineHandle self;

  // Ends itself at once when started outside a frame, or at step 5 of the next
  // frame. Nothing after End touches the owner: a quit outside a frame frees it.
  Routine Run(bool atOnce) {
    Local local;
    if (!atOnce) co_await NextFrame();
    End();
    steps.push_back("went on to its next wait");
    co_await NextFrame();
    steps.push_back("resumed after ending itself");
  }

 private:
  void End() {
    switch (how) {
      case EndsBy::StopSelf: StopRoutine(self); break;
      case EndsBy::StopAll: StopAllRoutines(); break;
      case EndsBy::DestroyOwner: Destroy(&gameObject()); break;
      case EndsBy::DeactivateOwner: gameObject().SetActive(false); break;
      case EndsBy::Quit: Engine::Quit(); break;
      case EndsBy::Reset: Engine::Reset(); break;
    }
  }
};

// Its frame is freed once it hands control back, never under its own feet.
TEST_F(RoutineTest, ARoutineThatEndsItselfGoesOnToItsNextWaitAndIsFreedThere) {
  struct EndCase {
    const char* what;
    EndsBy how;
    bool atOnce;
  };
  const EndCase cases[] = {
      {"StopRoutine of itself", EndsBy::StopSelf, false},
      {"StopAllRoutines", EndsBy::StopAll, false},
      {"destroying its owner", EndsBy::DestroyOwner, false},
      {"deactivating its owner", EndsBy::DeactivateOwner, false},
      {"Quit at step 5", EndsBy::Quit, false},
      {"Reset at step 5", EndsBy::Reset, false},
      {"Quit in its first segment, outside a frame", EndsBy::Quit, true},
      {"Reset in its first segment, outside a frame", EndsBy::Reset, true},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Gives each case a new world and frame count, as the Quit and Reset cases leave nothing to
    // reuse.
    Engine::Reset();
    steps.clear();
    liveLocals = 0;
    auto* ender = GameObject::Create("E")->AddComponent<SelfEnder>();
    ender->how = c.how;
    RoutineHandle handle = ender->StartRoutine(ender->Run(c.atOnce));
    // Skipped for an immediate end: the quit or reset has already freed the owner by now, so
    // writing to it would touch dead memory. The handle is a local and can still be asked about
    // the routine.
    if (!c.atOnce) ender->self = handle;
    Engine::Run(3);
    EXPECT_EQ(steps, std::vector<std::string>{"went on to its next wait"});
    EXPECT_EQ(liveLocals, 0);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(Routines::RunningCount(), 0u);
  }
}

}  // namespace
