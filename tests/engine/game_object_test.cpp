/*
 * Pins down when lifecycle hooks run as objects are created, switched on and off, reparented and
 * destroyed. Recorder appends its hooks to one shared list under its label, and the tests compare
 * that list after direct calls or after Engine::Step. Awake, OnEnable and OnDisable can run inside
 * the call that causes them, while Start, the updates and the hooks of destruction wait for a
 * step. Three helper behaviours create, destroy or deactivate objects from within hooks to test
 * the order under nesting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/transform.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

std::vector<std::string> hooks;

class Recorder : public Behaviour {
 public:
  // AddComponent passes its arguments on to this constructor. The label is separate from the
  // object's name, so a recorder labelled rb can sit on object B.
  explicit Recorder(std::string name = "?") : label(std::move(name)) {}
  std::string label;
  int builderValue = 0;
  // Copy of builderValue taken in Awake, which shows whether a value set by the builder arrived in
  // time. It stays -1 if Awake never ran.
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

// Creates an object named after the label unless one is given. Passing an object lets a test
// deactivate it before the recorder is added.
Recorder* MakeRecorder(const std::string& label, GameObject* on = nullptr) {
  GameObject* object = on ? on : GameObject::Create(label);
  return object->AddComponent<Recorder>(label);
}

// Creates two more managers from inside its own Awake, as the start-up sequence does.
class Spawner : public Behaviour {
 protected:
  void Awake() override {
    hooks.push_back("Spawner.Awake");
    MakeRecorder("Child1");
    hooks.push_back("Spawner.between");
    MakeRecorder("Child2");
    hooks.push_back("Spawner.AwakeEnd");
  }
};

// Destroys another object while it is itself being destroyed, so that new work arrives in the
// middle of the destruction pass.
class SelfDestroyer : public Behaviour {
 public:
  // A Ref turns false once its target is destroyed, which makes the check in OnDestroy meaningful.
  Ref<GameObject> other;

 protected:
  void OnDestroy() override {
    hooks.push_back("SelfDestroyer.OnDestroy");
    if (other) Destroy(other.Get());
  }
};

class Deactivator : public Behaviour {
 public:
  Ref<GameObject> target;

 protected:
  void Update() override {
    if (target) target->SetActive(false);
  }
};

class GameObjectTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    hooks.clear();
  }
};

TEST_F(GameObjectTest, NestedCreationRunsAwakeAndOnEnableBeforeAddComponentReturns) {
  GameObject::Create("Spawner")->AddComponent<Spawner>();
  // Each child finishes Awake and OnEnable inside the parent's Awake, before the next line of that
  // Awake runs.
  EXPECT_EQ(hooks, (std::vector<std::string>{"Spawner.Awake", "Child1.Awake", "Child1.OnEnable", "Spawner.between",
                                             "Child2.Awake", "Child2.OnEnable", "Spawner.AwakeEnd"}));
}

TEST_F(GameObjectTest, BuilderHoldsHooksUntilItEndsThenRunsThemInCreationOrder) {
  {
    BuildScope scope;
    Recorder* parent = MakeRecorder("P");
    Recorder* child = MakeRecorder("C");
    child->transform().SetParent(&parent->transform());
    // Set after AddComponent but before the scope ends, so Awake still sees the 7.
    parent->builderValue = 7;
    EXPECT_TRUE(hooks.empty());
  }
  // The order goes object by object: P gets both hooks before C gets its first.
  EXPECT_EQ(hooks, (std::vector<std::string>{"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"}));
  EXPECT_EQ(GameObject::Find("P")->GetComponent<Recorder>()->seenInAwake, 7);
}

TEST_F(GameObjectTest, StartRunsOnceAtTheFirstFrameAndNoUpdateBeforeIt) {
  MakeRecorder("A");
  Engine::Step();
  Engine::Step();
  // Start appears only in the first of the two frames, ahead of that frame's Update.
  EXPECT_EQ(hooks, (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate",
                                             "A.Update", "A.LateUpdate"}));
}

TEST_F(GameObjectTest, InactiveObjectGetsAwakeOnlyWhenFirstActivated) {
  GameObject* object = GameObject::Create("A");
  // Must come before the recorder is added, because AddComponent on an active object would run
  // Awake at once.
  object->SetActive(false);
  MakeRecorder("A", object);
  Engine::Step();
  EXPECT_TRUE(hooks.empty());
  object->SetActive(true);
  // SetActive runs both hooks itself with no step in between, and Start is still to come.
  EXPECT_EQ(hooks, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
  object->SetActive(false);
  EXPECT_EQ(hooks.back(), "A.OnDisable");
}

TEST_F(GameObjectTest, DisabledBehaviourIsAwakeButNotEnabled) {
  GameObject* object = GameObject::Create("A");
  object->SetActive(false);
  Recorder* r = MakeRecorder("A", object);
  // Switched off before the object is first activated. Awake needs only an active object, whereas
  // OnEnable also needs the behaviour to be enabled.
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
  Engine::Step();
  hooks.clear();

  Destroy(&parent->gameObject());
  EXPECT_FALSE(parentRef);
  // The child goes with its parent, and its Ref turns false in the same call although only the
  // parent was named.
  EXPECT_FALSE(childObject);
  EXPECT_TRUE(hooks.empty());
  EXPECT_EQ(GameObject::Find("P"), nullptr);
  Engine::Step();
  // No Update entries: an object marked for destruction is skipped for the rest of the frame. Each
  // object gets both hooks before the next one, parent first.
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
  // Second still updates normally because it isn't marked until the first object's OnDestroy runs
  // at the end of the frame. Its own hooks then follow in that same step.
  EXPECT_EQ(hooks, (std::vector<std::string>{"Second.Update", "Second.LateUpdate", "SelfDestroyer.OnDestroy",
                                             "Second.OnDisable", "Second.OnDestroy"}));
  EXPECT_EQ(World::Objects().size(), 0u);
}

TEST_F(GameObjectTest, OnDestroyOnlyForBehavioursThatAwoke) {
  GameObject* object = GameObject::Create("A");
  object->SetActive(false);
  MakeRecorder("A", object);
  Destroy(object);
  Engine::Step();
  // The object was never active, so Awake never ran and there is nothing for OnDestroy to balance.
  EXPECT_TRUE(hooks.empty());
}

TEST_F(GameObjectTest, DestroyingOneComponentKeepsTheObject) {
  Recorder* r = MakeRecorder("A");
  GameObject* object = &r->gameObject();
  Destroy(r);
  // Lookups stop finding the component at once, although its hooks wait for the step.
  EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
  Engine::Step();
  EXPECT_EQ(hooks.back(), "A.OnDestroy");
  EXPECT_EQ(object->Components().size(), 1u);  // the transform
}

TEST_F(GameObjectTest, DeactivatedDuringUpdateGetsNoLaterHooksThatFrame) {
  // Created before the recorder, so its Update comes first and switches R off before R's own turn.
  auto* deactivator = GameObject::Create("D")->AddComponent<Deactivator>();
  Recorder* r = MakeRecorder("R");
  deactivator->target = &r->gameObject();
  Engine::Step();
  // R.Start is there because Start hooks run ahead of the updates. Update and LateUpdate are
  // missing because R was off by then.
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
  EXPECT_EQ(root->transform().Find("A/B"), &b->transform());
  // A path is followed from the direct children, so B isn't found without going through A.
  EXPECT_EQ(root->transform().Find("B"), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>()->label, "rb");
  // The search upwards begins with the object itself.
  EXPECT_EQ(b->GetComponentInParent<Transform>(), &b->transform());
  EXPECT_EQ(GameObject::FindWithTag("MainCamera"), b);
  // B's own flag stays on, but it counts as inactive under A. The lookups below skip it unless
  // true is passed to include inactive objects.
  a->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_NE(root->GetComponentInChildren<Recorder>(true), nullptr);
  EXPECT_EQ(GameObject::Find("B"), nullptr);
  EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 0u);
  EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 1u);
}

TEST_F(GameObjectTest, ParentingUnderAnInactiveParentDisables) {
  GameObject* parent = GameObject::Create("P");
  parent->SetActive(false);
  MakeRecorder("C");
  GameObject::Find("C")->transform().SetParent(&parent->transform());
  // SetParent runs the hook itself, without a step.
  EXPECT_EQ(hooks.back(), "C.OnDisable");
}

TEST_F(GameObjectTest, QuitRefusesCreationUntilReset) {
  Engine::Quit();
  LogCapture capture;
  EXPECT_EQ(GameObject::Create("late"), nullptr);
  // The refused creation returns null and logs an error that names the object.
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "late"));
  Engine::Reset();
  EXPECT_NE(GameObject::Create("fresh"), nullptr);
}

}  // namespace
