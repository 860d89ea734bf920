/*
 * Runs the car manager against small hand-built catalogues and checks what it hands back for
 * ratings, paints, cars, kits, makers and decals. Both fixtures first set up the engine, then pass
 * their lists to IndexCatalog on the one shared instance, and the tests read from that instance
 * afterwards. Records are repeated under the same id with a different field, so a test can tell
 * which of the two was kept. The last test goes the other way: car parameters and an opponent get
 * their figures through the collection interface, which the manager fills until the engine is
 * reset.
 */
#include "garage/car_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/car_params.h"
#include "content/i_car_collection.h"
#include "content/opponent.h"
#include "core/persistent_anchor.h"
#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "engine/world/log.h"
#include "support/engine_fixture.h"

namespace {

// Stage n of a kind rates n times the kind's weight: engine 3, turbo 2,
// intake 1, nitro 1, body 1, tires 2, gearbox 2; all at 5 rate 160.
CarData WeightedCar(std::string id) {
  // Indexed by the upgrade type's number, so the entries must keep that order. They add up to 12 a
  // level, and five levels give 60: the distance from ratingBase 100 to ratingMax 160.
  static constexpr int32_t kWeight[] = {3, 2, 1, 1, 1, 2, 2};
  CarData car;
  car.id = std::move(id);
  car.stats = StatGroup(250, 1500, 60, 400, 2, 40);
  car.ratingBase = 100;
  car.ratingMax = 160;
  // Emptied first so that the groups built below are the only ones the car has.
  car.upgradeGroupsRaw.clear();
  for (int32_t k = 0; k < upgradeTypeCount; ++k) {
    UpgradeGroup group(static_cast<UpgradeType>(k));
    // Stage 0 is the unimproved part with a modifier of 0, which makes the position in the list
    // equal to the stage number.
    for (int32_t n = 0; n <= 5; ++n) {
      auto stage = std::make_shared<Upgrade>();
      // The modifier is the total reached at this stage, not the step from the one before: the
      // engine goes 0, 3, 6, 9, 12, 15.
      stage->rankModifier = n * kWeight[k];
      stage->statChange = StatGroup(5, 0, 0, 0, 0, 0);
      group.upgrades.push_back(stage);
    }
    car.upgradeGroupsRaw.push_back(group);
  }
  CarPartGroupData kit;
  kit.id = "k1";
  car.partGroups.push_back(kit);
  return car;
}

class CarManagerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    CarData duplicate = WeightedCar("9");
    // A tier no other car here has, so a lookup that returned the second "9" would show it.
    duplicate.tier = 99;
    CarData first = WeightedCar("9");
    first.tier = 2;
    CarManager::Instance().IndexCatalog({first, duplicate, WeightedCar("10")},
                                        {CarColorPreset(engine::Color::Red(), engine::Color::Gray()),
                                         CarColorPreset(engine::Color::Blue(), engine::Color::Gray())},
                                        {engine::Color::Yellow()});
  }
};

// The cases pin the order as well as the sums. At 111 the body is the part left at 0, so it comes
// last in a level. At 118 the first level gives 112, engine 2 makes 115 and turbo 2 makes 117; the
// next part in line weighs 2 and would make 119, so raising ends there, although the intake's 1
// would still have fitted. With the engine fixed at 4 the start is 112, turbo makes 114, and the
// next part would overshoot 115.
TEST_F(CarManagerTest, UpgradesUnderARatingAreRaisedLevelByLevelInItsOrder) {
  struct Case {
    const char* what;
    const char* carId;
    int32_t target;
    // Empty lets the engine be raised with the other parts; a value fixes it at that stage, unless
    // the target reaches the top rating.
    std::optional<int32_t> engineStage;
    UpgradeVals expected;  // engine, turbo, intake, nitro, body, tires, gearbox
  };
  const std::vector<Case> cases = {
      {"unknown car", "77", 150, std::nullopt, UpgradeVals()},
      {"target at the top rating", "9", 160, std::nullopt, UpgradeVals::GetMax()},
      {"target above it, engine stage ignored", "9", 200, 2, UpgradeVals::GetMax()},
      {"the first raise already overshoots", "9", 100, std::nullopt, UpgradeVals()},
      {"engine 1, then turbo overshoots", "9", 103, std::nullopt, UpgradeVals(1, 0, 0, 0, 0, 0, 0)},
      {"level 1 of all but body", "9", 111, std::nullopt, UpgradeVals(1, 1, 1, 1, 0, 1, 1)},
      {"all at 1, engine 2 overshoots", "9", 112, std::nullopt, UpgradeVals(1, 1, 1, 1, 1, 1, 1)},
      {"into level 2", "9", 118, std::nullopt, UpgradeVals(2, 2, 1, 1, 1, 1, 1)},
      {"a given engine stage stays out of the raising", "9", 115, 4, UpgradeVals(4, 1, 0, 0, 0, 0, 0)},
      {"a given engine stage already above the target", "9", 110, 5, UpgradeVals(5, 0, 0, 0, 0, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const UpgradeVals vals = CarManager::Instance().GetUpgradesUnderRating(c.carId, c.target, c.engineStage);
    EXPECT_EQ(vals, c.expected) << vals.ToString();
    const CarData* car = CarManager::Instance().GetCar(c.carId);
    // The limit is not checked for a given engine stage, since that alone may exceed it: stage 5
    // rates 115 against a target of 110. The unknown car has no record to rate.
    if (car && c.target < car->ratingMax && !c.engineStage) {
      EXPECT_LE(car->GetUpgradedRating(vals), c.target);
    }
  }
}

TEST_F(CarManagerTest, ColoursOutsideTheListsAreWhite) {
  CarManager& manager = CarManager::Instance();
  EXPECT_EQ(manager.GetColor(1).bodyColor, engine::Color::Blue());
  // Ids count from 0, so with two paints 2 is the first one past the end.
  for (int32_t id : {2, -1}) {
    EXPECT_EQ(manager.GetColor(id).bodyColor, engine::Color::White()) << id;
    EXPECT_EQ(manager.GetColor(id).specColor, engine::Color::White()) << id;
  }
  EXPECT_EQ(manager.GetDecalColor(0), engine::Color::Yellow());
  EXPECT_EQ(manager.GetDecalColor(1), engine::Color::White());
  EXPECT_EQ(manager.GetDecalColor(-3), engine::Color::White());
}

TEST_F(CarManagerTest, LooksUpCarsAndTheirKitsById) {
  CarManager& manager = CarManager::Instance();
  ASSERT_NE(manager.GetCar("9"), nullptr);
  EXPECT_EQ(manager.GetCar("9")->tier, 2);  // the first car of an id wins
  EXPECT_EQ(manager.GetCar("nope"), nullptr);
  ASSERT_NE(manager.GetPartGroup("10", "k1"), nullptr);
  EXPECT_EQ(manager.GetPartGroup("10", "k2"), nullptr);
  // Starts listening only now, so the error found below comes from the lookup with the unknown car
  // id.
  engine::LogCapture capture;
  EXPECT_EQ(manager.GetPartGroup("nope", "k1"), nullptr);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "nope"));
}

// A catalogue with a record of each kind given twice: the first one counts.
class CarCatalogueTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto car = [](const char* id, int32_t tier, const char* maker, bool buyable) {
      CarData data = WeightedCar(id);
      data.tier = tier;
      data.manufacturerId = maker;
      data.buyable = buyable;
      return data;
    };
    CarData a = car("a", 1, "m1", true);
    a.colorIds = {2, 0};
    a.decals.clear();
    // The bonus is the decal's position in the list: 0 for "1", 1 for the first "4" and 2 for its
    // repeat. A bonus of 1 therefore proves that the first "4" was found.
    for (const char* id : {"1", "4", "4"}) {
      CarDecalData decal;
      decal.decalId = id;
      decal.cashBonus = static_cast<int32_t>(a.decals.size());
      a.decals.push_back(decal);
    }
    Manufacturer first;
    first.id = "m1";
    first.displayName = "First";
    Manufacturer again = first;
    again.displayName = "Again";
    Manufacturer second;
    second.id = "m2";
    DecalData none;
    DecalData five;
    five.id = "5";
    five.name = "Flames";
    DecalData fiveAgain = five;
    fiveAgain.name = "Stripes";
    CarManager::Instance().IndexCatalog(
        {a, car("b", 2, "m2", true), car("c", 2, "m1", true), car("d", 2, "m1", false), car("b", 5, "m1", true)},
        {CarColorPreset(engine::Color::Red(), engine::Color::Gray()),
         CarColorPreset(engine::Color::Blue(), engine::Color::Gray()),
         CarColorPreset(engine::Color::Green(), engine::Color::Gray())},
        {engine::Color::Yellow()}, {first, second, again}, {none, five, fiveAgain});
  }
  // Writes a missing car as "null" instead of reading through it, so the expected lists can name
  // that entry.
  static std::vector<std::string> Ids(const std::vector<const CarData*>& cars) {
    std::vector<std::string> ids;
    for (const CarData* car : cars) ids.push_back(car ? car->id : "null");
    return ids;
  }
};

TEST_F(CarCatalogueTest, CarsByFilterInCatalogueOrder) {
  CarManager& manager = CarManager::Instance();
  // Makes "c" the one owned car, which is what separates the cases with excludeOwned from those
  // without.
  manager.AddPlayerCar("c");
  struct Case {
    CarFilterType type;
    const char* value;
    bool excludeOwned;
    std::vector<std::string> expected;
  };
  // Car "d" drops out of the tier and maker lists because it can't be bought. The second "b" has
  // tier 5 and maker "m1", so the empty list for tier 5 and the missing "b" under "m1" show that
  // its fields are ignored altogether.
  const std::vector<Case> cases = {
      // Only buyable cars, and a repeated id once.
      {CarFilterType::Tier, "2", false, {"b", "c"}},
      {CarFilterType::Tier, "2", true, {"b"}},
      {CarFilterType::Tier, "5", false, {}},
      {CarFilterType::Tier, "two", false, {}},
      {CarFilterType::Manufacturer, "m1", false, {"a", "c"}},
      {CarFilterType::Manufacturer, "m1", true, {"a"}},
      // One car as it is, buyable or not, owned or not, known or not.
      {CarFilterType::Car, "d", true, {"d"}},
      {CarFilterType::Car, "c", true, {"c"}},
      {CarFilterType::Car, "nope", false, {"null"}},
      {static_cast<CarFilterType>(7), "a", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int32_t>(c.type)) + " " + c.value + (c.excludeOwned ? " unowned" : ""));
    EXPECT_EQ(Ids(manager.GetCars(c.type, c.value, c.excludeOwned)), c.expected);
  }
  // The count follows the same rules as the list: "b" and "c" in tier 2, and just "b" once owned
  // cars are left out.
  EXPECT_EQ(manager.GetCarCountForTier(2, false), 2);
  EXPECT_EQ(manager.GetCarCountForTier(2, true), 1);
}

TEST_F(CarCatalogueTest, MakersDecalsAndACarsOwnPaints) {
  CarManager& manager = CarManager::Instance();
  ASSERT_NE(manager.GetManufacturerByCarId("c"), nullptr);
  EXPECT_EQ(manager.GetManufacturerByCarId("c")->displayName, "First");
  EXPECT_EQ(manager.GetManufacturerByCarId("nope"), nullptr);

  ASSERT_NE(manager.GetDecal("5"), nullptr);
  EXPECT_EQ(manager.GetDecal("5")->name, "Flames");
  for (const char* fallback : {"0", "zz", ""}) {
    ASSERT_NE(manager.GetDecal(fallback), nullptr) << fallback;
    EXPECT_EQ(manager.GetDecal(fallback)->id, "1") << fallback;
  }
  ASSERT_NE(manager.GetCarDecal("a", "4"), nullptr);
  EXPECT_EQ(manager.GetCarDecal("a", "4")->cashBonus, 1);
  // Decal "5" is in the catalogue but not on car "a", and here no fallback to decal "1" takes
  // place, unlike GetDecal.
  EXPECT_EQ(manager.GetCarDecal("a", "5"), nullptr);
  EXPECT_EQ(manager.GetCarDecal("nope", "1"), nullptr);

  // The car's n-th allowed paint, white past its list.
  EXPECT_EQ(manager.GetColor("a", 0).bodyColor, engine::Color::Green());
  EXPECT_EQ(manager.GetColor("a", 1).bodyColor, engine::Color::Red());
  // The index counts within the car's own list {2, 0}, so 2 is past its end and white, even though
  // the catalogue has a green paint 2.
  EXPECT_EQ(manager.GetColor("a", 2).bodyColor, engine::Color::White());
  EXPECT_EQ(manager.GetColor(3).bodyColor, engine::Color::White());
  EXPECT_EQ(manager.GetDecalColor(1), engine::Color::White());
}

TEST_F(CarManagerTest, IsTheCollectionTheContentAsks) {
  CarManager& manager = CarManager::Instance();
  EXPECT_EQ(ICarCollection::Current(), &manager);
  EXPECT_EQ(manager.gameObject().name, "CarManager");
  EXPECT_EQ(manager.transform().parent(), &PersistentAnchor::Get());
  // Creating it again must keep the existing instance, or the reference held here and the indexed
  // catalogue would be lost.
  CarManager::Create();
  EXPECT_EQ(&CarManager::Instance(), &manager);

  CarParams params;
  params.id = "9";
  params.SetUpgrades(UpgradeVals(5, 0, 0, 0, 0, 0, 0));
  // The rating takes the modifier of the stage reached, 100 + 15, while the power gains 5 for each
  // of the five stages: 250 + 25 = 275.
  EXPECT_EQ(params.Rating(), 115);
  EXPECT_EQ(params.Stats().Power(), 275);
  params.colorId = 0;
  EXPECT_EQ(params.GetColor().bodyColor, engine::Color::Red());

  // An opponent rated 10 % under its car: 0.98 of the engine.
  Opponent opponent;
  opponent.carParams = params;
  opponent.rating = 103;  // of 115
  EXPECT_FLOAT_EQ(opponent.GetPowerMultiplier(), 1.0f - (1.0f - 103.0f / 115.0f) / 5.0f);
  // The tier comes from the indexed car "9", again the first of the two records.
  EXPECT_EQ(opponent.GetCarTier(), 2);

  engine::Engine::Reset();
  EXPECT_EQ(ICarCollection::Current(), nullptr);
}

}  // namespace
