/*
 * Creates, activates, reparents and destroys objects, then compares the exact order in which their
 * behaviour hooks ran with an expected list. The hook overrides append labels to one shared
 * vector, which the fixture empties before each test and which tests clear again when set-up
 * entries should not count. Hooks reach the vector by three routes: directly inside calls such as
 * AddComponent or SetActive, at the close of a BuildScope, and inside Engine::Step, which also
 * carries out pending destructions. Small behaviours declared beside their tests destroy, move,
 * throw or add components from inside a hook, so that the engine is changed while it is walking
 * its own lists.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/world/game_object.h"
#include "engine/world/routine.h"
#include "engine/world/transform.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// Shared by the behaviours below, so entries from different objects interleave in true call order.
// It outlives a single test.
std::vector<std::string> hooks;

class Recorder : public Behaviour {
 public:
  // The label comes in through the constructor because Awake can run inside AddComponent; a label
  // assigned afterwards would be missing from the first entries.
  explicit Recorder(std::string name = "?") : label(std::move(name)) {}
  std::string label;
  int builderValue = 0;
  // Stays at -1 until Awake runs, which keeps "never awoke" apart from "awoke while builderValue
  // was still 0".
  int seenInAwake = -1;

 protected:
  void Awake() override {
    seenInAwake = builderValue;
    hooks.push_back(label + ".Awake");
  }
  void OnEnable() override { hooks.push_back(label + ".OnEnable"); }
  void Start() override { hooks.push_back(label + ".Start"); }
  void Update() override { hooks.push_back(label + ".Update"); }
  void LateUpdate() override { hooks.push_back(label + ".LateUpdate"); }
  void OnDisable() override { hooks.push_back(label + ".OnDisable"); }
  void OnDestroy() override { hooks.push_back(label + ".OnDestroy"); }
};

// Without an object it creates one named after the label, so GameObject::Find(label) reaches it
// later. With one, the label names just the recorder and the object keeps its own name.
Recorder* MakeRecorder(const std::string& label, GameObject* on = nullptr) {
  GameObject* object = on ? on : GameObject::Create(label);
  return object->AddComponent<Recorder>(label);
}

// Creates two more managers from inside its own Awake, as the start-up sequence does.
class Spawner : public Behaviour {
 protected:
  // The entries around each MakeRecorder call show whether the child's hooks ran inside that call
  // or were put off until this Awake had returned.
  void Awake() override {
    hooks.push_back("Spawner.Awake");
    MakeRecorder("Child1");
    hooks.push_back("Spawner.between");
    MakeRecorder("Child2");
    hooks.push_back("Spawner.AwakeEnd");
  }
};

class SelfDestroyer : public Behaviour {
 public:
  Ref<GameObject> other;

 protected:
  void OnDestroy() override {
    hooks.push_back("SelfDestroyer.OnDestroy");
    // This runs while destructions are already being carried out, so it adds a new one to a pass
    // in progress. The reference is tested first because it may be unset or its target already
    // destroyed.
    if (other) Destroy(other.Get());
  }
};

class Deactivator : public Behaviour {
 public:
  Ref<GameObject> target;

 protected:
  void Update() override {
    // Acts during the Update phase, so a target whose turn comes later in the same phase is
    // switched off before its own Update.
    if (target) target->SetActive(false);
  }
};

class GameObjectTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The vector is a global, so entries of an earlier test would otherwise stand at the front of
    // this test's list.
    hooks.clear();
  }
};

// Child1's two entries must fall before "Spawner.between": a new object is fully awake and enabled
// when AddComponent returns, even when the caller is itself still inside Awake.
TEST_F(GameObjectTest, NestedCreationRunsAwakeAndOnEnableBeforeAddComponentReturns) {
  GameObject::Create("Spawner")->AddComponent<Spawner>();
  EXPECT_EQ(hooks, (std::vector<std::string>{"Spawner.Awake", "Child1.Awake", "Child1.OnEnable", "Spawner.between",
                                             "Child2.Awake", "Child2.OnEnable", "Spawner.AwakeEnd"}));
}

TEST_F(GameObjectTest, BuilderHoldsHooksUntilItEndsThenRunsThemInCreationOrder) {
  {
    // The closing brace of this block is what releases the held hooks, so the scope needs a block
    // of its own and the order is checked after it.
    BuildScope scope;
    Recorder* parent = MakeRecorder("P");
    Recorder* child = MakeRecorder("C");
    child->transform().SetParent(&parent->transform());
    // Written after AddComponent has returned and still seen by Awake, as 7 rather than 0. This is
    // what lets a builder fill in fields before any hook reads them.
    parent->builderValue = 7;
    EXPECT_TRUE(hooks.empty());
  }
  EXPECT_EQ(hooks, (std::vector<std::string>{"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"}));
  EXPECT_EQ(GameObject::Find("P")->GetComponent<Recorder>()->seenInAwake, 7);
}

// Two steps give one Start but two pairs of Update and LateUpdate, and the Start comes before the
// first Update of the same frame.
TEST_F(GameObjectTest, StartRunsOnceAtTheFirstFrameAndNoUpdateBeforeIt) {
  MakeRecorder("A");
  Engine::Step();
  Engine::Step();
  EXPECT_EQ(hooks, (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate",
                                             "A.Update", "A.LateUpdate"}));
}

TEST_F(GameObjectTest, InactiveObjectGetsAwakeOnlyWhenFirstActivated) {
  GameObject* object = GameObject::Create("A");
  object->SetActive(false);
  // Adding a component to an inactive object leaves Awake pending, and the whole frame that
  // follows does not trigger it either.
  MakeRecorder("A", object);
  Engine::Step();
  EXPECT_TRUE(hooks.empty());
  object->SetActive(true);
  EXPECT_EQ(hooks, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
  object->SetActive(false);
  EXPECT_EQ(hooks.back(), "A.OnDisable");
}

// Activation wakes a behaviour whatever its own enabled flag says; the flag decides just whether
// OnEnable follows. Setting it later on an active object runs OnEnable inside SetEnabled, without
// a step.
TEST_F(GameObjectTest, DisabledBehaviourIsAwakeButNotEnabled) {
  GameObject* object = GameObject::Create("A");
  object->SetActive(false);
  Recorder* r = MakeRecorder("A", object);
  r->SetEnabled(false);
  object->SetActive(true);
  EXPECT_EQ(hooks, (std::vector<std::string>{"A.Awake"}));
  r->SetEnabled(true);
  EXPECT_EQ(hooks.back(), "A.OnEnable");
}

TEST_F(GameObjectTest, DestroyKillsRefsAtOnceAndRunsHooksAtTheEndOfTheFrame) {
  Recorder* parent = MakeRecorder("P");
  Recorder* child = MakeRecorder("C");
  child->transform().SetParent(&parent->transform());
  Ref<Recorder> parentRef(parent);
  Ref<GameObject> childObject(&child->gameObject());
  // Gets Start and the first updates out of the way, so that after the clear the list holds
  // nothing but what the destruction causes.
  Engine::Step();
  hooks.clear();

  Destroy(&parent->gameObject());
  // Both references turn false before any hook has run: Destroy marks the whole subtree dead at
  // once and leaves the teardown to the next step. Code holding a raw pointer gets no such signal.
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childObject);
  EXPECT_TRUE(hooks.empty());
  EXPECT_EQ(GameObject::Find("P"), nullptr);
  Engine::Step();
  // The parent finishes both of its hooks before the child begins, and neither gets an Update in
  // this step.
  EXPECT_EQ(hooks, (std::vector<std::string>{"P.OnDisable", "P.OnDestroy", "C.OnDisable", "C.OnDestroy"}));
  EXPECT_EQ(World::Objects().size(), 0u);
}

TEST_F(GameObjectTest, DestroyFromOnDestroyIsHandledInTheSamePass) {
  auto* first = GameObject::Create("First")->AddComponent<SelfDestroyer>();
  Recorder* second = MakeRecorder("Second");
  first->other = &second->gameObject();
  Engine::Step();
  hooks.clear();
  Destroy(&first->gameObject());
  Engine::Step();
  // Second is still alive during this frame, so it updates normally. It is destroyed from First's
  // OnDestroy, and its teardown joins the running pass instead of waiting for another step, which
  // leaves the world empty after one.
  EXPECT_EQ(hooks, (std::vector<std::string>{"Second.Update", "Second.LateUpdate", "SelfDestroyer.OnDestroy",
                                             "Second.OnDisable", "Second.OnDestroy"}));
  EXPECT_EQ(World::Objects().size(), 0u);
}

// The object was inactive when the recorder was added, so Awake never ran, and teardown then skips
// OnDisable and OnDestroy as well.
TEST_F(GameObjectTest, OnDestroyOnlyForBehavioursThatAwoke) {
  GameObject* object = GameObject::Create("A");
  object->SetActive(false);
  MakeRecorder("A", object);
  Destroy(object);
  Engine::Step();
  EXPECT_TRUE(hooks.empty());
}

TEST_F(GameObjectTest, DestroyingOneComponentKeepsTheObject) {
  Recorder* r = MakeRecorder("A");
  GameObject* object = &r->gameObject();
  Destroy(r);
  // The lookup stops finding the component as soon as Destroy returns, although its OnDestroy runs
  // in the step below.
  EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
  Engine::Step();
  EXPECT_EQ(hooks.back(), "A.OnDestroy");
  EXPECT_EQ(object->Components().size(), 1u);  // the transform
}

TEST_F(GameObjectTest, DeactivatedDuringUpdateGetsNoLaterHooksThatFrame) {
  // The deactivator is created before the recorder so that its Update comes first. R has already
  // had Start by then, since the starts precede the updates, but its Update and LateUpdate are
  // dropped.
  auto* deactivator = GameObject::Create("D")->AddComponent<Deactivator>();
  Recorder* r = MakeRecorder("R");
  deactivator->target = &r->gameObject();
  Engine::Step();
  EXPECT_EQ(hooks, (std::vector<std::string>{"R.Awake", "R.OnEnable", "R.Start", "R.OnDisable"}));
}

TEST_F(GameObjectTest, LookupsByTypeNamePathAndTag) {
  GameObject* root = GameObject::Create("Root");
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  a->transform().SetParent(&root->transform());
  b->transform().SetParent(&a->transform());
  b->tag = "MainCamera";
  MakeRecorder("rb", b);
  // The path is relative to the transform it is called on and names one child per segment. A bare
  // "B" finds nothing below because B is a grandchild, not a direct child.
  EXPECT_EQ(root->transform().Find("A/B"), &b->transform());
  EXPECT_EQ(root->transform().Find("B"), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>()->label, "rb");
  // The upward search begins at the object itself, so B's own transform is returned and not that
  // of A.
  EXPECT_EQ(b->GetComponentInParent<Transform>(), &b->transform());
  EXPECT_EQ(GameObject::FindWithTag("MainCamera"), b);
  // Switching off A makes B inactive through its parent, though B's own flag is unchanged. The
  // default lookups now pass over B, and passing true brings it back.
  a->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_NE(root->GetComponentInChildren<Recorder>(true), nullptr);
  EXPECT_EQ(GameObject::Find("B"), nullptr);
  EXPECT_EQ(FindComponents<Recorder>().size(), 0u);
  EXPECT_EQ(FindComponents<Recorder>(true).size(), 1u);
}

// C's own active flag is left alone; coming under an inactive parent is enough to run OnDisable,
// and it runs inside SetParent.
TEST_F(GameObjectTest, ParentingUnderAnInactiveParentDisables) {
  GameObject* parent = GameObject::Create("P");
  parent->SetActive(false);
  MakeRecorder("C");
  GameObject::Find("C")->transform().SetParent(&parent->transform());
  EXPECT_EQ(hooks.back(), "C.OnDisable");
}

TEST_F(GameObjectTest, QuitRefusesCreationUntilReset) {
  // After a quit, Create returns null and logs an error naming the object, so callers have to
  // expect null until Reset lifts the refusal.
  Engine::Quit();
  LogCapture capture;
  EXPECT_EQ(GameObject::Create("late"), nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "late"));
  Engine::Reset();
  EXPECT_NE(GameObject::Create("fresh"), nullptr);
}


// ---- probes ----
class ReparentsOnDestroy : public Behaviour {
 public:
  Ref<GameObject> to;  // null: to the root
  bool self = true;    // move own object; else its first child
 protected:
  void OnDestroy() override {
    hooks.push_back("Mover.OnDestroy");
    // With self set to false the object must still have a child at this point, because the first
    // child is dereferenced directly.
    Transform& t = self ? transform() : *transform().GetChild(0);
    t.SetParent(to ? &to->transform() : nullptr);
  }
};

// M is part of the doomed subtree and moves itself under Keeper in the middle of the teardown. The
// move must not rescue it or leave Keeper holding a child that is about to go.
TEST_F(GameObjectTest, OwnOnDestroyMovesUnderLiveParent) {
  GameObject* keeper = GameObject::Create("Keeper");
  GameObject* doomed = GameObject::Create("Doomed");
  auto* mover = GameObject::Create("M")->AddComponent<ReparentsOnDestroy>();
  mover->transform().SetParent(&doomed->transform());
  mover->to = keeper;
  Destroy(doomed);
  Engine::Step();
  EXPECT_EQ(keeper->transform().childCount(), 0);
  // EXPECT_EQ does not stop a test, so if a child were left behind this loop would read through it
  // and let a memory checker notice a freed object.
  for (Transform* t : keeper->transform().Children()) (void)t->gameObject().name.size();
}

// The child died together with its parent, so moving it under a live object does not bring it
// back: its hooks still run, and Keeper is the one object left.
TEST_F(GameObjectTest, ParentMovesDeadChildAway) {
  GameObject* keeper = GameObject::Create("Keeper");
  auto* mover = GameObject::Create("M")->AddComponent<ReparentsOnDestroy>();
  mover->self = false;
  mover->to = keeper;
  Recorder* child = MakeRecorder("C");
  child->transform().SetParent(&mover->transform());
  Engine::Step();
  hooks.clear();
  Destroy(&mover->gameObject());
  Engine::Step();
  EXPECT_EQ(hooks, (std::vector<std::string>{"Mover.OnDestroy", "C.OnDisable", "C.OnDestroy"}));
  EXPECT_EQ(World::Objects().size(), 1u);
  EXPECT_EQ(keeper->transform().childCount(), 0);
}

// Its destructor reads the owner's label, so the routine holding it has to be torn down while the
// owner still exists.
struct TouchesOwner {
  Recorder* owner;
  ~TouchesOwner() { hooks.push_back("local of " + owner->label); }
};
class Waits : public Recorder {
 public:
  using Recorder::Recorder;
  Routine Hold() {
    TouchesOwner local{this};
    // The wait is far longer than the test, so the local above is still held in the suspended
    // routine when the owner is destroyed. Its destructor then runs because the routine is
    // discarded, not because it finished.
    co_await WaitSeconds(100);
  }
};

TEST_F(GameObjectTest, LiveObjectParentedUnderDestroyed) {
  GameObject* doomed = GameObject::Create("Doomed");
  auto* late = GameObject::Create("Late")->AddComponent<Waits>("Late");
  late->StartRoutine(late->Hold());
  Ref<Recorder> lateRef(late);
  Destroy(doomed);
  // Doomed is already destroyed but not yet torn down. A live object placed under it shares its
  // fate at once, hence the false reference; the first step then tears both down and the second
  // runs a frame without them.
  late->transform().SetParent(&doomed->transform());
  EXPECT_FALSE(lateRef);
  Engine::Step();
  Engine::Step();
}

// Within a builder the parent wakes before its child even when it was created later, so creation
// order decides only where parentage does not.
TEST_F(GameObjectTest, BuilderChildCreatedBeforeParent) {
  {
    BuildScope scope;
    Recorder* child = MakeRecorder("C");
    Recorder* parent = MakeRecorder("P");
    child->transform().SetParent(&parent->transform());
  }
  EXPECT_EQ(hooks, (std::vector<std::string>{"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"}));
}

// The recorders are added in the order C, D, A, yet the hooks follow the order in which the
// objects were created: A, D, C. D drops out because it was destroyed before the scope closed.
TEST_F(GameObjectTest, BuilderBatchWithDestroyed) {
  {
    BuildScope scope;
    GameObject* a = GameObject::Create("A");
    GameObject* d = GameObject::Create("D");
    GameObject* c = GameObject::Create("C");
    MakeRecorder("C", c);
    MakeRecorder("D", d);
    MakeRecorder("A", a);
    Destroy(d);
  }
  EXPECT_EQ(hooks, (std::vector<std::string>{"A.Awake", "A.OnEnable", "C.Awake", "C.OnEnable"}));
}

class ReactivatesInOnDisable : public Behaviour {
 protected:
  void OnEnable() override { hooks.push_back("X.OnEnable"); }
  void OnDisable() override {
    hooks.push_back("X.OnDisable");
    // Switches the object back on while the outer SetActive(false) is still going through its
    // components.
    gameObject().SetActive(true);
  }
};

TEST_F(GameObjectTest, ReactivateFromOnDisable) {
  GameObject* o = GameObject::Create("O");
  o->AddComponent<ReactivatesInOnDisable>();
  MakeRecorder("B", o);
  hooks.clear();
  o->SetActive(false);
  EXPECT_TRUE(o->activeSelf());
  // B has no entry at all: the nested activation overtakes the outer call before it reaches B,
  // which therefore stays enabled throughout.
  EXPECT_EQ(hooks, (std::vector<std::string>{"X.OnDisable", "X.OnEnable"}));
}

// Deactivating the parent passes over a child already destroyed. Its OnDisable comes later from
// the end-of-frame teardown, so it runs once and not twice.
TEST_F(GameObjectTest, DeactivatingParentOfDestroyedChild) {
  GameObject* p = GameObject::Create("P");
  Recorder* c = MakeRecorder("C");
  c->transform().SetParent(&p->transform());
  hooks.clear();
  Destroy(&c->gameObject());
  p->SetActive(false);
  EXPECT_TRUE(hooks.empty());
  Engine::Step();
  EXPECT_EQ(hooks, (std::vector<std::string>{"C.OnDisable", "C.OnDestroy"}));
}

class ThrowsOddly : public Behaviour {
 protected:
  // An int does not derive from std::exception, so a handler for that type alone would let it
  // through.
  void OnApplicationFocus(bool) override { throw 42; }
  void OnApplicationPause(bool) override { throw 43; }
};

TEST_F(GameObjectTest, FocusHookThrowingANonStandardValueIsLogged) {
  GameObject::Create("T")->AddComponent<ThrowsOddly>();
  LogCapture capture;
  Engine::EnterBackground();
  EXPECT_NO_THROW(Engine::Step());
  // One line for the focus hook and one for the pause hook, so the first throw does not keep the
  // second hook from running.
  EXPECT_EQ(capture.Count(LogLevel::Exception), 2u);
}

class ThrowsInAwake : public Behaviour {
 public:
  std::string label;
 protected:
  void Awake() override { hooks.push_back(label + ".Awake"); throw std::runtime_error("awake boom"); }
  void OnEnable() override { hooks.push_back(label + ".OnEnable"); }
  void OnDestroy() override { hooks.push_back(label + ".OnDestroy"); throw std::runtime_error("destroy boom"); }
};

TEST_F(GameObjectTest, ExceptionsFromAwakeAndOnDestroy) {
  LogCapture capture;
  {
    BuildScope scope;
    // The label can be set after AddComponent here because the builder holds Awake back until the
    // block ends.
    GameObject::Create("T")->AddComponent<ThrowsInAwake>()->label = "T";
    MakeRecorder("B");
  }
  // A throw from Awake costs neither the same behaviour's OnEnable nor the hooks of the next
  // object in the batch.
  EXPECT_EQ(hooks, (std::vector<std::string>{"T.Awake", "T.OnEnable", "B.Awake", "B.OnEnable"}));
  hooks.clear();
  Destroy(GameObject::Find("T"));
  Destroy(GameObject::Find("B"));
  Engine::Step();
  // T does not override OnDisable, hence its single entry. Its throw from OnDestroy does not stop
  // B's teardown, and both objects are removed.
  EXPECT_EQ(hooks, (std::vector<std::string>{"T.OnDestroy", "B.OnDisable", "B.OnDestroy"}));
  EXPECT_EQ(World::Objects().size(), 0u);
}

class DestroysOtherInStart : public Behaviour {
 public:
  Ref<GameObject> victim;
 protected:
  void Start() override { hooks.push_back("K.Start"); if (victim) Destroy(victim.Get()); }
};

// K was created first, so its Start runs while V is still waiting for its own in the same frame. V
// then gets no Start and no Update, just the teardown.
TEST_F(GameObjectTest, DestroyedBetweenSnapshotAndStart) {
  auto* k = GameObject::Create("K")->AddComponent<DestroysOtherInStart>();
  Recorder* v = MakeRecorder("V");
  k->victim = &v->gameObject();
  hooks.clear();
  Engine::Step();
  EXPECT_EQ(hooks, (std::vector<std::string>{"K.Start", "V.OnDisable", "V.OnDestroy"}));
}

class AppHooks : public Behaviour {
 public:
  std::string label;
 protected:
  void OnApplicationFocus(bool f) override { hooks.push_back(label + (f ? ".focus" : ".unfocus")); }
  void OnApplicationPause(bool p) override { hooks.push_back(label + (p ? ".pause" : ".resume")); }
  void OnApplicationQuit() override { hooks.push_back(label + ".quit"); }
};

TEST_F(GameObjectTest, ApplicationHooksReachEveryAwakeBehaviour) {
  auto* en = GameObject::Create("E")->AddComponent<AppHooks>(); en->label = "E";
  auto* dis = GameObject::Create("D")->AddComponent<AppHooks>(); dis->label = "D"; dis->SetEnabled(false);
  // I's object is inactive by the time the application hooks go out, and the expected list has no
  // entry for it. D is merely disabled and still receives them.
  auto* in = GameObject::Create("I")->AddComponent<AppHooks>(); in->label = "I"; in->gameObject().SetActive(false);
  Engine::EnterBackground();
  Engine::Step();
  Engine::Quit();
  // Every receiver gets the focus change before the first one hears of the pause.
  EXPECT_EQ(hooks, (std::vector<std::string>{"E.unfocus", "D.unfocus", "E.pause", "D.pause", "E.quit", "D.quit"}));
}

TEST_F(GameObjectTest, ChildAndParentSameFrame) {
  Recorder* p = MakeRecorder("P");
  Recorder* c = MakeRecorder("C");
  c->transform().SetParent(&p->transform());
  Engine::Step();
  hooks.clear();
  Destroy(&c->gameObject());
  Destroy(&p->gameObject());
  Engine::Step();
  EXPECT_EQ(World::Objects().size(), 0u);
  // The child is destroyed once by itself and again as part of its parent's subtree. Four entries
  // mean one OnDisable and one OnDestroy for each of the two, with no repeat.
  EXPECT_EQ(hooks.size(), 4u);
}

class AddsInAwake : public Behaviour {
 protected:
  void Awake() override { hooks.push_back("Adder.Awake"); gameObject().AddComponent<Recorder>("Added"); }
};

TEST_F(GameObjectTest, AddComponentInAwakeOfBatch) {
  {
    BuildScope scope;
    GameObject* o = GameObject::Create("O");
    o->AddComponent<AddsInAwake>();
    MakeRecorder("Second", o);
  }
  // A component added from inside Awake wakes within that call, even though a batch is being
  // released. Second, which was already waiting, comes after it.
  EXPECT_EQ(hooks, (std::vector<std::string>{"Adder.Awake", "Added.Awake", "Added.OnEnable", "Second.Awake", "Second.OnEnable"}));
}

TEST_F(GameObjectTest, RefsCompareCastAndGoFalseOnDestroy) {
  Recorder* a = MakeRecorder("A");
  Recorder* b = MakeRecorder("B");
  Ref<Recorder> ra(a), rb(b);
  Ref<Behaviour> base(a);
  EXPECT_FALSE(ra == rb);
  EXPECT_EQ(RefCast<Recorder>(base).Get(), a);
  Destroy(a);
  EXPECT_FALSE(base);
  EXPECT_FALSE(RefCast<Recorder>(base));
  Engine::Step();
  // The component has been torn down by now, and the reference must still answer false and compare
  // equal to nullptr.
  EXPECT_FALSE(ra);
  EXPECT_TRUE(ra == nullptr);
}
}  // namespace
