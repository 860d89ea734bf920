// The frame's passes walk lists of running behaviours kept as behaviours are
// enabled, disabled, moved and destroyed. Whatever changes, each pass must
// visit exactly what a walk over the whole world in creation order would.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/world/game_object.h"
#include "engine/world/transform.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// Entries of the form "label.Hook" from every behaviour in this file, in the order they ran. Ran
// picks one hook's labels out of it.
std::vector<std::string> calls;

class Ticker : public Behaviour {
 public:
  explicit Ticker(std::string name) : label(std::move(name)) {}
  std::string label;
  // Run once, from the next Update.
  std::function<void()> duringUpdate;
  std::function<void()> duringStart;

 protected:
  void Start() override {
    calls.push_back(label + ".Start");
    // Held in a local while it runs, so the call does not depend on a member that it may replace
    // or destroy. The same goes for Update.
    if (auto f = std::move(duringStart)) f();
  }
  void Update() override {
    // Logged before the change runs, so a behaviour that switches itself off in its Update still
    // appears in that frame's list.
    calls.push_back(label + ".Update");
    if (auto f = std::move(duringUpdate)) f();
  }
  void LateUpdate() override { calls.push_back(label + ".LateUpdate"); }
  void OnGUI() override { calls.push_back(label + ".OnGUI"); }
};

// Overrides one per-frame hook only; the passes of the others drop it.
class LateOnly : public Behaviour {
 protected:
  void LateUpdate() override { calls.push_back("LateOnly.LateUpdate"); }
};

class GUIOnly : public Behaviour {
 protected:
  void OnGUI() override { calls.push_back("GUIOnly.OnGUI"); }
};

// Inherits its Update from the class above it.
class InheritsUpdate : public Ticker {
 public:
  InheritsUpdate() : Ticker("Inherited") {}
};

class FramePassTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    calls.clear();
  }

  // Adds a Ticker to a new object, or to `on` if given. The difference matters for order: passes
  // go by the object's place in creation order, not by when the component was added.
  Ticker& Make(const std::string& name, GameObject* on = nullptr) {
    GameObject* object = on ? on : GameObject::Create(name);
    Ticker* t = object->AddComponent<Ticker>(name);
    tickers[name] = t;
    return *t;
  }

  // One frame; the labels that ran `hook` in it, in order.
  std::vector<std::string> StepAndList(const std::string& hook = "Update") {
    // Emptied first, so that this call and any Ran after it see this one frame.
    calls.clear();
    Engine::Step();
    return Ran(hook);
  }
  std::vector<std::string> Ran(const std::string& hook) const {
    std::vector<std::string> out;
    // The dot keeps hooks with similar endings apart: "A.LateUpdate" ends in "Update" but not in
    // ".Update", so it is not taken for an Update.
    const std::string suffix = "." + hook;
    for (const std::string& c : calls)
      if (c.size() > suffix.size() && c.compare(c.size() - suffix.size(), suffix.size(), suffix) == 0)
        out.push_back(c.substr(0, c.size() - suffix.size()));
    return out;
  }

  // Plain pointers to components the world owns. They dangle once a component is destroyed or the
  // engine is reset, so tests that reset clear the map too.
  std::map<std::string, Ticker*> tickers;
};

using Names = std::vector<std::string>;

TEST_F(FramePassTest, DeactivatedObjectsLeaveThePassesAndComeBackInTheirPlace) {
  for (const char* name : {"A", "B", "C", "D"}) Make(name);
  // Gets the first Start of all four out of the way, so the last check can show that coming back
  // does not start them again.
  Engine::Step();
  tickers["B"]->gameObject().SetActive(false);
  tickers["D"]->gameObject().SetActive(false);
  EXPECT_EQ(StepAndList(), (Names{"A", "C"}));
  EXPECT_EQ(Ran("LateUpdate"), (Names{"A", "C"}));
  EXPECT_EQ(Ran("OnGUI"), (Names{"A", "C"}));
  // Woken in the opposite order to their creation, D before B, yet they run as A, B, C, D.
  tickers["D"]->gameObject().SetActive(true);
  tickers["B"]->gameObject().SetActive(true);
  EXPECT_EQ(StepAndList(), (Names{"A", "B", "C", "D"}));
  EXPECT_EQ(Ran("Start"), Names{});
}

TEST_F(FramePassTest, AComponentAddedLaterToAnEarlierObjectRunsWithThatObject) {
  Ticker& a = Make("A");
  Make("B");
  // Made after B but placed on A's object, so it runs between A and B.
  Make("A2", &a.gameObject());
  EXPECT_EQ(StepAndList("Start"), (Names{"A", "A2", "B"}));
  EXPECT_EQ(Ran("Update"), (Names{"A", "A2", "B"}));
}

TEST_F(FramePassTest, ADestroyedComponentLeavesEveryPassAtOnce) {
  Ticker& first = Make("First");
  Ticker& second = Make("Second", &first.gameObject());
  Make("Other");
  Engine::Step();
  // Second is next in line when First destroys it, so it must drop out of the very pass that is
  // under way, and out of LateUpdate in the same frame.
  first.duringUpdate = [&] { Destroy(second); };
  EXPECT_EQ(StepAndList(), (Names{"First", "Other"}));
  EXPECT_EQ(Ran("LateUpdate"), (Names{"First", "Other"}));
  EXPECT_EQ(StepAndList(), (Names{"First", "Other"}));
  EXPECT_EQ(first.gameObject().Components().size(), 2u);  // its transform and itself
}

TEST_F(FramePassTest, ReparentedUnderAnInactiveParentStopsAndResumesInCreationOrder) {
  Make("A");
  Ticker& moved = Make("Moved");
  Make("B");
  // Created last, so if a child took its parent's place in the order, Moved would run after B.
  GameObject* parent = GameObject::Create("Parent");
  parent->SetActive(false);
  Engine::Step();
  moved.transform().SetParent(&parent->transform());
  EXPECT_EQ(StepAndList(), (Names{"A", "B"}));
  moved.transform().SetParent(nullptr);
  EXPECT_EQ(StepAndList(), (Names{"A", "Moved", "B"}));
  // Under the parent again, which then wakes up: the child still runs in its own place.
  moved.transform().SetParent(&parent->transform());
  parent->SetActive(true);
  EXPECT_EQ(StepAndList(), (Names{"A", "Moved", "B"}));
}

// What one behaviour does from its Update, to the world of A, B, C, D (all started).
using Tickers = std::map<std::string, Ticker*>;
// One row of the table: setUp, which may be null, prepares the started world, then the actor's
// next Update runs change. The two lists are the Update order in that frame and in the one after.
struct ChangeCase {
  const char* what;
  const char* actor;
  std::function<void(Tickers&)> setUp;  // before the frame
  std::function<void(Tickers&)> change;
  Names thisFrame;
  Names nextFrame;
};

TEST_F(FramePassTest, ChangesDuringUpdateTakeEffectAsAWalkInCreationOrderWould) {
  // The walk stands at the actor. Objects after it have yet to run, so a change to them shows in
  // this frame; those before it have had their turn, so it shows in the next. With C acting,
  // enabling A gives B, C, D and then A, B, C, D, while destroying A still leaves A in this
  // frame's list.
  const std::vector<ChangeCase> cases = {
      {"enabling a later one runs it this frame", "A", [](Tickers& t) { t["C"]->SetEnabled(false); },
       [](Tickers& t) { t["C"]->SetEnabled(true); }, {"A", "B", "C", "D"}, {"A", "B", "C", "D"}},
      {"enabling an earlier one waits for the next frame", "C", [](Tickers& t) { t["A"]->SetEnabled(false); },
       [](Tickers& t) { t["A"]->SetEnabled(true); }, {"B", "C", "D"}, {"A", "B", "C", "D"}},
      {"disabling a later one skips it", "B", nullptr, [](Tickers& t) { t["D"]->SetEnabled(false); },
       {"A", "B", "C"}, {"A", "B", "C"}},
      {"switching itself off and on runs it once", "B", nullptr,
       [](Tickers& t) {
         // B has already been logged for this frame, so joining the list again must not earn it a
         // second turn.
         t["B"]->SetEnabled(false);
         t["B"]->SetEnabled(true);
       },
       {"A", "B", "C", "D"}, {"A", "B", "C", "D"}},
      {"switching itself off and a later one on", "B", [](Tickers& t) { t["C"]->SetEnabled(false); },
       [](Tickers& t) {
         // B keeps the turn it is in the middle of and is missing from the next frame, while C
         // still gets its turn in this one.
         t["B"]->SetEnabled(false);
         t["C"]->SetEnabled(true);
       },
       {"A", "B", "C", "D"}, {"A", "C", "D"}},
      {"deactivating and reactivating a later object", "A", nullptr,
       [](Tickers& t) {
         // C leaves and comes back before the walk reaches it, so it runs once and in its usual
         // place.
         t["C"]->gameObject().SetActive(false);
         t["C"]->gameObject().SetActive(true);
       },
       {"A", "B", "C", "D"}, {"A", "B", "C", "D"}},
      {"destroying a later one", "A", nullptr, [](Tickers& t) { Destroy(t["C"]->gameObject()); }, {"A", "B", "D"},
       {"A", "B", "D"}},
      {"destroying an earlier one", "C", nullptr, [](Tickers& t) { Destroy(t["A"]); }, {"A", "B", "C", "D"},
       {"B", "C", "D"}},
      {"a behaviour added to an earlier object waits for its Start", "C", nullptr,
       [](Tickers& t) { t["A"]->gameObject().AddComponent<Ticker>("A+"); }, {"A", "B", "C", "D"},
       {"A", "A+", "B", "C", "D"}},
  };
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.what);
    Engine::Reset();
    // The reset destroyed the tickers of the case before, so their pointers must go as well.
    tickers.clear();
    for (const char* name : {"A", "B", "C", "D"}) Make(name);
    // Lets all four start, so that the frames compared below hold no first Start but that of a
    // behaviour the change adds.
    Engine::Step();
    if (c.setUp) c.setUp(tickers);
    tickers[c.actor]->duringUpdate = [&] { c.change(tickers); };
    EXPECT_EQ(StepAndList(), c.thisFrame);
    EXPECT_EQ(StepAndList(), c.nextFrame);
  }
}

TEST_F(FramePassTest, OneReadyDuringTheStartStepWaitsForTheNextFrame) {
  Ticker& a = Make("A");
  Ticker& b = Make("B");
  b.SetEnabled(false);
  // Runs inside the start step. B and Made become ready there, but they get neither Start nor
  // Update until the next frame, when both start before any Update runs.
  a.duringStart = [&] {
    b.SetEnabled(true);
    Make("Made");
  };
  EXPECT_EQ(StepAndList("Start"), (Names{"A"}));
  EXPECT_EQ(Ran("Update"), (Names{"A"}));
  EXPECT_EQ(StepAndList("Start"), (Names{"B", "Made"}));
  EXPECT_EQ(Ran("Update"), (Names{"A", "B", "Made"}));
}

TEST_F(FramePassTest, DisabledBeforeItsStartStartsWhenEnabledAgain) {
  Ticker& a = Make("A");
  a.SetEnabled(false);
  // Two frames pass without a single call: a disabled behaviour does not even get its Start, which
  // stays owed until it is enabled.
  Engine::Run(2);
  EXPECT_EQ(calls, Names{});
  a.SetEnabled(true);
  EXPECT_EQ(StepAndList("Start"), (Names{"A"}));
  EXPECT_EQ(StepAndList("Start"), Names{});
}

TEST_F(FramePassTest, ManySwitchedOffAndOnKeepCreationOrder) {
  constexpr int kCount = 60;
  std::vector<Ticker*> all;
  for (int i = 0; i < kCount; ++i) all.push_back(&Make(std::to_string(i)));
  Engine::Step();
  std::vector<bool> on(kCount, true);
  for (int round = 1; round <= 6; ++round) {
    SCOPED_TRACE(round);
    // A different pattern each round: most go off in some rounds, most come
    // back in others, some by their object and some by their own flag.
    for (int i = 0; i < kCount; ++i) {
      // Rounds 3 and 6 switch everything on. In the others the remainder picks a few: round 1
      // tests (7i + 13) % 3, which is zero for 2, 5, 8 and so on, leaving 20 of the 60 on.
      const bool want = ((i * 7 + round * 13) % (round + 2)) == 0 || round % 3 == 0;
      if (want == on[static_cast<size_t>(i)]) continue;
      on[static_cast<size_t>(i)] = want;
      // Odd ones use their own flag and even ones their object, the same way in every round, so
      // the two switches never overlap on one ticker.
      if (i % 2)
        all[static_cast<size_t>(i)]->SetEnabled(want);
      else
        all[static_cast<size_t>(i)]->gameObject().SetActive(want);
    }
    Names expected;
    // Counting upwards gives creation order, whatever order the tickers were switched in.
    for (int i = 0; i < kCount; ++i)
      if (on[static_cast<size_t>(i)]) expected.push_back(std::to_string(i));
    EXPECT_EQ(StepAndList(), expected);
  }
}

TEST_F(FramePassTest, EachPassReachesTheClassesThatHaveItsHook) {
  GameObject* lateOnly = GameObject::Create("L");
  lateOnly->AddComponent<LateOnly>();
  GameObject::Create("G")->AddComponent<GUIOnly>();
  GameObject::Create("I")->AddComponent<InheritsUpdate>();
  // Several frames, because a class without a hook may be dropped from that pass after the first
  // one; the later frames must give the same lists.
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(frame);
    calls.clear();
    Engine::Step();
    EXPECT_EQ(Ran("LateUpdate"), (Names{"LateOnly", "Inherited"}));
    EXPECT_EQ(Ran("OnGUI"), (Names{"GUIOnly", "Inherited"}));
    EXPECT_EQ(Ran("Update"), (Names{"Inherited"}));
    // Off and on again between frames: back in the passes it has hooks for.
    lateOnly->SetActive(false);
    lateOnly->SetActive(true);
  }
}

TEST_F(FramePassTest, ObjectsDestroyedTogetherAreFreedAndTheRestRunOn) {
  for (int i = 0; i < 10; ++i) Make(std::to_string(i));
  Engine::Step();
  // Four of the ten go at once, two of them neighbours and one the last in line. The count of 6
  // further down shows that they have left the world by the end of the step.
  for (int i : {1, 4, 5, 9}) Destroy(tickers[std::to_string(i)]->gameObject());
  EXPECT_EQ(StepAndList(), (Names{"0", "2", "3", "6", "7", "8"}));
  EXPECT_EQ(World::Objects().size(), 6u);
  Make("10");
  EXPECT_EQ(StepAndList(), (Names{"0", "2", "3", "6", "7", "8", "10"}));
}

TEST_F(FramePassTest, OneSwitchedOnBehindThePassRunsEvenWhereTheRunningOneLeftAGap) {
  // Most switched off between frames, so that the pass's list may be squeezed
  // down to 0, 1 and the last; then 1 leaves a gap where the pass stands and
  // brings back 2. Over a range of world sizes, whatever gaps the list keeps.
  for (int count = 4; count <= 64; ++count) {
    SCOPED_TRACE(count);
    Engine::Reset();
    tickers.clear();
    for (int i = 0; i < count; ++i) Make(std::to_string(i));
    Engine::Step();
    // Leaves 0, 1 and the last one on. With 4 objects just number 2 goes off; with 64 it is 2 to
    // 62.
    for (int i = 2; i < count - 1; ++i) tickers[std::to_string(i)]->SetEnabled(false);
    // 1 is logged before it switches itself off, and 2 comes later in creation order, so both
    // belong to this frame. In the next one 1 is gone and 2 stays.
    tickers["1"]->duringUpdate = [&] {
      tickers["1"]->SetEnabled(false);
      tickers["2"]->SetEnabled(true);
    };
    const std::string last = std::to_string(count - 1);
    EXPECT_EQ(StepAndList(), (Names{"0", "1", "2", last}));
    EXPECT_EQ(StepAndList(), (Names{"0", "2", last}));
  }
}

}  // namespace
