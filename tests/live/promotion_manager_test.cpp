#include "live/promotion_manager.h"

#include <gtest/gtest.h>

#include "player/save_manager.h"
#include "race/career/i_career_services.h"
#include "support/engine_fixture.h"

namespace {

using PromotionManagerTest = EngineTest;

TEST_F(PromotionManagerTest, KeepsTheSavedStateAsItIsAndFollowsTheFinishedTiers) {
  SaveManager::Instance().SetString(PromotionManager::kSection, "saved promotions");
  PromotionManager::Create();
  PromotionManager& promotions = PromotionManager::Instance();
  EXPECT_EQ(promotions.savedState, "saved promotions");
  for (const auto& tier : promotions.promotions) EXPECT_TRUE(tier.empty());
  ASSERT_EQ(IPromotions::Current(), &promotions);
  IPromotions::Current()->MarkTierFinished(3);
  EXPECT_EQ(promotions.lastFinishedTier, 2);
  EXPECT_EQ(SaveManager::Instance().GetString(PromotionManager::kSection), "saved promotions")
      << "never rewritten";
}

}  // namespace
