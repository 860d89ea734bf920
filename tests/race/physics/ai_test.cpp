/*
 * Puts an AI driver on a Car and checks when it revs, launches, shifts and fires nitro. SetupForAI
 * attaches the driver and hands it the car's perfect shift speeds; RevvingStarted begins its
 * countdown routine and RaceStarted ends it. During the race the driver acts from inside
 * Car::Tick, so the race tests step just the car, while the countdown test steps the engine as
 * well.
 */
#include "race/physics/ai.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.h"
#include "content/engine_profile.h"
#include "engine/world/game_object.h"
#include "race/physics/car.h"
#include "race/physics/race_test_support.h"
#include "support/engine_fixture.h"

namespace {

using race_test::kStep;

class AITest : public EngineTest {
 protected:
  Car& NewCar(const StatGroup& figures = StatGroup(215, 2679, 3174, 510, 3, 100)) {
    engine::GameObject* object = engine::GameObject::Create("Opponent");
    Car* car = object->AddComponent<Car>();
    car->Setup(figures, "");
    return *car;
  }
};

TEST_F(AITest, TakesTheCarsPerfectShiftSpeedsWithoutSpread) {
  Car& car = NewCar();
  car.SetupForAI();
  AI* ai = car.ai.Get();
  ASSERT_NE(ai, nullptr);
  EXPECT_TRUE(ai->IsInitialized());
  EXPECT_EQ(ai->car.Get(), &car);
  EXPECT_EQ(ai->shiftRPMs, car.GetPerfectShiftRPMs());
}

TEST_F(AITest, StartsPerfectlyWhateverTheRevvingLeftBehind) {
  Car& car = NewCar();
  car.SetupForAI();
  car.SetThrottle(true);
  for (int i = 0; i < 300; ++i) car.Tick(kStep, 0);  // at the limiter: a late launch
  // The driver corrects the engine speed as the race starts, before the launch is graded; without
  // that this car would launch Late.
  car.RaceStarted();
  EXPECT_TRUE(car.HadPerfectStart());
  EXPECT_TRUE(car.ai->IsRaceStarted());
  EXPECT_FALSE(car.ai->IsInvoking(METHOD_NAME(AI, CheckForThrottle)));
}

TEST_F(AITest, ShiftsAsSoonAsTheEngineSpeedPassesItsShiftSpeed) {
  Car& car = NewCar();
  race_test::LaunchWithAI(car);
  const std::vector<int32_t> shiftRPMs = car.ai->shiftRPMs;
  int shifts = 0;
  for (int step = 0; step < 3000; ++step) {
    const int32_t gearBefore = car.GearNum();
    car.Tick(kStep, static_cast<float>(step) * kStep);
    if (car.GearNum() != gearBefore) {
      ASSERT_EQ(car.GearNum(), gearBefore + 1);
      ++shifts;
      continue;
    }
    // The AI saw this very engine speed at the end of the step: had it been
    // past the gear's shift speed, the car would be in the next gear now.
    if (car.GearNum() < car.MaxGear()) {
      // shiftRPMs is indexed by gear, with entry 0 for the launch, so the current gear number
      // picks its own limit. The top gear is skipped because there is no gear to shift into.
      ASSERT_LE(car.RPM(), static_cast<float>(shiftRPMs[static_cast<size_t>(car.GearNum())]));
    }
  }
  // Gear 1 to gear 6 takes five shifts; the launch's own change from 0 to 1 happened before the
  // loop.
  EXPECT_EQ(shifts, 5);
  EXPECT_EQ(car.GearNum(), car.MaxGear());
  // 90 % into the perfect window, every shift grades Perfect.
  EXPECT_EQ(car.GetPerfectShiftCount(), 5);
  EXPECT_EQ(car.GetEarlyShiftCount(), 0);
}

TEST_F(AITest, FiresTheNitroInTheFirstStepAfterTheStart) {
  Car& car = NewCar();
  race_test::LaunchWithAI(car);
  EXPECT_FALSE(car.NitroOn());
  car.Tick(kStep, kStep);
  EXPECT_TRUE(car.NitroOn());

  // With no nitro time there is nothing to fire, so 100 steps pass with it off.
  Car& empty = NewCar(StatGroup(215, 2679, 3174, 510, 0, 100));
  race_test::LaunchWithAI(empty);
  for (int i = 0; i < 100; ++i) empty.Tick(kStep, 0);
  EXPECT_FALSE(empty.NitroOn());
}

TEST_F(AITest, RevsAroundItsLaunchSpeedDuringTheCountdown) {
  Car& car = NewCar();
  car.SetupForAI();
  car.RevvingStarted();
  AI* ai = car.ai.Get();
  EXPECT_TRUE(ai->Revving());
  EXPECT_TRUE(ai->ThrottleWanted());
  EXPECT_TRUE(ai->IsInvoking(METHOD_NAME(AI, CheckForThrottle)));

  // The two flags work in sequence: releasedAbove can turn true just once the engine speed has
  // been over the launch speed, so an earlier release can't satisfy it.
  bool passedAbove = false;
  bool releasedAbove = false;
  for (int frame = 0; frame < 600; ++frame) {
    car.Tick(kStep, 0);
    // Both calls are needed: the tick moves the engine speed, and the engine step lets the invoked
    // CheckForThrottle react to it.
    engine::Engine::Step(kStep);
    if (car.RPM() > static_cast<float>(ai->shiftRPMs[0])) passedAbove = true;
    if (passedAbove && !ai->ThrottleWanted()) releasedAbove = true;
  }
  EXPECT_TRUE(passedAbove);
  EXPECT_TRUE(releasedAbove);
  EXPECT_FALSE(car.IsRaceStarted());

  car.RaceStarted();
  EXPECT_FALSE(ai->Revving());
  EXPECT_FALSE(ai->IsInvoking(METHOD_NAME(AI, CheckForThrottle)));
}

TEST_F(AITest, TwoRunsOfTheSameCarAreIdentical) {
  Car& first = NewCar();
  race_test::LaunchWithAI(first);
  const race_test::StripRun a = race_test::DriveToLine(first);
  Car& second = NewCar();
  race_test::LaunchWithAI(second);
  const race_test::StripRun b = race_test::DriveToLine(second);
  EXPECT_EQ(a.timeMillis, b.timeMillis);
  EXPECT_EQ(first.ShiftHistory(), second.ShiftHistory());
}

TEST_F(AITest, ADriverSetUpAgainStartsOverWithTheNewGearsShiftSpeeds) {
  Car& car = NewCar();
  car.SetupForAI();
  AI* ai = car.ai.Get();
  car.RevvingStarted();
  ASSERT_TRUE(ai->IsInvoking(METHOD_NAME(AI, CheckForThrottle)));

  EngineProfile profile;
  profile.gearData.resize(4);
  for (int32_t i = 0; i < 4; ++i) {
    GearData& gear = profile.gearData[static_cast<size_t>(i)];
    gear = GearData(i, 0, 30.0f + 10.0f * static_cast<float>(i));
    gear.minRPM = 1000;
    gear.maxRPM = 7000;
    gear.perfectSpeed = 20;
    gear.overSpeed = 25;
  }
  // ReturnToStart comes before the engine swap and the second SetupForAI, so the same AI component
  // is reused on a car at rest with four gears; its running invoke must be cancelled too.
  car.ReturnToStart();
  car.SetupEngine(profile);
  car.SetupForAI();
  EXPECT_EQ(car.ai.Get(), ai);
  EXPECT_FALSE(ai->Revving());
  EXPECT_FALSE(ai->IsRaceStarted());
  EXPECT_FALSE(ai->ThrottleWanted());
  EXPECT_FALSE(ai->IsInvoking(METHOD_NAME(AI, CheckForThrottle)));
  EXPECT_EQ(ai->shiftRPMs, car.GetPerfectShiftRPMs());
  EXPECT_EQ(ai->shiftRPMs.size(), 4u);
}

}  // namespace
