#include "race/physics/reaction_driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/world/game_object.h"
#include "race/physics/car.h"
#include "race/physics/pinned_race_setups.h"
#include "race/physics/race_test_support.h"
#include "support/engine_fixture.h"

namespace {

using race_test::kStep;

class ReactionDriverTest : public EngineTest {
 protected:
  Car& Launched(const EngineProfile& profile) {
    Car* car = engine::GameObject::Create("Player")->AddComponent<Car>();
    car->Setup(pinned::kDefaultFigures, "");
    car->SetupEngine(profile);
    car->DebugSetPerfectStartRPM();
    car->RaceStarted();
    return *car;
  }
};

// One gear as the driver drove it: the step after which its light first
// showed green or late, the step of the shift, and the light at the press.
struct Gear {
  int32_t lit = -1;
  int32_t left = -1;
  ShiftType light = ShiftType::VeryEarly;
};

std::vector<Gear> Drive(Car& car, ReactionDriver& driver) {
  std::vector<Gear> gears(static_cast<size_t>(car.MaxGear()) + 1);
  for (int32_t step = 0; step < 3000 && car.GearNum() < car.MaxGear(); ++step) {
    car.Tick(kStep, static_cast<float>(step + 1) * kStep);
    Gear& gear = gears[static_cast<size_t>(car.GearNum())];
    const ShiftType light = car.ShiftLightGrade();
    if (gear.lit < 0 && (light == ShiftType::Perfect || light == ShiftType::Late)) gear.lit = step;
    const int32_t before = car.GearNum();
    driver.Drive(car, kStep);
    if (car.GearNum() != before) {
      gear.left = step;
      gear.light = light;
    }
  }
  return gears;
}

// The press comes the reaction time after the light turns green, never a
// step sooner, graded as the light shows it at that moment; the nitro fires
// in the first gear as the AI's does.
TEST_F(ReactionDriverTest, ShiftsTheReactionTimeAfterTheLightTurnsGreen) {
  struct Case {
    float reaction;
    // Steps of 0.0166 s from the light to the press: the first whole number
    // of steps not below the reaction.
    int32_t steps;
  };
  for (const Case& c : {Case{0.1f, 7}, Case{0.2f, 13}, Case{0.3f, 19}}) {
    SCOPED_TRACE(c.reaction);
    Car& car = Launched(pinned::StreetProfile());
    ReactionDriver driver(c.reaction);
    car.Tick(kStep, kStep);
    driver.Drive(car, kStep);
    EXPECT_TRUE(car.NitroOn());
    const std::vector<Gear> gears = Drive(car, driver);
    for (int32_t g = 1; g < car.MaxGear(); ++g) {
      SCOPED_TRACE("gear " + std::to_string(g));
      const Gear& gear = gears[static_cast<size_t>(g)];
      ASSERT_GE(gear.lit, 0) << "never lit";
      EXPECT_EQ(gear.left - gear.lit, c.steps);
      ASSERT_TRUE(car.ShiftHistory()[static_cast<size_t>(g)].has_value());
      EXPECT_EQ(*car.ShiftHistory()[static_cast<size_t>(g)], gear.light);
    }
  }
}

// A window the car crosses in less than the reaction time is left late; a
// window of no width never shows green, and the driver leaves the gear the
// reaction time after the light turns late.
TEST_F(ReactionDriverTest, AGearCrossedFasterThanTheReactionIsLeftLate) {
  struct Case {
    const char* name;
    EngineProfile profile;
    float reaction;
    // The grades of gears 1 to 3, as digits of ShiftType.
    std::string grades;
  };
  const std::vector<Case> cases = {
      {"street gears, quick reaction", pinned::StreetProfile(), 0.1f, "555"},
      {"street gears, very slow reaction", pinned::StreetProfile(), 1.5f, "666"},
      {"windows of no width", pinned::GoodProfile(), 0.2f, "566"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Car& car = Launched(c.profile);
    ReactionDriver driver(c.reaction);
    Drive(car, driver);
    std::string grades;
    for (size_t g = 1; g <= 3; ++g) {
      const auto& grade = car.ShiftHistory()[g];
      grades += grade ? std::to_string(static_cast<int32_t>(*grade)) : "-";
    }
    EXPECT_EQ(grades, c.grades);
  }
}

}  // namespace
