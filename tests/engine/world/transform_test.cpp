/*
 * Pins down how a child's world pose is composed from its parent's, what reparenting keeps, and
 * how rotations and sibling order behave. The tests build fresh named objects through the
 * fixture's helper, change local or world values, and read the other side back. Poses that pass
 * through rotation maths are compared with a tolerance, while angles, counts and pointers must
 * match exactly.
 */
#include "engine/world/transform.h"

#include <gtest/gtest.h>

#include "engine/world/game_object.h"
#include "support/engine_fixture.h"
#include "support/expect_near.h"

using namespace engine;

namespace {

class TransformTest : public EngineTest {
 protected:
  Transform& Make(const char* name) { return GameObject::Create(name)->transform(); }
};

TEST_F(TransformTest, ChildWorldPoseFollowsParentTranslationRotationAndScale) {
  Transform& parent = Make("P");
  Transform& child = Make("C");
  parent.SetPosition({10, 0, 0});
  parent.SetLocalEulerAngles({0, 90, 0});
  parent.SetLocalScale({2, 2, 2});
  child.SetParent(&parent, false);
  child.SetLocalPosition({0, 0, 1});
  // Yaw 90 turns forward into right; scale 2 doubles the offset.
  ExpectNear(child.position(), {12, 0, 0});
  ExpectNear(child.forward(), {1, 0, 0});
  ExpectNear(child.worldScale(), {2, 2, 2});
  ExpectNear(parent.WorldToLocal(child.position()), {0, 0, 1});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOnlyWhenAsked) {
  Transform& parent = Make("P");
  Transform& kept = Make("K");
  Transform& local = Make("L");
  parent.SetPosition({0, 5, 0});
  parent.SetLocalEulerAngles({0, 0, 90});
  kept.SetPosition({1, 2, 3});
  local.SetPosition({1, 2, 3});
  kept.SetParent(&parent, true);
  local.SetParent(&parent, false);
  ExpectNear(kept.position(), {1, 2, 3});
  ExpectNear(local.localPosition(), {1, 2, 3});
  kept.SetParent(nullptr);
  ExpectNear(kept.position(), {1, 2, 3});
  // Detaching the first child leaves one behind, so the parent's list has to shrink as well.
  EXPECT_EQ(parent.childCount(), 1);
}

TEST_F(TransformTest, LocalEulerAnglesReadBackAsSet) {
  Transform& t = Make("T");
  // Angles recomputed from a quaternion could come back in another form, 350 as -10 for instance,
  // so the exact comparison needs the angles kept as they were set.
  const Vector3 cases[] = {{0, 0, 0}, {10, 20, 30}, {0, 270, 0}, {45, 0, 350}};
  for (const auto& e : cases) {
    t.SetLocalEulerAngles(e);
    EXPECT_EQ(t.localEulerAngles(), e);
  }
  t.Rotate({0, 90, 0});
  // The turn multiplies on the right of the last case's rotation, so it is made about the object's
  // own axes.
  ExpectNear(t.localRotation() * Vector3::Forward(), (Quaternion::FromEuler(45, 0, 350) * Quaternion::FromEuler(0, 90, 0)) *
                                                         Vector3::Forward());
}

TEST_F(TransformTest, RefusesCyclesAndKeepsSiblingOrder) {
  Transform& a = Make("A");
  Transform& b = Make("B");
  Transform& c = Make("C");
  b.SetParent(&a);
  c.SetParent(&a);
  LogCapture capture;
  // b already hangs under a, so this would close a loop; a has to stay a root.
  a.SetParent(&b);
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "own child"));
  c.SetAsFirstSibling();
  EXPECT_EQ(a.GetChild(0), &c);
  EXPECT_EQ(b.GetSiblingIndex(), 1);
}

}  // namespace
