/*
 * Exercises an opponent's drawn name, paint and decal, its power figures, its per-car time
 * variants, cloning and its XML form. The fixture installs a fake car collection and a small game
 * data record with three names, and the tests look both up through the opponent's car id and the
 * global instance. Tests that draw at random seed the engine's generator first and then accept any
 * value from the allowed set.
 */
#include "content/opponent.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/file_manager.h"
#include "content/game_data.h"
#include "engine/world/random.h"
#include "fake_car_collection.h"
#include "support/engine_fixture.h"

namespace {

class OpponentTest : public EngineTest {
 protected:
  // The base fixture comes up before the fake collection, and TearDown goes the other way round,
  // so the collection exists only while the engine fixture is up.
  void SetUp() override {
    EngineTest::SetUp();
    collection.emplace();
    // Tier 3, base power 300 and rating 250; the expected figures in the tests below are worked
    // out from these.
    CarData car = FakeCarCollection::Car("20", 3, 300, 250);
    car.colorIds = {1, 2};
    car.decals.clear();
    for (const char* id : {"4", "5"}) {
      CarDecalData decal;
      decal.decalId = id;
      car.decals.push_back(decal);
    }
    collection->cars.push_back(car);
    collection->cars.push_back(FakeCarCollection::Car("21", 1, 299, 100));
    // The car's color ids 1 and 2 match the red and blue entries at those positions; position 0 is
    // a plain default that the car does not offer.
    collection->colors = {CarColorPreset(), CarColorPreset(engine::Color::Red(), engine::Color::Gray()),
                          CarColorPreset(engine::Color::Blue(), engine::Color::Gray())};
    auto data = std::make_shared<GameData>();
    data->opponentNames.names = {"Vic", "Rosa", "Dmitri"};
    GameData::SetInstance(data);
  }
  void TearDown() override {
    collection.reset();
    EngineTest::TearDown();
  }

  static Opponent OnCar(const std::string& carId, int32_t rating = 0) {
    Opponent opponent;
    opponent.rating = rating;
    opponent.carParams.emplace();
    opponent.carParams->id = carId;
    return opponent;
  }

  std::optional<FakeCarCollection> collection;
};

TEST_F(OpponentTest, AnUnnamedOpponentShowsTheNameDrawnForTheRace) {
  engine::Random::Seed(3);
  Opponent drawn = OnCar("20");
  EXPECT_EQ(drawn.Name(), "");
  drawn.RefreshName();
  ASSERT_TRUE(drawn.currentName);
  const std::vector<std::string>& names = GameData::instance()->opponentNames.names;
  EXPECT_NE(std::find(names.begin(), names.end(), drawn.Name()), names.end());

  // A fixed name wins: RefreshName leaves it showing even though the list has names to draw.
  Opponent fixed = OnCar("20");
  fixed.name = "The Baron";
  fixed.RefreshName();
  EXPECT_EQ(fixed.Name(), "The Baron");
}

TEST_F(OpponentTest, PaintAndDecalAreDrawnFromTheOpponentsCar) {
  engine::Random::Seed(9);
  Opponent opponent = OnCar("20");
  opponent.carParams->decalId = std::string(CarParams::RandomDecalId);
  opponent.RefreshColor();
  ASSERT_TRUE(opponent.currentColor);
  const int32_t colorId = opponent.carParams->colorId;
  ASSERT_TRUE(colorId == 1 || colorId == 2);
  // Blue paint has a blue channel of 1 and red paint has 0, so this one channel proves that the
  // color shown belongs to the id that was drawn.
  EXPECT_FLOAT_EQ(opponent.currentColor->bodyColor.b, colorId == 2 ? 1.0f : 0.0f);
  // The paint stays for the next race; the decal is drawn again.
  opponent.RefreshColor();
  EXPECT_EQ(opponent.carParams->colorId, colorId);
  opponent.RefreshDecal();
  ASSERT_TRUE(opponent.currentDecal);
  EXPECT_TRUE(*opponent.currentDecal == "4" || *opponent.currentDecal == "5");
  // The draw goes to currentDecal while the setting stays "random", which is what lets the next
  // race draw again. Paint differs: its draw is stored in colorId.
  EXPECT_EQ(opponent.carParams->decalId, "random");
}

// The gap is taken relative to the car's own rating: for 300 it is 50 / 250 = 0.2, a fifth of that
// is 0.04, giving 1.04. For 0 the gap is -1, giving 0.8.
TEST_F(OpponentTest, ThePowerMultiplierIsAFifthOfTheRatingGap) {
  struct Case {
    int32_t rating;
    float multiplier;
  };
  // The car rates 250.
  const std::vector<Case> cases = {{250, 1.0f}, {300, 1.04f}, {225, 0.98f}, {0, 0.8f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rating);
    Opponent opponent = OnCar("20", c.rating);
    EXPECT_FLOAT_EQ(opponent.GetPowerMultiplier(), c.multiplier);
  }
  // Compared exactly, not within float tolerance: equal ratings must leave the power untouched.
  EXPECT_EQ(OnCar("20", 250).GetPowerMultiplier(), 1.0f);
}

TEST_F(OpponentTest, TheBaseEngineMultiplierTakesATruncatedShareOfTheBasePower) {
  struct Case {
    const char* carId;
    float multiplier;
    int32_t power;
  };
  const std::vector<Case> cases = {
      {"20", 0.9f, 270},  // 300 x 0.1 = 30
      {"21", 0.9f, 270},  // 299 x 0.1 = 29.9: 29 off
      {"20", 1.0f, 300},
      {"20", 1.5f, 450},  // above 1 raises the power
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.carId);
    Opponent opponent = OnCar(c.carId);
    opponent.baseEngineMultiplier = c.multiplier;
    const StatGroup stats = opponent.GetStats();
    EXPECT_EQ(stats.Power(), c.power);
    EXPECT_EQ(stats.Weight(), 2679);
    // No time variant exists for this car id, so the stats against it equal the plain ones.
    EXPECT_EQ(opponent.GetStatsAgainstCar("anything"), stats);
  }

  // Other stages get the same cut off the catalogue figures.
  Opponent opponent = OnCar("20");
  opponent.baseEngineMultiplier = 0.9f;
  // The cut remains 30, a tenth of the base 300, so 290 means 320 before the cut. A tenth of the
  // upgraded 320 would have left 288.
  EXPECT_EQ(opponent.GetStats(UpgradeVals(2, 0, 0, 0, 0, 0, 0)).Power(), 290);
  EXPECT_EQ(opponent.GetCarTier(), 3);
}

TEST_F(OpponentTest, TheFirstTimeVariantForTheCarWins) {
  Opponent opponent = OnCar("20");
  EXPECT_EQ(opponent.GetVariantForCar("7"), nullptr);
  // Car 7 is listed twice; the earlier entry is returned although the later one has the lower
  // time.
  opponent.timeVariants = {{"8", 14000, 1.1f}, {"7", 13000, 1.2f}, {"7", 12000, 1.3f}};
  ASSERT_NE(opponent.GetVariantForCar("7"), nullptr);
  EXPECT_EQ(opponent.GetVariantForCar("7")->time, 13000);
  EXPECT_EQ(opponent.GetVariantForCar("9"), nullptr);
}

TEST_F(OpponentTest, ACloneHasACarOfItsOwn) {
  Opponent source = OnCar("20", 260);
  Opponent copy = source.Clone();
  // Changes go through the copy's nested car parameters, so a clone that shared them with its
  // source would fail the checks below.
  copy.carParams->SetUpgrades(UpgradeVals::GetMax());
  copy.carParams->id = "21";
  EXPECT_EQ(source.carParams->id, "20");
  EXPECT_EQ(source.carParams->upgradeLevels, UpgradeVals());
  EXPECT_EQ(copy.rating, 260);
}

TEST_F(OpponentTest, ReadsItsDocumentForm) {
  const char* text = R"(<?xml version="1.0" encoding="utf-8"?>
<Opponent>
  <rating>310</rating>
  <carParams>
    <id>20</id>
    <decalId>random</decalId>
    <upgradeLevels engine="3" turbo="2" intake="1" nitro="0" body="0" tires="0" gearbox="4" />
    <colorId>-1</colorId>
    <decalColorId>2</decalColorId>
  </carParams>
  <baseEngineMultiplier>0.95</baseEngineMultiplier>
  <timeVariants>
    <OpponentTimeVariant><forCar>7</forCar><time>12850</time><engineMult>1.05</engineMult></OpponentTimeVariant>
  </timeVariants>
</Opponent>)";
  const std::optional<Opponent> read = FileManager::GetFromXMLText<Opponent>(text);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->rating, 310);
  ASSERT_TRUE(read->carParams);
  // The arguments follow the order of the XML attributes, from engine to gearbox, so the 4 at the
  // end is the gearbox stage.
  EXPECT_EQ(read->carParams->upgradeLevels, UpgradeVals(3, 2, 1, 0, 0, 0, 4));
  EXPECT_TRUE(read->carParams->IsDecalRandom());
  EXPECT_FLOAT_EQ(read->baseEngineMultiplier, 0.95f);
  EXPECT_EQ(read->name, "");
  ASSERT_EQ(read->timeVariants.size(), 1u);
  EXPECT_EQ(read->timeVariants[0].time, 12850);

  // Written back, the empty name and the missing avatar stay out.
  const std::string written = FileManager::XMLTextFromObject(*read);
  EXPECT_EQ(written.find("<name"), std::string::npos);
  EXPECT_EQ(written.find("multiplayerAvatarUrl"), std::string::npos);
  EXPECT_NE(written.find("<engineMult>1.05</engineMult>"), std::string::npos);
}

}  // namespace
