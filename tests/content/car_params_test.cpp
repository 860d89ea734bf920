#include "content/car_params.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/file_manager.h"
#include "engine/world/log.h"
#include "engine/world/random.h"
#include "fake_car_collection.h"
#include "support/engine_fixture.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;

// Holds the car collection for one test. It is created after the base set-up and destroyed before
// the base tear-down, so it lives wholly within the base fixture's span.
class CarParamsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    collection.emplace();
    CarData car = FakeCarCollection::Car("7", 2, 300, 200);
    car.colorIds = {3, 5, 9};
    // Drops the stock decal "1", so the default decal id in Params names none that this car lists.
    car.decals.clear();
    for (const char* id : {"11", "12", "13", "14"}) {
      CarDecalData decal;
      decal.decalId = id;
      car.decals.push_back(decal);
    }
    CarPartGroupData kit;
    kit.id = "kit";
    car.partGroups.push_back(kit);
    collection->cars.push_back(car);
    // Colour i has red 0.1 * i, so a test can tell from the colour which id was drawn. Ten entries
    // cover the car's highest id, 9.
    for (int i = 0; i < 10; ++i)
      collection->colors.emplace_back(engine::Color{0.1f * static_cast<float>(i), 0, 0, 1},
                                      engine::Color::Gray());
  }
  void TearDown() override {
    collection.reset();
    EngineTest::TearDown();
  }

  static CarParams Params(std::string decalId = "1") {
    CarParams params;
    params.id = "7";
    params.decalId = std::move(decalId);
    return params;
  }

  // Counts the simulated runs and answers a time that shows what was run.
  void InstallSimulator() {
    // The answer encodes its inputs: two stages with boost give 10000 + 200 + 1 = 10201.
    CarParams::Hooks().simulate = [this](CarParams& params, bool boosted) {
      ++runs;
      return 10000 + params.upgradeLevels.GetTotal() * 100 + (boosted ? 1 : 0);
    };
  }

  std::optional<FakeCarCollection> collection;
  int runs = 0;
};

TEST_F(CarParamsTest, AFreshConfigurationReportsTheCarsBaseFiguresAndRating) {
  CarParams params = Params();
  EXPECT_TRUE(params.IsDirty());
  EXPECT_EQ(params.Stats(), StatGroup(300, 2679, 3174, 510, 3, 100));
  EXPECT_EQ(params.Rating(), 200);
  // Reading the figures clears the dirty mark, and SetUpgrades with new stages sets it again.
  EXPECT_FALSE(params.IsDirty());

  params.SetUpgrades(UpgradeVals(5, 0, 0, 0, 0, 0, 2));
  EXPECT_TRUE(params.IsDirty());
  // Seven stages are fitted, 5 and 2; power rises by 70 and the rating by 7.
  EXPECT_EQ(params.Stats().Power(), 370);
  EXPECT_EQ(params.Rating(), 207);
}

TEST_F(CarParamsTest, OnlyAnEmptyOrZeroDecalSettlesOnTheCarsFirstDecal) {
  struct Case {
    const char* decalId;
    const char* settled;
  };
  // The car lists 11 to 14, yet "1" and "99" stay as they are: an id the car doesn't list isn't
  // corrected, only a missing one is.
  const std::vector<Case> cases = {{"", "11"},   {"0", "11"},  {"1", "1"},
                                   {"13", "13"}, {"99", "99"}, {"random", "random"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.decalId);
    CarParams params = Params(c.decalId);
    // Called for its side effect: the decal settles while the rating is worked out.
    params.Rating();
    EXPECT_EQ(params.decalId, c.settled);
  }
}

TEST_F(CarParamsTest, ARandomColourIsDrawnOnceFromTheCarsOwnColours) {
  engine::Random::Seed(5);
  CarParams params = Params();
  ASSERT_TRUE(params.IsColorRandom());
  // The first call writes the drawn id into colorId, so the configuration stops being random and
  // later calls return the same colour.
  const CarColorPreset first = params.GetColor();
  EXPECT_FALSE(params.IsColorRandom());
  EXPECT_TRUE(params.colorId == 3 || params.colorId == 5 || params.colorId == 9);
  const int32_t chosen = params.colorId;
  const CarColorPreset second = params.GetColor();
  EXPECT_EQ(params.colorId, chosen);
  EXPECT_EQ(second.bodyColor.r, first.bodyColor.r);
  EXPECT_FLOAT_EQ(first.bodyColor.r, 0.1f * static_cast<float>(chosen));
}

TEST_F(CarParamsTest, ARandomDecalIsDrawnAnewOnEveryCall) {
  engine::Random::Seed(11);
  CarParams params = Params("random");
  std::set<std::string> seen;
  for (int i = 0; i < 40; ++i) seen.insert(params.GetDecalId());
  EXPECT_GT(seen.size(), 1u);
  // Each listed id adds 1 if it was seen, so the sum equals the set's size only when nothing else
  // was drawn.
  EXPECT_TRUE(seen.count("11") + seen.count("12") + seen.count("13") + seen.count("14") == seen.size());
  // Unlike the colour, the draw isn't stored: the field keeps "random", and the next call draws
  // again.
  EXPECT_EQ(params.decalId, "random");
  EXPECT_TRUE(params.IsDecalRandom());
}

TEST_F(CarParamsTest, ThePartGroupIsLookedUpOnlyWhenTheConfigurationNamesOne) {
  CarParams params = Params();
  // Taken as a baseline, since the test needs only the look-ups added by the two calls below. An
  // unset id and an empty one must both return before reaching the collection.
  const int before = collection->lookups;
  EXPECT_EQ(params.GetCarPartGroup(), nullptr);
  params.partGroupId = "";
  EXPECT_EQ(params.GetCarPartGroup(), nullptr);
  EXPECT_EQ(collection->lookups, before);

  params.partGroupId = "kit";
  ASSERT_NE(params.GetCarPartGroup(), nullptr);
  EXPECT_EQ(params.GetCarPartGroup()->id, "kit");
}

TEST_F(CarParamsTest, TheSimulatedTimeIsCachedForTheFiguresItWasRunWith) {
  InstallSimulator();
  CarParams params = Params();
  EXPECT_EQ(params.GetSimTime(false, false), 10000);
  EXPECT_EQ(params.GetSimTime(false, false), 10000);
  EXPECT_EQ(runs, 1);
  // Setting the first flag forces a new run although the stages are the same. The stub answers
  // 10000 again, so only the count reveals it.
  EXPECT_EQ(params.GetSimTime(true, false), 10000);
  EXPECT_EQ(runs, 2);

  // New stages empty the cache, so a difficulty grade never uses the old time.
  params.SetUpgrades(UpgradeVals(1, 1, 0, 0, 0, 0, 0));
  EXPECT_FALSE(params.CachedSimTime());
  EXPECT_EQ(params.GetSimTime(false, false), 10200);
  EXPECT_EQ(runs, 3);
  // The same stages again change no figure and keep the time.
  params.SetUpgrades(UpgradeVals(1, 1, 0, 0, 0, 0, 0));
  EXPECT_EQ(params.GetSimTime(false, false), 10200);
  EXPECT_EQ(runs, 3);

  // A boosted run is another run, and so is the unboosted one after it.
  EXPECT_EQ(params.GetSimTime(false, true), 10201);
  // The boosted time replaced the earlier unboosted one, so going back costs another run even
  // though 10200 was known before.
  EXPECT_EQ(params.GetSimTime(false, false), 10200);
  EXPECT_EQ(runs, 5);

  // Fields changed directly are caught too.
  params.upgradeLevels = UpgradeVals(2, 0, 0, 0, 0, 0, 0);
  // Two stages in total again, so the time matches the old one and only the count proves that the
  // simulator ran.
  EXPECT_EQ(params.GetSimTime(false, false), 10200);
  EXPECT_EQ(runs, 6);
  params.id = "8";
  params.GetSimTime(false, false);
  EXPECT_EQ(runs, 7);
}

TEST_F(CarParamsTest, MechanicRacesLeftBoostEverySimulatedRun) {
  InstallSimulator();
  bool mechanicRacesLeft = false;
  // Captured by reference, so the test can flip the answer between calls.
  CarParams::Hooks().mechanicBoostActive = [&] { return mechanicRacesLeft; };
  CarParams params = Params();
  EXPECT_EQ(params.GetSimTime(false, false), 10000);
  mechanicRacesLeft = true;
  // The arguments haven't changed, so the hook must be asked on each call, before a cached time is
  // accepted. Each flip costs a run, three in all.
  EXPECT_EQ(params.GetSimTime(false, false), 10001);
  mechanicRacesLeft = false;
  EXPECT_EQ(params.GetSimTime(false, false), 10000);
  EXPECT_EQ(runs, 3);
}

TEST_F(CarParamsTest, WithoutASimulatorTheTimeIsThatOfACarThatNeverFinishes) {
  LogCapture capture;
  CarParams params = Params();
  EXPECT_EQ(params.GetSimTime(false, false), CarParams::NoSimTime);
  // The fallback time is returned but not stored, so it can't pass for a real result later.
  EXPECT_FALSE(params.CachedSimTime());
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "simulator"));
}

TEST_F(CarParamsTest, AnUnknownCarHasNoFiguresAndSaysSo) {
  LogCapture capture;
  CarParams params = Params();
  params.id = "404";
  EXPECT_EQ(params.Stats(), StatGroup());
  EXPECT_EQ(params.Rating(), 0);
  EXPECT_EQ(params.GetCarDecal(), nullptr);
  // With no car to consult, the configuration's own decal id comes back unchanged.
  EXPECT_EQ(params.GetDecalId(), "1");
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "404"));
}

TEST_F(CarParamsTest, ACloneKeepsItsOwnStagesAndCaches) {
  InstallSimulator();
  CarParams params = Params();
  params.GetSimTime(false, false);
  CarParams copy = params.Clone();
  // The clone takes the cached time along, so no second run is needed.
  EXPECT_EQ(copy.GetSimTime(false, false), 10000);
  EXPECT_EQ(runs, 1);
  copy.SetUpgrades(UpgradeVals::GetMax());
  EXPECT_EQ(params.upgradeLevels, UpgradeVals());
  // Upgrading the copy must empty only the copy's cache; shared state would lose the original's
  // time here.
  EXPECT_EQ(params.CachedSimTime(), 10000);
}

TEST_F(CarParamsTest, TheDocumentCarriesTheConfigurationButNoCache) {
  CarParams params = Params("12");
  params.colorId = 4;
  params.SetUpgrades(UpgradeVals(1, 2, 3, 4, 5, 0, 1));
  const std::string text = FileManager::XMLTextFromObject(params);
  // An unset part group is left out of the document altogether.
  EXPECT_EQ(text.find("partGroupId"), std::string::npos);
  EXPECT_EQ(text.find("dirty"), std::string::npos);

  params.partGroupId = "kit";
  const std::optional<CarParams> read =
      FileManager::GetFromXMLText<CarParams>(FileManager::XMLTextFromObject(params));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->id, "7");
  EXPECT_EQ(read->decalId, "12");
  EXPECT_EQ(read->colorId, 4);
  EXPECT_EQ(read->upgradeLevels, UpgradeVals(1, 2, 3, 4, 5, 0, 1));
  EXPECT_EQ(read->partGroupId, "kit");
  // The caches aren't saved, so a configuration read back starts dirty and works out its figures
  // again from the car.
  EXPECT_TRUE(read->IsDirty());
  EXPECT_FALSE(read->CachedSimTime());
  EXPECT_EQ(read->ToString(),
            "[CarParams: id=7, decalId=12, upgradeLevels=[UpgradeVals: engine=1, turbo=2, intake=3, nitro=4, "
            "body=5, tires=0, gearbox=1], colorId=4, partGroupId=kit]");
}

}  // namespace
