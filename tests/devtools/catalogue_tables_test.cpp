// The catalogue, shop, level and credit tables: what each builds, and each
// table's malformed forms, which stop its loader with the table, row and
// column of the fault and change nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/content_importer.h"
#include "import_fixture.h"

namespace {

using import_fixture::Document;
using import_fixture::Edit;
using import_fixture::Edited;
using import_fixture::ImportTest;
using import_fixture::Malformed;
using import_fixture::Table;

// The refusal tests hand ExpectRefused a table, its loader, a function that prepares the importer,
// and the malformed cases. A case gives its name, the cells to change as row, column and text,
// then the row and column the error must point at and a piece of its message. A row and column of
// -1 mean that the fault belongs to the table as a whole.
class CatalogueTablesTest : public ImportTest {
 protected:
  // The catalogue with its cars made again: no decals, upgrades or engines
  // attached yet.
  static void WithFreshCars(ContentImporter& importer) {
    // Loading the car table a second time builds the cars anew and so drops what WithCatalogue
    // attached. The decal and upgrade cases then start from cars that hold only the constructor's
    // defaults.
    WithCatalogue(importer);
    RawTable cars = Table("cars.tsv");
    ASSERT_TRUE(importer.LoadCarsFromRaw(cars));
  }

  // The reference points into data.cars, so it holds only until that list is changed. An unknown
  // id fails the test without ending it, as ADD_FAILURE is not fatal, and the caller gets an empty
  // car to go on with.
  static const CarData& Car(const GameData& data, const std::string& id) {
    for (const CarData& car : data.cars)
      if (car.id == id) return car;
    static const CarData none;
    ADD_FAILURE() << "no car " << id;
    return none;
  }
};

TEST_F(CatalogueTablesTest, MalformedCarTables) {
  // For a repeated id the later row is at fault and the message names the earlier one: row 2
  // already has id 2, so giving it to row 3 is reported at row 3.
  ExpectRefused("cars.tsv", &ContentImporter::LoadCarsFromRaw, WithCatalogue,
                {
                    {"tier 6", {{2, 1, "6"}}, 2, 1, "from 1 to 5"},
                    {"power not a number", {{2, 14, "fast"}}, 2, 14, "power"},
                    {"one id twice", {{3, 0, "2"}}, 3, 0, "car id \"2\" is given twice (also by row 2)"},
                    {"price not whole", {{2, 7, "1.5"}}, 2, 7, "price cash"},
                    {"rating not a number", {{4, 30, "x"}}, 4, 30, "base rating"},
                    // Numbers the game would refuse to load.
                    {"gears changed in no time", {{2, 20, "0"}}, 2, 20, "gear change time"},
                    {"a negative delivery time", {{3, 12, "-60"}}, 3, 12, "delivery time"},
                    {"a negative skip cost", {{3, 13, "-1"}}, 3, 13, "delivery skip cost"},
                });
  ExpectRefused("manu.tsv", &ContentImporter::LoadManufacturersFromRaw, WithCatalogue,
                {{"one id twice", {{3, 0, "1"}}, 3, 0, "maker id \"1\" is given twice"}});
}

TEST_F(CatalogueTablesTest, MalformedColourTables) {
  // A row without an id is passed over, so clearing column 0 in rows 2 to 5 leaves no preset. No
  // single cell is to blame for that, hence -1, -1.
  ExpectRefused("colors.tsv", &ContentImporter::LoadColorsFromRaw, WithCatalogue,
                {
                    {"body colour not hexadecimal", {{2, 1, "GG0000"}}, 2, 1, "six or eight hexadecimal digits"},
                    {"decal colour too short", {{3, 6, "123"}}, 3, 6, "decal colour"},
                    {"no paint presets", {{2, 0, ""}, {3, 0, ""}, {4, 0, ""}, {5, 0, ""}}, -1, -1, "no paint presets"},
                });
  // Presets run from 0 to 26, which makes 27 the first number out of range.
  ExpectRefused("carcolors.tsv", &ContentImporter::LoadColorConnectionsFromRaw, WithCatalogue,
                {
                    {"preset 27", {{2, 1, "27"}}, 2, 1, "from 0 to 26"},
                    {"preset not a number", {{3, 1, "red"}}, 3, 1, "paint preset id"},
                });
}

TEST_F(CatalogueTablesTest, MalformedDecalTables) {
  ExpectRefused("decals.tsv", &ContentImporter::LoadDecalsFromRaw, WithCatalogue,
                {
                    {"placement not a number", {{4, 9, "1;5"}}, 4, 9, "decal x"},
                    {"one id twice", {{3, 0, "1"}}, 3, 0, "decal id \"1\" is given twice"},
                });
  // Rows 2, 3 and 4 give car 1 the slots 1, 3 and 2, so rows need not come in slot order and gaps
  // can be judged only once the car's rows are all known. With row 2 sent to slot 2000000000, the
  // first gap named is slot 4: the loader must find it without growing a list to that size. Slot 1
  // is not the one named, as a new car already holds one decal.
  ExpectRefused("cardecals.tsv", &ContentImporter::LoadDecalConnectionsFromRaw, WithFreshCars,
                {
                    {"slot not a number", {{2, 2, "x"}}, 2, 2, "decal slot"},
                    // Slots 1, 3 and 4: the row of slot 3 leaves slot 2 empty.
                    {"a decal never filled", {{4, 2, "4"}}, 3, 2, "leaves decal slot 2 of car 1 without a decal"},
                    {"one slot twice", {{4, 2, "3"}}, 4, 2, "given twice (also by row 3)"},
                    {"a far-off slot", {{2, 2, "2000000000"}}, 2, 2, "leaves decal slot 4 of car 1"},
                    {"price not a number", {{5, 5, "3k"}}, 5, 5, "price cash"},
                });
}

TEST_F(CatalogueTablesTest, MalformedUpgradeTables) {
  // The kind must match its name to the letter, blank included, so "GEARBOX" is refused. Stages
  // run from 0, the stock part, to 5.
  ExpectRefused("upgrades.tsv", &ContentImporter::LoadUpgradesFromRaw, WithFreshCars,
                {
                    {"kind without its blank", {{2, 3, "GEARBOX"}}, 2, 3, "GEAR BOX"},
                    {"stage 6", {{2, 4, "6"}}, 2, 4, "from 0 to 5"},
                    {"power change not a number", {{2, 10, "x"}}, 2, 10, "power change"},
                    {"a negative delivery delay", {{2, 8, "-5"}}, 2, 8, "delivery delay"},
                    // Car 2's engine stage 3 row left out; the row of stage 5 reaches past it.
                    {"a stage never filled", {{4, 1, ""}}, 6, 4, "leaves ENGINE stage 3 of car 2 without an upgrade"},
                    {"one stage twice", {{4, 4, "2"}}, 4, 4, "ENGINE stage 2 of car 2 is given twice"},
                });
}

TEST_F(CatalogueTablesTest, MalformedEngineTables) {
  // The gear speeds start at column 3 and end at the first empty cell. With column 4 cleared, the
  // fault is put at column 5, the speed that follows the gap, since an empty cell by itself may
  // simply be the end of the row's gears.
  ExpectRefused("engine.tsv", &ContentImporter::LoadEngine, WithCatalogue,
                {
                    {"speed not a number", {{2, 5, "fast"}}, 2, 5, "is not a number of miles per hour"},
                    {"a gear after a gap", {{2, 4, ""}}, 2, 5, "after an empty cell"},
                    {"profile 3", {{2, 2, "3"}}, 2, 2, "car 1 has profiles 1 to 2, not 3"},
                    {"no gears", {{2, 3, ""}, {2, 4, ""}, {2, 5, ""}, {2, 6, ""}, {2, 7, ""}}, 2, 3, "no gears"},
                });
  // The other engine speeds are divided by the highest one to get road speeds, as
  // EngineProfilesFromTopSpeeds shows, so a highest speed of 0 has to be refused here.
  ExpectRefused("gears.tsv", &ContentImporter::LoadGears, WithCatalogue,
                {
                    {"top engine speed 0", {{2, 7, "0"}}, 2, 7, "highest engine speed"},
                    {"a gear no profile has", {{2, 2, "9"}}, 2, 2, "neither engine profile of car 1 has a gear 9"},
                    {"early speed not a number", {{2, 4, "x"}}, 2, 4, "early-shift engine speed"},
                });
  ExpectRefused("partgroups.tsv", &ContentImporter::LoadPartGroupsFrowRaw, WithCatalogue,
                {{"price not a number", {{2, 3, "x"}}, 2, 3, "price cash"}});
}

TEST_F(CatalogueTablesTest, MalformedShopLevelAndCreditTables) {
  // One table holds rows of several kinds: the mechanic offers stand in rows 3 to 5, the fuel
  // refill time in row 7. An offer number that leaves a gap is blamed on the row that reached past
  // it, and a far-off number gives the same answer as 5 does, namely that offer 3 is missing.
  ExpectRefused("shop.tsv", &ContentImporter::LoadShopFromRaw, WithCatalogue,
                {
                    {"price not a number", {{3, 10, "x"}}, 3, 10, "premium cost"},
                    {"no refill time", {{7, 10, "0"}}, 7, 10, "fuel refill seconds"},
                    // Offers 1, 2 and 5: the row of offer 5 leaves offers 3 and 4 ungiven.
                    {"an offer never filled", {{5, 3, "5"}}, 5, 3, "mechanic offer 3 is never given"},
                    {"one offer twice", {{4, 3, "1"}}, 4, 3, "given twice (also by row 3)"},
                    {"a far-off offer", {{5, 3, "2000000000"}}, 5, 3, "mechanic offer 3 is never given"},
                });
  // The last value in "no levels" cuts the table to its first 3 rows, which are headings, since
  // level 1 stands in row 3. The other cases hold the number in column 0 to the row's place: row 3
  // must be level 1, row 4 level 2.
  ExpectRefused("levels.tsv", &ContentImporter::LoadLevelsFromRaw, WithCatalogue,
                {
                    {"no experience", {{3, 2, ""}}, 3, 2, "experience to the next level"},
                    {"reward not a number", {{4, 3, "x"}}, 4, 3, "level reward"},
                    {"no levels", {}, -1, -1, "no levels", 3},
                    // The level numbers run from 1: a row lost or a number mistyped shows.
                    {"first level NaN", {{3, 0, "NaN"}}, 3, 0, "\"NaN\" is not level 1"},
                    {"first level -1", {{3, 0, "-1"}}, 3, 0, "\"-1\" is not level 1"},
                    {"first level 0x10", {{3, 0, "0x10"}}, 3, 0, "\"0x10\" is not level 1"},
                    {"a level left out", {{4, 0, "3"}}, 4, 0, "\"3\" is not level 2"},
                });
  // The table is cut to one column, so column 1, where the heading is looked for, does not exist.
  // The first row read, row 2, is the one reported.
  ExpectRefused("credits.tsv", &ContentImporter::LoadCredits, WithCatalogue,
                {{"no heading column", {}, 2, 1, "no such column", std::nullopt, 1}});
}

TEST_F(CatalogueTablesTest, CarsAreOrderedByTierThenPosition) {
  GameData data;
  ContentImporter importer(data);
  RawTable cars = Table("cars.tsv");
  ASSERT_TRUE(importer.LoadCarsFromRaw(cars));
  // Car 9 has no model and is not imported.
  ASSERT_EQ(data.cars.size(), 3u);
  // Not the order of the table, which has car 2 in row 2 and car 1 in row 3. Car 3 comes last
  // because it is of tier 2.
  EXPECT_EQ(data.cars[0].id, "1");
  EXPECT_EQ(data.cars[1].id, "2");
  EXPECT_EQ(data.cars[2].id, "3");
  const CarData& strato = data.cars[1];
  EXPECT_EQ(strato.modelId, "Car_2");
  EXPECT_EQ(strato.displayName, "Strato GT");
  EXPECT_EQ(strato.price, Price(12000, 0));
  EXPECT_EQ(strato.stats, StatGroup(210, 1300, 50, 300, 0, 0));
  EXPECT_EQ(strato.driveType, DriveType::FWD);
  EXPECT_TRUE(strato.buyable);
  EXPECT_TRUE(strato.upgradable);
  EXPECT_EQ(strato.deliveryTime, 600);
  const CarData& orca = data.cars[2];
  EXPECT_FALSE(orca.buyable);
  EXPECT_EQ(orca.driveType, DriveType::AWD);
  EXPECT_EQ(orca.manufacturerId, "0");
  EXPECT_EQ(orca.ratingMax, 299);
  // Nothing attached yet: the constructor's defaults.
  EXPECT_EQ(orca.engineProfiles.size(), 2u);
  // Even a car without any decal row holds one entry, so code that counts decals must not expect
  // zero.
  EXPECT_EQ(orca.decals.size(), 1u);
}

TEST_F(CatalogueTablesTest, WhatTheCarTablesAttach) {
  GameData data;
  ContentImporter importer(data);
  WithCatalogue(importer);
  const CarData& vega = Car(data, "1");
  // Its own paints first, then every other preset up to 26.
  ASSERT_EQ(vega.colorIds.size(), 27u);
  EXPECT_EQ(vega.colorIds[0], 2);
  // The car's own paints are not repeated among the rest: 27 ids cover presets 0 to 26 once each.
  // Preset 2 has moved to the front, which pushes 0 and 1 back by one; from index 3 on, index and
  // id agree again.
  EXPECT_EQ(vega.colorIds[1], 0);
  EXPECT_EQ(vega.colorIds[2], 1);
  EXPECT_EQ(vega.colorIds[3], 3);
  EXPECT_EQ(vega.colorIds[26], 26);
  ASSERT_EQ(vega.decals.size(), 3u);
  // Slots count from 1 and the list from 0, so the decal of slot 2 is found at index 1.
  EXPECT_EQ(vega.decals[1].decalId, "2");
  EXPECT_EQ(vega.decals[2].price, Price(0, 10));
  EXPECT_EQ(vega.decals[2].cashBonus, 40);
  EXPECT_FLOAT_EQ(data.decals[2].x, 0.25f);
  EXPECT_FLOAT_EQ(data.decals[2].y, -0.5f);
  // A decal without a texture holds no value at all, which is not the same as an empty name.
  EXPECT_EQ(data.decals[0].textureName, std::nullopt);

  const Upgrade* stock = vega.GetUpgrade(UpgradeType::Turbo, 0);
  // GetUpgrade returns a pointer, so the test stops here on null instead of reading through it
  // below.
  ASSERT_TRUE(stock);
  EXPECT_EQ(stock->description, "upgrade_stock");
  const Upgrade* third = vega.GetUpgrade(UpgradeType::Engine, 3);
  ASSERT_TRUE(third);
  EXPECT_EQ(third->price, Price(1200, 0));
  EXPECT_EQ(third->deliveryDelay, 600);
  EXPECT_EQ(third->statChange, StatGroup(10, 0, 0, 0, 0, 0));
  EXPECT_EQ(vega.GetUpgrade(UpgradeType::Nitro, 1)->statChange, StatGroup(0, 0, 0, 0, 1, 10));
  // Two ways to one number: the rating worked out with the upgrades at their highest stages must
  // equal the maximum stored with the car. A change to one that misses the other fails here.
  EXPECT_EQ(vega.GetUpgradedRating(UpgradeVals::GetMax()), vega.ratingMax);

  // Part groups name their car by model and not by id, so this also shows that the model led to
  // car 3.
  const CarData& orca = Car(data, "3");
  ASSERT_EQ(orca.partGroups.size(), 2u);
  EXPECT_EQ(orca.partGroups[1].id, "kit_orca_2");
  EXPECT_EQ(orca.partGroups[1].winReward, Reward(120, 0, 0));

  EXPECT_EQ(data.manufacturers.size(), 2u);
  // Each pair of hexadecimal digits is divided by 255: E7 is 231 and becomes about 0.906.
  EXPECT_EQ(data.carDecalColors[2], (engine::Color{231 / 255.0f, 149 / 255.0f, 0, 1}));
}

// Gear top speeds build the profile; the gear table sets its engine speeds.
TEST_F(CatalogueTablesTest, EngineProfilesFromTopSpeeds) {
  GameData data;
  ContentImporter importer(data);
  WithCatalogue(importer);
  RawTable engine = Table("engine.tsv");
  ASSERT_TRUE(importer.LoadEngine(engine));
  const CarData& vega = Car(data, "1");
  const EngineProfile& stock = vega.engineProfiles[0];
  // A car has two engine profiles: the first applies from upgrade level 0, the second from level
  // 4.
  EXPECT_EQ(stock.upgradeLevel, 0);
  EXPECT_EQ(vega.engineProfiles[1].upgradeLevel, 4);
  ASSERT_EQ(stock.gearData.size(), 6u);
  // Five speeds in the table give six entries, because the first one fills both the launch gear at
  // index 0 and its twin at index 1.
  const std::vector<float> tops = {30, 30, 48, 70, 95, 125};
  // From index 2 on, the bottom speed is half the top speed two places earlier: 15 is half of 30,
  // 24 half of 48 and 35 half of 70.
  const std::vector<float> bottoms = {0, 0, 15, 15, 24, 35};
  for (size_t i = 0; i < tops.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(stock.gearData[i].maxSpeed, tops[i]);
    EXPECT_FLOAT_EQ(stock.gearData[i].minSpeed, bottoms[i]);
    // Launch gear and twin both carry gear number 0, so indices 0 to 5 hold gears 0, 0, 1, 2, 3,
    // 4. Looking up a gear by its number as an index would land one place too low.
    EXPECT_EQ(stock.gearData[i].gear, i == 0 ? 0 : static_cast<int32_t>(i) - 1);
    EXPECT_EQ(stock.gearData[i].maxRPM, 8000);
  }
  // Until the gear table is loaded, the speed lies 82% of the way from bottom to top: 48 - 15 =
  // 33, and 15 + 27.06 = 42.06.
  EXPECT_FLOAT_EQ(stock.gearData[2].overSpeed, 15 + 33 * 0.82f);
  // "75+" is 80 mph.
  EXPECT_FLOAT_EQ(vega.engineProfiles[1].gearData[3].maxSpeed, 80);

  // A row for index 1 sets the launch gear's twin, not the gear after it.
  RawTable gears = Edited("gears.tsv", {{2, 0, ""}}, 4);
  // Must come after LoadEngine: the speeds checked below are shares of the top speeds which that
  // loader sets.
  ASSERT_TRUE(importer.LoadGears(gears));
  // Looked up afresh, since vega refers into data.cars and is not sure to outlast a load.
  const CarData& tuned = Car(data, "1");
  // The row changes index 1 in both profiles, while its neighbours at 0 and 2 keep 8000.
  for (const EngineProfile& profile : tuned.engineProfiles) {
    EXPECT_EQ(profile.gearData[0].maxRPM, 8000);
    EXPECT_EQ(profile.gearData[1].maxRPM, 7500);
    EXPECT_EQ(profile.gearData[2].maxRPM, 8000);
  }
  const GearData& twin = tuned.engineProfiles[0].gearData[1];
  EXPECT_FLOAT_EQ(twin.minRPM, 1000);
  // A road speed is the gear's top speed times the engine speed over the highest one: 30 * 6900 /
  // 7500 = 27.6, and likewise 24.396 and 14.4 below.
  EXPECT_FLOAT_EQ(twin.overSpeed, 30 * (6900.0f / 7500.0f));
  EXPECT_FLOAT_EQ(twin.goodSpeed, 30 * (6099.0f / 7500.0f));
  EXPECT_FLOAT_EQ(twin.earlySpeed, 30 * (3600.0f / 7500.0f));
}

TEST_F(CatalogueTablesTest, ShopLevelsAndCredits) {
  GameData data;
  ContentImporter importer(data);
  // These three tables refer to no car, so they load into empty data without WithCatalogue.
  RawTable shop = Table("shop.tsv");
  RawTable levels = Table("levels.tsv");
  RawTable credits = Table("credits.tsv");
  ASSERT_TRUE(importer.LoadShopFromRaw(shop));
  ASSERT_TRUE(importer.LoadLevelsFromRaw(levels));
  ASSERT_TRUE(importer.LoadCredits(credits));
  ASSERT_EQ(data.mechanic.helpDatas.size(), 3u);
  EXPECT_EQ(data.mechanic.helpDatas[1], MechanicHelpData(12, 8, 5));
  EXPECT_EQ(data.fuelRefillSeconds, 300);
  ASSERT_EQ(data.levels.size(), 10u);
  // Level numbers start at 1, so level 1 is at index 0.
  EXPECT_EQ(data.levels[0], PlayerLevelData(137, 3, true));
  EXPECT_FALSE(data.levels[1].refillFuel);
  // The lines are joined by one line break each, with none after the last. A heading brings two
  // more of its own in front, so the second group starts after three breaks and the text itself
  // starts with two.
  EXPECT_EQ(data.creditsJoined,
            "\n\n<size=+20><#E79500>Design</color></size>\nA. Developer\nB. Designer\n"
            "\n\n<size=+20><#E79500>Thanks</color></size>\nEveryone who played");
}

// A row naming a car the catalogue lacks (the car table cut short, an id
// mistyped) stops its table: left out, it would be lost unseen.
TEST_F(CatalogueTablesTest, RowsForCarsTheCatalogueLacksStopTheirTable) {
  struct Case {
    const char* table;
    Loader load;
    Edit edit;
    int32_t column;
    const char* says;
  };
  // Several of the ids are texts that a lenient number parser would accept, such as 0x10, -1 and
  // NaN; they must still be refused as cars that do not exist. The part groups are the exception
  // in naming a model, so their message differs.
  const Case cases[] = {
      {"carcolors.tsv", &ContentImporter::LoadColorConnectionsFromRaw, {2, 0, "0x10"}, 0, "car \"0x10\" is not a car"},
      {"cardecals.tsv", &ContentImporter::LoadDecalConnectionsFromRaw, {2, 1, "12"}, 1, "car \"12\" is not a car"},
      {"upgrades.tsv", &ContentImporter::LoadUpgradesFromRaw, {2, 1, "-1"}, 1, "car \"-1\" is not a car"},
      {"engine.tsv", &ContentImporter::LoadEngine, {2, 1, "NaN"}, 1, "car \"NaN\" is not a car"},
      {"gears.tsv", &ContentImporter::LoadGears, {2, 1, "12"}, 1, "car \"12\" is not a car"},
      {"partgroups.tsv", &ContentImporter::LoadPartGroupsFrowRaw, {2, 1, "Car_99"}, 1, "no car of the catalogue has the model"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    GameData data;
    ContentImporter importer(data);
    WithCatalogue(importer);
    // The whole data as text, taken after the catalogue is loaded. Comparing it again at the end
    // shows a load that changed something before it came upon the bad row.
    const std::string before = Document(data);
    RawTable table = Edited(c.table, {c.edit});
    engine::LogCapture capture;
    EXPECT_FALSE((importer.*c.load)(table));
    // Ends the test if no error was stored, because the lines below read through it.
    ASSERT_TRUE(importer.Error());
    EXPECT_EQ(importer.Error()->table, c.table);
    EXPECT_EQ(importer.Error()->row, c.edit.row);
    EXPECT_EQ(importer.Error()->column, c.column);
    EXPECT_NE(importer.Error()->message.find(c.says), std::string::npos) << importer.Error()->ToString();
    EXPECT_EQ(Document(data), before);
  }
}

}  // namespace
