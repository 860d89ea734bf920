#include "content/engine_profile.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

GearData Gear(float minSpeed, float maxSpeed, float minRPM, float maxRPM) {
  GearData gear(1, minSpeed, maxSpeed);
  gear.minRPM = minRPM;
  gear.maxRPM = maxRPM;
  return gear;
}

TEST(GearDataTest, WindowSpeedsMapOntoTheEngineSpeedBand) {
  GearData gear = Gear(0, 29, 1000, 8000);
  gear.perfectSpeed = 21.75f;  // three quarters of the band
  EXPECT_EQ(gear.PerfectRPM(), 6250);

  gear.earlySpeed = 0;  // at the bottom of the band
  EXPECT_EQ(gear.EarlyRPM(), 1000);
  gear.overSpeed = 29;  // at the top: the perfect window reaches the limiter
  EXPECT_EQ(gear.OverRPM(), 8000);
  gear.goodSpeed = 40;  // outside the band: clamped
  EXPECT_EQ(gear.GoodRPM(), 8000);
  gear.earlySpeed = -3;
  EXPECT_EQ(gear.EarlyRPM(), 1000);

  // Truncated toward zero.
  GearData odd = Gear(0, 10, 1000.9f, 2000.9f);
  odd.goodSpeed = 3.3f;
  EXPECT_EQ(odd.GoodRPM(), 1330);
}

TEST(GearDataTest, EmptyBandsGiveTheBottomOfTheEngineSpeedBand) {
  // A speed band of no width: every window sits at minRPM, nothing divides by zero.
  GearData flat = Gear(30, 30, 1000, 9000);
  flat.earlySpeed = flat.goodSpeed = flat.perfectSpeed = flat.overSpeed = 30;
  EXPECT_EQ(flat.EarlyRPM(), 1000);
  EXPECT_EQ(flat.PerfectRPM(), 1000);
  EXPECT_EQ(flat.OverRPM(), 1000);

  GearData still = Gear(0, 32, 5000, 5000);
  still.perfectSpeed = 24;
  EXPECT_EQ(still.PerfectRPM(), 5000);
}

TEST(EngineProfileTest, PlaceholderAndTextForms) {
  const EngineProfile profile;
  ASSERT_EQ(profile.GearCount(), 6);
  const float maxSpeeds[] = {29, 29, 45, 68, 93, 120};
  for (int32_t i = 0; i < profile.GearCount(); ++i) {
    EXPECT_EQ(profile.gearData[i].gear, i);
    EXPECT_EQ(profile.gearData[i].minSpeed, 0);
    EXPECT_EQ(profile.gearData[i].maxSpeed, maxSpeeds[i]);
  }
  EXPECT_EQ(profile.GetGearData()[2], (std::array<float, 6>{0, 0, 0, 0, 0, 45}));

  GearData gear = Gear(0, 29, 1000, 8000);
  gear.perfectSpeed = 21.75f;
  EXPECT_EQ(gear.ToString(),
            "[GearData: gear=1, minSpeed=0, earlySpeed=0, goodSpeed=0, perfectSpeed=21.75, "
            "overSpeed=0, maxSpeed=29, minRPM=1000, maxRPM=8000]");
  EngineProfile one;
  one.gearData = {gear};
  EXPECT_EQ(one.ToString(), "[EngineProfile: gearData={" + gear.ToString() + "}]");
}

}  // namespace
