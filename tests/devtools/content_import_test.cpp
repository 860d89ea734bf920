// The whole import of the small set of tables, its export, and what stops
// an export.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "content/file_manager.h"
#include "content/game_data.h"
#include "devtools/content_importer.h"
#include "devtools/raw_manager.h"
#include "engine/assets/resources.h"
#include "engine/world/log.h"
#include "import_fixture.h"

namespace {

using import_fixture::Document;
using import_fixture::Edit;
using import_fixture::Edited;
using import_fixture::ImportTest;
using import_fixture::kTables;
using import_fixture::Table;

// Takes the fixture tables through the importer into a GameData record, out to XML and back
// through the game's own loader, then repeats the trip with damaged input. A fault can surface at
// three stages: an unreadable table before the record changes, a bad reference while a table
// loads, and a gap when completeness is checked before the export. At each stage the importer's
// Error must name the table at fault and carry a message that says what is wrong. Two tests work
// on the shared GameData instance, as the debug buttons do, while the others build a record and
// importer of their own.
class ContentImportTest : public ImportTest {
 protected:
  std::string PathIn(const std::string& name) const { return dataDir->path() + "/" + name; }
};

// Each run starts from a new record and a new importer, so equal bytes mean the output depends on
// the tables alone. Both runs export to the same path, which also makes the second export push the
// first file into the backup.
TEST_F(ContentImportTest, TheTablesImportTwiceToTheSameBytesThatTheGameLoads) {
  std::vector<std::string> documents;
  for (int run = 0; run < 2; ++run) {
    GameData data;
    ContentImporter importer(data);
    std::vector<int32_t> progress;
    // The total must be 38 on every call, and the count of calls is compared with it after the
    // import, so a step that reports twice or not at all fails here. Adding an import step means
    // changing both numbers.
    importer.SetProgress([&](int32_t done, int32_t total) {
      progress.push_back(done);
      EXPECT_EQ(total, 38);
    });
    ASSERT_TRUE(RawManager::ImportAll(importer, kTables));
    EXPECT_EQ(progress.size(), 38u);
    EXPECT_TRUE(importer.Warnings().empty());
    const std::string path = PathIn("gamedata.xml");
    ASSERT_TRUE(RawManager::Export(importer, path));
    documents.push_back(FileManager::ReadAllText(path).value_or(""));
  }
  // Checked before the comparison because a failed read becomes an empty string through value_or,
  // and two empty strings would compare equal.
  ASSERT_FALSE(documents[0].empty());
  EXPECT_EQ(documents[0], documents[1]);
  // The second export kept the first.
  EXPECT_EQ(FileManager::ReadAllText(PathIn("gamedata_backup.xml")), documents[0]);

  const std::shared_ptr<GameData> loaded = GameData::FromXMLText(documents[0]);
  ASSERT_TRUE(loaded);
  loaded->Setup();
  const GameData& game = *loaded;
  ASSERT_EQ(game.cars.size(), 3u);
  EXPECT_EQ(game.cars[0].id, "1");
  EXPECT_EQ(game.cars[1].id, "2");
  EXPECT_EQ(game.cars[2].id, "3");
  EXPECT_EQ(game.cars[0].GetUpgradedRating(UpgradeVals::GetMax()), game.cars[0].ratingMax);
  EXPECT_EQ(game.cars[2].partGroups.size(), 2u);
  ASSERT_EQ(game.raceTiers.size(), 2u);
  const RaceTier& first = game.raceTiers[0];
  EXPECT_EQ(first.influenceRaceGroup.races.size(), 3u);
  EXPECT_EQ(first.bossRaceGroup.races.size(), 9u);
  EXPECT_EQ(first.dailyRaceGroup.races.size(), 3u);
  EXPECT_EQ(first.modifiedGroup.races.size(), 2u);
  EXPECT_EQ(first.masterRaceGroup.races.size(), 2u);
  EXPECT_EQ(first.limitedRaceGroup.races.size(), 2u);
  EXPECT_EQ(first.zoneRaceGroup.races[0]->opponents.size(), 2u);
  EXPECT_EQ(first.bossRaceGroup.bossPicIds[3], "boss_1_5");
  EXPECT_EQ(game.raceTiers[1].Tier(), 2);
  EXPECT_EQ(game.raceTiers[1].bossRaceGroup.races.size(), 9u);
  // Every calibrated opponent meets its target near full power.
  for (const RaceTier& tier : game.raceTiers)
    for (const auto& race : tier.influenceRaceGroup.races) {
      // The null checks are one ASSERT because the next two lines dereference the whole chain. A
      // multiplier near 1 means the target time fits the car, rating and upgrades in the row; one
      // outside 0.8 to 1.2 points to a mismatch between them.
      ASSERT_TRUE(race && race->opponent && race->opponent->carParams);
      EXPECT_GT(race->opponent->baseEngineMultiplier, 0.8f);
      EXPECT_LT(race->opponent->baseEngineMultiplier, 1.2f);
    }
  EXPECT_EQ(game.mechanic.helpDatas.size(), 3u);
  EXPECT_EQ(game.fuelRefillSeconds, 300);
  EXPECT_EQ(game.levels.size(), 10u);
  EXPECT_EQ(game.opponentNames.names.size(), 7u);
  EXPECT_EQ(game.difficultyThresholds[4], DifficultyThresholdGroup(750, 400, 200));
  EXPECT_EQ(game.decals.size(), 3u);
  EXPECT_EQ(game.carColors.size(), 4u);
  EXPECT_EQ(game.carDecalColors.size(), 3u);
  ASSERT_TRUE(game.creditsJoined.has_value());
  // The literal is exactly 26 characters long: two newlines, ten for the size tag, nine for the
  // colour tag and five letters. Changing the expected text means changing the substr length with
  // it.
  EXPECT_EQ(game.creditsJoined->substr(0, 26), "\n\n<size=+20><#E79500>Desig");
}

// A half-mile race's opponent meets its target over the half mile: the
// multiplier found beats the target there and the next smaller one does not.
TEST_F(ContentImportTest, HalfMileRacesAreCalibratedOverTheHalfMile) {
  GameData data;
  ContentImporter importer(data);
  // The catalogue has to come first, since the ladder rows name their opponents' cars by id and
  // calibration needs those cars' data.
  WithCatalogueAndClearedRaces(importer);
  RawTable ladder = Table("ladderraces.tsv");
  ASSERT_TRUE(importer.LoadInfluenceRacesFromRaw(ladder));
  const auto& race = data.raceTiers[0].influenceRaceGroup.races[2];
  ASSERT_EQ(race->distance, RaceDistance::Half);
  const Opponent& opponent = *race->opponent;
  const float multiplier = opponent.baseEngineMultiplier;
  ASSERT_GT(multiplier, 0.1f);
  OpponentCalibrator& calibrator = importer.Calibrator();
  // The two checks bracket the search result at its step of 0.01. The chosen multiplier must be
  // strictly faster than the target, and one step less must be equal or slower, so a time exactly
  // on the target does not count as beating it.
  EXPECT_LT(calibrator.GetTime(*opponent.carParams, RaceDistance::Half, opponent.rating, multiplier), race->targetTime);
  EXPECT_GE(calibrator.GetTime(*opponent.carParams, RaceDistance::Half, opponent.rating, multiplier - 0.01f),
            race->targetTime);
  // Over a quarter mile the same target would be met with a fraction of the power.
  EXPECT_GT(multiplier, 0.8f);
  // The same car, rating and target are calibrated over the shorter distance as a contrast. A
  // result below 0.3 against one above 0.8 shows that mixing up the distances could not pass
  // unnoticed.
  EXPECT_LT(calibrator.GetEngineMult(*opponent.carParams, RaceDistance::Quarter, opponent.rating, race->targetTime)
                .multiplier,
            0.3f);
  // One line per calibration in each list, then the four lines above.
  EXPECT_EQ(std::count(calibrator.DebugSimMultVals().begin(), calibrator.DebugSimMultVals().end(), '\n'), 5 + 3);
}

// Naming tier 3 makes the tier list grow past tier 1, which then holds a place that no table has
// filled. The loader accepts this, because a later table may still fill it; only the export turns
// it into an error.
TEST_F(ContentImportTest, AnImportThatLeavesATierWithoutRacesIsNotExported) {
  GameData data;
  ContentImporter importer(data);
  WithCatalogueAndClearedRaces(importer);
  // Tier 1's ladder rows moved to tier 3: tier 1 is named by no table.
  RawTable ladder = Edited("ladderraces.tsv", {{2, 1, "3"}, {3, 1, "3"}, {4, 1, "3"}});
  ASSERT_TRUE(importer.LoadInfluenceRacesFromRaw(ladder));
  const std::string path = PathIn("out.xml");
  engine::LogCapture capture;
  EXPECT_FALSE(RawManager::Export(importer, path));
  ASSERT_TRUE(importer.Error());
  EXPECT_EQ(importer.Error()->table, "ladderraces.tsv");
  // The blame falls on row 2, column 1, the first cell that named tier 3 and so skipped tier 1,
  // although tier 1 itself appears nowhere in the table.
  EXPECT_EQ(importer.Error()->row, 2);
  EXPECT_EQ(importer.Error()->column, 1);
  EXPECT_NE(importer.Error()->message.find("leaves tier 1 without races"), std::string::npos);
  EXPECT_FALSE(FileManager::DoesFileExist(path));

  // A later table that names the tier fills the place; what the tiers still
  // lack is named next: tier 1's street races, then tier 3's boss ladder,
  // which only the ladder names.
  RawTable boss = Table("boss.tsv");
  ASSERT_TRUE(importer.LoadBossFromRaw(boss));
  EXPECT_FALSE(importer.CheckComplete());
  EXPECT_EQ(importer.Error()->table, "zone.tsv");
  EXPECT_NE(importer.Error()->message.find("tier 1 has no street race of rank 1"), std::string::npos)
      << importer.Error()->ToString();
  RawTable street = Table("zone.tsv");
  ASSERT_TRUE(importer.LoadZoneFromRaw(street));
  // Tier 3 lacks street races as well as bosses, yet the boss ladder is reported. Together with
  // the previous error this shows the order of the check: it goes tier by tier, and within a tier
  // it looks at the boss ladder before the street races. Loading one more table therefore moves
  // the error on to the next gap.
  EXPECT_FALSE(importer.CheckComplete());
  EXPECT_EQ(importer.Error()->table, "boss.tsv");
  EXPECT_NE(importer.Error()->message.find("tier 3's boss ladder has 0 races; it needs 9"), std::string::npos)
      << importer.Error()->ToString();
}

// Each case starts from a complete catalogue and undoes part of it. Loading the cars again
// discards the upgrades and engine profiles attached to them, so cars, upgrades and engines have
// to be reloaded in that order; the second case stops after the first step and the third after the
// second.
TEST_F(ContentImportTest, AnExportNeedsCarsWithEveryUpgradeStageAndAnEngine) {
  struct Case {
    const char* name;
    // An ASSERT that fails inside one of these functions leaves only that function, not the test,
    // so the checks after the call still run.
    std::function<void(ContentImporter&)> damage;
    std::string table;
    std::string says;
  };
  const std::vector<Case> cases = {
      {"cars cleared", [](ContentImporter& importer) { importer.ClearCars(); }, "cars.tsv", "there are no cars"},
      {"cars loaded again without upgrades",
       [](ContentImporter& importer) {
         RawTable cars = Table("cars.tsv");
         ASSERT_TRUE(importer.LoadCarsFromRaw(cars));
       },
       "upgrades.tsv", "car 1 has no ENGINE stage 0"},
      {"no engine row for a car",
       [](ContentImporter& importer) {
         RawTable cars = Table("cars.tsv");
         RawTable upgrades = Table("upgrades.tsv");
         ASSERT_TRUE(importer.LoadCarsFromRaw(cars) && importer.LoadUpgradesFromRaw(upgrades));
       },
       "engine.tsv", "car 1 has no engine profile"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameData data;
    ContentImporter importer(data);
    ASSERT_TRUE(RawManager::ImportCatalogue(importer, kTables));
    c.damage(importer);
    engine::LogCapture capture;
    // No race table has been loaded here, but the error is about the cars: they are checked before
    // the contents of the tiers.
    EXPECT_FALSE(importer.CheckComplete());
    ASSERT_TRUE(importer.Error());
    EXPECT_EQ(importer.Error()->table, c.table);
    EXPECT_NE(importer.Error()->message.find(c.says), std::string::npos) << importer.Error()->ToString();
  }
}

// Tables cut at a row boundary, or with the id of their first row mistyped,
// read whole; what they leave short shows in what the other tables name.
// Each stops the whole import by the table that lacks it, and nothing is
// written.
TEST_F(ContentImportTest, ATableCutShortOrAnIdMistypedStopsTheImportByItsName) {
  namespace fs = std::filesystem;
  const auto lines = [](const fs::path& file) {
    std::vector<std::string> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  };
  const auto write = [](const fs::path& file, const std::vector<std::string>& rows) {
    std::ofstream out(file, std::ios::trunc);
    for (const std::string& row : rows) out << row << "\n";
  };
  // The file kept to its first `count` lines.
  const auto cutTo = [&](size_t count) {
    // Captures by copy because the returned function runs long after cutTo has returned and its
    // count parameter is gone. The min keeps a file that is already shorter than count from being
    // padded with empty lines.
    return [=](const fs::path& file) {
      std::vector<std::string> rows = lines(file);
      rows.resize(std::min(rows.size(), count));
      write(file, rows);
    };
  };
  const auto dropLast = [&](const fs::path& file) {
    std::vector<std::string> rows = lines(file);
    rows.pop_back();
    write(file, rows);
  };
  // The car table cut before its last two rows: the last is a car it skips.
  const auto dropLastCar = [&](const fs::path& file) { cutTo(lines(file).size() - 2)(file); };
  const auto firstId = [&](const char* id) {
    return [=](const fs::path& file) {
      std::vector<std::string> rows = lines(file);
      // Row 2 is the first data row, after two heading lines. Only the text before the first tab
      // is replaced, so with the id NaN a row \"1<tab>x\" becomes \"NaN<tab>x\" and its other
      // cells keep their columns.
      rows[2] = id + rows[2].substr(rows[2].find('\t'));
      write(file, rows);
    };
  };
  struct Case {
    const char* what;
    const char* table;
    std::function<void(const fs::path&)> change;
    const char* stoppedBy;
    const char* says;
  };
  // The table that stops the import need not be the one that was changed: without car 3 in
  // cars.tsv, it is upgrades.tsv that names an unknown car. A missing maker, on the other hand, is
  // laid to manu.tsv, although the reference to it stands elsewhere. The street cut at 7 keeps two
  // headings and the five rows of tier 1, rows 2 to 6.
  const Case cases[] = {
      {"the car table without its last car", "cars.tsv", dropLastCar, "upgrades.tsv", "car \"3\" is not a car of the catalogue"},
      {"the maker table without its last maker", "manu.tsv", dropLast, "manu.tsv", "names maker \"2\""},
      {"the first maker's id NaN", "manu.tsv", firstId("NaN"), "manu.tsv", "names maker \"1\""},
      {"the decal table without its last decal", "decals.tsv", dropLast, "decals.tsv", "offers decal \"3\""},
      {"the first decal's id -1", "decals.tsv", firstId("-1"), "decals.tsv", "offers decal \"1\""},
      {"the first paint row's car 0x10", "carcolors.tsv", firstId("0x10"), "carcolors.tsv", "car \"0x10\" is not a car"},
      {"the engine table without the last profile", "engine.tsv", dropLast, "engine.tsv", "car 3 has no engine profile 2"},
      {"the boss table cut after tier 1", "boss.tsv", cutTo(12), "boss.tsv", "tier 2's boss ladder has 0 races; it needs 9"},
      {"the street table cut after tier 1", "zone.tsv", cutTo(7), "zone.tsv", "tier 2 has no street race of rank 1"},
      {"the first threshold row's tier NaN", "diff.tsv", firstId("NaN"), "diff.tsv", "\"NaN\" is not tier 1"},
  };
  const fs::path folder = PathIn("tables");
  const std::string out = PathIn("out.xml");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The folder is built anew for each case, so damage from one case cannot reach the next, and
    // the copy finds no files in its way.
    fs::remove_all(folder);
    fs::copy(kTables, folder);
    c.change(folder / c.table);
    GameData data;
    ContentImporter importer(data);
    engine::LogCapture capture;
    // The export runs only if the import succeeded, so one expectation covers both a fault found
    // while loading and one found by the completeness check.
    EXPECT_FALSE(RawManager::ImportAll(importer, folder.string()) && RawManager::Export(importer, out));
    ASSERT_TRUE(importer.Error());
    EXPECT_EQ(importer.Error()->table, c.stoppedBy);
    EXPECT_NE(importer.Error()->message.find(c.says), std::string::npos) << importer.Error()->ToString();
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, c.stoppedBy));
    EXPECT_FALSE(fs::exists(out)) << "nothing written";
  }
}

// The buttons' export of the content the game shipped: the previous file is
// kept as the backup.
TEST_F(ContentImportTest, TheButtonsExportTheLoadedContentKeepingThePreviousFile) {
  const std::optional<std::string> shipped = FileManager::ReadAllText("assets/Resources/XML/Stats/gamedata.xml");
  ASSERT_TRUE(shipped);
  GameData::SetInstance(GameData::FromXMLText(*shipped));
  ASSERT_TRUE(GameData::instance());
  ASSERT_TRUE(RawManager::SaveToXML(false));
  const std::string path = GameData::ExternalDataFilePath();
  const std::optional<std::string> first = FileManager::ReadAllText(path);
  ASSERT_TRUE(first);
  // Changing one value between the two saves makes the files differ. The backup can then be told
  // from the new file: it must equal the first save, while the file at the path must read 480.
  GameData::instance()->fuelRefillSeconds = 480;
  ASSERT_TRUE(RawManager::SaveToXML(true));
  EXPECT_EQ(FileManager::ReadAllText(FileManager::BackupPath(path)), first);
  const std::shared_ptr<GameData> again = GameData::FromXMLText(FileManager::ReadAllText(path).value_or(""));
  ASSERT_TRUE(again);
  EXPECT_EQ(again->fuelRefillSeconds, 480);
  EXPECT_EQ(again->cars.size(), GameData::instance()->cars.size());
}

TEST_F(ContentImportTest, EachButtonRunsItsTablesOnTheLoadedContent) {
  std::span<const RawManager::Button> buttons = RawManager::Buttons();
  EXPECT_EQ(buttons.size(), 25u);
  // The project's raw folder of a project of its own.
  const std::string project = dataDir->path() + "/project";
  engine::Resources::SetRoot(project + "/Resources");
  // Only names.tsv is put into this project's raw folder, so a button that read any other table
  // would find nothing there.
  ASSERT_TRUE(FileManager::WriteAllText(project + "/Resources/Raw/names.tsv",
                                        FileManager::ReadAllText(std::string(kTables) + "/names.tsv").value_or("")));
  EXPECT_EQ(RawManager::RawFolder(), project + "/Resources/Raw/");
  GameData::SetInstance(std::make_shared<GameData>());

  std::vector<std::string> drawn;
  // The callback stands in for the drawing code: it gets each button's place and label, and
  // returning true means the button was pressed. Only the names button answers true, so only its
  // action runs. The start position 0,4 is the place of the first button, and the others are
  // counted on from it.
  RawManager::DrawDebugButtons(0, 4, [&](int32_t column, int32_t row, std::string_view label) {
    drawn.push_back(std::to_string(column) + "," + std::to_string(row) + " " + std::string(label));
    return label == "Get names\nfrom raw";
  });
  // The root is set back before the assertions below, because a failing ASSERT leaves the test at
  // once and would carry this project's root into later tests.
  engine::Resources::SetRoot("");
  ASSERT_EQ(drawn.size(), 25u);
  EXPECT_EQ(drawn.front(), "0,4 Clear races");
  EXPECT_EQ(drawn[17], "8,5 Get eng\nfrom raw");
  EXPECT_EQ(drawn.back(), "5,6 Get credits\nfrom raw");
  EXPECT_EQ(GameData::instance()->opponentNames.names.size(), 7u);
}

TEST_F(ContentImportTest, UpgradeMapRunsGiveOneTimeLinePerRow) {
  GameData data;
  ContentImporter importer(data);
  WithCatalogue(importer);
  // Rows 2 to 6 each give a line of output, even when there is nothing to time: row 4 names an
  // unknown car and row 5 has no marker, and both leave an empty line. An empty marker does not
  // end this table, since row 6 after it is still timed. The lines thus stay aligned with the
  // rows.
  RawTable map("upgradeMap.tsv", {{"#", "car", "", "", "e", "t", "i", "n", "b", "ti", "g"},
                                  {"", "", "", "", "", "", "", "", "", "", ""},
                                  {"1", "1", "", "", "0", "0", "0", "0", "0", "0", "0"},
                                  {"2", "1", "", "", "5", "5", "5", "5", "5", "5", "5"},
                                  {"3", "99", "", "", "0", "0", "0", "0", "0", "0", "0"},
                                  {"", "2", "", "", "0", "0", "0", "0", "0", "0", "0"},
                                  {"5", "2", "", "", "1", "1", "1", "1", "1", "1", "1"}});
  ASSERT_TRUE(importer.SimulateFromData(map));
  const std::string& lines = importer.Calibrator().DebugSimTimeVals();
  ASSERT_EQ(std::count(lines.begin(), lines.end(), '\n'), 5);
  std::vector<std::string> times;
  // Splits on the newline that closes every line, so an empty line gives an empty entry instead of
  // being dropped. The loop relies on the text ending in a newline: start then lands on size() and
  // the loop stops. The entries are copies, so they outlast the next simulation.
  for (size_t start = 0; start < lines.size();) {
    const size_t end = lines.find('\n', start);
    times.push_back(lines.substr(start, end - start));
    start = end + 1;
  }
  EXPECT_FALSE(times[0].empty());
  EXPECT_LT(std::stoi(times[1]), std::stoi(times[0]));
  EXPECT_TRUE(times[2].empty());
  EXPECT_TRUE(times[3].empty());
  EXPECT_FALSE(times[4].empty());

  // The run for one car leaves out the other cars' rows altogether, without empty lines, and its
  // text replaces that of the run before.
  ASSERT_TRUE(importer.SimulateFromDataForCar(map, "1"));
  EXPECT_EQ(importer.Calibrator().DebugSimTimeVals(), times[0] + "\n" + times[1] + "\n");

  // Stages go from 0 to 5, so 6 is the smallest value that is too high. The error must give its
  // cell, row 2 and column 4.
  RawTable::Matrix cells = {{"#", "car", "", "", "e"}, {"", "", "", "", ""}, {"1", "1", "", "", "6"}};
  RawTable badStage("upgradeMap.tsv", cells);
  engine::LogCapture capture;
  EXPECT_FALSE(importer.SimulateFromData(badStage));
  EXPECT_EQ(importer.Error()->row, 2);
  EXPECT_EQ(importer.Error()->column, 4);
}

// Every table the whole import reads, each missing, empty, a folder or cut by
// a short line: the import stops naming that table, before it changes the
// record or calibrates anything, and the button that reads the table stops
// too.
TEST_F(ContentImportTest, ATableThatCannotBeReadStopsTheImportWithItsName) {
  namespace fs = std::filesystem;
  struct Fault {
    const char* name;
    std::function<void(const fs::path&)> apply;
    const char* says;
  };
  // The faults are applied to a fresh copy of the tables. A folder in a table's place counts as
  // missing, because there is no file to read. The short line has a single cell, fewer than the
  // first line of the table it is added to.
  const Fault faults[] = {
      {"missing", [](const fs::path& file) { fs::remove(file); }, "the table is missing"},
      {"empty", [](const fs::path& file) { std::ofstream(file, std::ios::trunc).flush(); }, "the table is empty"},
      {"a folder",
       [](const fs::path& file) {
         fs::remove(file);
         fs::create_directory(file);
       },
       "the table is missing"},
      {"a short line", [](const fs::path& file) { std::ofstream(file, std::ios::app) << "x\n"; },
       "fewer cells than the first line"},
      // A sheet saved before it was filled, or cut to its headings.
      {"headings alone",
       [](const fs::path& file) {
         std::vector<std::string> lines;
         std::ifstream in(file);
         for (std::string line; std::getline(in, line);) lines.push_back(line);
         in.close();
         std::ofstream out(file, std::ios::trunc);
         // The level table has three heading lines where the others have two; keeping only two
         // would cut into its headings instead of leaving them whole.
         const size_t headings = file.filename() == "levels.tsv" ? 3 : 2;
         for (size_t i = 0; i < headings && i < lines.size(); ++i) out << lines[i] << "\n";
         // A line of empty cells is no row.
         out << std::string(static_cast<size_t>(std::count(lines[0].begin(), lines[0].end(), '\t')), '\t') << "\n";
       },
       "the table has its headings and no rows"},
  };
  const char* tables[] = {
      "colors.tsv", "cars.tsv",         "manu.tsv",    "upgrades.tsv", "decals.tsv",      "cardecals.tsv",
      "carcolors.tsv", "engine.tsv",    "gears.tsv",   "partgroups.tsv", "ladderraces.tsv", "boss.tsv",
      "daily.tsv",  "zone.tsv",         "modraces.tsv", "master.tsv",  "limitedraces.tsv", "mapinfo.tsv",
      "shop.tsv",   "levels.tsv",       "names.tsv",   "diff.tsv",     "credits.tsv",
  };
  // Ties the list to the fixture folder: a table added there but not here fails at once, so no
  // table escapes the faults. With 23 tables and five faults the loops below make 115 imports.
  ASSERT_EQ(std::size(tables), static_cast<size_t>(std::distance(fs::directory_iterator(kTables), {})));
  const fs::path folder = PathIn("tables");
  for (const char* table : tables) {
    for (const Fault& fault : faults) {
      SCOPED_TRACE(std::string(table) + " " + fault.name);
      fs::remove_all(folder);
      fs::copy(kTables, folder);
      fault.apply(folder / table);
      GameData data;
      ContentImporter importer(data);
      const std::string before = Document(data);
      engine::LogCapture capture;
      EXPECT_FALSE(RawManager::ImportAll(importer, folder.string()));
      ASSERT_TRUE(importer.Error());
      EXPECT_EQ(importer.Error()->table, table);
      EXPECT_NE(importer.Error()->message.find(fault.says), std::string::npos) << importer.Error()->message;
      EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, table));
      EXPECT_EQ(Document(data), before);
      // No calibration may have run even when the damaged table is a late one such as credits.tsv.
      // This holds only if every table is read and checked before the first one is loaded.
      EXPECT_EQ(importer.Calibrator().RunCount(), 0);
    }
  }
  // One button's table, on its own.
  fs::remove(folder / "boss.tsv");
  GameData data;
  ContentImporter importer(data);
  WithCatalogueAndClearedRaces(importer);
  const std::string before = Document(data);
  EXPECT_FALSE(RawManager::Run(RawManager::Action::Boss, importer, folder.string()));
  ASSERT_TRUE(importer.Error());
  EXPECT_EQ(importer.Error()->table, "boss.tsv");
  EXPECT_EQ(Document(data), before);
}

}  // namespace
