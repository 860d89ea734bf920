/*
 * Adds random promotion keys through the debug helper on top of an existing one, then reads the
 * stored list back and checks its order and the range of the new keys.
 */
#include "devtools/test_scene/promotion_debug.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/preferences.h"
#include "social/bar_list.h"
#include "social/key_promotion.h"
#include "support/engine_fixture.h"

namespace {

using PromotionDebugTest = EngineTest;

TEST_F(PromotionDebugTest, AddedKeysAreSevenDigitNumbersBelowFourMillionKeptAfterTheOldOnes) {
  engine::Preferences::SetString(KeyPromotion::kKeysKey, "42|");
  for (int i = 0; i < 200; ++i) PromotionDebug::AddKey();
  engine::Preferences::ReloadForTests();
  const std::vector<std::string> keys = BarList::Split(engine::Preferences::GetString(KeyPromotion::kKeysKey, ""));
  ASSERT_GE(keys.size(), 150u) << "a repeat is dropped, most are new";
  EXPECT_EQ(keys[0], "42");
  // Starts at 1 because the old key, 42, keeps the first place and lies outside the range.
  for (size_t i = 1; i < keys.size(); ++i) {
    const long value = std::stol(keys[i]);
    EXPECT_GE(value, 1000000) << keys[i];
    EXPECT_LT(value, 4000000) << keys[i];
  }
}

}  // namespace
