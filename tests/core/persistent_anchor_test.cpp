/*
 * Checks that PersistentAnchor::Get() answers with one live root transform through scene loads,
 * engine resets and destruction. Besides Get(), the tests read two statics of the class: a flag,
 * and a handle that turns false once its object is gone. CountAnchors searches the world by name,
 * so a second anchor would show even if Get() went on returning the first.
 */
#include "core/persistent_anchor.h"

#include <gtest/gtest.h>

#include "engine/world/game_object.h"
#include "engine/assets/scene_manager.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;

class PersistentAnchorTest : public EngineTest {};

// Objects that are listed but no longer alive are left out, so the count is right straight after a
// Destroy.
int CountAnchors() {
  int n = 0;
  for (const auto& object : engine::World::Objects())
    if (object->IsAlive() && object->name == "PersistentAnchor") ++n;
  return n;
}

TEST_F(PersistentAnchorTest, OneRootAnchorThatSurvivesSceneLoads) {
  engine::Transform& first = PersistentAnchor::Get();
  engine::Transform& second = PersistentAnchor::Get();
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(CountAnchors(), 1);
  EXPECT_EQ(first.parent(), nullptr);
  EXPECT_TRUE(PersistentAnchor::anchorCreated);

  GameObject::Create("CarManager")->transform().SetParent(&first);
  engine::SceneManager::RegisterScene("AnchorTestScene", [] { GameObject::Create("SceneThing"); });
  engine::SceneManager::LoadScene("AnchorTestScene");
  engine::Engine::Step();
  // Proves that the scene really loaded; without it the two checks below would pass with no load
  // at all.
  EXPECT_NE(GameObject::Find("SceneThing"), nullptr);
  EXPECT_EQ(&PersistentAnchor::Get(), &first);
  EXPECT_NE(first.Find("CarManager"), nullptr);
}

TEST_F(PersistentAnchorTest, AResetOrADestroyLeavesRoomForAFreshAnchor) {
  engine::Ref<engine::Transform> before = &PersistentAnchor::Get();
  engine::Engine::Reset();
  EXPECT_FALSE(before);
  EXPECT_FALSE(PersistentAnchor::anchorCreated);
  engine::Ref<engine::Transform> after = &PersistentAnchor::Get();
  EXPECT_TRUE(after);
  EXPECT_EQ(CountAnchors(), 1);

  // Even with the flag still set, a dead anchor is replaced.
  engine::Destroy(&after->gameObject());
  EXPECT_TRUE(PersistentAnchor::anchorCreated);
  EXPECT_TRUE(PersistentAnchor::Get().gameObject().IsAlive());
  EXPECT_EQ(CountAnchors(), 1);
}

// A manager reached from a hook while everything is being torn down.
class LateCaller : public engine::Behaviour {
 public:
  // Static because the component itself is gone by the time the test reads the answer.
  static inline bool gotLiveAnchor = false;

 protected:
  void OnDestroy() override { gotLiveAnchor = PersistentAnchor::Get().gameObject().IsAlive(); }
};

TEST_F(PersistentAnchorTest, GetStillAnswersDuringTheQuitTeardown) {
  PersistentAnchor::Get();
  GameObject::Create("Late")->AddComponent<LateCaller>();
  // A static keeps its value between repeated runs, so an old true has to be cleared first.
  LateCaller::gotLiveAnchor = false;
  engine::Engine::Reset();
  EXPECT_TRUE(LateCaller::gotLiveAnchor);
  EXPECT_EQ(CountAnchors(), 0) << "the teardown took that anchor with it";
  EXPECT_FALSE(PersistentAnchor::anchorTransform);
}

}  // namespace
