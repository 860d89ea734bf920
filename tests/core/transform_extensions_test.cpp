/*
 * Checks helpers that change chosen components of a transform or a material and must leave the
 * others as they were, along with the signed angle between two vectors and the right axis of a
 * rigidbody. The transform test is one running sequence on a single child object, so each expected
 * value includes what the calls before it left; moving or removing a step changes the later
 * numbers.
 */
#include "core/transform_extensions.h"

#include <gtest/gtest.h>

#include "core/material_extensions.h"
#include "core/rigidbody_extensions.h"
#include "core/vector3_helper.h"
#include "engine/world/game_object.h"
#include "support/engine_fixture.h"
#include "support/expect_near.h"

namespace {

using engine::Vector3;

class SceneObjectExtensionsTest : public EngineTest {};

TEST_F(SceneObjectExtensionsTest, EachSetterChangesOnlyItsComponents) {
  auto* parent = engine::GameObject::Create("Parent");
  // The parent is moved but not turned or scaled, so a world position is the local one plus (10,
  // 20, 30), and mixing up the two spaces would show.
  parent->transform().SetPosition({10, 20, 30});
  auto* child = engine::GameObject::Create("Child");
  child->transform().SetParent(&parent->transform(), false);
  engine::Transform& t = child->transform();
  t.SetLocalPosition({1, 2, 3});

  TransformExtensions::SetLocalPositionX(t, 5);
  ExpectNear(t.localPosition(), {5, 2, 3});
  TransformExtensions::SetLocalPositionY(t, 6);
  TransformExtensions::SetLocalPositionZ(t, 7);
  ExpectNear(t.localPosition(), {5, 6, 7});
  TransformExtensions::SetLocalPositionXY(t, engine::Vector2{-1, -2});
  ExpectNear(t.localPosition(), {-1, -2, 7});

  // World setters work in world space, through the parent.
  TransformExtensions::SetPositionY(t, 0);
  // The local (-1, -2, 7) lies at (9, 18, 37) in the world; only the 18 is replaced by 0.
  ExpectNear(t.position(), {9, 0, 37});
  TransformExtensions::SetPositionZ(t, 1);
  // The 99 sits in the component that the setter must ignore, so it may not turn up in the result.
  TransformExtensions::SetPositionXZ(t, Vector3{4, 99, 5});
  ExpectNear(t.position(), {4, 0, 5});
  TransformExtensions::SetPositionXY(t, Vector3{7, 8, 99});
  ExpectNear(t.position(), {7, 8, 5});

  t.SetLocalEulerAngles({10, 20, 30});
  TransformExtensions::SetLocalEulerY(t, 45);
  ExpectNear(t.localEulerAngles(), {10, 45, 30});
  TransformExtensions::SetLocalEulerZ(t, 5);
  ExpectNear(t.localEulerAngles(), {10, 45, 5});
  t.SetLocalScale({2, 3, 4});
  TransformExtensions::SetScaleX(t, 9);
  ExpectNear(t.localScale(), {9, 3, 4});

  TransformExtensions::ResetLocal(t);
  ExpectNear(t.localPosition(), Vector3::Zero());
  ExpectNear(t.localScale(), Vector3::One());
  // Compared exactly: the reset must give the identity itself, with no rounding left over from the
  // rotations above.
  const engine::Quaternion q = t.localRotation();
  EXPECT_EQ(q.x, 0.0f);
  EXPECT_EQ(q.y, 0.0f);
  EXPECT_EQ(q.z, 0.0f);
  EXPECT_EQ(q.w, 1.0f);
}

TEST(Vector3HelperTest, AngleSignedFollowsTheAxis) {
  // The cross product of x and z is (0, -1, 0), which points against the axis, hence -90; turning
  // the axis round turns the sign.
  EXPECT_NEAR(Vector3Helper::AngleSigned({1, 0, 0}, {0, 0, 1}, {0, 1, 0}), -90, 1e-4f);
  EXPECT_NEAR(Vector3Helper::AngleSigned({1, 0, 0}, {0, 0, 1}, {0, -1, 0}), 90, 1e-4f);
  // Opposite vectors have a zero cross product, which gives no sign; the result must then be +180.
  EXPECT_NEAR(Vector3Helper::AngleSigned({1, 0, 0}, {-1, 0, 0}, {0, 1, 0}), 180, 1e-4f);
  EXPECT_NEAR(Vector3Helper::AngleSigned({1, 0, 0}, {1, 0, 0}, {0, 1, 0}), 0, 1e-4f);
}

TEST_F(SceneObjectExtensionsTest, MaterialHelpersLeaveAMaterialWithoutColourAlone) {
  engine::LogCapture capture;
  engine::Material plain("Plain");
  MaterialExtensions::SetAlpha(plain, 0.5f);
  MaterialExtensions::SetGray(plain, 0.5f);
  // Setting a colour on a material that has none would add a property, so the helpers must first
  // look whether it is there, and do so without logging.
  EXPECT_TRUE(plain.PropertyNames().empty());
  EXPECT_TRUE(capture.Entries().empty());

  engine::Material tinted("Tinted");
  tinted.SetColor({0.2f, 0.4f, 0.6f, 0.8f});
  // Grey replaces red, green and blue and keeps the alpha of 0.8; SetAlpha then does the reverse.
  MaterialExtensions::SetGray(tinted, 0.3f);
  EXPECT_EQ(tinted.color(), (engine::Color{0.3f, 0.3f, 0.3f, 0.8f}));
  MaterialExtensions::SetAlpha(tinted, 0.1f);
  EXPECT_EQ(tinted.color(), (engine::Color{0.3f, 0.3f, 0.3f, 0.1f}));
}

TEST_F(SceneObjectExtensionsTest, RigidbodyRightFollowsItsRotation) {
  auto* body = engine::GameObject::Create("Body")->AddComponent<engine::Rigidbody>();
  // A turn of 90 degrees about y carries the right axis from (1, 0, 0) to (0, 0, -1).
  body->SetRotation(engine::Quaternion::FromEuler(0, 90, 0));
  const engine::Vector3 right = RigidbodyExtensions::GetRight(*body);
  EXPECT_NEAR(right.x, 0, 1e-5f);
  EXPECT_NEAR(right.z, -1, 1e-5f);
}

}  // namespace
