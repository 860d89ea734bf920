/*
 * Fixes the rotation conventions that other code relies on: left-handed axes, Euler angles in
 * degrees applied z, then x, then y, and products that apply the right operand first. Rotations
 * are compared by the angle between them, because one rotation has two quaternions with opposite
 * signs. Further tests cover building rotations from directions, interpolation along the shorter
 * arc, and the fallback to no rotation for zero-length input.
 */
#include "engine/math/quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/scalar.h"
#include "support/expect_near.h"

namespace engine {
namespace {

constexpr float kTol = 1e-4f;
// Degrees: Euler angles and angles between rotations.
constexpr float kDegTol = 1e-3f;

// Comparing components would fail for q and -q, which turn everything the same way. The angle
// between them is 0, so this check accepts both.
void ExpectSameRotation(Quaternion actual, Quaternion expected, float tolDegrees = kDegTol) {
  EXPECT_NEAR(Quaternion::Angle(actual, expected), 0.0f, tolDegrees);
}

float Length(Quaternion q) { return std::sqrt(Quaternion::Dot(q, q)); }

TEST(QuaternionTest, RotatesTheAxesLeftHanded) {
  struct Case {
    Quaternion rotation;
    Vector3 input;
    Vector3 expected;
  };
  // A positive angle about y takes forward to right, and one about x takes forward to down. The
  // axis (0, 2, 0) is not of unit length, so AroundAxis has to normalise it. In the (90, 0, 90)
  // case roll takes right to up, and pitch then takes up to forward.
  const std::vector<Case> cases = {
      {Quaternion::FromEuler(0, 90, 0), Vector3::Forward(), Vector3::Right()},
      {Quaternion::FromEuler(0, -90, 0), Vector3::Forward(), Vector3::Left()},
      {Quaternion::FromEuler(90, 0, 0), Vector3::Forward(), Vector3::Down()},
      {Quaternion::FromEuler(0, 0, 90), Vector3::Up(), Vector3::Left()},
      {Quaternion::AroundAxis(90, {0, 2, 0}), Vector3::Forward(), Vector3::Right()},
      {Quaternion::AroundAxis(180, Vector3::Right()), Vector3::Up(), Vector3::Down()},
      // Order z, then x, then y: reversing it gives Up here.
      {Quaternion::FromEuler(90, 0, 90), Vector3::Right(), Vector3::Forward()},
      // Reversing it gives Forward here.
      {Quaternion::FromEuler(90, 90, 0), Vector3::Up(), Vector3::Right()},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    ExpectNear(cases[i].rotation * cases[i].input, cases[i].expected);
  }
}

TEST(QuaternionTest, EulerComposesYawPitchRoll) {
  const Vector3 e{25, -130, 70};
  // The rightmost factor acts first, so this is roll, then pitch, then yaw.
  const Quaternion composed = Quaternion::AroundAxis(e.y, Vector3::Up()) *
                              Quaternion::AroundAxis(e.x, Vector3::Right()) *
                              Quaternion::AroundAxis(e.z, Vector3::Forward());
  ExpectSameRotation(Quaternion::FromEuler(e), composed);
  // Quaternion product agrees with applying the rotations one by one.
  const Vector3 v{0.3f, -1.2f, 2.0f};
  ExpectNear(composed * v, Quaternion::AroundAxis(e.y, Vector3::Up()) *
                               (Quaternion::AroundAxis(e.x, Vector3::Right()) *
                                (Quaternion::AroundAxis(e.z, Vector3::Forward()) * v)));
}

TEST(QuaternionTest, EulerAnglesRoundTripAwayFromGimbalLock) {
  // Pitch stays strictly between -90 and 90 here, or the same range written as 270 to 360, so the
  // angles come back equal up to whole turns: -720.5 reads as 359.5 and 1080 as 0.
  const std::vector<Vector3> cases = {
      {0, 0, 0},      {0, 90, 0},    {0, 180, 0},     {0, 270, 0},   {0, 0, 90},
      {0, 0, 180},    {0, 0, 270},   {0, 90, 180},    {45, 0, 0},    {315, 0, 0},
      {30, 45, 60},   {-30, 200, -100}, {80, 10, 350}, {-80, 300, 5}, {89, 123, 45},
      {271, 12, 34},  {10, -720.5f, 1080}, {0, -1e-5f, 0},
  };
  for (const Vector3& e : cases) {
    SCOPED_TRACE(testing::Message() << e.x << ", " << e.y << ", " << e.z);
    const Vector3 back = Quaternion::FromEuler(e).ToEuler();
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_GE(back[axis], 0.0f);
      // The upper bound is strict. Adding 360 to -1e-5 rounds to exactly 360 in float, so a simple
      // wrap would fail this check on the last case.
      EXPECT_LT(back[axis], 360.0f);
      // The difference is taken round the circle, so 359.9999 counts as close to 0.
      EXPECT_NEAR(math::AngleDifference(back[axis], e[axis]), 0.0f, kDegTol);
    }
  }
}

TEST(QuaternionTest, EulerAnglesGiveAnEquivalentRotationElsewhere) {
  struct Case {
    Vector3 euler;
    bool gimbalLock;  // the whole turn goes into yaw, roll reads 0
  };
  // At a pitch of 90 or -90, yaw and roll turn about the same line, so only their combined effect
  // is defined. For example (90, 30, 40) is the same rotation as (90, 350, 0). Pitches just beside
  // 90 are marked false, and their roll is left unchecked.
  const std::vector<Case> cases = {
      {{90, 0, 0}, true},          {{90, 30, 0}, true},      {{90, 30, 40}, true},
      {{270, 200, -75}, true},     {{-90, 10, 10}, true},    {{90.0001f, 15, 5}, false},
      {{89.999f, 15, 5}, false},   {{89.9f, 310, 20}, false}, {{180, 0, 0}, false},
      {{180, 30, 60}, false},      {{135, -45, 10}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.euler.x << ", " << c.euler.y << ", " << c.euler.z);
    const Quaternion q = Quaternion::FromEuler(c.euler);
    const Vector3 back = q.ToEuler();
    // The angles themselves may differ from the input: a pitch of 135 comes back as 45 with yaw
    // and roll shifted by 180. So the rotations are compared instead.
    ExpectSameRotation(Quaternion::FromEuler(back), q);
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_GE(back[axis], 0.0f);
      EXPECT_LT(back[axis], 360.0f);
    }
    // Pitch is reported in [-90, 90] (as 0..90 or 270..360).
    EXPECT_TRUE(back.x <= 90.01f || back.x >= 269.99f) << back.x;
    if (c.gimbalLock) {
      EXPECT_NEAR(math::AngleDifference(back.z, 0), 0.0f, kDegTol);
    }
  }
  // The half pitch turn is read as yaw and roll of 180.
  const Vector3 flipped = Quaternion::FromEuler(180, 30, 60).ToEuler();
  // Pitch 180 becomes 0 and both other angles gain 180: 30 gives 210 and 60 gives 240.
  ExpectNear(flipped, {0, 210, 240}, kDegTol);
}

TEST(QuaternionTest, LookAlongMatchesKnownDirections) {
  struct Case {
    Vector3 forward;
    Vector3 up;
    Vector3 expectedForward;
    Vector3 expectedUp;
  };
  // Neither input has to be of unit length. For forward (1, 1, 0) the up vector loses its part
  // along forward, (0.5, 0.5, 0), which leaves (-0.5, 0.5, 0), the direction of (-1, 1, 0).
  const std::vector<Case> cases = {
      {Vector3::Forward(), Vector3::Up(), Vector3::Forward(), Vector3::Up()},
      {Vector3::Right(), Vector3::Up(), Vector3::Right(), Vector3::Up()},
      {Vector3::Back(), Vector3::Up(), Vector3::Back(), Vector3::Up()},
      {{0, 0, 5}, Vector3::Right(), Vector3::Forward(), Vector3::Right()},
      // Up not at right angles to forward: only its component across forward counts.
      {Vector3::Forward(), {0, 1, 1}, Vector3::Forward(), Vector3::Up()},
      {{1, 1, 0}, Vector3::Up(), Vector3{1, 1, 0}.Normalized(), Vector3{-1, 1, 0}.Normalized()},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    const Quaternion q = Quaternion::LookAlong(cases[i].forward, cases[i].up);
    EXPECT_NEAR(Length(q), 1.0f, kTol);
    ExpectNear(q * Vector3::Forward(), cases[i].expectedForward);
    ExpectNear(q * Vector3::Up(), cases[i].expectedUp);
  }
  ExpectSameRotation(Quaternion::LookAlong(Vector3::Right()), Quaternion::FromEuler(0, 90, 0));
  // Forward along up still faces the right way; zero forward is no rotation.
  ExpectNear(Quaternion::LookAlong(Vector3::Up()) * Vector3::Forward(), Vector3::Up());
  // With forward parallel to up, nothing is left to fix the roll, so only the forward direction is
  // checked.
  ExpectNear(Quaternion::LookAlong(Vector3::Down()) * Vector3::Forward(), Vector3::Down());
  ExpectSameRotation(Quaternion::LookAlong(Vector3::Zero()), Quaternion::Identity());
}

TEST(QuaternionTest, BetweenTurnsFromOntoTo) {
  struct Case {
    Vector3 from;
    Vector3 to;
    float angle;
  };
  // Opposite vectors have a zero cross product, so the axis must come from elsewhere; any axis at
  // right angles will do, and the test accepts each one. Parallel vectors of different length need
  // no turn at all.
  const std::vector<Case> cases = {
      {Vector3::Forward(), Vector3::Right(), 90},
      {Vector3::Up(), {0, 0, 3}, 90},
      {{1, 2, 3}, {2, 4, 6}, 0},
      {Vector3::Forward(), Vector3::Back(), 180},
      {Vector3::Right(), Vector3::Left(), 180},
      {{1, 2, 3}, {-1, -2, -3}, 180},
      {{1, 2, 3}, {-2, 0.5f, 1}, Vector3::Angle({1, 2, 3}, {-2, 0.5f, 1})},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    const Quaternion q = Quaternion::Between(cases[i].from, cases[i].to);
    EXPECT_NEAR(Length(q), 1.0f, kTol);
    // A rotation keeps length, so both sides are normalised before comparing.
    ExpectNear(q * cases[i].from.Normalized(), cases[i].to.Normalized());
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), cases[i].angle, kDegTol);
  }
  ExpectSameRotation(Quaternion::Between(Vector3::Zero(), Vector3::Up()),
                     Quaternion::Identity());
}

TEST(QuaternionTest, SlerpEndpointsMidpointAndShortestArc) {
  const Quaternion a = Quaternion::FromEuler(0, 10, 0);
  const Quaternion b = Quaternion::FromEuler(0, 100, 0);
  ExpectSameRotation(Quaternion::Slerp(a, b, 0), a);
  ExpectSameRotation(Quaternion::Slerp(a, b, 1), b);
  // The arc from 10 to 100 degrees is 90 long, so halfway is 10 + 45 = 55, and an unclamped 2 goes
  // on to 10 + 180 = 190.
  ExpectSameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::FromEuler(0, 55, 0));
  ExpectSameRotation(Quaternion::Slerp(a, b, 2), b);  // clamped
  ExpectSameRotation(Quaternion::SlerpUnclamped(a, b, 2), Quaternion::FromEuler(0, 190, 0));
  // -b is the same rotation as b: the path must not go the long way round.
  const Quaternion minusB{-b.x, -b.y, -b.z, -b.w};
  ExpectSameRotation(Quaternion::Slerp(a, minusB, 0.5f), Quaternion::FromEuler(0, 55, 0));
  // Slerp of (nearly) equal rotations must not divide by sin(0).
  const Quaternion same = Quaternion::Slerp(a, a, 0.3f);
  EXPECT_NEAR(Length(same), 1.0f, kTol);
  ExpectSameRotation(same, a);
  // Lerp normalises and also takes the short way.
  const Quaternion lerped = Quaternion::Lerp(a, minusB, 0.5f);
  // The plain average of these two quaternions has a length of about 0.92, so without normalising,
  // this check would fail.
  EXPECT_NEAR(Length(lerped), 1.0f, kTol);
  ExpectSameRotation(lerped, Quaternion::FromEuler(0, 55, 0));
}

TEST(QuaternionTest, RotateTowardsStepsAndLandsExactly) {
  const Quaternion from = Quaternion::Identity();
  const Quaternion to = Quaternion::FromEuler(0, 90, 0);
  // 30 of the 90 degrees are covered in one step.
  ExpectSameRotation(Quaternion::RotateTowards(from, to, 30), Quaternion::FromEuler(0, 30, 0));
  const Quaternion landed = Quaternion::RotateTowards(from, to, 200);
  // The components are compared directly, not by angle: once the step covers the whole arc the
  // target itself is returned, with no rounding and no change of sign.
  EXPECT_EQ(landed.x, to.x);
  EXPECT_EQ(landed.y, to.y);
  EXPECT_EQ(landed.z, to.z);
  EXPECT_EQ(landed.w, to.w);
}

TEST(QuaternionTest, AngleInverseAndNormalize) {
  const Quaternion a = Quaternion::FromEuler(0, 10, 0);
  EXPECT_NEAR(Quaternion::Angle(a, Quaternion::FromEuler(0, 40, 0)), 30.0f, kDegTol);
  // Negating all four components leaves the rotation the same, so the angle must be 0 and not 360.
  EXPECT_NEAR(Quaternion::Angle(a, {-a.x, -a.y, -a.z, -a.w}), 0.0f, kDegTol);
  // Small angles stay accurate (acos of a dot product would give noise here).
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::FromEuler(0, 0.01f, 0)), 0.01f,
              1e-4f);

  const Quaternion q = Quaternion::FromEuler(20, -75, 130);
  const Vector3 v{1, -2, 0.5f};
  // Rotating and then applying the inverse must give back the vector, which also checks that the
  // inverse goes on the left.
  ExpectNear(Quaternion::Inverse(q) * (q * v), v);
  ExpectSameRotation(q * Quaternion::Inverse(q), Quaternion::Identity());

  // A uniform scale changes the length but not the rotation, so normalising must recover q.
  const Quaternion scaled{q.x * 3, q.y * 3, q.z * 3, q.w * 3};
  EXPECT_NEAR(Length(scaled.Normalized()), 1.0f, kTol);
  ExpectSameRotation(scaled.Normalized(), q);
  // Degenerate input falls back to no rotation instead of NaN.
  const Quaternion zero{0, 0, 0, 0};
  ExpectSameRotation(zero.Normalized(), Quaternion::Identity());
  ExpectSameRotation(Quaternion::Inverse(zero), Quaternion::Identity());
  // An axis of zero length names no direction to turn about, so the 45 degrees are dropped.
  ExpectSameRotation(Quaternion::AroundAxis(45, Vector3::Zero()), Quaternion::Identity());
}

}  // namespace
}  // namespace engine
