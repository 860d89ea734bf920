/*
 * Pins down the numeric conventions of the math types: axis handedness, colour conversion and
 * rounding, rect edges, matrix layout and clip space, and the scalar helpers. Most tests are
 * tables of inputs with expected values worked out by hand, run in a loop that names the failing
 * case. Degenerate inputs such as zero vectors, singular matrices, empty ranges and NaN are
 * included because callers depend on the fixed fallback results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/math/scalar.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "support/expect_near.h"

namespace engine {
namespace {

constexpr float kTol = 1e-4f;

// Compares element by element and prints the position, so one failure report shows which row and
// column differ. The tolerance is absolute, so it suits matrices with modest values.
void ExpectMatrixNear(const Matrix4x4& actual, const Matrix4x4& expected, float tol = kTol) {
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      EXPECT_NEAR(actual.m(row, col), expected.m(row, col), tol) << "(" << row << ", " << col << ")";
    }
  }
}

// ---- Vectors ----

TEST(VectorTest, CrossFollowsTheLeftHandedAxes) {
  // The three products are one cycle of the axes. Swapping the operands of any of them would flip
  // the sign of the result.
  EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
  EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
  EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
}

TEST(VectorTest, NormalizedAndAngleHandleDegenerateVectors) {
  // Below some small length a vector counts as zero and is not blown up to unit length. For
  // Vector3 that limit lies between 4e-6 and 2e-5, as these two lines show.
  EXPECT_EQ((Vector3{4e-6f, 0, 0}.Normalized()), Vector3::Zero());
  ExpectNear((Vector3{2e-5f, 0, 0}.Normalized()), Vector3::Right());
  ExpectNear((Vector3{3, 0, 4}.Normalized()), {0.6f, 0, 0.8f});
  EXPECT_EQ((Vector2{1e-6f, 1e-6f}.Normalized()), Vector2::Zero());
  EXPECT_NEAR((Vector2{3, 4}.Normalized().Length()), 1.0f, kTol);

  struct Case {
    Vector3 from;
    Vector3 to;
    float degrees;
  };
  // In the nearly parallel case the cosine is about 1 - 5e-9, which rounds to 1 in float. An acos
  // of it would give 0 and miss 0.0057296 by more than kTol. A zero vector has no direction, and
  // its angle is defined as 0.
  const std::vector<Case> cases = {
      {Vector3::Right(), Vector3::Up(), 90},
      {{1, 0, 0}, {5, 0, 0}, 0},
      {{1, 0, 0}, {1, 1e-4f, 0}, 0.0057296f},  // nearly parallel stays accurate
      {Vector3::Forward(), Vector3::Back(), 180},
      {{1, 1, 0}, {1, 0, 0}, 45},
      {Vector3::Zero(), Vector3::Up(), 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.degrees, kTol);
}

TEST(VectorTest, MovesProjectsAndClamps) {
  const Vector3 start{0, 0, 0};
  const Vector3 target{3, 0, 4};
  // The distance is 5, so a step of 2.5 goes halfway.
  ExpectNear(Vector3::MoveTowards(start, target, 2.5f), {1.5f, 0, 2});
  EXPECT_EQ(Vector3::MoveTowards(start, target, 5.0001f), target);  // lands exactly
  // With no distance left, dividing by the length would give NaN; the target must come back
  // unchanged.
  EXPECT_EQ(Vector3::MoveTowards(target, target, 1), target);

  // The length of the second vector does not matter, only its direction: (0, 5, 0) keeps just the
  // y part. A zero direction gives zero, not a division by zero.
  ExpectNear(Vector3::Project({2, 3, 4}, {0, 5, 0}), {0, 3, 0});
  EXPECT_EQ(Vector3::Project({2, 3, 4}, Vector3::Zero()), Vector3::Zero());

  // (0, 6, 8) has length 10 and is halved to reach 5. A vector exactly at the limit stays as it
  // is.
  ExpectNear(Vector3::ClampLength({0, 6, 8}, 5), {0, 3, 4});
  EXPECT_EQ(Vector3::ClampLength({0, 3, 4}, 5), (Vector3{0, 3, 4}));

  EXPECT_EQ(Vector3::Min({1, 5, -2}, {3, 2, -1}), (Vector3{1, 2, -2}));
  EXPECT_EQ(Vector3::Max({1, 5, -2}, {3, 2, -1}), (Vector3{3, 5, -1}));
  EXPECT_EQ(Vector3::Scale({1, 2, 3}, {4, 5, 6}), (Vector3{4, 10, 18}));

  // Lerp limits t to the range 0 to 1, so 1.5 stops at the end point and -1 at the start.
  // LerpUnclamped carries on past the end: 10 * 1.5 = 15.
  EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 20, 30}, 1.5f), (Vector3{10, 20, 30}));
  EXPECT_EQ(Vector3::LerpUnclamped({0, 0, 0}, {10, 20, 30}, 1.5f), (Vector3{15, 30, 45}));
  EXPECT_EQ(Vector2::Lerp({0, 0}, {2, 4}, -1), Vector2::Zero());
  EXPECT_EQ(Vector4::Lerp({0, 0, 0, 0}, {2, 4, 6, 8}, 0.5f), (Vector4{1, 2, 3, 4}));
}

TEST(VectorTest, IndexingClampsOutOfRange) {
  Vector3 v{1, 2, 3};
  EXPECT_EQ(v[0], 1);
  EXPECT_EQ(v[2], 3);
  // An index past the end reads the last component and a negative one reads the first, so a bad
  // index gives no out-of-bounds access.
  EXPECT_EQ(v[7], 3);
  EXPECT_EQ(v[-1], 1);
  // Assigning through the index changes the vector itself, so the non-const operator returns a
  // reference.
  v[1] = 9;
  EXPECT_EQ(v, (Vector3{1, 9, 3}));
}

// ---- Colour ----

TEST(ColorTest, HsvRoundTrip) {
  struct Case {
    Color rgb;
    float h, s, v;
  };
  // Hue is a fraction of a full turn, not degrees. For (0.2, 0.4, 0.6) blue is largest and the
  // spread is 0.4, so hue is (4 + (0.2 - 0.4) / 0.4) / 6 = 7/12 and saturation is 0.4 / 0.6 = 2/3.
  // For (1, 0, 0.5) the raw hue is -0.5 / 6, which wraps to 11/12. Greys have no hue and read 0,
  // and black also reads saturation 0, where dividing by the largest channel would fail.
  const std::vector<Case> cases = {
      {Color::Red(), 0, 1, 1},
      {Color::Green(), 1.0f / 3, 1, 1},
      {Color::Blue(), 2.0f / 3, 1, 1},
      {Color::Yellow(), 1.0f / 6, 1, 1},
      {{1, 0, 1}, 5.0f / 6, 1, 1},
      {{1, 0, 0.5f}, 11.0f / 12, 1, 1},  // hue wraps below red
      {Color::Gray(), 0, 0, 0.5f},
      {Color::Black(), 0, 0, 0},
      {Color::White(), 0, 0, 1},
      {{0.2f, 0.4f, 0.6f}, 7.0f / 12, 2.0f / 3, 0.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rgb.r << ", " << c.rgb.g << ", " << c.rgb.b);
    // Starting at -1, outside the valid range, makes an output that ToHsv fails to write show up
    // as a mismatch.
    float h = -1, s = -1, v = -1;
    Color::ToHsv(c.rgb, h, s, v);
    EXPECT_NEAR(h, c.h, kTol);
    EXPECT_NEAR(s, c.s, kTol);
    EXPECT_NEAR(v, c.v, kTol);
    const Color back = Color::FromHsv(h, s, v);
    EXPECT_NEAR(back.r, c.rgb.r, kTol);
    EXPECT_NEAR(back.g, c.rgb.g, kTol);
    EXPECT_NEAR(back.b, c.rgb.b, kTol);
    EXPECT_EQ(back.a, 1.0f);
  }
  // Hue 1 is red again.
  const Color wrapped = Color::FromHsv(1, 1, 1);
  EXPECT_NEAR(wrapped.r, 1, kTol);
  EXPECT_NEAR(wrapped.g, 0, kTol);
  EXPECT_NEAR(wrapped.b, 0, kTol);
}

TEST(ColorTest, ByteColorRoundsToNearestAfterClamping) {
  struct Case {
    float channel;
    uint8_t byte;
  };
  // The byte is the clamped channel times 255, rounded: 0.5 gives 127.5 and becomes 128, 0.002
  // gives 0.51 and becomes 1, and 0.0019 gives 0.4845 and becomes 0. NaN needs a defined result
  // because converting it straight to an integer is undefined in C++.
  const std::vector<Case> cases = {
      {0, 0},       {1, 255},       {0.2f, 51},     {0.5f, 128},    {0.498f, 127},
      {0.002f, 1},  {0.0019f, 0},   {-0.5f, 0},     {1.5f, 255},
      {std::numeric_limits<float>::quiet_NaN(), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.channel);
    const ByteColor bytes = Color{c.channel, 0, 1, c.channel}.ToByteColor();
    EXPECT_EQ(bytes.r, c.byte);
    EXPECT_EQ(bytes.a, c.byte);
    EXPECT_EQ(bytes.b, 255);
  }
  const Color back = ByteColor{255, 51, 0, 128}.ToColor();
  EXPECT_NEAR(back.r, 1, 1e-6f);
  EXPECT_NEAR(back.g, 0.2f, 1e-6f);
  EXPECT_NEAR(back.b, 0, 1e-6f);
  EXPECT_NEAR(back.a, 128 / 255.0f, 1e-6f);
  // A byte colour must survive the trip to floats and back unchanged.
  EXPECT_EQ(ByteColor::FromColor(back), (ByteColor{255, 51, 0, 128}));
}

TEST(ColorTest, ArithmeticAndLerp) {
  EXPECT_EQ((Color{1, 0, 0}).a, 1.0f);  // opaque unless told otherwise
  EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 2), Color::White());
  // Alpha is blended like the other channels, and the products below scale it too.
  EXPECT_EQ(Color::Lerp(Color::Transparent(), Color::White(), 0.5f), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
  EXPECT_EQ((Color{0.5f, 1, 0.25f, 1}) * (Color{0.5f, 0.5f, 1, 0.5f}), (Color{0.25f, 0.5f, 0.25f, 0.5f}));
  EXPECT_EQ(Color::White() * 0.5f, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
}

// ---- Rect ----

TEST(RectTest, ContainsIsMinInclusiveMaxExclusive) {
  // The rect spans x from 10 to 40 and y from 20 to 60, which puts its centre at (25, 40).
  const Rect rect{10, 20, 30, 40};
  EXPECT_EQ(rect.xMax(), 40);
  EXPECT_EQ(rect.yMax(), 60);
  EXPECT_EQ(rect.center(), (Vector2{25, 40}));
  struct Case {
    Vector2 point;
    bool inside;
  };
  // Points on the maximum edges are outside, so two rects placed side by side do not both claim a
  // point on their shared edge.
  const std::vector<Case> cases = {
      {{10, 20}, true},  {{25, 40}, true},  {{39.99f, 59.99f}, true}, {{40, 30}, false},
      {{20, 60}, false}, {{9.99f, 30}, false}, {{40, 60}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rect.Contains(c.point), c.inside) << c.point.x << ", " << c.point.y;
  }
  // A rect given with a negative size covers the same area.
  EXPECT_TRUE((Rect{40, 60, -30, -40}).Contains({25, 40}));
}

TEST(RectTest, OverlapsNeedsSharedArea) {
  const Rect rect{0, 0, 10, 10};
  EXPECT_TRUE(rect.Overlaps({5, 5, 10, 10}));
  EXPECT_TRUE(rect.Overlaps({2, 2, 1, 1}));    // inside
  EXPECT_TRUE(rect.Overlaps({-5, -5, 20, 20}));  // around
  EXPECT_FALSE(rect.Overlaps({10, 0, 5, 5}));  // touching edge
  EXPECT_FALSE(rect.Overlaps({0, 11, 5, 5}));
  // Starting at 15 with width -10, the rect covers x from 5 to 15 and so shares 5 to 10 with the
  // first one.
  EXPECT_TRUE(rect.Overlaps({15, 5, -10, 2}));  // negative width reaching back in
}

// ---- Matrix ----

TEST(MatrixTest, LayoutIsColumnMajor) {
  const Matrix4x4 t = Matrix4x4::Translate({1, 2, 3});
  // Element index is column * 4 + row, so the x translation in row 0 of column 3 sits at 12. The
  // accessor m takes the row first.
  EXPECT_EQ(t.elements[12], 1);
  EXPECT_EQ(t.m(1, 3), 2);
  EXPECT_EQ(t.GetColumn(3), (Vector4{1, 2, 3, 1}));
  EXPECT_EQ(t.GetRow(3), (Vector4{0, 0, 0, 1}));
  Matrix4x4 m = Matrix4x4::Identity();
  m.SetColumn(0, {5, 6, 7, 8});
  EXPECT_EQ(m.m(2, 0), 7);
  EXPECT_EQ(m.Transpose().m(0, 2), 7);
}

TEST(MatrixTest, TrsAgreesWithScaleRotateTranslateByHand) {
  const Vector3 position{3, -2, 7};
  const Quaternion rotation = Quaternion::FromEuler(30, 120, -15);
  const Vector3 scale{2, 0.5f, 3};
  const Matrix4x4 trs = Matrix4x4::Compose(position, rotation, scale);
  // Matrices apply from right to left: the point is scaled first, then rotated, then moved.
  // Another order would give a different matrix, since the scale is not uniform.
  ExpectMatrixNear(trs, Matrix4x4::Translate(position) * Matrix4x4::Rotate(rotation) *
                            Matrix4x4::Scale(scale));

  const std::vector<Vector3> points = {{0, 0, 0}, {1, 0, 0}, {0.5f, -4, 2}, {-3, 3, 3}};
  for (const Vector3& p : points) {
    SCOPED_TRACE(testing::Message() << p.x << ", " << p.y << ", " << p.z);
    const Vector3 byHand = position + rotation * Vector3::Scale(p, scale);
    // ProjectPoint and MapPoint agree here because the bottom row is (0, 0, 0, 1). MapDirection
    // leaves out the translation, so its expected value has no position term.
    ExpectNear(trs.ProjectPoint(p), byHand);
    ExpectNear(trs.MapPoint(p), byHand);
    ExpectNear(trs.MapDirection(p), rotation * Vector3::Scale(p, scale));
    const Vector4 homogeneous = trs * Vector4{p.x, p.y, p.z, 1};
    ExpectNear({homogeneous.x, homogeneous.y, homogeneous.z}, byHand);
  }

  ExpectMatrixNear(trs * trs.Inverse(), Matrix4x4::Identity());
  ExpectMatrixNear(trs.Inverse() * trs, Matrix4x4::Identity());
  // 2 * 0.5 * 3 = 3; rotation and translation leave the determinant unchanged.
  EXPECT_NEAR(trs.Determinant(), 3.0f, kTol);  // the product of the scales
  ExpectNear(trs.Inverse().ProjectPoint(trs.ProjectPoint({1, 2, 3})), {1, 2, 3});
}

TEST(MatrixTest, SingularMatrixHasNoInverse) {
  // A y scale of 0 flattens space into a plane, so the determinant is 0 and nothing can undo it.
  // The all-zero matrix is the signal for this, and callers can compare against it.
  const Matrix4x4 flat = Matrix4x4::Compose({1, 2, 3}, Quaternion::FromEuler(0, 45, 0), {1, 0, 1});
  EXPECT_EQ(flat.Inverse(), Matrix4x4::Zero());
}

TEST(MatrixTest, PerspectiveMapsTheFrustumToClipSpace) {
  const float fov = 60, aspect = 16.0f / 9, zNear = 0.3f, zFar = 1000;
  const Matrix4x4 p = Matrix4x4::Perspective(fov, aspect, zNear, zFar);
  // The view looks along +z, and depth runs from -1 at the near plane to 1 at the far plane. The
  // far check allows a wider tolerance of 1e-3.
  ExpectNear(p.ProjectPoint({0, 0, zNear}), {0, 0, -1});
  EXPECT_NEAR(p.ProjectPoint({0, 0, zFar}).z, 1, 1e-3f);
  // The top right corner of the near plane.
  const float halfHeight = zNear * std::tan(fov * 0.5f * math::kDeg2Rad);
  // Half the height at the near plane is 0.3 * tan(30 degrees), about 0.173, and the aspect ratio
  // widens that to about 0.308.
  ExpectNear(p.ProjectPoint({halfHeight * aspect, halfHeight, zNear}), {1, 1, -1});
  // A point twice as far lands half as far from the centre.
  const Vector3 deeper = p.ProjectPoint({halfHeight * aspect, halfHeight, 2 * zNear});
  EXPECT_NEAR(deeper.x, 0.5f, kTol);
  EXPECT_NEAR(deeper.y, 0.5f, kTol);

  // A zero aspect, equal planes or a zero field of view would divide by zero, so each of them
  // gives the identity matrix.
  EXPECT_EQ(Matrix4x4::Perspective(60, 0, 0.3f, 1000), Matrix4x4::Identity());
  EXPECT_EQ(Matrix4x4::Perspective(60, 1, 5, 5), Matrix4x4::Identity());
  EXPECT_EQ(Matrix4x4::Perspective(0, 1, 0.3f, 1000), Matrix4x4::Identity());
}

TEST(MatrixTest, OrthographicMapsTheBoxToClipSpace) {
  const Matrix4x4 o = Matrix4x4::Orthographic(-4, 4, -3, 3, 0.1f, 100);
  ExpectNear(o.ProjectPoint({-4, -3, 0.1f}), {-1, -1, -1});
  ExpectNear(o.ProjectPoint({4, 3, 100}), {1, 1, 1});
  // Orthographic depth is linear, so the middle of the range, (0.1 + 100) / 2 = 50.05, lands at 0.
  ExpectNear(o.ProjectPoint({0, 0, 50.05f}), {0, 0, 0});
  // Equal left and right edges leave no width to divide by.
  EXPECT_EQ(Matrix4x4::Orthographic(1, 1, -3, 3, 0.1f, 100), Matrix4x4::Identity());
}

// ---- scalar helpers ----

TEST(ScalarMathTest, WrappingAndAngles) {
  // The name repeats the call as text, since the failure message would otherwise show only two
  // numbers.
  struct Case {
    const char* name;
    float actual;
    float expected;
  };
  // Wrap stays non-negative, unlike fmod: -10 becomes 350. Bounce runs up to the length and back,
  // so 3 over length 2 returns to 1. AngleDifference takes the short way and reports a half turn
  // as +180, never -180. LerpAngle adds to its start, 350 + 20 * 0.5 = 360, and does not wrap the
  // result, while MoveTowardsAngle returns the target itself, 10, once it is in reach. SmoothStep
  // at 0.25 is 0.0625 * (3 - 0.5) = 0.15625 of the range. Zero-length ranges give 0.
  const std::vector<Case> cases = {
      {"Wrap(370, 360)", math::Wrap(370, 360), 10},
      {"Wrap(-10, 360)", math::Wrap(-10, 360), 350},
      {"Wrap(720, 360)", math::Wrap(720, 360), 0},
      {"Wrap(5, 0)", math::Wrap(5, 0), 0},
      {"Bounce(3, 2)", math::Bounce(3, 2), 1},
      {"Bounce(5, 2)", math::Bounce(5, 2), 1},
      {"Bounce(4, 2)", math::Bounce(4, 2), 0},
      {"Bounce(-1, 2)", math::Bounce(-1, 2), 1},
      {"AngleDifference(10, 350)", math::AngleDifference(10, 350), -20},
      {"AngleDifference(350, 10)", math::AngleDifference(350, 10), 20},
      {"AngleDifference(0, 180)", math::AngleDifference(0, 180), 180},
      {"AngleDifference(0, -180)", math::AngleDifference(0, -180), 180},
      {"AngleDifference(0, 540)", math::AngleDifference(0, 540), 180},
      {"AngleDifference(720, 30)", math::AngleDifference(720, 30), 30},
      {"LerpAngle(350, 10, 0.5)", math::LerpAngle(350, 10, 0.5f), 360},
      {"LerpAngle(0, 90, 2)", math::LerpAngle(0, 90, 2), 90},
      {"MoveTowardsAngle(350, 10, 5)", math::MoveTowardsAngle(350, 10, 5), 355},
      {"MoveTowardsAngle(350, 10, 30)", math::MoveTowardsAngle(350, 10, 30), 10},
      {"MoveTowards(0, 10, 3)", math::MoveTowards(0, 10, 3), 3},
      {"MoveTowards(0, -10, 30)", math::MoveTowards(0, -10, 30), -10},
      {"InverseLerp(5, 5, 7)", math::InverseLerp(5, 5, 7), 0},
      {"InverseLerp(0, 10, 5)", math::InverseLerp(0, 10, 5), 0.5f},
      {"InverseLerp(10, 0, 2.5)", math::InverseLerp(10, 0, 2.5f), 0.75f},
      {"InverseLerp(0, 10, 20)", math::InverseLerp(0, 10, 20), 1},
      {"Lerp(0, 10, 1.5)", math::Lerp(0, 10, 1.5f), 10},
      {"LerpUnclamped(0, 10, 1.5)", math::LerpUnclamped(0, 10, 1.5f), 15},
      {"SmoothStep(0, 10, 0.25)", math::SmoothStep(0, 10, 0.25f), 1.5625f},
      {"SmoothStep(0, 10, 2)", math::SmoothStep(0, 10, 2), 10},
      {"Sign(0)", math::Sign(0), 1},
      {"Sign(-0.1)", math::Sign(-0.1f), -1},
      {"Clamp01(-3)", math::Clamp01(-3), 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.actual, c.expected, kTol) << c.name;
  EXPECT_EQ(math::Clamp(7, 0, 5), 5);
  EXPECT_EQ(math::Clamp(-7, 0, 5), 0);
}

TEST(ScalarMathTest, RoundingHalvesToEvenAndSaturates) {
  struct Case {
    float value;
    int32_t round, floor, ceil;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Ties go to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2. Values beyond
  // int32_t stop at its limits and NaN gives 0, because a plain cast of either is undefined.
  const std::vector<Case> cases = {
      {0.5f, 0, 0, 1},   {1.5f, 2, 1, 2},    {2.5f, 2, 2, 3},     {-0.5f, 0, -1, 0},
      {-1.5f, -2, -2, -1}, {-2.5f, -2, -3, -2}, {2.6f, 3, 2, 3},   {-2.4f, -2, -3, -2},
      {1e20f, INT32_MAX, INT32_MAX, INT32_MAX}, {-1e20f, INT32_MIN, INT32_MIN, INT32_MIN},
      {nan, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(math::RoundToInt(c.value), c.round);
    EXPECT_EQ(math::FloorToInt(c.value), c.floor);
    EXPECT_EQ(math::CeilToInt(c.value), c.ceil);
  }
  EXPECT_EQ(math::Round(3.5f), 4.0f);
}

TEST(ScalarMathTest, SpringTowardsStandsStillWithoutTime) {
  for (float target : {0.0f, 5.0f, -5.0f}) {
    float velocity = 2;
    // With a time step of 0 the speed cannot be worked out from the distance covered, so both the
    // position and the velocity must stay untouched.
    EXPECT_EQ(math::SpringTowards(0, target, velocity, 0.3f, 0), 0.0f);
    EXPECT_EQ(velocity, 2.0f);
  }
  float velocity = 0;
  EXPECT_EQ(math::SpringTowards(1, 1, velocity, 0.3f, 1.0f / 60), 1.0f);
  EXPECT_EQ(velocity, 0.0f);
}

TEST(ScalarMathTest, SpringTowardsApproachesWithoutOvershoot) {
  float current = 0, velocity = 0, previous = 0;
  for (int frame = 0; frame < 120; ++frame) {
    // The velocity is passed by reference and carries the motion from one call to the next. 120
    // steps of 1/60 are two seconds, four times the smoothing time of 0.5.
    current = math::SpringTowards(current, 10, velocity, 0.5f, 1.0f / 60);
    EXPECT_GE(current, previous);
    EXPECT_LE(current, 10.0f);
    previous = current;
  }
  EXPECT_NEAR(current, 10, 0.1f);
  // The speed limit caps how far one step can go.
  velocity = 0;
  current = 0;
  for (int frame = 0; frame < 60; ++frame) {
    // Sixty steps make one second, so a speed limit of 2 allows at most 2 units however far away
    // the target is. The lower bound below checks that the speed still builds up quickly.
    current = math::SpringTowards(current, 1000, velocity, 0.1f, 1.0f / 60, 2);
  }
  EXPECT_LE(current, 2.0f + kTol);
  EXPECT_GT(current, 1.5f);
}

TEST(ScalarMathTest, NearlyEqual) {
  EXPECT_TRUE(math::NearlyEqual(1, 1 + 1e-7f));
  // The tolerance grows with the size of the values: a gap of 0.5 at a million is a relative 5e-7
  // and passes, while 0.001 at 1 does not.
  EXPECT_TRUE(math::NearlyEqual(1e6f, 1e6f + 0.5f));
  EXPECT_FALSE(math::NearlyEqual(1, 1.001f));
  EXPECT_TRUE(math::NearlyEqual(0, 0));
  // Next to zero a relative tolerance shrinks to almost nothing, so this helper does not suit a
  // test for being close to zero.
  EXPECT_FALSE(math::NearlyEqual(0, 1e-30f));
}

}  // namespace
}  // namespace engine
