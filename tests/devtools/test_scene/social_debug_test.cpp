/*
 * Draws twenty debug ids from a seeded random generator and checks that each lies in its range and
 * that the saved list holds them in the order drawn, each followed by "|".
 */
#include "devtools/test_scene/social_debug.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/preferences.h"
#include "engine/world/random.h"
#include "social/social_media.h"
#include "support/engine_fixture.h"

namespace {

using SocialDebugTest = EngineTest;

TEST_F(SocialDebugTest, AMadeUpFriendsKeyIsDrawnFromItsRangeAndStored) {
  SocialMedia::Init();
  engine::Random::Seed(7);
  std::string stored;
  for (int i = 0; i < 20; ++i) {
    const std::string id = SocialDebug::AddKeyDebug();
    ASSERT_EQ(id.size(), 7u) << id;
    // Comparing as text gives the numeric order because the size check above has fixed every id at
    // seven characters.
    EXPECT_GE(id, "1000000");
    EXPECT_LT(id, "4000000");
    stored += id + "|";
  }
  engine::Preferences::ReloadForTests();
  EXPECT_EQ(engine::Preferences::GetString(SocialMedia::kKeyCodeIdsKey), stored);
}

}  // namespace
