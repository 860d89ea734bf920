/*
 * Checks the easing functions, which map progress from 0 to 1 onto an eased value, both for named
 * eases and for a curve used as an ease. A table fixes single points, and loops over the list of
 * eases check what they share: exact end values, clamped input and, apart from the back eases, a
 * result inside 0 to 1. The range checks rely on a helper that samples an ease densely and returns
 * its largest or smallest value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/animation/ease.h"

using namespace engine;

namespace {

// The loops below see only what is listed here, so a new ease has to be added to be covered by
// them.
const std::vector<Ease> kAllEases = {Ease::Linear,    Ease::InSine,    Ease::OutSine,   Ease::InOutSine, Ease::InQuad,
                                     Ease::OutQuad,   Ease::InOutQuad, Ease::InCubic,   Ease::OutCubic,  Ease::InOutCubic,
                                     Ease::InBack,    Ease::OutBack,   Ease::InOutBack};

struct EaseCase {
  const char* name;
  Ease ease;
  float t;
  float expected;
};
void PrintTo(const EaseCase& c, std::ostream* os) { *os << c.name; }

class EaseValueTest : public ::testing::TestWithParam<EaseCase> {};

// The tolerance allows for float rounding and for the table's values being rounded to seven
// decimals.
TEST_P(EaseValueTest, MatchesKnownValue) {
  const EaseCase c = GetParam();
  EXPECT_NEAR(EaseFunctions::Evaluate(c.ease, c.t), c.expected, 1e-5f) << c.name << " at " << c.t;
}

// The values follow from the formulas. OutQuad at 0.5 is 1 - 0.5^2 = 0.75, InOutQuad at 0.75 is 1
// - 2 * 0.25^2 = 0.875, and InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625. OutBack mirrors InBack, so
// at 0.5 it gives 1 + 0.0876975.
INSTANTIATE_TEST_SUITE_P(
    Table, EaseValueTest,
    ::testing::Values(EaseCase{"Linear", Ease::Linear, 0.25f, 0.25f},
                      EaseCase{"InQuad", Ease::InQuad, 0.5f, 0.25f},
                      EaseCase{"OutQuad", Ease::OutQuad, 0.5f, 0.75f},
                      EaseCase{"InOutQuad", Ease::InOutQuad, 0.5f, 0.5f},
                      EaseCase{"InOutQuadFirstHalf", Ease::InOutQuad, 0.25f, 0.125f},
                      EaseCase{"InOutQuadSecondHalf", Ease::InOutQuad, 0.75f, 0.875f},
                      EaseCase{"InCubic", Ease::InCubic, 0.5f, 0.125f},
                      EaseCase{"OutCubic", Ease::OutCubic, 0.5f, 0.875f},
                      EaseCase{"InOutCubic", Ease::InOutCubic, 0.25f, 0.0625f},
                      EaseCase{"InSine", Ease::InSine, 0.5f, 0.2928932f},
                      EaseCase{"OutSine", Ease::OutSine, 0.5f, 0.7071068f},
                      EaseCase{"InOutSine", Ease::InOutSine, 0.25f, 0.1464466f},
                      EaseCase{"InBack", Ease::InBack, 0.5f, -0.0876975f},
                      EaseCase{"OutBack", Ease::OutBack, 0.5f, 1.0876975f},
                      EaseCase{"InOutBack", Ease::InOutBack, 0.5f, 0.5f}),
    [](const ::testing::TestParamInfo<EaseCase>& info) { return std::string(info.param.name); });

// The ends are compared exactly, not within a tolerance, so a formula that only comes close to 0
// or 1 fails. Progress outside the range is clamped to the nearer end, and NaN counts as 0.
TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOneAndClampsItsInput) {
  for (Ease e : kAllEases) {
    const int index = static_cast<int>(e);
    EXPECT_EQ(EaseFunctions::Evaluate(e, 0), 0.0f) << index;
    EXPECT_EQ(EaseFunctions::Evaluate(e, 1), 1.0f) << index;
    EXPECT_EQ(EaseFunctions::Evaluate(e, -3), 0.0f) << index;
    EXPECT_EQ(EaseFunctions::Evaluate(e, 7), 1.0f) << index;
    EXPECT_EQ(EaseFunctions::Evaluate(e, std::nanf("")), 0.0f) << index;
  }
}

// Samples 10001 evenly spaced points, both ends included, so the result is the extreme of the
// samples and can miss the true peak by a tiny amount. The starting values of -10 and 10 lie far
// outside what these eases return, so the first sample replaces them.
float Extreme(Ease e, bool maximum, float overshoot = EaseFunctions::kDefaultOvershoot) {
  float best = maximum ? -10.0f : 10.0f;
  for (int i = 0; i <= 10000; ++i) {
    const float v = EaseFunctions::Evaluate(e, i / 10000.0f, overshoot);
    best = maximum ? std::max(best, v) : std::min(best, v);
  }
  return best;
}

// OutBack rises above 1 near its end and InBack dips below 0 near its start. In-out back does
// both, and gets the wider tolerance because its overshoot is only roughly ten percent.
TEST(EaseTest, BackEasesOvershootByTenPercentWithTheStandardOvershoot) {
  EXPECT_NEAR(Extreme(Ease::OutBack, true), 1.1f, 0.001f);
  EXPECT_NEAR(Extreme(Ease::InBack, false), -0.1f, 0.001f);
  // Each half of in-out back overshoots about as much.
  EXPECT_NEAR(Extreme(Ease::InOutBack, true), 1.1f, 0.005f);
  EXPECT_NEAR(Extreme(Ease::InOutBack, false), -0.1f, 0.005f);
}

// The back formula is 1 + (s + 1)(t - 1)^3 + s(t - 1)^2 with overshoot s. At s = 0 the last term
// vanishes and 1 + (t - 1)^3 is left, which is OutCubic.
TEST(EaseTest, OvershootZeroTurnsOutBackIntoOutCubic) {
  for (float t : {0.1f, 0.4f, 0.8f})
    EXPECT_NEAR(EaseFunctions::Evaluate(Ease::OutBack, t, 0), EaseFunctions::Evaluate(Ease::OutCubic, t), 1e-6f);
  EXPECT_LE(Extreme(Ease::OutBack, true, 0), 1.0f);
}

TEST(EaseTest, NonBackEasesStayInsideZeroToOne) {
  for (Ease e : kAllEases) {
    // These three leave the range by design of their shape; their extremes are checked separately
    // above.
    if (e == Ease::InBack || e == Ease::OutBack || e == Ease::InOutBack) continue;
    EXPECT_GE(Extreme(e, false), 0.0f) << static_cast<int>(e);
    EXPECT_LE(Extreme(e, true), 1.0f) << static_cast<int>(e);
  }
}

TEST(EaseTest, DefaultEaseIsQuadraticOut) { EXPECT_EQ(EaseFunctions::kDefaultEase, Ease::OutQuad); }

TEST(EaseTest, CurveEaseReadsTheCurveOverClampedProgress) {
  const AnimationCurve curve({{0, 0, 0, 0}, {0.5f, 2, 0, 0}, {1, 1, 0, 0}});
  EXPECT_FLOAT_EQ(EaseFunctions::Evaluate(curve, 0.5f), 2.0f);
  EXPECT_FLOAT_EQ(EaseFunctions::Evaluate(curve, 1.5f), 1.0f);
  EXPECT_FLOAT_EQ(EaseFunctions::Evaluate(curve, -1), 0.0f);
}

}  // namespace
