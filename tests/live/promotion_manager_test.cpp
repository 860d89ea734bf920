#include "live/promotion_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "race/career/career_test_support.h"
#include "content/car_data.h"
#include "player/player_data.h"
#include "player/save_manager.h"
#include "race/career/race_manager.h"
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

class PromotionOffersTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameData::SetInstance(career_test::MakeCareer(5));
    SaveManager::Create();
    RaceManager::Create();
    PlayerData::Load();
    PromotionManager::Create();
  }
  static CarData Car(const std::string& id, int32_t tier) {
    CarData car;
    car.id = id;
    car.tier = tier;
    return car;
  }
};

TEST_F(PromotionOffersTest, TheBestNormalPromotionLooksDownFromTheNextTierPastTheUnlockedOne) {
  PromotionManager& promotions = PromotionManager::Instance();
  RaceManager::Instance().SetUnlockedTier(3);
  EXPECT_EQ(promotions.GetBestNormalPromoCar(), std::nullopt);
  promotions.promotions[2] = {"30"};  // the unlocked tier's own is skipped
  EXPECT_EQ(promotions.GetBestNormalPromoCar(), std::nullopt);
  promotions.promotions[0] = {"10"};
  EXPECT_EQ(promotions.GetBestNormalPromoCar(), "10");
  promotions.promotions[3] = {"40"};
  EXPECT_EQ(promotions.GetBestNormalPromoCar(), "40");
  promotions.CarBought(Car("40", 4));
  EXPECT_EQ(promotions.GetNormalPromoCar(4), std::nullopt) << "a bought promotion car gives way";
  EXPECT_EQ(promotions.GetBestNormalPromoCar(), "10");
}

TEST_F(PromotionOffersTest, TheSpecialBonusIsPaidOnceAndOnlyAfterThePromotionWasShown) {
  PromotionManager& promotions = PromotionManager::Instance();
  RaceManager::Instance().SetUnlockedTier(2);
  promotions.specialPromoCars[1] = "22";
  promotions.specialPromoBonuses[1] = 5000;
  EXPECT_EQ(promotions.GetCurrentSpecialPromoCar(), "22");
  EXPECT_EQ(promotions.GetCurrentSpecialPromoBonus(), 5000);
  EXPECT_FLOAT_EQ(promotions.GetCurrentSpecialPromoDiscount(), 0.25f);
  EXPECT_FALSE(promotions.IsEligibleForSpecialPromo()) << "offline, and too few wins";

  const int32_t cash = PlayerData::Cash();
  promotions.CarBought(Car("22", 2));
  EXPECT_EQ(PlayerData::Cash(), cash) << "not shown: no bonus";
  EXPECT_EQ(promotions.GetCurrentSpecialPromoCar(), std::nullopt);

  promotions.specialPromoCars[1] = "23";
  promotions.ShownPromoCar();
  promotions.CarBought(Car("23", 2));
  EXPECT_EQ(PlayerData::Cash(), cash + 5000);
  promotions.CarBought(Car("23", 2));
  EXPECT_EQ(PlayerData::Cash(), cash + 5000) << "once";

  promotions.specialPromoCars[1] = "24";
  promotions.SpecialCarIgnored(Car("25", 2));
  EXPECT_EQ(promotions.GetCurrentSpecialPromoCar(), "24");
  promotions.SpecialCarIgnored(Car("24", 2));
  EXPECT_EQ(promotions.GetCurrentSpecialPromoCar(), std::nullopt);
}

}  // namespace
