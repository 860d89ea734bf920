// The race tables: what each builds, and each table's malformed forms, which
// stop its loader with the table, row and column of the fault and change
// nothing. Rows and columns are the tables' own, counted from 0.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/content_importer.h"
#include "engine/world/log.h"
#include "import_fixture.h"

namespace {

using import_fixture::Edited;
using import_fixture::ImportTest;
using import_fixture::Malformed;
using import_fixture::Table;

// Drives the race, map, threshold and name loaders directly, one table at a time, on a record that
// already holds the catalogue. The malformed cases go through ExpectRefused, which edits a good
// table, expects the loader to fail at a given cell and compares the whole record before and
// after. The remaining tests load good or slightly edited tables and check what lands in the
// tiers. Table positions and tiers count from 1, while the vectors and GetOrCreateTier count from
// 0, so position 2 is found at index 1.
class RaceTablesTest : public ImportTest {};

// Tier 1's ladder is rows 2 to 4 with positions 1, 2 and 3, and the last cases each change one of
// them. Setting row 4 to position 2 gives 1, 2, 2, and the error falls on the later row while
// naming the earlier. The far-off position still fits a 32-bit integer, so it passes as a number
// and is refused for the gap it leaves.
TEST_F(RaceTablesTest, MalformedLadderTables) {
  ExpectRefused("ladderraces.tsv", &ContentImporter::LoadInfluenceRacesFromRaw, WithCatalogueAndClearedRaces,
                {
                    {"target time not a number", {{2, 30, "12,x"}}, 2, 30, "\"12,x\" is not a number"},
                    {"target time of zero", {{2, 30, "0"}}, 2, 30, "cannot be beaten"},
                    {"tier 0", {{3, 1, "0"}}, 3, 1, "tier"},
                    {"no tier", {{3, 1, ""}}, 3, 1, "from 1 to 5"},
                    {"tier 6", {{3, 1, "6"}}, 3, 1, "from 1 to 5"},
                    {"position not a number", {{2, 2, "first"}}, 2, 2, "position"},
                    {"distance neither a quarter nor a half mile", {{2, 4, "0,3"}}, 2, 4, "0.25 or 0.5"},
                    {"car not in the catalogue", {{2, 12, "99"}}, 2, 12, "\"99\" is not a car of the catalogue"},
                    {"rating not whole", {{2, 27, "1.5"}}, 2, 27, "opponent rating"},
                    {"engine stage 7", {{3, 28, "7"}}, 3, 28, "from 0 to 5"},
                    {"paint not a number", {{2, 39, "red"}}, 2, 39, "opponent paint id"},
                    {"reward not a number", {{2, 14, "lots"}}, 2, 14, "reward cash"},
                    // Positions 1, 5 and 3: the row of position 5 leaves positions 2 and 4 empty.
                    {"a ladder step never filled", {{3, 2, "5"}}, 3, 2, "leaves position 2 without a race"},
                    {"one step twice", {{4, 2, "2"}}, 4, 2, "given twice (also by row 3)"},
                    {"a far-off step", {{4, 2, "2000000000"}}, 4, 2, "leaves position 3 without a race"},
                });
}

// Nine bosses stand in rows 2 to 10. Emptying the first cell of row 10 ends the ladder there and
// leaves eight, so the error points to row 9, the last row read, and not to the row that was
// changed.
TEST_F(RaceTablesTest, MalformedBossTables) {
  ExpectRefused("boss.tsv", &ContentImporter::LoadBossFromRaw, WithCatalogueAndClearedRaces,
                {
                    {"boss number 10", {{2, 2, "10"}}, 2, 2, "from 1 to 9"},
                    {"eight bosses", {{10, 0, ""}}, 9, 2, "tier 1's boss ladder has 8 races; it needs 9"},
                    {"target time not a number", {{2, 38, "-"}}, 2, 38, "target time"},
                    {"fuel cost not a number", {{2, 5, "two"}}, 2, 5, "fuel cost"},
                    {"premium currency not a number", {{3, 16, "x"}}, 3, 16, "reward premium currency"},
                    {"no car", {{2, 12, ""}}, 2, 12, "is not a car of the catalogue"},
                    {"engine stage not a number", {{10, 36, "max"}}, 10, 36, "opponent engine stage"},
                });
}

// Daily rows carry an engine multiplier in column 23, which must be above 0. Moving day 2 to day 4
// leaves days 1, 4 and 3, so day 2 is missed and the row that jumped ahead is blamed.
TEST_F(RaceTablesTest, MalformedDailyTables) {
  ExpectRefused("daily.tsv", &ContentImporter::LoadDailyRacesFromRaw, WithCatalogueAndClearedRaces,
                {
                    {"day 0", {{2, 1, "0"}}, 2, 1, "position"},
                    {"no multiplier", {{2, 23, "0"}}, 2, 23, "must be above 0"},
                    {"multiplier not a number", {{2, 23, "ninety"}}, 2, 23, "not a number"},
                    {"a day never filled", {{3, 1, "4"}}, 3, 1, "leaves position 2 without a race"},
                    {"picture not a number", {{2, 26, "p1"}}, 2, 26, "criminal picture number"},
                    {"car not in the catalogue", {{2, 5, "77"}}, 2, 5, "not a car of the catalogue"},
                    {"cooldown not a number", {{4, 13, "1h"}}, 4, 13, "cooldown"},
                });
}

// Neighbouring rows of one tier and rank form a block, one race with several opponents. Tier 1 has
// rank 1 in rows 2 and 3, rank 2 in row 4 and rank 3 in rows 5 and 6; row 7 starts tier 2. Moving
// row 7 to tier 1 therefore opens a second rank-1 block there, which is refused as a duplicate
// instead of being joined to the first.
TEST_F(RaceTablesTest, MalformedStreetTables) {
  ExpectRefused("zone.tsv", &ContentImporter::LoadZoneFromRaw, WithCatalogueAndClearedRaces,
                {
                    {"rank 4", {{2, 2, "4"}}, 2, 2, "1, 2 or 3"},
                    {"tier 6", {{2, 1, "6"}}, 2, 1, "from 1 to 5"},
                    {"no target time in either column", {{4, 23, "0"}}, 4, 23, "cannot be beaten"},
                    {"target time not a number", {{2, 21, "fast"}}, 2, 21, "target time"},
                    // The rank-2 row continues the rank-1 block: tier 1 has no rank-2 race.
                    {"a street race never filled", {{4, 2, "1"}}, 2, 2, "no race of rank 2"},
                    {"one rank twice", {{7, 1, "1"}}, 7, 2, "given twice (also by the block of row 2)"},
                    {"a block's later car not in the catalogue", {{3, 5, ""}}, 3, 5, "not a car of the catalogue"},
                    {"rating not a number", {{2, 18, "x"}}, 2, 18, "opponent rating"},
                    {"engine stage 9", {{5, 20, "9"}}, 5, 20, "from 0 to 5"},
                });
}

TEST_F(RaceTablesTest, MalformedModifiedTables) {
  ExpectRefused("modraces.tsv", &ContentImporter::LoadModifiedFromRaw, WithCatalogueAndClearedRaces,
                {
                    {"highest rating not a number", {{2, 34, "x"}}, 2, 34, "highest car rating"},
                    {"target time in seconds", {{2, 37, "12.5"}}, 2, 37, "not a whole number"},
                    {"position 0", {{2, 2, "0"}}, 2, 2, "position"},
                    {"no car", {{3, 13, ""}}, 3, 13, "not a car of the catalogue"},
                });
}

TEST_F(RaceTablesTest, MalformedMasterTables) {
  ExpectRefused("master.tsv", &ContentImporter::LoadMasterFromRaw, WithCatalogueAndClearedRaces,
                {
                    {"fuel cost not a number", {{2, 5, "x"}}, 2, 5, "fuel cost"},
                    {"no target time", {{2, 30, ""}}, 2, 30, "cannot be beaten"},
                    {"no tier", {{3, 1, ""}}, 3, 1, "tier"},
                    {"decal colour not a number", {{3, 16, "blue"}}, 3, 16, "decal colour"},
                });
}

// The last case turns positions 1 and 2 into 1 and 3, which leaves position 2 empty.
TEST_F(RaceTablesTest, MalformedLimitedTables) {
  ExpectRefused("limitedraces.tsv", &ContentImporter::LoadLimitedFromRaw, WithCatalogueAndClearedRaces,
                {
                    {"car not in the catalogue", {{2, 12, "5"}}, 2, 12, "not a car of the catalogue"},
                    {"target time not a number", {{2, 27, "abc"}}, 2, 27, "target time"},
                    {"a step never filled", {{3, 2, "3"}}, 3, 2, "leaves position 2 without a race"},
                });
}

TEST_F(RaceTablesTest, MalformedMapTables) {
  // Both tiers exist, as after the race tables.
  const auto twoTiers = [](ContentImporter& importer) {
    WithCatalogueAndClearedRaces(importer);
    // Index 1 is tier 2. The empty cell reference says that no table cell asked for the tier.
    importer.GetOrCreateTier(1, RawCellRef{});
  };
  ExpectRefused("mapinfo.tsv", &ContentImporter::LoadMapInfo, twoTiers,
                {
                    {"position not whole", {{2, 4, "12.5"}}, 2, 4, "map x"},
                    {"scale not a number", {{3, 6, "big"}}, 3, 6, "scale"},
                    {"tier 0", {{2, 0, "0"}}, 2, 0, "from 1 to 5"},
                    {"a tier no race table made", {{10, 0, "3"}}, 10, 0, "tier 3 does not exist"},
                });
  // The table is unedited here; what is wrong is the record. The map only places tiers that exist
  // and does not create them, so its first row for tier 2, row 10, is refused when no race table
  // has made that tier.
  ExpectRefused("mapinfo.tsv", &ContentImporter::LoadMapInfo, WithCatalogueAndClearedRaces,
                {{"tier 2 not made yet", {}, 10, 0, "tier 2 does not exist"}});
}

TEST_F(RaceTablesTest, MalformedThresholdAndNameTables) {
  // The thresholds need five rows, 2 to 6, one for each tier in order. Keeping six rows leaves
  // rows 0 to 5, so only four tiers remain; no single cell is at fault, hence the place -1, -1.
  // The tier cell must match its expected number, so NaN, -1 and 0x10 are refused as well.
  ExpectRefused("diff.tsv", &ContentImporter::LoadDifficulties, WithCatalogue,
                {
                    {"easy time not a number", {{2, 1, "x"}}, 2, 1, "easy time"},
                    {"hard time not whole", {{6, 3, "2,5"}}, 6, 3, "hard time"},
                    {"four tiers", {}, -1, -1, "rows 2 to 6", 6},
                    {"first tier NaN", {{2, 0, "NaN"}}, 2, 0, "\"NaN\" is not tier 1"},
                    {"first tier -1", {{2, 0, "-1"}}, 2, 0, "\"-1\" is not tier 1"},
                    {"first tier 0x10", {{2, 0, "0x10"}}, 2, 0, "\"0x10\" is not tier 1"},
                });
  // Emptying the single cell at row 2, column 1 is enough to leave the table without names.
  ExpectRefused("names.tsv", &ContentImporter::LoadNames, WithCatalogue,
                {{"no names", {{2, 1, ""}}, 2, 1, "no names"}});
}

TEST_F(RaceTablesTest, LaddersEndAtTheirMarkerAndGrowToTheirPositions) {
  GameData data;
  ContentImporter importer(data);
  WithCatalogueAndClearedRaces(importer);
  RawTable ladder = Table("ladderraces.tsv");
  ASSERT_TRUE(importer.LoadInfluenceRacesFromRaw(ladder));
  // The row past the empty marker names tier 9 and is never read.
  ASSERT_EQ(data.raceTiers.size(), 2u);
  const auto& races = data.raceTiers[0].influenceRaceGroup.races;
  ASSERT_EQ(races.size(), 3u);
  // The step is the table's position less one, so position 2 is stored as step 1 at index 1.
  EXPECT_EQ(races[1]->step, 1);
  EXPECT_EQ(races[1]->targetTime, 11450);
  EXPECT_EQ(races[1]->opponent->name, "Vanya");
  EXPECT_EQ(races[1]->opponent->carParams->colorId, 1);
  EXPECT_EQ(races[1]->opponent->carParams->decalId, "2");
  EXPECT_EQ(races[1]->opponent->carParams->upgradeLevels.Engine(), 1);
  EXPECT_EQ(races[0]->opponent->carParams->colorId, CarParams::RandomColorId);
  EXPECT_EQ(races[0]->opponent->carParams->decalId, "1");
  EXPECT_EQ(races[2]->allowedTiers, "1;2");
  EXPECT_EQ(races[0]->loseReward, Reward(60, 0, 5));
  EXPECT_EQ(data.raceTiers[1].Tier(), 2);
  // The counter runs over both tiers: three races in tier 1 and two in tier 2.
  EXPECT_EQ(importer.RacesPlaced(), 5);
}

TEST_F(RaceTablesTest, BossDailyAndStreetRacesTakeTheirOwnRules) {
  GameData data;
  ContentImporter importer(data);
  WithCatalogueAndClearedRaces(importer);
  RawTable boss = Table("boss.tsv");
  RawTable daily = Table("daily.tsv");
  RawTable zone = Table("zone.tsv");
  // The three tables are loaded into one record, and each fills its own group of the tiers, so the
  // checks below also show that a later table leaves the earlier groups in place.
  ASSERT_TRUE(importer.LoadBossFromRaw(boss));
  ASSERT_TRUE(importer.LoadDailyRacesFromRaw(daily));
  ASSERT_TRUE(importer.LoadZoneFromRaw(zone));

  // Only the first tier's fifth boss race races in other scenery.
  EXPECT_EQ(data.raceTiers[0].bossRaceGroup.races[4]->mapTierOverride, 6);
  EXPECT_EQ(data.raceTiers[1].bossRaceGroup.races[4]->mapTierOverride, std::nullopt);
  EXPECT_EQ(data.raceTiers[0].bossRaceGroup.races[1]->winReward, Reward(1000, 5, 40));
  EXPECT_EQ(data.raceTiers[0].bossRaceGroup.races[1]->picIdOverride, "boss_1_1");
  EXPECT_EQ(data.raceTiers[0].bossRaceGroup.races[0]->picIdOverride, std::nullopt);

  // A daily race has no target time to calibrate against: its target stays 0, its opponent has the
  // highest upgrades, and its engine multiplier is the one given by the table.
  const DailyRaceData& day = *data.raceTiers[0].dailyRaceGroup.races[1];
  EXPECT_EQ(day.day, 2);
  EXPECT_EQ(day.mapTierOverride, 4);
  EXPECT_EQ(day.targetTime, 0);
  EXPECT_EQ(day.criminalPicIndex, 1);
  EXPECT_EQ(data.raceTiers[0].dailyRaceGroup.races[2]->criminalPicIndex, -1);
  EXPECT_EQ(day.opponent->carParams->upgradeLevels, UpgradeVals::GetMax());
  EXPECT_FLOAT_EQ(day.opponent->baseEngineMultiplier, 0.9f);
  EXPECT_EQ(day.opponent->rating, 249);
  EXPECT_EQ(day.winReward, Reward(1200, 0, 80));

  const ZoneRaceGroup& streets = data.raceTiers[0].zoneRaceGroup;
  // Rows 2 and 3 make up this race, so the second opponent's car comes from row 3. The size is
  // asserted first because the next lines index into the list.
  ASSERT_EQ(streets.races[0]->opponents.size(), 2u);
  EXPECT_EQ(streets.races[0]->opponents[1]->carParams->id, "2");
  EXPECT_EQ(streets.races[0]->opponents[1]->carParams->decalId, "random");
  EXPECT_EQ(streets.races[0]->opponents[0]->name, "");
  EXPECT_EQ(streets.races[0]->loseReward, Reward(40, 0, 5));
  // Column 21 reads 0: the target comes from column 23.
  EXPECT_EQ(streets.races[1]->targetTime, 11450);
  EXPECT_EQ(streets.races[2]->distance, RaceDistance::Half);
  EXPECT_EQ(streets.races[2]->opponents.size(), 2u);
  EXPECT_EQ(streets.races[2]->opponents[0]->carParams->upgradeLevels.Engine(), 4);
  // Tier 2's rookie block follows tier 1's blocks and stays its own.
  EXPECT_EQ(data.raceTiers[1].zoneRaceGroup.races[0]->opponents.size(), 1u);
}

// Two tiers' street blocks of one rank next to each other are two blocks.
TEST_F(RaceTablesTest, StreetBlocksOfOneRankInTwoTiersStayApart) {
  GameData data;
  ContentImporter importer(data);
  WithCatalogueAndClearedRaces(importer);
  // Tier 2's blocks in the order 3, 2, 1 after tier 1's rank-3 block.
  RawTable zone = Edited("zone.tsv", {{7, 2, "3"}, {9, 2, "1"}});
  ASSERT_TRUE(importer.LoadZoneFromRaw(zone));
  EXPECT_EQ(data.raceTiers[0].zoneRaceGroup.races[2]->opponents.size(), 2u);
  EXPECT_EQ(data.raceTiers[1].zoneRaceGroup.races[2]->opponents.size(), 1u);
  EXPECT_EQ(data.raceTiers[1].zoneRaceGroup.races[2]->targetTime, 10710);
}

TEST_F(RaceTablesTest, TheMapPlacesGroupsAndTheMechanic) {
  GameData data;
  ContentImporter importer(data);
  WithCatalogueAndClearedRaces(importer);
  // The map table has rows for tier 2, so the tier must exist before the map is loaded.
  importer.GetOrCreateTier(1, RawCellRef{});
  // Both values are set to something the table would not give, so the checks after loading can
  // tell a field the loader left alone, the boss scale of 3, from one it wrote, the master group's
  // unlocking.
  data.raceTiers[0].bossRaceGroup.mapScale = 3;
  data.raceTiers[0].masterRaceGroup.isUnlocked = false;
  // Row 10 is the row that places tier 2's influence group. A misspelt kind costs only that row
  // its effect, while an unknown tier stops the whole table.
  RawTable map = Edited("mapinfo.tsv", {{10, 1, "Influance"}});
  engine::LogCapture capture;
  ASSERT_TRUE(importer.LoadMapInfo(map));
  const RaceTier& tier = data.raceTiers[0];
  EXPECT_EQ(tier.zoneRaceGroup.mapPicId, "map_zone");
  // The parentheses around the vector are needed because the macro would otherwise split its
  // arguments at the comma inside the braces.
  EXPECT_EQ(tier.zoneRaceGroup.mapPosition, (engine::Vector2{-200, 200}));
  EXPECT_FLOAT_EQ(tier.zoneRaceGroup.mapScale, 1.2f);
  EXPECT_TRUE(tier.masterRaceGroup.isUnlocked);
  EXPECT_FLOAT_EQ(tier.modifiedGroup.mapScale, 0.9f);
  // The boss item keeps its own scale.
  EXPECT_FLOAT_EQ(tier.bossRaceGroup.mapScale, 3);
  EXPECT_EQ(tier.bossRaceGroup.mapPicId, "map_boss");
  EXPECT_EQ(tier.mechanicPosition, (engine::Vector2{-200, 100}));
  // A kind the map does not know is left out with a warning.
  EXPECT_EQ(data.raceTiers[1].bossRaceGroup.mapPicId, "map_boss_2");
  EXPECT_EQ(data.raceTiers[1].influenceRaceGroup.mapPicId, std::nullopt);
  EXPECT_EQ(importer.Warnings().size(), 1u);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "\"Influance\" is no map item kind"));
}

TEST_F(RaceTablesTest, GrowingTheTiersLeavesPlacesForLaterTables) {
  GameData data;
  ContentImporter importer(data);
  // Asking for index 4 grows the list to five tiers at once. The cell passed along is kept for the
  // places that were skipped, so a later error about tier 2 can point to row 7 of the ladder
  // table.
  importer.GetOrCreateTier(4, RawCellRef{"ladderraces.tsv", 7, 1});
  ASSERT_EQ(data.raceTiers.size(), 5u);
  EXPECT_EQ(data.raceTiers[4].Tier(), 5);
  EXPECT_EQ(data.raceTiers[2].Tier(), 3);
  // Places 2 to 4 wait for a table; the first default tier was loaded content.
  engine::LogCapture capture;
  EXPECT_FALSE(importer.CheckComplete());
  EXPECT_EQ(importer.Error()->row, 7);
  EXPECT_NE(importer.Error()->message.find("leaves tier 2 without races"), std::string::npos);
  // Asking for indices 1 to 3 by name counts as filling them, even though the tiers get no races,
  // so the error about skipped tiers goes away.
  for (int32_t index = 1; index < 4; ++index) importer.GetOrCreateTier(index, RawCellRef{});
  data.cars.clear();
  // The new tiers still have no bosses or street races, but the missing cars are reported first:
  // skipped tiers come before cars, and cars before the contents of the tiers.
  EXPECT_FALSE(importer.CheckComplete());
  EXPECT_NE(importer.Error()->message.find("no cars"), std::string::npos);
}

}  // namespace
