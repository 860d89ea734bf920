/*
 * Draws from engine::Random under fixed seeds to pin down repeatable sequences, the bounds of
 * integer and float ranges, and the loss of state on an engine reset. The generator is static and
 * shared, so each test seeds it before relying on its values.
 */
#include "engine/world/random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "support/engine_fixture.h"

namespace {

using engine::Random;

TEST(RandomTest, TheSameSeedRepeatsTheSequence) {
  Random::Seed(1234);
  std::vector<uint32_t> first;
  for (int i = 0; i < 8; ++i) first.push_back(Random::NextUInt());
  Random::Seed(1234);
  for (uint32_t expected : first) EXPECT_EQ(Random::NextUInt(), expected);
  Random::Seed(1235);
  EXPECT_NE(Random::NextUInt(), first[0]);
}

TEST(RandomTest, RangesStayInsideTheirBounds) {
  Random::Seed(99);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int n = Random::Range(-2, 3);
    ASSERT_GE(n, -2);
    ASSERT_LT(n, 3);
    seen.insert(n);
    const float v = Random::Fraction();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    const float f = Random::Range(2.0f, 4.0f);
    ASSERT_GE(f, 2.0f);
    ASSERT_LE(f, 4.0f);
  }
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2})) << "every value of the range comes up, the maximum never";
  // With the maximum at or below the minimum there is nothing to choose from, so the minimum comes
  // back: (5, 1) gives 5.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 1), 5);
}

class RandomResetTest : public EngineTest {};

TEST_F(RandomResetTest, AResetForgetsTheStateAndASeedAfterItRepeatsAFreshStart) {
  Random::Seed(77);
  std::vector<uint32_t> sequence;
  for (int i = 0; i < 8; ++i) sequence.push_back(Random::NextUInt());

  Random::Seed(77);
  // Four of the eight draws are used up here. Had the reset kept the state, the next four would
  // equal sequence[4] to sequence[7].
  for (int i = 0; i < 4; ++i) Random::NextUInt();
  engine::Engine::Reset();
  // Unseeded again, so not the rest of the seed-77 sequence (four draws matching
  // by chance is out of the question).
  std::vector<uint32_t> afterReset;
  for (int i = 0; i < 4; ++i) afterReset.push_back(Random::NextUInt());
  EXPECT_NE(afterReset, std::vector<uint32_t>(sequence.begin() + 4, sequence.end()));

  engine::Engine::Reset();
  Random::Seed(77);
  for (uint32_t expected : sequence) EXPECT_EQ(Random::NextUInt(), expected);
}

}  // namespace
