/*
 * Pins the exact limits at which race difficulty changes, once for times and once for ratings, and
 * then checks the power multiplier. Both difficulty suites feed the same case struct through their
 * own parameterised fixture, so a new limit needs only a new row.
 */
#include "core/game_utils.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// The two numbers are times in the first suite and ratings in the second. A larger target means an
// easier race for times but a harder one for ratings.
struct DifficultyCase {
  int32_t target;
  int32_t player;
  RaceDifficulty expected;
};

class ByTimeTest : public ::testing::TestWithParam<DifficultyCase> {};

TEST_P(ByTimeTest, MarginOfTargetOverPlayerTime) {
  const auto& c = GetParam();
  // The margin is widened before subtracting because the INT32_MAX and INT32_MIN row would
  // overflow 32 bits in the message itself.
  EXPECT_EQ(GameUtils::CalcRelativeDifficultyByTime(c.target, c.player), c.expected)
      << "margin " << static_cast<int64_t>(c.target) - c.player;
}

// Margins of 501 and up are Easy, 251 to 500 Challenging, 1 to 250 Difficult, and zero or less
// Impossible. The last row has a margin of 4294967295, which would wrap to -1 in 32 bits and come
// out as Impossible.
INSTANTIATE_TEST_SUITE_P(Margins, ByTimeTest,
                         ::testing::Values(DifficultyCase{13501, 13000, RaceDifficulty::Easy},
                                           DifficultyCase{13500, 13000, RaceDifficulty::Challenging},
                                           DifficultyCase{13251, 13000, RaceDifficulty::Challenging},
                                           DifficultyCase{13250, 13000, RaceDifficulty::Difficult},
                                           DifficultyCase{13001, 13000, RaceDifficulty::Difficult},
                                           DifficultyCase{13000, 13000, RaceDifficulty::Impossible},
                                           DifficultyCase{12000, 13000, RaceDifficulty::Impossible},
                                           DifficultyCase{INT32_MAX, INT32_MIN, RaceDifficulty::Easy}));

class ByRatingTest : public ::testing::TestWithParam<DifficultyCase> {};

TEST_P(ByRatingTest, PlayerRatingAgainstTheRequiredOne) {
  const auto& c = GetParam();
  // Here the player's lead over the required rating decides: 46 is Easy, 16 to 45 Challenging, -44
  // to 15 Difficult, -45 Impossible. The rows at the integer limits have a lead of 0, and adding
  // an offset to either rating in 32 bits could overflow there.
  EXPECT_EQ(GameUtils::CalcRelativeDifficulty(c.target, c.player), c.expected) << "player " << c.player;
}

// `target` is the required rating here.
INSTANTIATE_TEST_SUITE_P(Ratings, ByRatingTest,
                         ::testing::Values(DifficultyCase{300, 346, RaceDifficulty::Easy},
                                           DifficultyCase{300, 345, RaceDifficulty::Challenging},
                                           DifficultyCase{300, 316, RaceDifficulty::Challenging},
                                           DifficultyCase{300, 315, RaceDifficulty::Difficult},
                                           DifficultyCase{300, 256, RaceDifficulty::Difficult},
                                           DifficultyCase{300, 255, RaceDifficulty::Impossible},
                                           DifficultyCase{INT32_MAX, INT32_MAX, RaceDifficulty::Difficult},
                                           DifficultyCase{INT32_MIN, INT32_MIN, RaceDifficulty::Difficult}));

TEST(GameUtilsTest, PowerMultiplierOfATargetRatingBelowTheCars) {
  // The three results fit 1 + 0.2 * (second - first) / first, for example 1 + 0.2 * (-50 / 500) =
  // 0.98.
  EXPECT_FLOAT_EQ(GameUtils::GetPowerMultiplier(500, 450), 0.98f);
  EXPECT_FLOAT_EQ(GameUtils::GetPowerMultiplier(400, 400), 1.0f);
  EXPECT_FLOAT_EQ(GameUtils::GetPowerMultiplier(400, 600), 1.1f);
}

}  // namespace
