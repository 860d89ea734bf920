/*
 * Checks how table text turns into typed values and how a fault in a table is reported. The cell
 * parsers are called directly and answer with an empty optional when text does not fit, so a blank
 * cell that reads as zero stays distinct from a bad one. RawTable sits a level higher: its readers
 * return plain values and record a fault in the table, which callers find through Failed() and
 * Error(). Faults carry zero-based positions, with -1 where no row or column applies.
 */
#include "devtools/raw_cells.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/file_manager.h"
#include "devtools/raw_table.h"
#include "engine/world/log.h"
#include "support/temp_data_dir.h"

namespace {

TEST(RawCellsTest, NumbersReadWithEitherDecimalPointOrNotAtAll) {
  struct Case {
    std::string text;
    std::optional<float> value;
  };
  // A comma is a decimal point, never a thousands separator: "1,5e1" is 1.5 times ten, or 15,
  // while "1,234.5" has two separators and is refused. Blank text counts as zero.
  const std::vector<Case> cases = {
      {"1,5", 1.5f},   {"1.5", 1.5f},     {"", 0.0f},        {"  ", 0.0f},      {" -2,25 ", -2.25f},
      {"+3", 3.0f},    {"1e3", 1000.0f},  {"1,5e1", 15.0f},  {"abc", std::nullopt}, {"1,234.5", std::nullopt},
      {"1.2.3", std::nullopt}, {"12 s", std::nullopt}, {"inf", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(RawCells::ParseRawFloat(c.text), c.value);
  }
}

TEST(RawCellsTest, WholeNumbersAreWholeOrNone) {
  struct Case {
    std::string text;
    std::optional<int32_t> value;
  };
  // "99999999999" is beyond the int32_t maximum of 2147483647 and must give no value rather than a
  // wrapped one. "1.0" is refused even though its fraction is zero.
  const std::vector<Case> cases = {
      {"42", 42}, {" -7 ", -7}, {"+3", 3}, {"", 0}, {"1.0", std::nullopt}, {"1 200", std::nullopt},
      {"x", std::nullopt}, {"99999999999", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(RawCells::ParseRawInt(c.text), c.value);
  }
}

TEST(RawCellsTest, KindsReadByTheirTableNames) {
  EXPECT_EQ(RawCells::ParseRaceDistance("0,25"), RaceDistance::Quarter);
  EXPECT_EQ(RawCells::ParseRaceDistance("0.25"), RaceDistance::Quarter);
  EXPECT_EQ(RawCells::ParseRaceDistance("0.5"), RaceDistance::Half);
  // A blank distance falls back to the half mile, whereas a blank rank below has no default.
  EXPECT_EQ(RawCells::ParseRaceDistance(""), RaceDistance::Half);
  EXPECT_EQ(RawCells::ParseRaceDistance("0,3"), std::nullopt);
  EXPECT_EQ(RawCells::ParseRaceDistance("quarter"), std::nullopt);

  EXPECT_EQ(RawCells::RawRankToEnum("1"), ZoneRank::Rookie);
  EXPECT_EQ(RawCells::RawRankToEnum("3"), ZoneRank::Pro);
  EXPECT_EQ(RawCells::RawRankToEnum("4"), std::nullopt);
  EXPECT_EQ(RawCells::RawRankToEnum(""), std::nullopt);

  EXPECT_EQ(RawCells::RawUpgradeTypeToEnum("GEAR BOX"), UpgradeType::Gearbox);
  EXPECT_EQ(RawCells::RawUpgradeTypeToEnum("NITROUS"), UpgradeType::Nitro);
  // Only the table's spelling with the space matches, so the name written back must keep it too.
  EXPECT_EQ(RawCells::RawUpgradeTypeToEnum("GEARBOX"), std::nullopt);
  EXPECT_EQ(RawCells::RawUpgradeTypeToInt("TIRES"), 5);
  EXPECT_EQ(RawCells::RawUpgradeTypeName(UpgradeType::Gearbox), "GEAR BOX");

  EXPECT_EQ(RawCells::ParseHexColor("FF0000"), (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(RawCells::ParseHexColor("00ff0080")->a, 128 / 255.0f);
  EXPECT_EQ(RawCells::ParseHexColor("#FF0000"), std::nullopt);
  EXPECT_EQ(RawCells::ParseHexColor("FF00"), std::nullopt);
}

TEST(RawTableTest, MessagesNameTheTableRowAndColumnAsTheSheetShowsThem) {
  EXPECT_EQ(ImportError::ColumnLetters(0), "A");
  EXPECT_EQ(ImportError::ColumnLetters(25), "Z");
  EXPECT_EQ(ImportError::ColumnLetters(26), "AA");
  // Letters run A to Z for 0 to 25, then start over with a leading A: 30 is 26 + 4, giving AE.
  EXPECT_EQ(ImportError::ColumnLetters(30), "AE");
  EXPECT_EQ((ImportError{"boss.tsv", 5, 30, "it"}).ToString(), "boss.tsv row 5, column 30 (line 6, column AE): it");
  EXPECT_EQ((ImportError{"boss.tsv", 5, -1, "it"}).ToString(), "boss.tsv row 5 (line 6): it");
  EXPECT_EQ((ImportError{"boss.tsv", -1, -1, "it"}).ToString(), "boss.tsv: it");

  RawTable table("t.tsv", {{"a", "b"}, {"", ""}, {"12,5", "x"}});
  EXPECT_EQ(table.SecondsAsMillis(2, 0, "target"), 12500);
  EXPECT_FALSE(table.Failed());
  EXPECT_EQ(table.Int(2, 1, "cash"), 0);
  // "12,5" is no whole number, so this is a second fault; it also returns 0 but must not replace
  // the one from "x".
  EXPECT_EQ(table.Int(2, 0, "later"), 0);
  ASSERT_TRUE(table.Failed());
  // The first fault is the one kept.
  EXPECT_EQ(table.Error()->ToString(), "t.tsv row 2, column 1 (line 3, column B): cash: \"x\" is not a whole number");

  RawTable narrow("n.tsv", {{"a"}, {""}, {"1"}});
  narrow.Text(2, 3);
  ASSERT_TRUE(narrow.Failed());
  EXPECT_EQ(narrow.Error()->column, 3);
  EXPECT_NE(narrow.Error()->message.find("no such column"), std::string::npos);
}

TEST(RawTableTest, AMissingOrRaggedFileIsAFaultOfTheWholeTable) {
  RawTable missing = RawTable::Load("tests/fixtures/tables", "absent.tsv");
  ASSERT_TRUE(missing.Failed());
  EXPECT_EQ(missing.Error()->table, "absent.tsv");
  EXPECT_EQ(missing.Error()->row, -1);
  EXPECT_NE(missing.Error()->message.find("missing"), std::string::npos);

  TempDataDir folder;
  ASSERT_TRUE(FileManager::WriteAllText(folder.path() + "/ragged.tsv", "a\tb\tc\n\t\t\n1\t2\n"));
  // The capture has to exist before Load runs, or the logged line would be missed.
  engine::LogCapture capture;
  RawTable ragged = RawTable::Load(folder.path(), "ragged.tsv");
  ASSERT_TRUE(ragged.Failed());
  EXPECT_EQ(ragged.Error()->table, "ragged.tsv");
  EXPECT_NE(ragged.Error()->message.find("fewer cells"), std::string::npos);
  // The sheet reader's own line names the short line.
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "line 3"));

  RawTable present = RawTable::Load("tests/fixtures/tables", "names.tsv");
  EXPECT_FALSE(present.Failed());
  EXPECT_GT(present.RowCount(), 2);
}

}  // namespace
