/*
 * Checks how an animation curve is read and edited. A table of curves, each with a time and an
 * expected value, runs through one parameterised test that covers interpolation, clamping outside
 * the keys and odd key sets. A separate test edits a single curve step by step, where each
 * expectation depends on the keys left by the calls before it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"

using namespace engine;

namespace {

struct CurveCase {
  const char* name;
  AnimationCurve curve;
  float time;
  float expected;
};
void PrintTo(const CurveCase& c, std::ostream* os) { *os << c.name; }

class CurveEvaluateTest : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveEvaluateTest, Evaluates) {
  const CurveCase& c = GetParam();
  EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.name;
}

// Used as an outgoing slope in the table, where it holds the key's value until the next key
// instead of blending towards it.
const float kInf = std::numeric_limits<float>::infinity();

// A key is written as time, value, incoming slope, outgoing slope. Smoothstep at 0.25 gives 3 *
// 0.0625 - 2 * 0.015625 = 0.15625. For the two zero-valued keys with slopes of 2 the curve is 2 *
// (2t^3 - 3t^2 + t), which is 0.1875 at 0.25 and 0 at 0.5.
INSTANTIATE_TEST_SUITE_P(
    Table, CurveEvaluateTest,
    ::testing::Values(
        CurveCase{"LinearMiddle", AnimationCurve::Linear(0, 0, 2, 4), 1, 2},
        CurveCase{"LinearQuarter", AnimationCurve::Linear(0, 0, 2, 4), 0.5f, 1},
        CurveCase{"ClampedBefore", AnimationCurve::Linear(1, 3, 2, 5), -4, 3},
        CurveCase{"ClampedAfter", AnimationCurve::Linear(1, 3, 2, 5), 9, 5},
        CurveCase{"EaseInOutMiddle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        // Flat tangents give the smoothstep 3t^2 - 2t^3.
        CurveCase{"EaseInOutQuarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        CurveCase{"EaseInOutScaled", AnimationCurve::EaseInOut(2, 10, 4, 20), 3, 15},
        CurveCase{"Constant", AnimationCurve::Constant(0, 1, 7), 0.3f, 7},
        CurveCase{"Empty", AnimationCurve(), 0.5f, 0},
        CurveCase{"SingleKey", AnimationCurve({{1, 4, 0, 0}}), -2, 4},
        CurveCase{"ThroughMiddleKey", AnimationCurve({{0, 0, 0, 0}, {1, 5, 0, 0}, {2, 0, 0, 0}}), 1, 5},
        // Slopes of 2 per second leaving and arriving: the cubic term cancels, the overshoot shows.
        CurveCase{"TangentsShapeSegment", AnimationCurve({{0, 0, 0, 2}, {1, 0, 2, 0}}), 0.5f, 0},
        CurveCase{"TangentsShapeSegmentQuarter", AnimationCurve({{0, 0, 0, 2}, {1, 0, 2, 0}}), 0.25f, 0.1875f},
        CurveCase{"UnsortedKeysAreSorted", AnimationCurve({{1, 10, 10, 10}, {0, 0, 10, 10}}), 0.5f, 5},
        CurveCase{"InfiniteTangentIsAStep", AnimationCurve({{0, 1, 0, kInf}, {1, 3, 0, 0}}), 0.99f, 1}),
    [](const ::testing::TestParamInfo<CurveCase>& info) { return std::string(info.param.name); });

// AddKey() returns the index where the key ended up. Time 0 goes in front of time 2, time 1 lands
// between them at index 1, and the second key at time 1 overwrites the value 3 with 4, so the
// length stays 3.
TEST(AnimationCurveTest, AddKeyKeepsTimeOrderAndReplacesAKeyAtTheSameTime) {
  AnimationCurve curve;
  EXPECT_EQ(curve.AddKey(2, 1), 0);
  EXPECT_EQ(curve.AddKey(0, 5), 0);
  EXPECT_EQ(curve.AddKey(1, 3), 1);
  EXPECT_EQ(curve.AddKey(1, 4), 1);
  ASSERT_EQ(curve.length(), 3);
  EXPECT_EQ(curve.keys()[1].value, 4);
  EXPECT_EQ(curve.StartTime(), 0);
  EXPECT_EQ(curve.EndTime(), 2);
  // NaN compares false with every time and so has no place in the order. It is refused with -1 and
  // adds nothing, which is why one valid removal below leaves two keys.
  EXPECT_EQ(curve.AddKey(std::numeric_limits<float>::quiet_NaN(), 1), -1);
  curve.RemoveKey(7);  // out of range: nothing
  curve.RemoveKey(0);
  EXPECT_EQ(curve.length(), 2);
}

}  // namespace
