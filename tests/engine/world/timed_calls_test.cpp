/*
 * Schedules methods by name on behaviours and checks in which frame and order they fire, how they
 * are cancelled and what drops them. Invoke and InvokeRepeating queue a call with a due time;
 * Engine::Step or Engine::Run advances time and fires what has come due, and the called methods
 * append to the shared fired list. Entries usually carry the object name and frame, as in
 * "A.Ping@2", so comparing the list checks target, timing and order at once. The fixture empties
 * it before each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/world/game_object.h"
#include "engine/world/time.h"
#include "engine/world/timed_calls.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// Shared by all callers in a test, so its order is the order of firing across behaviours.
std::vector<std::string> fired;

class Caller : public Behaviour {
  CALLABLE_METHODS(Caller, Behaviour, Ping, Pong, Chain, Again)
  void Ping() { fired.push_back(gameObject().name + ".Ping@" + std::to_string(Time::frameCount())); }
  virtual void Pong() { fired.push_back(gameObject().name + ".Pong@" + std::to_string(Time::frameCount())); }
  void Chain() {
    fired.push_back("Chain@" + std::to_string(Time::frameCount()));
    Invoke(METHOD_NAME(Caller, Ping), 0);
  }
  void Again() {
    fired.push_back("Again@" + std::to_string(Time::frameCount()));
    // The entry just pushed is counted, so the third firing sees a size of 3 and schedules no
    // more.
    if (fired.size() < 3) Invoke(METHOD_NAME(Caller, Again), 0);
  }
};

class DerivedCaller : public Caller {
 public:
  // Writes no frame number, which keeps it distinct from the base version's line.
  void Pong() override { fired.push_back("Derived.Pong"); }
};

class TimedCallsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    fired.clear();
  }
  Caller& Make(const char* name) { return *GameObject::Create(name)->AddComponent<Caller>(); }
};

// Frame in which a call scheduled before frame 1 fires, per delay and time scale.
struct DelayCase {
  float delay;
  float timeScale;
  int expectedFrame;  // 0: never within the frames run
};

// The second base supplies GetParam; the first keeps the usual set-up and Make.
class DelayTimingTest : public TimedCallsTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayTimingTest, FiresInTheExpectedFrame) {
  const DelayCase c = GetParam();
  Caller& a = Make("A");
  Engine::Step();  // frame 1: everything started
  Time::SetTimeScale(c.timeScale);
  // Time already stands at one frame, 1/60 s. A delay of 1 s is then due after 60 more frames, in
  // frame 61; 0.5 s at scale 2 takes 15 frames of 1/30 s and fires in frame 16.
  a.Invoke(METHOD_NAME(Caller, Ping), c.delay);
  Engine::Run(120);
  if (c.expectedFrame == 0) {
    EXPECT_TRUE(fired.empty());
    // Not firing is not enough: the call must still be queued, ready for time to move again.
    EXPECT_TRUE(a.IsInvoking(METHOD_NAME(Caller, Ping)));
  } else {
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0], "A.Ping@" + std::to_string(c.expectedFrame));
  }
}

INSTANTIATE_TEST_SUITE_P(Delays, DelayTimingTest,
                         ::testing::Values(DelayCase{0, 1, 2},            // next frame, never the same
                                           DelayCase{0, 0, 2},            // zero delay works while paused
                                           DelayCase{1.0f, 1, 61},        // due at exactly 1 s: not a frame late
                                           DelayCase{0.5f, 0, 0},         // positive delay waits while time stands
                                           DelayCase{0.5f, 2.0f, 16}),
                         [](const ::testing::TestParamInfo<DelayCase>& info) {
                           // Scaled to whole numbers because a test name cannot hold a decimal
                           // point: 0.5 s at scale 2 becomes "delay500ms_scale20".
                           return "delay" + std::to_string(static_cast<int>(info.param.delay * 1000)) + "ms_scale" +
                                  std::to_string(static_cast<int>(info.param.timeScale * 10));
                         });   // scaled time runs twice as fast

TEST_F(TimedCallsTest, InvokeStacksAndReinvokeReplaces) {
  Caller& a = Make("A");
  a.Invoke(METHOD_NAME(Caller, Ping), 0.1f);
  a.Invoke(METHOD_NAME(Caller, Ping), 0.2f);
  Engine::Run(30);
  EXPECT_EQ(fired.size(), 2u);

  fired.clear();
  a.Invoke(METHOD_NAME(Caller, Ping), 0.1f);
  // This is what makes the second Invoke a replacement. Without it both calls would stay queued
  // and fire, as in the first half.
  a.CancelInvoke(METHOD_NAME(Caller, Ping));
  a.Invoke(METHOD_NAME(Caller, Ping), 0.2f);
  Engine::Run(30);
  EXPECT_EQ(fired.size(), 1u);
}

TEST_F(TimedCallsTest, CancelByNameCoversRepeatingAndSingleAndLeavesOthers) {
  Caller& a = Make("A");
  Caller& b = Make("B");
  a.Invoke(METHOD_NAME(Caller, Ping), 0.5f);
  a.InvokeRepeating(METHOD_NAME(Caller, Ping), 0.1f, 0.1f);
  a.Invoke(METHOD_NAME(Caller, Pong), 0.5f);
  b.Invoke(METHOD_NAME(Caller, Ping), 0.5f);
  // Takes out both the single and the repeating Ping of A. A surviving repeat would show from 0.1
  // s on, long before the two calls expected in frame 30.
  a.CancelInvoke(METHOD_NAME(Caller, Ping));
  EXPECT_FALSE(a.IsInvoking(METHOD_NAME(Caller, Ping)));
  EXPECT_TRUE(a.IsInvoking(METHOD_NAME(Caller, Pong)));
  EXPECT_TRUE(b.IsInvoking(METHOD_NAME(Caller, Ping)));
  Engine::Run(60);
  EXPECT_EQ(fired, (std::vector<std::string>{"A.Pong@30", "B.Ping@30"}));
}

TEST_F(TimedCallsTest, RepeatingStaysPendingAndFiresOncePerFrameKeepingPhase) {
  Caller& a = Make("A");
  a.InvokeRepeating(METHOD_NAME(Caller, Ping), 0, 0.25f);
  Engine::Step();           // frame 1: due 0 fires
  // The times 0.25, 0.5, 0.75 and 1.0 all pass within this frame, yet they give one call and not
  // four.
  Engine::Step(1.0f);       // one long frame: at most one call, phase moves to now + rate
  Engine::Run(14);          // 1/60 s each: next due at 1.0167 + 0.25
  // The 14 frames before end at 1.25 s, just short of the due time of 1.2667 s; the first of these
  // two, frame 17, reaches it.
  Engine::Run(2);
  EXPECT_TRUE(a.IsInvoking(METHOD_NAME(Caller, Ping)));
  ASSERT_EQ(fired.size(), 3u);
  EXPECT_EQ(fired[1], "A.Ping@2");
  EXPECT_EQ(fired[2], "A.Ping@17");
}

TEST_F(TimedCallsTest, RepeatingKeepsItsPhaseWhenFramesDoNotDivideTheRate) {
  Caller& a = Make("A");
  a.InvokeRepeating(METHOD_NAME(Caller, Ping), 0.1f, 0.1f);
  // The call due at 0.1 fires at 0.12, but the next stays due at 0.2. Counting each delay from the
  // actual firing would take four frames per call and give 15 calls instead of 18.
  Engine::Run(60, 0.03f);  // 1.8 s
  // Due at 0.1, 0.2, ... 1.8: eighteen calls, none lost to rounding up to frames.
  EXPECT_EQ(fired.size(), 18u);
}

TEST_F(TimedCallsTest, TwoBehavioursOfOneClassKeepSeparateCalls) {
  Caller& a = Make("A");
  Caller& b = Make("B");
  a.Invoke(METHOD_NAME(Caller, Ping), 0);
  b.Invoke(METHOD_NAME(Caller, Ping), 0);
  // With no name given it drops every call of b, and must leave alone the same method queued on a.
  b.CancelInvoke();
  Engine::Step();
  EXPECT_EQ(fired, (std::vector<std::string>{"A.Ping@1"}));
}

TEST_F(TimedCallsTest, DestroyedBehaviourDropsItsCalls) {
  Caller& a = Make("A");
  a.Invoke(METHOD_NAME(Caller, Ping), 0);
  a.InvokeRepeating(METHOD_NAME(Caller, Pong), 0, 0.1f);
  Destroy(&a.gameObject());
  Engine::Run(10);
  EXPECT_TRUE(fired.empty());
}

TEST_F(TimedCallsTest, InactiveAndDisabledStillFire) {
  Caller& a = Make("A");
  Caller& b = Make("B");
  // Unlike routines, which end when their object is deactivated, timed calls can be made and fired
  // on an inactive object or a disabled behaviour.
  a.gameObject().SetActive(false);
  b.SetEnabled(false);
  a.Invoke(METHOD_NAME(Caller, Ping), 0);
  b.Invoke(METHOD_NAME(Caller, Ping), 0);
  Engine::Step();
  EXPECT_EQ(fired.size(), 2u);
}

TEST_F(TimedCallsTest, CallScheduledFromACallWaitsForTheNextFrame) {
  Caller& a = Make("A");
  // Chain queues Ping with no delay while the due calls are being fired. Ping is due at once but
  // still waits for frame 2, so a call that reschedules itself cannot hold up a frame forever.
  a.Invoke(METHOD_NAME(Caller, Chain), 0);
  Engine::Step();
  EXPECT_EQ(fired, (std::vector<std::string>{"Chain@1"}));
  Engine::Step();
  EXPECT_EQ(fired, (std::vector<std::string>{"Chain@1", "A.Ping@2"}));
}

TEST_F(TimedCallsTest, SelfRescheduleIsPendingAgainAfterItFires) {
  Caller& a = Make("A");
  a.Invoke(METHOD_NAME(Caller, Again), 0);
  Engine::Run(5);
  EXPECT_EQ(fired, (std::vector<std::string>{"Again@1", "Again@2", "Again@3"}));
  // The third firing queued nothing, and a call that has fired leaves no entry behind.
  EXPECT_FALSE(a.IsInvoking());
}

TEST_F(TimedCallsTest, SameFrameCallsFireByDueTimeThenScheduleOrder) {
  Caller& a = Make("A");
  Caller& b = Make("B");
  a.Invoke(METHOD_NAME(Caller, Ping), 0.01f);
  b.Invoke(METHOD_NAME(Caller, Ping), 0.005f);
  a.Invoke(METHOD_NAME(Caller, Pong), 0.005f);
  // All three fall within the first 1/60 s. The two due at 0.005 come before the one at 0.01, and
  // between them the one scheduled first goes first.
  Engine::Step();
  EXPECT_EQ(fired, (std::vector<std::string>{"B.Ping@1", "A.Pong@1", "A.Ping@1"}));
}

TEST_F(TimedCallsTest, FiringReachesTheMostDerivedOverride) {
  auto* d = GameObject::Create("D")->AddComponent<DerivedCaller>();
  // The name is given through Caller, but the call goes through the virtual method and lands in
  // the override.
  d->Invoke(METHOD_NAME(Caller, Pong), 0);
  Engine::Step();
  EXPECT_EQ(fired, (std::vector<std::string>{"Derived.Pong"}));
}

TEST_F(TimedCallsTest, UnknownMethodIsLoggedAndNothingIsPending) {
  Caller& a = Make("A");
  LogCapture capture;
  a.Invoke(MethodName("NoSuchMethod"), 0);
  // The error comes from Invoke itself, before any frame is run.
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "NoSuchMethod"));
  EXPECT_FALSE(a.IsInvoking());
}


// ---- probes ----
class SelfKiller : public Behaviour {
  CALLABLE_METHODS(SelfKiller, Behaviour, Kill, Tick)
  Caller* other = nullptr;
  void Kill() {
    fired.push_back("Kill");
    // The object has to stay usable until Kill returns, since the lines after this still call its
    // methods and read its other member.
    Destroy(this);
    Invoke(METHOD_NAME(SelfKiller, Tick), 0);
    // Scheduling on a living behaviour from within a destroyed one's call must still work; it
    // fires in the next frame.
    if (other) other->Invoke(METHOD_NAME(Caller, Ping), 0);
  }
  void Tick() { fired.push_back("Tick"); }
};

TEST_F(TimedCallsTest, CallDestroysItsOwnBehaviour) {
  auto* k = GameObject::Create("K")->AddComponent<SelfKiller>();
  k->other = &Make("B");
  k->InvokeRepeating(METHOD_NAME(SelfKiller, Kill), 0, 0.01f);
  // Due in the same frame as Kill but scheduled after it, so it is already queued when its owner
  // is destroyed and must be skipped.
  k->Invoke(METHOD_NAME(SelfKiller, Tick), 0);
  Engine::Run(3);
  EXPECT_EQ(fired, (std::vector<std::string>{"Kill", "B.Ping@2"}));
}

// What fired, without the frame numbers.
std::vector<std::string> FiredNames() {
  std::vector<std::string> out;
  // "A.Ping@2" becomes "A.Ping". An entry with no @ is kept whole, as find then gives npos.
  for (const std::string& f : fired) out.push_back(f.substr(0, f.find('@')));
  return out;
}

TEST_F(TimedCallsTest, ManyCallsMadeOutOfOrderFireByDueTimeThenScheduleOrder) {
  std::vector<Caller*> callers;
  for (int i = 0; i < 30; ++i) callers.push_back(&Make(("N" + std::to_string(i)).c_str()));
  struct Made {
    float delay;
    int order;
    std::string name;
  };
  std::vector<Made> made;
  for (int k = 0; k < 120; ++k) {
    Caller& c = *callers[static_cast<size_t>((k * 17) % 30)];
    // The multiplier scatters twenty delays from 0 to 0.19 s, six calls to each: k = 0, 1, 2 give
    // 0, 0.17 and 0.14. A frame lasts about 0.0167 s, so calls with different due times also meet
    // in one frame.
    const float delay = static_cast<float>((k * 37) % 20) * 0.01f;
    const bool ping = k % 2 == 0;
    if (ping)
      c.Invoke(METHOD_NAME(Caller, Ping), delay);
    else
      c.Invoke(METHOD_NAME(Caller, Pong), delay);
    made.push_back({delay, k, c.gameObject().name + (ping ? ".Ping" : ".Pong")});
  }
  // Has to be a stable sort: calls with equal delays keep the order in which they were made, which
  // is the order expected of the queue.
  std::stable_sort(made.begin(), made.end(), [](const Made& a, const Made& b) { return a.delay < b.delay; });
  std::vector<std::string> expected;
  for (const Made& m : made) expected.push_back(m.name);
  Engine::Run(30);
  EXPECT_EQ(FiredNames(), expected);
  EXPECT_EQ(TimedCalls::PendingCount(), 0u);
}

TEST_F(TimedCallsTest, ACancelledCallsPlaceGoesToTheNextCallWithoutItsTime) {
  Caller& a = Make("A");
  Caller& b = Make("B");
  Engine::Step();
  a.Invoke(METHOD_NAME(Caller, Ping), 0.05f);
  a.CancelInvoke(METHOD_NAME(Caller, Ping));
  b.Invoke(METHOD_NAME(Caller, Pong), 0.5f);
  // A third of a second passes, well beyond the cancelled 0.05 s and short of the new 0.5 s. A
  // call that took over the old due time would fire here.
  Engine::Run(20);
  EXPECT_TRUE(fired.empty());
  EXPECT_TRUE(b.IsInvoking(METHOD_NAME(Caller, Pong)));
  Engine::Run(20);
  EXPECT_EQ(FiredNames(), (std::vector<std::string>{"B.Pong"}));
  EXPECT_FALSE(b.IsInvoking());
}

TEST_F(TimedCallsTest, ManyCancelledCallsLeaveTheRestInTheirOrder) {
  std::vector<Caller*> callers;
  for (int i = 0; i < 100; ++i) callers.push_back(&Make(("C" + std::to_string(i)).c_str()));
  // Scheduled from the last due to the first, so firing in order of insertion would come out
  // reversed.
  for (int i = 99; i >= 0; --i) callers[static_cast<size_t>(i)]->Invoke(METHOD_NAME(Caller, Ping), 0.2f + 0.001f * i);
  std::vector<std::string> expected;
  for (int i = 0; i < 100; ++i)
    if (i % 5 == 1) {
      // Of each five callers one swaps its Ping for an earlier Pong, three lose theirs and one
      // keeps it. Eighty calls are cancelled in all, leaving 20 Pongs at 0.1 s and then 20 Pings
      // from 0.2 s in rising order.
      callers[static_cast<size_t>(i)]->CancelInvoke();
      callers[static_cast<size_t>(i)]->Invoke(METHOD_NAME(Caller, Pong), 0.1f);
      expected.push_back("C" + std::to_string(i) + ".Pong");
    } else if (i % 5 != 0) {
      callers[static_cast<size_t>(i)]->CancelInvoke(METHOD_NAME(Caller, Ping));
    }
  for (int i = 0; i < 100; i += 5) expected.push_back("C" + std::to_string(i) + ".Ping");
  Engine::Run(30);
  EXPECT_EQ(FiredNames(), expected);
  EXPECT_EQ(TimedCalls::PendingCount(), 0u);
}

class SchedulesInUpdate : public Caller {
 public:
  bool armed = false;

 protected:
  void Update() override {
    if (!armed) return;
    // Cleared before scheduling so that one arming gives one call, however many frames follow.
    armed = false;
    Invoke(METHOD_NAME(Caller, Ping), 0);
  }
};

TEST_F(TimedCallsTest, OneScheduledThisFrameWaitsThoughDueBeforeOneThatFires) {
  Caller& a = Make("A");
  auto* s = GameObject::Create("S")->AddComponent<SchedulesInUpdate>();
  Engine::Step();
  Time::SetTimeScale(0);
  Engine::Step();  // time stands still from here
  // Due a hair after now, within the tolerance: fires next frame. The call made
  // in that frame's Update is due at now exactly, so it sorts first, yet waits.
  a.Invoke(METHOD_NAME(Caller, Pong), 5e-7f);
  s->armed = true;
  Engine::Step();
  Engine::Step();
  // S.Ping sorts ahead of A.Pong but is too new to fire. Stopping at the first call that has to
  // wait would hold A.Pong back as well.
  EXPECT_EQ(fired, (std::vector<std::string>{"A.Pong@3", "S.Ping@4"}));
}

TEST_F(TimedCallsTest, RepeatingCallsOfManyBehavioursFireOnceAFrameInScheduleOrder) {
  std::vector<Caller*> callers;
  for (int i = 0; i < 40; ++i) callers.push_back(&Make(("R" + std::to_string(i)).c_str()));
  // Scheduled in reverse, at a rate shorter than the frame.
  for (int i = 39; i >= 0; --i) callers[static_cast<size_t>(i)]->InvokeRepeating(METHOD_NAME(Caller, Ping), 0, 0.001f);
  // About sixteen repeats of 0.001 s pass in each frame, yet each caller fires once per frame, and
  // the reverse scheduling order holds through all four frames.
  Engine::Run(4);
  std::vector<std::string> expected;
  for (int frame = 1; frame <= 4; ++frame)
    for (int i = 39; i >= 0; --i) expected.push_back("R" + std::to_string(i) + ".Ping@" + std::to_string(frame));
  EXPECT_EQ(fired, expected);
}

TEST_F(TimedCallsTest, ResetDropsPending) {
  Caller& a = Make("A");
  a.InvokeRepeating(METHOD_NAME(Caller, Ping), 0, 0.1f);
  Engine::Reset();
  EXPECT_EQ(TimedCalls::PendingCount(), 0u);
  // The reference a is not used after the reset. These frames would fire the repeating call if it
  // were still queued.
  Engine::Run(10);
  EXPECT_TRUE(fired.empty());
}
}  // namespace
