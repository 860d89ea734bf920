// Quarter- and half-mile times of set-ups that between them take every path of
// the car's step. Any change to the arithmetic, its order or its branches
// moves at least one of these figures.

#include <gtest/gtest.h>

#include <string>

#include "engine/world/game_object.h"
#include "race/physics/pinned_race_setups.h"
#include "race/physics/car.h"
#include "race/physics/race_test_support.h"
#include "support/engine_fixture.h"

namespace {

class PinnedRaceTimesTest : public EngineTest {
 protected:
  // A car as the simulator sets one up: figures, gears, the AI, a perfect start.
  Car& Launched(const pinned::Setup& setup) {
    Car* car = engine::GameObject::Create("SimCar")->AddComponent<Car>();
    car->Setup(setup.figures, "", setup.multiplier);
    if (setup.profile) car->SetupEngine(*setup.profile);
    race_test::LaunchWithAI(*car);
    return *car;
  }

  static std::string Grades(const Car& car) {
    std::string grades;
    for (const auto& grade : car.ShiftHistory())
      grades += grade ? static_cast<char>('0' + static_cast<int>(*grade)) : '-';
    return grades;
  }
};

TEST_F(PinnedRaceTimesTest, EverySetUpTakesItsPinnedTimes) {
  for (const pinned::Setup& setup : pinned::Setups()) {
    SCOPED_TRACE(setup.name);

    Car& quarterCar = Launched(setup);
    const race_test::StripRun quarter = race_test::DriveToLine(quarterCar, 0.25f);
    EXPECT_EQ(quarter.finished ? quarter.timeMillis : pinned::kNoFinish, setup.quarterMillis);
    EXPECT_EQ(quarter.finishSpeed, setup.quarterFinishSpeed);
    EXPECT_EQ(Grades(quarterCar), setup.quarterGrades);

    Car& halfCar = Launched(setup);
    const race_test::StripRun half = race_test::DriveToLine(halfCar, 0.5f);
    EXPECT_EQ(half.finished ? half.timeMillis : pinned::kNoFinish, setup.halfMillis);
  }
}

}  // namespace
