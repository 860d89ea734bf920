/*
 * Drives the tachometer by hand: a test puts the car into some state, calls Tick or another method
 * of the clock, then reads needle, ring, digits and banner back from public fields. The fixture
 * joins one clock to a ring, a shift banner and loose objects for the arrow and labels. Frame
 * times go straight to Tick, so easing and fading can be checked against exact numbers.
 */
#include "race/hud/race_clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "engine/world/log.h"
#include "engine/world/transform.h"
#include "race/physics/car.h"
#include "race/hud/circular_colored_bar.h"
#include "race/hud/shift_display.h"
#include "race/physics/race_test_support.h"
#include "support/engine_fixture.h"

namespace {

const StatGroup kFigures(215, 2679, 3174, 510, 3, 100);

const engine::Color kEarly{1, 1, 0, 1};
const engine::Color kPerfect{0, 1, 0, 1};
const engine::Color kLate{1, 0, 0, 1};
const engine::Color kInactive{0.2f, 0.2f, 0.2f, 1};

class RaceClockTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::GameObject* carObject = engine::GameObject::Create("Car");
    car = carObject->AddComponent<Car>();
    car->Setup(kFigures, "");

    engine::GameObject* root = engine::GameObject::Create("Tachometer");
    clock = root->AddComponent<RaceClock>();
    // Both ends have to be set before Awake takes them below. The sweep is -150 - 120 = -270
    // degrees, so a rising engine speed turns the needle towards negative angles.
    clock->arrowMinAngle = 120;
    clock->arrowMaxAngle = -150;
    clock->Awake();  // takes the angles as the scene would have them at creation
    clock->arrow = engine::GameObject::Create("Arrow")->transform();
    clock->perfectPointPivot = engine::GameObject::Create("Pivot")->transform();
    clock->gearDisplay = engine::GameObject::Create("Gear")->AddComponent<engine::TextLabel>();
    for (auto& digit : clock->speedDisplays) {
      digit = engine::GameObject::Create("Digit")->AddComponent<engine::TextLabel>();
    }
    bar = engine::GameObject::Create("Ring")->AddComponent<CircularColoredBar>();
    clock->shiftBar = bar;
    banner = engine::GameObject::Create("Banner")->AddComponent<ShiftDisplay>();
    clock->shiftDisplay = banner;
    clock->activeColors = {kEarly, kPerfect, kLate};
    clock->inactiveColors = {kInactive, kInactive, kInactive};
  }

  // Long enough for the needle to reach the engine speed in one frame.
  void SettleNeedle() { clock->Tick(100, 0); }

  Car* car = nullptr;
  RaceClock* clock = nullptr;
  CircularColoredBar* bar = nullptr;
  ShiftDisplay* banner = nullptr;
};

TEST_F(RaceClockTest, NeedleAngleFollowsEngineSpeedUnclamped) {
  struct Case {
    float rpm;
    float angle;
  };
  // The angle is 120 - 270 * rpm / 9000. For 10800 that is 120 - 324 = -204, past the -150 end, so
  // the needle isn't stopped at the end of its scale.
  const Case cases[] = {{0, 120}, {4500, -15}, {9000, -150}, {10800, -204}, {1800, 66}};
  for (const Case& c : cases) {
    EXPECT_NEAR(clock->AngleForRPM(c.rpm), c.angle, 1e-3f) << c.rpm;
  }
}

TEST_F(RaceClockTest, NeedleEasesToTheCarsEngineSpeed) {
  car->DebugSetPerfectStartRPM();
  car->RaceStarted();
  clock->SetCar(*car);
  EXPECT_FLOAT_EQ(clock->arrowLerpRate, 0.25f);
  clock->Tick(0.1f, 0);
  const float target = car->RPM();
  // A target of zero would let the lag check below pass without any easing.
  ASSERT_GT(target, 0);
  // A quarter of the rate right after the layout: the needle lags.
  EXPECT_NEAR(clock->shownRPM, target * 0.025f, 1);
  // One tick of 0.1 moves the rate off 0.25 but not yet to 1, so the needle's catch-up strengthens
  // gradually.
  EXPECT_GT(clock->arrowLerpRate, 0.25f);
  EXPECT_LT(clock->arrowLerpRate, 1);
  clock->ForceRefreshArrow();
  EXPECT_FLOAT_EQ(clock->shownRPM, target);
  EXPECT_NEAR(clock->arrow->localEulerAngles().z, clock->AngleForRPM(target), 0.01f);
}

TEST_F(RaceClockTest, RingMarksThePerfectWindowOfEachGear) {
  // Set before SetCar because the offset is checked right after it; -0.01 shifts both edges of the
  // window down by a hundredth of the ring.
  car->tier = 3;
  clock->SetCar(*car);
  EXPECT_FLOAT_EQ(clock->shiftOffset, -0.01f);
  // Climbs through the gears from neutral. The ASSERT in the inner loop ends the test if a shift
  // is refused; otherwise the gear would stay put and the loop run on.
  for (int32_t gear = 0; gear <= car->MaxGear(); ++gear) {
    while (car->GearNum() < gear) ASSERT_TRUE(car->ShiftUp(ShiftType::Good));
    clock->GearShifted();
    EXPECT_EQ(clock->shiftBarGear, gear);
    EXPECT_EQ(clock->gearDisplay->text(), gear == 0 ? "N" : std::to_string(gear));
    if (gear == car->MaxGear()) {
      EXPECT_FLOAT_EQ(bar->thresholds[1], 0.9998f);
      EXPECT_FLOAT_EQ(bar->thresholds[2], 0.9999f);
      continue;
    }
    const CarGear& data = car->GetCurrentGearData();
    EXPECT_FLOAT_EQ(bar->thresholds[0], 0);
    // A perfectRPM of 7200, for example, opens the window at 7200 / 9000 - 0.01 = 0.79. The clamp
    // matters near zero, where the offset would make the threshold negative.
    EXPECT_NEAR(bar->thresholds[1], std::clamp(data.perfectRPM / 9000.0f - 0.01f, 0.0f, 1.0f), 1e-5f) << gear;
    EXPECT_NEAR(bar->thresholds[2], std::clamp(data.perfectMaxRPM / 9000.0f - 0.01f, 0.0f, 1.0f), 1e-5f) << gear;
    EXPECT_FLOAT_EQ(bar->thresholds[3], 1);
    // The pivot ignores the offset.
    const float middle = (data.perfectRPM + data.perfectMaxRPM) / 2.0f;
    EXPECT_NEAR(clock->perfectPointPivot->localEulerAngles().z, clock->AngleForRPM(middle), 0.01f) << gear;
  }
}

TEST_F(RaceClockTest, SpeedDigits) {
  clock->SetCar(*car);
  struct Case {
    float speed;
    const char* digits[3];
  };
  // Fractions are cut off, not rounded: 7.9 shows 7. The first label takes all the hundreds, so
  // 1050 reads 10, 5, 0.
  const Case cases[] = {{0, {"0", "0", "0"}}, {7.9f, {"0", "0", "7"}}, {123.4f, {"1", "2", "3"}},
                        {1050, {"10", "5", "0"}}};
  for (const Case& c : cases) {
    car->SetSpeed(c.speed);
    clock->Tick(0.01f, 0);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(clock->speedDisplays[i]->text(), c.digits[i]) << c.speed;
  }
}

TEST_F(RaceClockTest, EveryShiftShowsItsGradeAndIsCounted) {
  clock->SetCar(*car);
  struct Case {
    ShiftType grade;
    ShiftDisplay::Banner banner;
    engine::Color flash;
  };
  // Good shares the Perfect banner and its count but flashes in the early colour, so banner and
  // flash are checked separately.
  const Case cases[] = {
      {ShiftType::Early2, ShiftDisplay::Banner::Early, kEarly},
      {ShiftType::Good, ShiftDisplay::Banner::Perfect, kEarly},
      {ShiftType::Perfect, ShiftDisplay::Banner::Perfect, kPerfect},
      {ShiftType::Late, ShiftDisplay::Banner::Late, kLate},
  };
  for (const Case& c : cases) {
    // The car holds one pending grade. Tick shows it and empties the slot, so the next frame
    // doesn't count the same shift again.
    car->shiftToDisplay = c.grade;
    // No time passes, so the flash hasn't begun to fade when its colour is compared.
    clock->Tick(0, 0);
    EXPECT_EQ(banner->playing, c.banner) << static_cast<int>(c.grade);
    EXPECT_EQ(clock->shiftFlashColor, c.flash) << static_cast<int>(c.grade);
    EXPECT_FALSE(car->shiftToDisplay.has_value());
  }
  EXPECT_EQ(banner->earlyCount, 1);
  EXPECT_EQ(banner->perfectCount, 2);
  EXPECT_EQ(banner->lateCount, 1);
  // The flash fades back to transparent over two seconds.
  clock->Tick(2, 0);
  EXPECT_EQ(clock->shiftFlashColor, (engine::Color{0, 0, 0, 0}));
}

TEST_F(RaceClockTest, LaunchShowsItsGradeAndTheFirstGear) {
  car->DebugSetPerfectStartRPM();
  clock->SetCar(*car);
  EXPECT_EQ(clock->gearDisplay->text(), "N");
  car->RaceStarted();
  clock->Tick(0.01f, 0);
  clock->GearShifted();
  EXPECT_EQ(clock->gearDisplay->text(), "1");
  EXPECT_EQ(clock->shiftBarGear, 1);
  EXPECT_EQ(banner->earlyCount + banner->perfectCount + banner->lateCount, 1);
}

TEST_F(RaceClockTest, UnknownGradeLogsAndPlaysNothing) {
  engine::LogCapture log;
  // 42 matches no grade that has a banner. No car has been set, so this path has to work without
  // one.
  EXPECT_FALSE(clock->ShowShiftText(static_cast<ShiftType>(42)));
  EXPECT_TRUE(log.Contains("no shift banner"));
  EXPECT_EQ(banner->playing, ShiftDisplay::Banner::None);
}

TEST_F(RaceClockTest, LightsSteadyInTheWindowAndVeryEarlyInTopGear) {
  // Both ends of the pulse are the same blue, so the middle colour can be checked at any point of
  // it.
  clock->perfectColorFrom = {0, 0, 1, 1};
  clock->perfectColorTo = {0, 0, 1, 1};
  clock->SetCar(*car);
  clock->Tick(0, 0);
  clock->Tick(0, 0);
  // Below the window the middle pulses.
  EXPECT_EQ(bar->colors[1], (engine::Color{0, 0, 1, 1}));
  car->DebugSetGearToMax();
  clock->Tick(0, 0);
  EXPECT_EQ(bar->colors[1], (engine::Color{0, 0, 1, 1}));
  // This also disables the clock, which keeps its own frame updates from repainting the ring after
  // these colours are set.
  clock->TutorialShiftedTooFast();
  EXPECT_FALSE(clock->enabled());
  EXPECT_EQ(bar->colors[0], kInactive);
  EXPECT_EQ(bar->colors[1], kPerfect);
}

TEST_F(RaceClockTest, TheWheelspinGlowBlinksItsObject) {
  engine::GameObject* glow = engine::GameObject::Create("Glow");
  glow->SetActive(false);
  clock->wheelspinGlow = glow;
  clock->ToggleWheelspinGlow();
  EXPECT_TRUE(glow->activeSelf());
  clock->ToggleWheelspinGlow();
  EXPECT_FALSE(glow->activeSelf());
}

TEST_F(RaceClockTest, AForcedNeedleShowsTheEngineSpeedOfNow) {
  clock->SetCar(*car);
  // This tick has to come before the speed change: it gives the clock the old value, so a refresh
  // that reused it would fail below.
  clock->Tick(1.0f / 60, 0);
  car->DebugSetPerfectStartRPM();
  // The tachometer has not yet seen the new speed; forced, the needle takes it.
  clock->ForceRefreshArrow();
  EXPECT_FLOAT_EQ(clock->shownRPM, car->RPM());
  EXPECT_NEAR(clock->arrow->localEulerAngles().z, clock->AngleForRPM(car->RPM()), 1e-3f);
}

}  // namespace
