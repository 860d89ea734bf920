#include "core/creation_helper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/persistent_anchor.h"
#include "engine/world/game_object.h"
#include "engine/assets/resources.h"
#include "engine/world/world.h"
#include "support/engine_fixture.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace Orvik::Testing {
class FakeAdManager : public engine::Behaviour {
 public:
  static constexpr std::string_view typeName = "Orvik.Testing.FakeAdManager";
};
}  // namespace Orvik::Testing

class FakeCarManager : public engine::Behaviour {
 public:
  static constexpr std::string_view typeName = "FakeCarManager";
  bool awoken = false;

 protected:
  void Awake() override { awoken = true; }
};

namespace {

// Remembers where its object stood when Awake ran.
class Placed : public engine::Behaviour {
 public:
  Vector3 positionInAwake;

 protected:
  void Awake() override { positionInAwake = transform().position(); }
};

class Other : public engine::Behaviour {};

constexpr const char* kPath = "Prefabs/Test/Placed";
constexpr const char* kMissing = "Prefabs/Test/Missing";

bool Near(const Vector3& a, const Vector3& b) { return (a - b).Length() < 1e-4f; }
bool Near(const Quaternion& a, const Quaternion& b) { return std::abs(Quaternion::Dot(a, b)) > 0.99999f; }

class CreationHelperTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Resources::RegisterTemplate(kPath, [] {
      GameObject* object = GameObject::Create("Placed");
      object->transform().SetPosition({1, 2, 3});
      object->transform().SetRotation(Quaternion::FromEuler({0, 90, 0}));
      object->transform().SetLocalScale({2, 2, 2});
      object->AddComponent<Placed>();
      return object;
    });
  }
  static size_t ObjectCount() { return engine::World::Objects().size(); }
};

TEST_F(CreationHelperTest, ScriptInstancesAreNamedAfterTheirFullTypeName) {
  engine::Transform& anchor = PersistentAnchor::Get();
  auto* ads = CreationHelper::SpawnScriptInstance<Orvik::Testing::FakeAdManager>(&anchor);
  auto* cars = CreationHelper::SpawnScriptInstance<FakeCarManager>(&anchor);
  ASSERT_NE(ads, nullptr);
  ASSERT_NE(cars, nullptr);
  EXPECT_EQ(ads->gameObject().name, "Orvik.Testing.FakeAdManager");
  EXPECT_EQ(cars->gameObject().name, "FakeCarManager");
  EXPECT_EQ(cars->transform().parent(), &anchor);
  EXPECT_TRUE(cars->awoken);
  auto* loose = CreationHelper::SpawnScriptInstance<FakeCarManager>(nullptr);
  EXPECT_EQ(loose->transform().parent(), nullptr);
}

TEST_F(CreationHelperTest, EveryPathFormWithAMissingPathCreatesNothing) {
  engine::Transform& parent = GameObject::Create("Parent")->transform();
  const std::function<bool()> forms[] = {
      [] { return CreationHelper::Spawn<Placed>(kMissing, Vector3{1, 2, 3}) == nullptr; },
      [&] { return CreationHelper::Spawn<Placed>(kMissing, parent) == nullptr; },
      [&] { return CreationHelper::SpawnLocal(kMissing, &parent, Vector3{}) == nullptr; },
      [&] { return CreationHelper::SpawnLocal<Placed>(kMissing, &parent, Vector3{}) == nullptr; },
  };
  for (size_t i = 0; i < std::size(forms); ++i) {
    const size_t before = ObjectCount();
    engine::LogCapture capture;
    EXPECT_TRUE(forms[i]()) << "form " << i;
    EXPECT_EQ(ObjectCount(), before) << "form " << i;
    EXPECT_EQ(capture.Entries().size(), 1u) << "form " << i;
  }
}

TEST_F(CreationHelperTest, SpawnAtAPositionKeepsTheTemplatesRotationAndAwakeSeesThePose) {
  auto* placed = CreationHelper::Spawn<Placed>(kPath, Vector3{10, 0, -5});
  ASSERT_NE(placed, nullptr);
  EXPECT_TRUE(Near(placed->transform().position(), {10, 0, -5}));
  EXPECT_TRUE(Near(placed->positionInAwake, {10, 0, -5}));
  EXPECT_TRUE(Near(placed->transform().rotation(), Quaternion::FromEuler({0, 90, 0})));
  EXPECT_EQ(placed->transform().parent(), nullptr);

  const size_t before = ObjectCount();
  EXPECT_EQ(CreationHelper::Spawn<Other>(kPath, Vector3{}), nullptr) << "the object has no such component";
  EXPECT_EQ(ObjectCount(), before + 1);
}

TEST_F(CreationHelperTest, SpawnAtATransformTakesItsWorldPose) {
  engine::Transform& holder = GameObject::Create("Holder")->transform();
  holder.SetPosition({0, 5, 0});
  engine::Transform& marker = GameObject::Create("Marker")->transform();
  marker.SetParent(&holder, false);
  marker.SetLocalPosition({1, 0, 0});
  marker.SetLocalEulerAngles({0, 0, 45});
  auto* placed = CreationHelper::Spawn<Placed>(engine::Resources::LoadTemplate(kPath), marker);
  ASSERT_NE(placed, nullptr);
  EXPECT_TRUE(Near(placed->transform().position(), {1, 5, 0}));
  EXPECT_TRUE(Near(placed->transform().rotation(), marker.rotation()));
  EXPECT_EQ(placed->transform().parent(), nullptr);
}

TEST_F(CreationHelperTest, SpawnLocalKeepsWorldOrientationAndScaleUnderTheParent) {
  engine::Transform& parent = GameObject::Create("Parent")->transform();
  parent.SetPosition({100, 0, 0});
  parent.SetRotation(Quaternion::FromEuler({0, 0, 30}));
  parent.SetLocalScale({0.5f, 0.5f, 0.5f});
  GameObject* object = CreationHelper::SpawnLocal(kPath, &parent, Vector3{0, 1, 0});
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->transform().parent(), &parent);
  EXPECT_TRUE(Near(object->transform().localPosition(), {0, 1, 0}));
  EXPECT_TRUE(Near(object->transform().rotation(), Quaternion::FromEuler({0, 90, 0})));
  EXPECT_TRUE(Near(object->transform().worldScale(), {2, 2, 2}));

  auto* loose = CreationHelper::SpawnLocal<Placed>(kPath, nullptr, Vector3{4, 5, 6});
  ASSERT_NE(loose, nullptr);
  EXPECT_EQ(loose->transform().parent(), nullptr);
  EXPECT_TRUE(Near(loose->transform().position(), {4, 5, 6}));
}

}  // namespace
