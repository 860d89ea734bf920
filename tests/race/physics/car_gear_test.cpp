/*
 * Checks how CarGear turns the speed windows of a GearData into engine-speed limits and how it
 * grades an engine speed against them. SetData maps each window's speed linearly from the gear's
 * speed band onto its rpm band, and GetShiftType picks the window from the result. ScalePerfect
 * then narrows or widens the perfect window.
 */
#include "race/physics/car_gear.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// 32 mph over 1000..9000 rpm: 250 rpm per mph, so every window is exact.
GearData ExactGear() {
  // Speed 8 gives 1000 + 8 * 250 = 3000 rpm, and 12, 24 and 28 give 4000, 7000 and 8000.
  GearData gear(1, 0, 32);
  gear.minRPM = 1000;
  gear.maxRPM = 9000;
  gear.earlySpeed = 8;
  gear.goodSpeed = 12;
  gear.perfectSpeed = 24;
  gear.overSpeed = 28;
  return gear;
}

TEST(CarGearTest, TakesTheWindowsOfItsProfileGear) {
  CarGear gear;
  gear.SetData(ExactGear());
  EXPECT_EQ(gear, CarGear(1000, 3000, 4000, 7000, 8000, 9000, 0, 32));

  GearData example(0, 0, 29);
  // The fraction is cut off, giving 1000 and not 1001. The perfect start is 21.75 / 29 = 0.75 of
  // the band: 1000 + 0.75 * 7000 = 6250.
  example.minRPM = 1000.7f;
  example.maxRPM = 8000;
  example.perfectSpeed = 21.75f;
  gear.SetData(example);
  EXPECT_EQ(gear.minRPM, 1000);
  EXPECT_EQ(gear.perfectRPM, 6250);
}

TEST(CarGearTest, GradesAShiftByTheWindowItsEngineSpeedIsIn) {
  CarGear gear;
  gear.SetData(ExactGear());
  struct Case {
    float rpm;
    ShiftType expected;
  };
  // Each window includes its lower limit and excludes its upper one. The early window 3000..4000
  // is split again near 3330 and 3660, and 3999.5 still grades Early3, so the engine speed is not
  // rounded first.
  const std::vector<Case> cases = {
      {0, ShiftType::VeryEarly},      {2999, ShiftType::VeryEarly}, {3000, ShiftType::Early1},
      {3329, ShiftType::Early1},      {3331, ShiftType::Early2},    {3659, ShiftType::Early2},
      {3661, ShiftType::Early3},      {3999.5f, ShiftType::Early3}, {4000, ShiftType::Good},
      {6999, ShiftType::Good},        {7000, ShiftType::Perfect},   {7999.5f, ShiftType::Perfect},
      {8000, ShiftType::Late},        {9000, ShiftType::Late},
  };
  for (const Case& c : cases)
    EXPECT_EQ(gear.GetShiftType(c.rpm), c.expected) << "at " << c.rpm << " rpm";
}

TEST(CarGearTest, ThreeQuartersUpTheBandIsThePerfectWindow) {
  GearData example(0, 0, 29);
  example.minRPM = 1000;
  example.maxRPM = 8000;
  example.earlySpeed = 5;
  example.goodSpeed = 10;
  example.perfectSpeed = 21.75f;
  example.overSpeed = 26;
  CarGear gear;
  gear.SetData(example);
  EXPECT_EQ(gear.GetShiftType(6250), ShiftType::Perfect);
  EXPECT_EQ(gear.GetShiftType(6249), ShiftType::Good);
}

TEST(CarGearTest, EmptyWindowsAreSkippedWithoutDividing) {
  struct Case {
    const char* name;
    GearData data;
    std::vector<std::pair<float, ShiftType>> grades;
  };
  // Both limits fall on 3000 rpm, so the early window has no width and 3000 is already Good.
  GearData noEarly = ExactGear();
  noEarly.goodSpeed = noEarly.earlySpeed;
  GearData overAtTop = ExactGear();
  overAtTop.overSpeed = overAtTop.maxSpeed;
  // A gear without a speed band puts each limit at minRPM, so 999 is VeryEarly and 1000 is Late.
  GearData noSpeedBand = ExactGear();
  noSpeedBand.minSpeed = noSpeedBand.maxSpeed = 20;
  GearData noEngineBand = ExactGear();
  noEngineBand.minRPM = noEngineBand.maxRPM = 5000;
  const std::vector<Case> cases = {
      {"early windows empty",
       noEarly,
       {{2999, ShiftType::VeryEarly}, {3000, ShiftType::Good}, {7000, ShiftType::Perfect}}},
      // Revs never pass the limiter, so this gear never grades late.
      {"perfect window up to the limiter",
       overAtTop,
       {{8999, ShiftType::Perfect}, {9000, ShiftType::Late}}},
      {"speed band empty", noSpeedBand, {{999, ShiftType::VeryEarly}, {1000, ShiftType::Late}}},
      {"engine-speed band empty",
       noEngineBand,
       {{4999, ShiftType::VeryEarly}, {5000, ShiftType::Late}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CarGear gear;
    gear.SetData(c.data);
    for (const auto& [rpm, expected] : c.grades)
      EXPECT_EQ(gear.GetShiftType(rpm), expected) << "at " << rpm << " rpm";
  }
}

TEST(CarGearTest, ScalePerfectAboutTheCentreRoundingHalvesToEven) {
  struct Case {
    int32_t perfect, perfectMax;
    float factor;
    int32_t newPerfect, newPerfectMax;
  };
  // The centre is a whole number, cut off when the sum is odd: 7000..8007 has centre 7503, with
  // 503 below and 504 above, so factor 0.5 gives 7503 - 252 = 7251 and 7503 + 252 = 7755.
  const std::vector<Case> cases = {
      {7000, 8000, 1, 7000, 8000},
      {7000, 8001, 1, 7000, 8001},
      {7000, 8000, 0.5f, 7250, 7750},
      {7000, 8001, 0.5f, 7250, 7750},  // 250.5 above the centre rounds to 250
      {7000, 8007, 0.5f, 7251, 7755},  // 251.5 below it rounds to 252
      {7000, 8000, 2, 6500, 8500},
  };
  for (const Case& c : cases) {
    CarGear gear(1000, 3000, 4000, c.perfect, c.perfectMax, 9000, 0, 32);
    gear.ScalePerfect(c.factor);
    EXPECT_EQ(gear.perfectRPM, c.newPerfect) << c.perfect << ".." << c.perfectMax << " x" << c.factor;
    EXPECT_EQ(gear.perfectMaxRPM, c.newPerfectMax);
    // goodRPM follows the perfect window instead of keeping its 4000: a perfect start of 7250 puts
    // it at 7249.
    EXPECT_EQ(gear.goodRPM, gear.perfectRPM - 1);
  }
}

TEST(CarGearTest, SetSpeeds) {
  CarGear gear;
  gear.SetSpeeds(12, 40);
  EXPECT_EQ(gear.minSpeed, 12.0f);
  EXPECT_EQ(gear.maxSpeed, 40.0f);
}

}  // namespace
