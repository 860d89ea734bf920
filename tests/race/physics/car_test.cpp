/*
 * Drives Car components with a fixed time step and checks engine speed, road speed, gear changes,
 * shift grades, nitro and the quarter-mile time. A car goes through Setup, optional revving or
 * DebugSetPerfectStartRPM, RaceStarted, the launch's gear change and then free driving; the
 * fixture's helpers stop at the later of these stages so that a test starts where it needs to.
 * Grades land in a history indexed by the gear being left, with entry 0 for the launch, and the
 * shift counts are read from it.
 */
#include "race/physics/car.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/engine_profile.h"
#include "engine/world/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/assets/resources.h"
#include "race/physics/ai.h"
#include "race/audio/car_audio.h"
#include "race/effects/nitro_flame.h"
#include "race/audio/car_audio_support.h"
#include "race/physics/race_test_support.h"
#include "support/engine_fixture.h"

namespace {

using race_test::kStep;

// In order: power, two figures that set the launch wheelspin, the gear-change time in
// milliseconds, the nitro time in seconds and the power nitro adds. The tests below see them as
// 215 power, 0.51 s, 3 s and 215 + 100 = 315.
const StatGroup kDefaultFigures(215, 2679, 3174, 510, 3, 100);

// Where x lies in lo..hi, clamped: 0 at lo, 1 at hi.
float Progress(float x, int32_t lo, int32_t hi) {
  const float low = static_cast<float>(lo);
  const float high = static_cast<float>(hi);
  // Needs lo below hi: an empty range would divide zero by zero and give a NaN expectation.
  return (std::clamp(x, low, high) - low) / (high - low);
}

class CarTest : public EngineTest {
 protected:
  Car& NewCar(const char* name = "Car") {
    engine::GameObject* object = engine::GameObject::Create(name);
    return *object->AddComponent<Car>();
  }

  // Launched with the given engine speed already set by revving (or not).
  Car& LaunchedCar() {
    // The order matters: Setup brings the figures, the debug call sets the engine speed, and
    // RaceStarted grades that speed as the launch. RaceStarted leaves the car in gear 1 with the
    // gear change still running.
    Car& car = NewCar();
    car.Setup(kDefaultFigures, "");
    car.DebugSetPerfectStartRPM();
    car.RaceStarted();
    return car;
  }

  // Launched, the launch gear change over and the wheelspin gone.
  Car& RollingCar() {
    Car& car = LaunchedCar();
    race_test::TickUntilRolling(car);
    return car;
  }

  // Good shifts up to `gear` made at `speed`: each shift takes the engine
  // speed of that road speed in the new gear, raised to the idle speed.
  static void ShiftInto(Car& car, int32_t gear, float speed) {
    car.SetSpeed(speed);
    // Good is used because it sets no shift factor of its own. The loop also ends when ShiftUp
    // returns false in the top gear, so too large a gear can't hang it.
    while (car.GearNum() < gear && car.ShiftUp(ShiftType::Good)) {
    }
  }
};

TEST_F(CarTest, EachShiftGradeLeavesItsFactorAndFade) {
  struct Case {
    ShiftType grade;
    float factor;
    float seconds;
  };
  // Good has no row here because it starts no factor; the next test covers it. The three early
  // grades share one result.
  const std::vector<Case> cases = {
      {ShiftType::VeryEarly, 0.6f, 3.0f}, {ShiftType::Early1, 0.8f, 2.0f},  {ShiftType::Early2, 0.8f, 2.0f},
      {ShiftType::Early3, 0.8f, 2.0f},    {ShiftType::Perfect, 1.2f, 2.0f}, {ShiftType::Late, 0.7f, 2.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.grade));
    Car& car = RollingCar();
    ASSERT_TRUE(car.ShiftUp(c.grade));
    EXPECT_FLOAT_EQ(car.ShiftFactor(), c.factor);
    EXPECT_FLOAT_EQ(car.ShiftFactorStart(), c.factor);
    EXPECT_FLOAT_EQ(car.ShiftFactorDuration(), c.seconds);
    EXPECT_FLOAT_EQ(car.ShiftFactorTimeLeft(), c.seconds);
    // The car left gear 1, so the grade goes to entry 1; entry 0 holds the launch.
    EXPECT_EQ(car.ShiftHistory()[1], c.grade);
    EXPECT_EQ(car.shiftToDisplay, c.grade);
    EXPECT_EQ(car.GearNum(), 2);
    EXPECT_FLOAT_EQ(car.ShiftTimeLeft(), 0.51f);
  }
}

TEST_F(CarTest, AGoodShiftKeepsTheRunningFade) {
  Car& car = RollingCar();
  ASSERT_TRUE(car.ShiftUp(ShiftType::Perfect));
  race_test::TickWhileShifting(car);
  // The fade has to be partly used up, otherwise a restarted one with 2.0 s left would look the
  // same as a kept one.
  for (int i = 0; i < 10; ++i) car.Tick(kStep, 0);
  const float fadeLeft = car.ShiftFactorTimeLeft();
  const float factor = car.ShiftFactor();
  ASSERT_GT(fadeLeft, 0);
  ASSERT_GT(factor, 1);

  ASSERT_TRUE(car.ShiftUp(ShiftType::Good));
  // Still the perfect shift's 1.2 and 2.0: the good shift wrote its grade to the history and left
  // the fade alone.
  EXPECT_FLOAT_EQ(car.ShiftFactorStart(), 1.2f);
  EXPECT_FLOAT_EQ(car.ShiftFactorDuration(), 2.0f);
  EXPECT_FLOAT_EQ(car.ShiftFactorTimeLeft(), fadeLeft);
  EXPECT_FLOAT_EQ(car.ShiftFactor(), factor);
  EXPECT_EQ(car.ShiftHistory()[2], ShiftType::Good);
}

TEST_F(CarTest, TheFactorFadesBackToOne) {
  Car& car = RollingCar();
  ASSERT_TRUE(car.ShiftUp(ShiftType::VeryEarly));
  race_test::TickWhileShifting(car);
  car.Tick(kStep, 0);
  EXPECT_LT(car.ShiftFactor(), 1);
  for (int i = 0; i < 400; ++i) car.Tick(kStep, 0);
  EXPECT_FLOAT_EQ(car.ShiftFactor(), 1);
}

TEST_F(CarTest, ThePerfectLaunchLeavesNoFactorButCountsAsAPerfectStart) {
  race_test::CountingAchievements achievements;
  Car& car = NewCar();
  // Set before the launch, because achievements are reported for the player's car as each grade is
  // given.
  car.isPlayer = true;
  car.Setup(kDefaultFigures, "");
  car.DebugSetPerfectStartRPM();
  ASSERT_EQ(car.CurrentPotentialShiftType(), ShiftType::Perfect);
  car.RaceStarted();

  // A perfect shift would set 1.2 for 2 s; the launch has its effect through the wheelspin time
  // instead.
  EXPECT_FLOAT_EQ(car.ShiftFactor(), 1);
  EXPECT_FLOAT_EQ(car.ShiftFactorTimeLeft(), 0);
  EXPECT_FALSE(car.LaunchPending());
  EXPECT_TRUE(car.HadPerfectStart());
  // The launch grade in entry 0 is Perfect, yet the shift counts start at entry 1 and leave it
  // out.
  EXPECT_EQ(car.GetPerfectShiftCount(), 0);
  EXPECT_EQ(achievements.idealStarts, 1);
  EXPECT_EQ(achievements.idealShifts, 0);

  // Later perfect shifts of the player report shifts, not starts.
  race_test::TickWhileShifting(car);
  car.ShiftUp(ShiftType::Perfect);
  EXPECT_EQ(achievements.idealShifts, 1);
  EXPECT_EQ(achievements.idealStarts, 1);
}

TEST_F(CarTest, TheLaunchWheelspinFollowsTheRevvingEngineSpeed) {
  // The base time comes from the figures; a start in the perfect window spins
  // for it, a start at either end of the launch band for twice as long.
  const float base = 215.0f / (2679.0f * 3174.0f) * 100000.0f;
  enum class Rev { Idle, Perfect, Limiter };
  struct Case {
    Rev rev;
    float rpm;
    ShiftType grade;
    float spin;
  };
  // With these figures base is about 2.53 s, so idle and limiter launches spin for about 5.06 s.
  // 5214 rpm is the launch gear's perfect speed and 6500 its limiter.
  const std::vector<Case> cases = {
      {Rev::Idle, 0, ShiftType::VeryEarly, base * 2.0f},
      {Rev::Perfect, 5214, ShiftType::Perfect, base * 1.0f},
      {Rev::Limiter, 6500, ShiftType::Late, base * 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rpm);
    Car& car = NewCar();
    car.Setup(kDefaultFigures, "");
    if (c.rev == Rev::Perfect) car.DebugSetPerfectStartRPM();
    if (c.rev == Rev::Limiter) {
      car.SetThrottle(true);
      // 300 steps, about 5 s, are enough to hold the engine at the limiter; the assertion below
      // confirms it before the launch.
      for (int i = 0; i < 300; ++i) car.Tick(kStep, 0);
    }
    ASSERT_FLOAT_EQ(car.RPM(), c.rpm);
    car.RaceStarted();
    EXPECT_FLOAT_EQ(car.WheelspinTime(), c.spin);
    EXPECT_EQ(car.ShiftHistory()[0], c.grade);
  }
}

TEST_F(CarTest, RightAfterTheLaunchTheCarWaitsOutTheGearChangeAtTwoMph) {
  Car& car = LaunchedCar();
  EXPECT_EQ(car.GearNum(), 1);
  EXPECT_FLOAT_EQ(car.Speed(), 2);
  int steps = 0;
  while (car.IsShifting() && steps < 1000) {
    EXPECT_FLOAT_EQ(car.Speed(), 2);
    car.Tick(kStep, 0);
    ++steps;
  }
  // 0.51 s of gear change in 0.0166 s steps, and the step that ends it.
  EXPECT_EQ(steps, 32);
  car.Tick(kStep, 0);
  EXPECT_GT(car.Speed(), 2);
}

TEST_F(CarTest, TheSoftLimiterPullsSpeedBackToTheGearsTop) {
  // Gear 1 tops out at 29 mph; the launch's gear change holds everything but
  // the limiter still, so the step moves only the speed above the top.
  struct Case {
    float dt;
    float expected;
  };
  // The car is 10 mph over. In 0.1 s it loses 5 and in 0.05 s 2.5; 0.2 s takes it exactly to 29,
  // and 0.3 s stops there instead of overshooting to 24.
  const std::vector<Case> cases = {{0.1f, 34.0f}, {0.2f, 29.0f}, {0.3f, 29.0f}, {0.05f, 36.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dt);
    Car& car = LaunchedCar();
    ASSERT_TRUE(car.IsShifting());
    car.SetSpeed(39);
    car.Tick(c.dt, 0);
    EXPECT_FLOAT_EQ(car.Speed(), c.expected);
  }
}

TEST_F(CarTest, OverRevvingRecordsLateBeforeAnyShift) {
  Car& car = RollingCar();
  ASSERT_EQ(car.GearNum(), 1);
  EXPECT_EQ(car.GetLateShiftCount(), 0);
  car.SetSpeed(27);  // gear 1: 6120 rpm, past the perfect window's end at 5272
  car.Tick(kStep, 0);
  ASSERT_GT(car.RPM(), 5272);
  EXPECT_EQ(car.CurrentPotentialShiftType(), ShiftType::Late);
  EXPECT_EQ(car.ShiftHistory()[1], ShiftType::Late);
  EXPECT_EQ(car.GetLateShiftCount(), 1);

  // Leaving the gear records the shift's own grade instead.
  ASSERT_TRUE(car.ShiftUp(ShiftType::Perfect));
  // The shift overwrites entry 1, so the late count drops back to 0 and a car that over-revved is
  // judged by its shift.
  EXPECT_EQ(car.ShiftHistory()[1], ShiftType::Perfect);
  EXPECT_EQ(car.GetLateShiftCount(), 0);
  EXPECT_EQ(car.GetPerfectShiftCount(), 1);
}

TEST_F(CarTest, TheTopGearCountsAsLateWhenHeldInTheOverRev) {
  // There is no shift out of the top gear to write entry 6, so a grade there has to come from a
  // tick.
  Car& car = RollingCar();
  car.DebugSetGearToMax();
  car.SetSpeed(139);
  car.Tick(kStep, 0);
  EXPECT_EQ(car.ShiftHistory()[6], ShiftType::Late);
}

TEST_F(CarTest, RevvingStopsAtTheLaunchGearsLimiterAndFallsToZero) {
  Car& car = NewCar();
  car.Setup(kDefaultFigures, "");
  car.SetThrottle(true);
  float highest = 0;
  for (int i = 0; i < 400; ++i) {
    car.Tick(kStep, 0);
    highest = std::max(highest, car.RPM());
    ASSERT_LE(car.RPM(), 6500);
  }
  // The engine does reach the limiter; without this check an engine that never revved would pass
  // the loop's upper bound.
  EXPECT_FLOAT_EQ(highest, 6500);
  EXPECT_FLOAT_EQ(car.Speed(), 0);

  car.SetThrottle(false);
  float previous = car.RPM();
  for (int i = 0; i < 400; ++i) {
    car.Tick(kStep, 0);
    ASSERT_GE(car.RPM(), 0);
    ASSERT_LE(car.RPM(), previous);
    previous = car.RPM();
  }
  // Not the idle speed: a revving engine falls all the way.
  EXPECT_FLOAT_EQ(car.RPM(), 0);
  // Revving burns no nitro: after 800 steps the full 3 s are still there.
  EXPECT_FLOAT_EQ(car.NitroCurrentTime(), 3);
}

TEST_F(CarTest, RevvingPowerIsCappedByTheCompression) {
  struct Case {
    int32_t power;
    float revPower;
  };
  // As the content ships: start 450, end 1300, target 1300.
  const std::vector<Case> cases = {{215, 215}, {800, 800}, {1300, 1300}, {2000, 1300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.power);
    Car& car = NewCar();
    car.Setup(StatGroup(c.power, 2679, 3174, 510, 3, 100), "");
    // Power passes through up to 1300 and is cut there, so 2000 gives 1300 and exactly 1300 is
    // unchanged.
    EXPECT_FLOAT_EQ(car.RevPower(), c.revPower);
    EXPECT_FLOAT_EQ(car.AccelFactorLateStart(), 0.61f);
  }
}

TEST_F(CarTest, ShiftUpInTheTopGearChangesNothing) {
  Car& car = RollingCar();
  // Attached after the launch, so its gear-shift count starts at zero and a single report would
  // show.
  race_test::CountingModel* model = car.gameObject().AddComponent<race_test::CountingModel>();
  car.model = model;
  car.DebugSetGearToMax();
  const auto history = car.ShiftHistory();
  const float factor = car.ShiftFactor();
  EXPECT_FALSE(car.ShiftUp(ShiftType::VeryEarly));
  EXPECT_EQ(car.GearNum(), 6);
  EXPECT_EQ(car.ShiftHistory(), history);
  EXPECT_FLOAT_EQ(car.ShiftFactor(), factor);
  EXPECT_FALSE(car.IsShifting());
  EXPECT_EQ(model->gearShifts, 0);
}

TEST_F(CarTest, ShiftCountsWalkTheHistoryAfterTheStart) {
  Car& car = NewCar();
  // An empty history holds no bad shift, so the run counts as perfect, while a perfect start needs
  // a launch grade that is there.
  EXPECT_TRUE(car.HadPerfectRun());
  EXPECT_FALSE(car.HadPerfectStart());

  car.Setup(kDefaultFigures, "");
  car.DebugSetPerfectStartRPM();
  car.RaceStarted();
  // These calls follow each other without a tick, since ShiftUp accepts a shift while the last
  // gear change still runs.
  for (ShiftType grade : {ShiftType::Good, ShiftType::Early2, ShiftType::Perfect, ShiftType::Late})
    ASSERT_TRUE(car.ShiftUp(grade));
  // Good counts as early along with Early2. The perfect launch is left out, so one perfect shift
  // remains.
  EXPECT_EQ(car.GetEarlyShiftCount(), 2);
  EXPECT_EQ(car.GetPerfectShiftCount(), 1);
  EXPECT_EQ(car.GetLateShiftCount(), 1);
  EXPECT_TRUE(car.HadPerfectStart());
  EXPECT_FALSE(car.HadPerfectRun());
}

TEST_F(CarTest, ThePerfectShiftSpeedsLieNinetyPercentIntoEachWindow) {
  Car& car = NewCar();
  // One entry per gear from 0 to 6. No Setup was called, so they come from the built-in gears,
  // where the launch gear and gear 1 share 5214.
  EXPECT_EQ(car.GetPerfectShiftRPMs(), (std::vector<int32_t>{5214, 5214, 5438, 5782, 6267, 6719, 6944}));
}

TEST_F(CarTest, NitroBurnsForItsTimeOnceStarted) {
  Car& car = RollingCar();
  ASSERT_TRUE(car.HasNitro());
  car.StartNitro();
  // This call also brings CurrentPower up to date, which is why it is made again after the burn
  // with its result dropped.
  const float before = car.GetCurrentAcceleration();
  EXPECT_FLOAT_EQ(car.CurrentPower(), 315);
  int steps = 0;
  while (car.NitroOn() && steps < 1000) {
    car.Tick(kStep, 0);
    ++steps;
  }
  EXPECT_EQ(steps, 181);  // 3 s in 0.0166 s steps
  // The last step can overshoot: 181 * 0.0166 = 3.0046 s, so the time left may end slightly below
  // zero.
  EXPECT_LE(car.NitroCurrentTime(), 0);
  car.GetCurrentAcceleration();
  EXPECT_FLOAT_EQ(car.CurrentPower(), 215);
  EXPECT_GT(before, 0);
}

// A golden run: the default figures on the built-in gear table, a perfect
// start, the AI's shifts at the perfect engine speeds and its nitro. Any
// change to the arithmetic or its order moves this time.
TEST_F(CarTest, AQuarterMileWithTheDefaultCarTakesItsPinnedTime) {
  Car& car = NewCar();
  car.Setup(kDefaultFigures, "");
  race_test::LaunchWithAI(car);
  const race_test::StripRun run = race_test::DriveToLine(car);
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.timeMillis, 14786);
  EXPECT_FLOAT_EQ(run.finishSpeed, 105.24979f);
  EXPECT_EQ(car.GearNum(), 5);
  EXPECT_TRUE(car.HadPerfectStart());
  EXPECT_EQ(car.GetEarlyShiftCount() + car.GetLateShiftCount(), 0);
}

TEST_F(CarTest, ReturningToTheStartGivesTheDriveOfANewCar) {
  Car& car = NewCar();
  auto* model = car.gameObject().AddComponent<race_test::CountingModel>();
  car.model = model;
  car.Setup(kDefaultFigures, "");
  race_test::LaunchWithAI(car);
  const race_test::StripRun first = race_test::DriveToLine(car, 0.5f);
  ASSERT_TRUE(first.finished);
  // The first run has burned its nitro out, so the full 3 s found after the return must have been
  // refilled.
  ASSERT_FALSE(car.NitroOn());

  car.ReturnToStart();
  EXPECT_FLOAT_EQ(car.Speed(), 0);
  EXPECT_FLOAT_EQ(car.RPM(), 0);
  EXPECT_EQ(car.GearNum(), 0);
  EXPECT_FALSE(car.IsRaceStarted());
  EXPECT_TRUE(car.LaunchPending());
  EXPECT_FALSE(car.IsShifting());
  EXPECT_FALSE(car.HasWheelspin());
  EXPECT_FLOAT_EQ(car.ShiftFactor(), 1);
  EXPECT_FLOAT_EQ(car.ShiftFactorTimeLeft(), 0);
  EXPECT_FLOAT_EQ(car.NitroCurrentTime(), 3);
  EXPECT_FALSE(car.shiftToDisplay);
  EXPECT_TRUE(car.HadPerfectRun());
  EXPECT_EQ(car.ShiftHistory().size(), 7u);
  EXPECT_EQ(car.CurrentPotentialShiftType(), ShiftType::VeryEarly);
  EXPECT_EQ(car.model.Get(), model);

  // Its driver starts over too, keeping the shift speeds.
  car.SetupForAI();
  // A second SetupForAI reuses the driver; two of them would both act on the same car.
  EXPECT_EQ(car.gameObject().GetComponents<AI>().size(), 1u);
  car.DebugSetPerfectStartRPM();
  car.RaceStarted();
  const race_test::StripRun second = race_test::DriveToLine(car, 0.5f);
  // Exact equality, floats included: something left over from the first run, such as a running
  // fade, would change the numbers of the second.
  EXPECT_EQ(second.timeMillis, first.timeMillis);
  EXPECT_EQ(second.steps, first.steps);
  EXPECT_EQ(second.finishSpeed, first.finishSpeed);
  EXPECT_EQ(model->starts, 2);
}

TEST_F(CarTest, ModelAndSoundChangeNoNumber) {
  Car& bare = NewCar("Bare");
  bare.Setup(kDefaultFigures, "");
  race_test::LaunchWithAI(bare);
  const race_test::StripRun bareRun = race_test::DriveToLine(bare);

  Car& dressed = NewCar("Dressed");
  auto* model = dressed.gameObject().AddComponent<race_test::CountingModel>();
  CarAudio* audio = car_audio_test::DressedAudio(dressed.gameObject());
  dressed.model = model;
  dressed.carAudio = audio;
  dressed.isPlayer = true;
  dressed.Setup(kDefaultFigures, "");
  dressed.SetupAudio(2);
  race_test::LaunchWithAI(dressed);
  const race_test::StripRun dressedRun = race_test::DriveToLine(dressed);

  // Compared exactly, since the model and the sound must not feed anything back into the car's
  // arithmetic.
  EXPECT_EQ(dressedRun.timeMillis, bareRun.timeMillis);
  EXPECT_EQ(dressedRun.steps, bareRun.steps);
  EXPECT_EQ(dressed.Speed(), bare.Speed());
  // And they heard about it.
  EXPECT_EQ(model->starts, 1);
  // The launch and four shifts before the line.
  EXPECT_EQ(model->gearShifts, 5);
  EXPECT_FLOAT_EQ(model->envSpeed, dressed.Speed());
  using car_audio_test::Plays;
  ASSERT_TRUE(audio->EngineSound());
  EXPECT_TRUE(audio->EngineSound()->isPlaying());
  EXPECT_EQ(audio->nitroSource->source->clip(), engine::Resources::LoadAudioClip(CarAudio::kNitroLongClip))
      << "nitro stage 2";
  EXPECT_EQ(Plays(audio->wheelspinSource2), 1);
  EXPECT_EQ(Plays(audio->gearShiftSource), 5);
  EXPECT_EQ(Plays(audio->exhaustSource), 5);
  EXPECT_EQ(Plays(audio->nitroSource), 1);
  EXPECT_FLOAT_EQ(audio->targetRpm, dressed.RPM());
}

TEST_F(CarTest, APlaceholderProfileWithEveryEngineSpeedZeroStillFinishes) {
  Car& car = NewCar();
  car.Setup(kDefaultFigures, "");
  // The default profile replaces the built-in gears, with six gears from 0 to 5 whose rpm limits
  // are all zero.
  car.SetupEngine(EngineProfile());
  ASSERT_EQ(car.MaxGear(), 5);
  EXPECT_FLOAT_EQ(car.GetRPMFromSpeed(), 0);
  // An rpm band of zero width can't give a share of the band; the factor has to be a plain 1 and
  // not a NaN.
  EXPECT_FLOAT_EQ(car.GetAccelerationFactor(), 1.0f);

  race_test::LaunchWithAI(car);
  EXPECT_TRUE(std::isfinite(car.WheelspinTime()));
  const race_test::StripRun run = race_test::DriveToLine(car);
  EXPECT_TRUE(run.finished);
  EXPECT_TRUE(std::isfinite(car.Speed()));
  EXPECT_TRUE(std::isfinite(car.RPM()));
  EXPECT_GT(run.timeMillis, 0);
}

TEST_F(CarTest, SetupEngineTakesTheProfilesGears) {
  Car& car = NewCar();
  car.Setup(kDefaultFigures, "");
  EngineProfile profile;
  profile.gearData.resize(3);
  for (int i = 0; i < 3; ++i) {
    GearData& gear = profile.gearData[static_cast<size_t>(i)];
    gear = GearData(i, 0, 30.0f + 10.0f * static_cast<float>(i));
    gear.minRPM = 1000;
    gear.maxRPM = 7000;
    gear.perfectSpeed = 20;
    gear.overSpeed = 25;
  }
  car.SetupEngine(profile);
  ASSERT_EQ(car.Gears().size(), 3u);
  // The history is sized anew with the gears, so a gear number stays a valid index into it.
  EXPECT_EQ(car.ShiftHistory().size(), 3u);
  CarGear expected;
  expected.SetData(profile.gearData[2]);
  EXPECT_EQ(car.Gears()[2], expected);

  // A profile without gears keeps the car drivable.
  engine::LogCapture capture;
  EngineProfile empty;
  // A default profile already has gears, so the list is emptied by hand.
  empty.gearData.clear();
  car.SetupEngine(empty);
  EXPECT_EQ(car.Gears().size(), 3u);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "no gears"));
}

TEST_F(CarTest, SpawnModelParentsTheModelHalfItsLengthBehind) {
  // Setup is given Car_Test and finds the template under Prefabs/, so the name here has to match
  // that path.
  engine::Resources::RegisterTemplate("Prefabs/Car_Test", [] {
    engine::GameObject* object = engine::GameObject::Create("Car_Test");
    object->AddComponent<race_test::CountingModel>()->length = 5;
    return object;
  });
  Car& car = NewCar();
  car.Setup(kDefaultFigures, "Car_Test");
  ICarModel* model = car.model.Get();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->transform().parent(), &car.transform());
  // Half of length 5, negative because the model sits behind the car's origin.
  EXPECT_FLOAT_EQ(model->transform().localPosition().z, -2.5f);

  car.SetupModel(CarColorPreset(), "7", 3, 2, engine::Color::Red());
  auto* counting = static_cast<race_test::CountingModel*>(model);
  EXPECT_EQ(counting->mapTier, 3);
  EXPECT_EQ(counting->decalId, "7");
  EXPECT_EQ(counting->plateTier, 2);

  // A model id that names no template leaves the car without a model (it
  // keeps its stand-in body), and that is no warning.
  engine::LogCapture capture;
  Car& other = NewCar();
  other.Setup(kDefaultFigures, "Car_Missing");
  EXPECT_FALSE(other.model);
  EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(CarTest, TheRevFactorFollowsTheEngineSpeedInTheGear) {
  enum class Band { BelowTheSpeedBand, InTheSpeedBand, Window, OverRev, OverRevSecondToLast };
  struct Case {
    const char* what;
    int32_t gear;
    float speed;
    float idleRPM;
    Band band;
  };
  // Gear 2 spans 12..45 mph and 1000..6800 rpm (good from 4941, over-rev
  // from 5493); a raised idle speed holds the engine above the band's bottom
  // while the car is still below the gear's speed band.
  const std::vector<Case> cases = {
      {"low revs under the speed band", 2, 5, 2500, Band::BelowTheSpeedBand},
      {"low revs at the band's bottom speed", 2, 12, 2500, Band::InTheSpeedBand},
      {"low revs in the speed band", 2, 20, 1000, Band::InTheSpeedBand},
      {"in the perfect window", 2, 36, 1000, Band::Window},
      // Where the over-rev factor would not start at 1 either.
      {"in the second-to-last gear's perfect window", 5, 105, 1000, Band::Window},
      {"over-revving an early gear", 2, 42, 1000, Band::OverRev},
      {"over-revving the gear before the second-to-last", 4, 88, 1000, Band::OverRev},
      {"over-revving the second-to-last gear", 5, 110, 1000, Band::OverRevSecondToLast},
      {"right at its window's end", 5, 65, 6779, Band::OverRevSecondToLast},
      {"over-revving the top gear", 6, 138, 1000, Band::OverRev},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Car& car = RollingCar();
    // Set before the shifts, because a shift is what raises the engine speed to the idle speed.
    car.idleRPM = c.idleRPM;
    ShiftInto(car, c.gear, c.speed);
    ASSERT_EQ(car.GearNum(), c.gear);

    const CarGear& g = car.GetCurrentGearData();
    const float rpm = car.RPM();
    const float speed = car.Speed();
    const bool secondToLast = car.GearNum() == car.MaxGear() - 1;
    float expected = 0;
    switch (c.band) {
      case Band::BelowTheSpeedBand:
      case Band::InTheSpeedBand: {
        ASSERT_LT(rpm, static_cast<float>(g.goodRPM));
        ASSERT_EQ(speed < g.minSpeed, c.band == Band::BelowTheSpeedBand);
        // At 2500 rpm the progress is 1500 / 3941, about 0.38. At 5 mph that gives 0.5 + 0.38 *
        // 0.5 = 0.69; at 12 mph, the bottom of the band and already inside it, 0.7 + 0.38 * 0.3 =
        // 0.81.
        const float floor = c.band == Band::BelowTheSpeedBand ? 0.5f : 0.7f;
        const float progress = Progress(rpm, g.minRPM, g.goodRPM);
        // Zero progress would leave just the floor and hide a wrong slope.
        ASSERT_GT(progress, 0);
        expected = floor + progress * (1.0f - floor);
        break;
      }
      case Band::Window:
        ASSERT_GE(rpm, static_cast<float>(g.goodRPM));
        ASSERT_LT(rpm, static_cast<float>(g.perfectMaxRPM));
        expected = 1;
        break;
      case Band::OverRev:
      case Band::OverRevSecondToLast: {
        ASSERT_GE(rpm, static_cast<float>(g.perfectMaxRPM));
        ASSERT_EQ(secondToLast, c.band == Band::OverRevSecondToLast);
        // The factor falls to 0.1 at the limiter. It starts from 1.0, or from 0.61 in the
        // second-to-last gear, where k is 0.51, so the factor jumps down as that gear leaves its
        // window. Gear 2 at 42 mph is about 0.6 through the over-rev band: 0.4 * 0.9 + 0.1 = 0.46.
        const float k = secondToLast ? car.AccelFactorLateStart() - 0.1f : 0.9f;
        expected = (1.0f - Progress(rpm, g.perfectMaxRPM, g.maxRPM)) * k + 0.1f;
        break;
      }
    }
    EXPECT_FLOAT_EQ(car.GetAccelerationFactor(), expected) << "at " << rpm << " rpm and " << speed << " mph";
  }
}

TEST_F(CarTest, TheSecondToLastGearIsCountedFromTheProfilesGears) {
  // Four gears: the second-to-last is gear 2, not gear 5 of the built-in table.
  EngineProfile profile;
  profile.gearData.clear();
  for (int32_t i = 0; i < 4; ++i) {
    // Gears 0 and 1 both start at 0 mph, then 20 and 40; each band is 30 mph wide.
    const float low = i < 2 ? 0.0f : 20.0f * static_cast<float>(i - 1);
    GearData gear(i, low, low + 30);
    gear.minRPM = 1000;
    gear.maxRPM = 7000;
    gear.earlySpeed = low + 5;
    gear.goodSpeed = low + 15;
    gear.perfectSpeed = low + 16;
    gear.overSpeed = low + 22;
    profile.gearData.push_back(gear);
  }
  struct Case {
    int32_t gear;
    bool secondToLast;
  };
  for (const Case& c : {Case{2, true}, Case{3, false}}) {
    SCOPED_TRACE(c.gear);
    Car& car = NewCar();
    car.Setup(kDefaultFigures, "");
    car.SetupEngine(profile);
    car.DebugSetPerfectStartRPM();
    car.RaceStarted();
    race_test::TickUntilRolling(car);
    // 26 mph into the 30-mph band: past the window's end at 22.
    ShiftInto(car, c.gear, 20.0f * static_cast<float>(c.gear - 1) + 26);
    ASSERT_EQ(car.GearNum(), c.gear);
    ASSERT_EQ(car.MaxGear(), 3);

    const CarGear& g = car.GetCurrentGearData();
    ASSERT_GE(car.RPM(), static_cast<float>(g.perfectMaxRPM));
    // 26 of 30 mph is 6200 rpm and the window ends at 5400, so the car is halfway to the 7000
    // limiter. Gear 2 then gives 0.5 * 0.51 + 0.1 = 0.355 and gear 3 gives 0.5 * 0.9 + 0.1 = 0.55.
    const float k = c.secondToLast ? car.AccelFactorLateStart() - 0.1f : 0.9f;
    const float expected = (1.0f - Progress(car.RPM(), g.perfectMaxRPM, g.maxRPM)) * k + 0.1f;
    EXPECT_NEAR(car.GetAccelerationFactor(), expected, 1e-5f);
  }
}

TEST_F(CarTest, SetShiftFactorIsIgnoredWhileTheLaunchIsPending) {
  Car& car = NewCar();
  car.Setup(kDefaultFigures, "");
  ASSERT_TRUE(car.LaunchPending());
  car.SetShiftFactor(1.5f, 4.0f);
  EXPECT_FLOAT_EQ(car.ShiftFactor(), 1);
  // Start and duration keep their unset 0 while the factor itself rests at 1, so nothing of the
  // call was stored.
  EXPECT_FLOAT_EQ(car.ShiftFactorStart(), 0);
  EXPECT_FLOAT_EQ(car.ShiftFactorDuration(), 0);
  EXPECT_FLOAT_EQ(car.ShiftFactorTimeLeft(), 0);

  // Nor does it surface once the car has launched and rolls.
  car.DebugSetPerfectStartRPM();
  car.RaceStarted();
  race_test::TickWhileShifting(car);
  car.Tick(kStep, 0);
  EXPECT_FLOAT_EQ(car.ShiftFactor(), 1);
  EXPECT_FLOAT_EQ(car.ShiftFactorTimeLeft(), 0);

  // After the launch it takes.
  ASSERT_FALSE(car.LaunchPending());
  car.SetShiftFactor(1.5f, 4.0f);
  EXPECT_FLOAT_EQ(car.ShiftFactor(), 1.5f);
  EXPECT_FLOAT_EQ(car.ShiftFactorStart(), 1.5f);
  EXPECT_FLOAT_EQ(car.ShiftFactorDuration(), 4.0f);
  EXPECT_FLOAT_EQ(car.ShiftFactorTimeLeft(), 4.0f);
}

TEST_F(CarTest, EndNitroTurnsItOffAndFadesTheFlameUnlessHidden) {
  const engine::Color flameColor{0.9f, 0.4f, 0.1f, 0.8f};
  // The hidden pass shows that the flag silences the flame and nothing else: nitro and the model's
  // nitro state behave alike in both passes.
  for (bool hidden : {false, true}) {
    SCOPED_TRACE(hidden);
    Car& car = RollingCar();
    auto* model = car.gameObject().AddComponent<race_test::CountingModel>();
    car.model = model;
    auto* flame = engine::GameObject::Create("Flame")->AddComponent<engine::ParticleSystem>();
    // Stopped first, so that a playing flame can only come from StartNitro.
    flame->Stop();
    flame->settings().startColor = flameColor;
    car.nitroFlame = flame->gameObject().AddComponent<NitroFlame>();
    car.hideNitroParticles = hidden;

    car.StartNitro();
    EXPECT_TRUE(model->nitro);
    EXPECT_EQ(flame->isPlaying(), !hidden);
    for (int i = 0; i < 10; ++i) car.Tick(kStep, 0);
    const float left = car.NitroCurrentTime();
    ASSERT_GT(left, 0);

    car.EndNitro();
    EXPECT_FALSE(car.NitroOn());
    EXPECT_FALSE(model->nitro);
    const engine::Color color = flame->settings().startColor;
    EXPECT_FLOAT_EQ(color.r, flameColor.r);
    EXPECT_FLOAT_EQ(color.g, flameColor.g);
    EXPECT_FLOAT_EQ(color.b, flameColor.b);
    // Fading lowers the alpha from 0.8 to 0.12 and leaves the three colour channels. A hidden
    // flame was never started and keeps 0.8.
    EXPECT_FLOAT_EQ(color.a, hidden ? flameColor.a : 0.12f);
    // What is left stays for later and no longer burns.
    EXPECT_FLOAT_EQ(car.NitroCurrentTime(), left);
    car.Tick(kStep, 0);
    EXPECT_FLOAT_EQ(car.NitroCurrentTime(), left);
  }
}

TEST_F(CarTest, ShiftDownDropsOneGearAndNothingElse) {
  Car& car = RollingCar();
  car.SetSpeed(30);
  ASSERT_TRUE(car.ShiftUp(ShiftType::Perfect));
  ASSERT_TRUE(car.ShiftUp(ShiftType::Early1));
  ASSERT_EQ(car.GearNum(), 3);
  const float rpm = car.RPM();
  const float speed = car.Speed();
  const auto history = car.ShiftHistory();
  const float factor = car.ShiftFactor();
  const float fadeLeft = car.ShiftFactorTimeLeft();
  const float shiftLeft = car.ShiftTimeLeft();
  const ShiftType potential = car.CurrentPotentialShiftType();

  car.ShiftDown();
  EXPECT_EQ(car.GearNum(), 2);
  // The engine speed stays that of gear 3, because ShiftDown changes the gear number and
  // recomputes nothing.
  EXPECT_FLOAT_EQ(car.RPM(), rpm);
  EXPECT_FLOAT_EQ(car.Speed(), speed);
  EXPECT_EQ(car.ShiftHistory(), history);
  EXPECT_FLOAT_EQ(car.ShiftFactor(), factor);
  EXPECT_FLOAT_EQ(car.ShiftFactorTimeLeft(), fadeLeft);
  EXPECT_FLOAT_EQ(car.ShiftTimeLeft(), shiftLeft);
  EXPECT_TRUE(car.IsShifting());
  EXPECT_EQ(car.CurrentPotentialShiftType(), potential);
  EXPECT_EQ(car.shiftToDisplay, ShiftType::Early1);

  // Down to the launch gear and no further.
  for (int i = 0; i < 4; ++i) car.ShiftDown();
  // Gear 2 takes two of the four calls; the other two are ignored at gear 0.
  EXPECT_EQ(car.GearNum(), 0);
}

TEST_F(CarTest, DisplaySpeedTruncatesTowardZero) {
  struct Case {
    float speed;
    int32_t shown;
  };
  // 59.99 shows 59, where rounding would show 60, and -3.7 shows -3, where rounding down would
  // show -4.
  const std::vector<Case> cases = {{0, 0}, {0.999f, 0}, {59.99f, 59}, {60, 60}, {105.9f, 105}, {-3.7f, -3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    Car& car = NewCar();
    car.SetSpeed(c.speed);
    EXPECT_EQ(car.DisplaySpeed(), c.shown);
  }
}

TEST_F(CarTest, SetupForPoliceSpawnsTheSirenOnTheCarsSound) {
  Car& car = NewCar();
  // The siren is made from this template, which must be registered before SetupForPolice looks for
  // it.
  CarAudio::RegisterStandInSirenTemplate();
  auto* audio = car.gameObject().AddComponent<CarAudio>();
  car.carAudio = audio;
  car.SetupForPolice();
  ASSERT_TRUE(audio->sirenSource);
  EXPECT_TRUE(audio->sirenSource->IsPlaying());
  EXPECT_EQ(audio->sirenSource->transform().parent(), &car.transform());

  // A car without a sound component has nothing to spawn it on.
  Car& silent = NewCar("Silent");
  silent.SetupForPolice();
  EXPECT_FALSE(silent.carAudio);
}

}  // namespace
