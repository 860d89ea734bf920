// The shipped cars as a person drives them: a perfect start spins the wheels
// for seconds, not for the whole race; after the spin the engine speed rises
// steadily, and the shift light stays green long enough to be hit; and the
// races the tutorial sends a new player to are won by every first car the
// dealer sells, shifting 200 ms after the light turns green.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/car_data.h"
#include "content/file_manager.h"
#include "content/game_data.h"
#include "devtools/career_playthrough.h"
#include "devtools/opponent_calibrator.h"
#include "engine/world/game_object.h"
#include "race/physics/ai.h"
#include "race/physics/car.h"
#include "shipped_content.h"
#include "support/engine_fixture.h"

namespace {

constexpr float kStep = 0.0166f;
// A quarter mile takes under 20 s; no drive here needs more.
constexpr int32_t kStepLimit = 3000;

std::shared_ptr<GameData> Shipped() { return shipped::Content(); }

// A build of a catalogue car: stages of the kinds that move the wheelspin
// (the power, the weight, the grip) and the rest.
struct Build {
  const char* name;
  UpgradeVals stages;
};

const std::vector<Build>& Builds() {
  static const std::vector<Build> builds = {
      {"stock", UpgradeVals()},
      {"every stage", UpgradeVals::GetMax()},
      {"full power on stock tyres", UpgradeVals(5, 5, 5, 5, 5, 0, 5)},
      {"stock power on full tyres", UpgradeVals(0, 0, 0, 0, 0, 5, 0)},
  };
  return builds;
}

class ShippedDrivingTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    data = Shipped();
    ASSERT_TRUE(data);
  }

  // The car on the line, the AI at the wheel, started perfectly.
  Car& Launched(const CarData& car, const UpgradeVals& stages) {
    Car* driven = engine::GameObject::Create("Car " + car.id)->AddComponent<Car>();
    driven->Setup(car.GetUpgradedStats(stages), "");
    const EngineProfile* profile = car.GetEngineProfile(stages.Engine());
    EXPECT_TRUE(profile);
    if (profile) driven->SetupEngine(*profile);
    driven->SetupForAI();
    driven->DebugSetPerfectStartRPM();
    driven->RaceStarted();
    return *driven;
  }

  std::shared_ptr<GameData> data;
};

// Every car at every build spins 1.5 to 3 s after a perfect start; once the
// spin is over the engine speed never falls within a gear (no wobble) all
// the way to the quarter mile.
TEST_F(ShippedDrivingTest, APerfectStartSpinsForSecondsAndThenTheEngineSpeedRisesSteadily) {
  for (const CarData& car : data->cars)
    for (const Build& build : Builds()) {
      SCOPED_TRACE("car " + car.id + ", " + build.name);
      Car& driven = Launched(car, build.stages);
      EXPECT_GE(driven.WheelspinTime(), 1.5f);
      EXPECT_LE(driven.WheelspinTime(), 3.0f);
      float time = 0;
      float distance = 0;
      int32_t steps = 0;
      for (; steps < kStepLimit && driven.HasWheelspin(); ++steps) {
        time += kStep;
        driven.Tick(kStep, time);
        distance += driven.Speed() / 3600 * kStep;
      }
      int32_t falls = 0;
      for (; steps < kStepLimit && distance < 0.25f; ++steps) {
        const int32_t gear = driven.GearNum();
        const float rpm = driven.RPM();
        time += kStep;
        driven.Tick(kStep, time);
        distance += driven.Speed() / 3600 * kStep;
        if (driven.GearNum() == gear && driven.RPM() < rpm) ++falls;
      }
      EXPECT_GE(distance, 0.25f) << "no finish within " << kStepLimit << " steps";
      EXPECT_EQ(falls, 0) << "steps whose engine speed fell within a gear";
      engine::Destroy(driven.gameObject());
    }
}

// The light of each gear at full throttle, the car held in that gear: how
// long it stays green from the step it turns green to the step it turns
// late, and whether it fell back to early in between or turned green while
// the wheels still spun.
struct Window {
  float green = 0;
  bool fellBack = false;
  bool duringSpin = false;
  bool lit = false;
};

TEST_F(ShippedDrivingTest, TheShiftLightStaysGreenLongEnoughToBeHitInEveryGear) {
  // The first tier's stock cars, a new player's, light every gear after the
  // spin; every car, stock and fully upgraded, keeps every gear green long
  // enough where it lights after the spin (the wobble of the spin may light
  // the first gear of the quickest builds early, and flicker).
  for (const CarData& car : data->cars)
    for (const Build& build : {Builds()[0], Builds()[1]}) {
      const bool firstCars = car.tier == 1 && build.stages.GetTotal() == 0;
      for (int32_t hold = 1;; ++hold) {
        Car& driven = Launched(car, build.stages);
        if (hold >= driven.MaxGear()) {
          engine::Destroy(driven.gameObject());
          break;
        }
        SCOPED_TRACE("car " + car.id + ", " + build.name + ", gear " + std::to_string(hold));
        driven.ai->shiftRPMs[static_cast<size_t>(hold)] = std::numeric_limits<int32_t>::max();
        Window window;
        float time = 0;
        float greenSince = -1;
        for (int32_t step = 0; step < kStepLimit; ++step) {
          time += kStep;
          driven.Tick(kStep, time);
          if (driven.GearNum() != hold) continue;
          const ShiftType light = driven.ShiftLightGrade();
          if (light == ShiftType::Perfect && greenSince < 0) {
            greenSince = time;
            window.lit = true;
            window.duringSpin = driven.HasWheelspin();
          } else if (greenSince >= 0 && light == ShiftType::Late) {
            window.green = time - greenSince;
            break;
          } else if (greenSince >= 0 && light != ShiftType::Perfect) {
            window.fellBack = true;
          }
        }
        engine::Destroy(driven.gameObject());
        ASSERT_TRUE(window.lit) << "the light never turned green";
        if (firstCars) {
          EXPECT_FALSE(window.duringSpin) << "green while the wheels spin";
        }
        if (window.duringSpin) continue;
        EXPECT_FALSE(window.fellBack);
        EXPECT_GE(window.green, 0.25f) << "green for " << window.green * 1000 << " ms";
        if (std::getenv("DRAGSTRIP_CONTENT_FIGURES"))
          std::printf("car %s %s gear %d: green %.0f ms\n", car.id.c_str(), build.name, hold,
                      window.green * 1000);
      }
    }
}

// The street race (the rookie rank the map opens on, against each of its
// opponents, one of whom is drawn) and the first ranking race, which the
// tutorial sends the player to once they have bought their first car.
TEST_F(ShippedDrivingTest, EveryFirstCarTheDealerSellsWinsTheTutorialsNextRacesAsAPersonDrivesIt) {
  OpponentCalibrator simulator;
  simulator.UseCatalogue(*data);
  const RaceTier& tier = data->raceTiers.at(0);
  struct Race {
    const char* name;
    const RaceData* race;
    std::vector<const Opponent*> opponents;
  };
  std::vector<Race> races;
  const ZoneRaceData& street = *tier.zoneRaceGroup.GetRace(ZoneRank::Rookie);
  races.push_back({"street race", &street, {}});
  for (const auto& opponent : street.opponents) races.back().opponents.push_back(opponent.get());
  const InfluenceRaceData& ladder = *tier.influenceRaceGroup.races.at(0);
  races.push_back({"first ranking race", &ladder, {ladder.opponent.get()}});

  int32_t sold = 0;
  for (const CarData& car : data->cars) {
    if (car.tier != 1 || !car.buyable) continue;
    ++sold;
    CarParams params;
    params.id = car.id;
    params.SetUpgrades(UpgradeVals());
    for (const Race& race : races) {
      SCOPED_TRACE("car " + car.id + ", " + race.name);
      const int32_t own = simulator.GetTime(params, race.race->distance, -1, 1, CareerPlaythrough::HumanReactionSeconds);
      for (const Opponent* opponent : race.opponents) {
        ASSERT_TRUE(opponent && opponent->carParams);
        const int32_t rating = opponent->rating < 1 ? -1 : opponent->rating;
        const int32_t theirs = simulator.GetTime(*opponent->carParams, race.race->distance, rating,
                                                 opponent->baseEngineMultiplier);
        EXPECT_LT(own, theirs) << "car " << opponent->carParams->id;
        if (std::getenv("DRAGSTRIP_CONTENT_FIGURES"))
          std::printf("car %s %s: %d ms against %d ms\n", car.id.c_str(), race.name, own, theirs);
      }
    }
  }
  EXPECT_GE(sold, 4);
}

}  // namespace
