#include "live/delivery_window.h"

#include <gtest/gtest.h>

#include "engine/world/game_object.h"
#include "player/player_data.h"
#include "player/save_manager.h"
#include "support/engine_fixture.h"

namespace {

class DeliveryWindowTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SaveManager::Create();
    PlayerData::Load();
  }
};

// The skip is paid for before it runs, and not run when it cannot be paid.
TEST_F(DeliveryWindowTest, TheSkipRunsOnlyOnceItsPriceIsPaid) {
  DeliveryWindow* window = engine::GameObject::Create("DeliveryWindow")->AddComponent<DeliveryWindow>();
  window->Init();
  ASSERT_EQ(DeliveryWindow::instance.Get(), window);
  int skipped = 0;
  PlayerData::AddPremium(50);
  const int32_t premium = PlayerData::PremiumCurrency();
  window->SetDeliveryConfirmation(3600, premium + 1, [&skipped] { ++skipped; });
  EXPECT_FALSE(window->Skip());
  EXPECT_EQ(skipped, 0);
  EXPECT_EQ(PlayerData::PremiumCurrency(), premium);

  window->SetDeliveryConfirmation(3600, 30, [&skipped] { ++skipped; });
  EXPECT_TRUE(window->Skip());
  EXPECT_EQ(skipped, 1);
  EXPECT_EQ(PlayerData::PremiumCurrency(), premium - 30);
}

}  // namespace
