#include "live/free_fuel_timer.h"

#include <gtest/gtest.h>

#include <memory>

#include "content/game_data.h"
#include "engine/engine.h"
#include "engine/world/log.h"
#include "player/player_data.h"
#include "support/engine_fixture.h"

namespace {

using engine::Engine;

constexpr int kFramesPerSecond = 60;

class FreeFuelTimerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto data = std::make_shared<GameData>();
    data->fuelRefillSeconds = 2;
    GameData::SetInstance(data);
    PlayerData::Load();
  }
};

TEST_F(FreeFuelTimerTest, GivesOneUnitBackPerPeriodOfTheGameDataUntilTheTankIsFull) {
  ASSERT_TRUE(PlayerData::TrySpendingFuel(3, false));
  FreeFuelTimer::Create();
  FreeFuelTimer::Create();
  ASSERT_NE(FreeFuelTimer::Instance(), nullptr);
  EXPECT_EQ(FreeFuelTimer::Instance()->RefillSeconds(), 2);
  EXPECT_EQ(FreeFuelTimer::Instance()->NextRefillSeconds(), 2);
  const int32_t spent = PlayerData::Fuel();
  Engine::Run(kFramesPerSecond + 1);
  EXPECT_EQ(FreeFuelTimer::Instance()->NextRefillSeconds(), 1) << "whole seconds, rounded up";
  Engine::Run(kFramesPerSecond - 3);
  EXPECT_EQ(PlayerData::Fuel(), spent);
  Engine::Run(2);
  EXPECT_EQ(PlayerData::Fuel(), spent + 1);
  EXPECT_EQ(FreeFuelTimer::Instance()->NextRefillSeconds(), 2) << "the next unit's wait starts again";
  Engine::Run(10 * kFramesPerSecond);
  EXPECT_EQ(PlayerData::Fuel(), PlayerData::MaxFuel());
}

TEST_F(FreeFuelTimerTest, APeriodOfLessThanASecondIsRefused) {
  auto broken = std::make_shared<GameData>();
  broken->fuelRefillSeconds = 0;
  GameData::SetInstance(broken);
  ASSERT_TRUE(PlayerData::TrySpendingFuel(3, false));
  engine::LogCapture log;
  FreeFuelTimer::Create();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "refill period of 0 s"));
  const int32_t spent = PlayerData::Fuel();
  Engine::Run(5 * kFramesPerSecond);
  EXPECT_EQ(PlayerData::Fuel(), spent);
  EXPECT_LT(FreeFuelTimer::Instance()->NextRefillSeconds(), 0) << "no unit is pending";
}

}  // namespace
