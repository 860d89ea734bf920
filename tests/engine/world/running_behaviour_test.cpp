/*
 * Checks that RunningBehaviour::Current names the behaviour whose code is executing, for hooks,
 * timed calls, messages, routines and input events, and is null between them. Probe writes a line
 * to the shared seen list from each entry point, tagged when it is not the current one. Comparing
 * that list with untagged names therefore tests the call order and the current behaviour together.
 */
#include "engine/world/running_behaviour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world/game_object.h"
#include "engine/world/routine.h"
#include "engine/world/world.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// Each line: where the probe was, and whether it was the running behaviour there.
std::vector<std::string> seen;

class Probe : public Behaviour {
  CALLABLE_METHODS(Probe, Behaviour, Timed, Message)

  void Timed() { Note("timed call"); }
  void Message() { Note("message"); }
  Routine Steps() {
    Note("routine");
    co_await NextFrame();
    Note("routine resumed");
  }
  // A wrong or null current behaviour turns "Update" into "Update (not current)", which fails the
  // comparison.
  void Note(const std::string& where) {
    seen.push_back(where + (RunningBehaviour::Current() == this ? "" : " (not current)"));
  }

 protected:
  void Awake() override { Note("Awake"); }
  void Start() override {
    Note("Start");
    Invoke(METHOD_NAME(Probe, Timed), 0);
    // The first segment runs inside Start, so "routine" directly follows "Start".
    StartRoutine(Steps());
  }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnApplicationPause(bool) override { Note("pause"); }
  void OnPointerDown() override { Note("pointer"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

// Adds a probe from its Start: the probe's hooks run inside this one's.
class Nester : public Behaviour {
 protected:
  void Start() override {
    // Awake runs before this returns, which puts one behaviour's hook inside another's. The line
    // after it fails if the inner call leaves the current behaviour as null or as the probe.
    gameObject().AddComponent<Probe>();
    seen.push_back(std::string("Nester after the nested hooks") +
                   (RunningBehaviour::Current() == this ? "" : " (not current)"));
  }
};

class RunningBehaviourTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    seen.clear();
  }
};

TEST_F(RunningBehaviourTest, EachKindOfCallRunsAsItsBehaviourAndNothingRunsOutsideThem) {
  GameObject* object = GameObject::Create("Probe");
  Probe* probe = object->AddComponent<Probe>();
  // Frame 1 starts the probe. In frame 2 the timed call and then the routine run between Update
  // and LateUpdate.
  Engine::Run(2);
  probe->CallByName("Message");
  World::BroadcastPause(true);
  World::SendPointerDown(*object);
  Destroy(object);
  Engine::Step();
  EXPECT_EQ(RunningBehaviour::Current(), nullptr);
  EXPECT_EQ(seen, (std::vector<std::string>{"Awake", "Start", "routine", "Update", "LateUpdate", "Update",
                                            "timed call", "routine resumed", "LateUpdate", "message", "pause",
                                            "pointer", "OnDestroy"}));
}

TEST_F(RunningBehaviourTest, NestedHooksGiveTheOuterBehaviourBackWhenTheyReturn) {
  GameObject::Create("Nester")->AddComponent<Nester>();
  Engine::Step();
  ASSERT_GE(seen.size(), 2u);
  EXPECT_EQ(seen[0], "Awake");
  EXPECT_EQ(seen[1], "Nester after the nested hooks");
  EXPECT_EQ(RunningBehaviour::Current(), nullptr);
}

}  // namespace
