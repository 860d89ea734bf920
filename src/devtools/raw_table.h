#pragma once
// One content table ("ladderraces.tsv") read into rows of cells, with typed
// cell readers that name the table, row and column of the first cell that
// does not read. Rows and columns are counted from 0 as the table layouts
// count them (rows 0 and 1 are headings); a message also gives the line of
// the file and the spreadsheet's column letters, which is what a developer
// sees when fixing the sheet.
//
// A loader reads every cell it needs, then asks Failed() before it changes
// anything, so a bad table leaves the game data as it was.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/file_manager.h"
#include "content/race_variant.h"
#include "content/upgrade_type.h"
#include "engine/math/color.h"

// Where an import stopped and why. row and column are -1 when the fault is
// not one cell's (a missing file, a tier no table fills).
struct ImportError {
  std::string table;
  int32_t row = -1;
  int32_t column = -1;
  std::string message;

  // "ladderraces.tsv row 5, column 30 (line 6, column AE): ..."
  std::string ToString() const;
  // "A", "B", ... "Z", "AA", ... for a column counted from 0.
  static std::string ColumnLetters(int32_t column);
};

// The place of one cell, for faults found after the cell was read.
struct RawCellRef {
  std::string table;
  int32_t row = -1;
  int32_t column = -1;

  ImportError Error(std::string message) const { return ImportError{table, row, column, std::move(message)}; }
};

class RawTable {
 public:
  using Matrix = FileManager::Matrix;

  RawTable(std::string name, Matrix rows);
  // The file `name` of the folder, whose data rows start at `firstDataRow`.
  // A missing, unreadable or empty file (or a folder by that name), a row
  // narrower than the first, or headings with no row after them, gives a
  // table that has already failed.
  static RawTable Load(const std::string& folder, std::string_view name, int32_t firstDataRow = 2);

  const std::string& Name() const { return name; }
  int32_t RowCount() const { return static_cast<int32_t>(rows.size()); }
  RawCellRef Cell(int32_t row, int32_t column) const { return RawCellRef{name, row, column}; }

  // The cell's text as written; a column the table does not have fails.
  std::string Text(int32_t row, int32_t column);
  // The text without blanks around it, empty when none is left.
  bool IsEmpty(int32_t row, int32_t column);
  // Empty reads 0. `what` names the cell's meaning in the message.
  int32_t Int(int32_t row, int32_t column, std::string_view what);
  // Empty reads none.
  std::optional<int32_t> OptionalInt(int32_t row, int32_t column, std::string_view what);
  // An integer from `low` to `high`; empty fails too.
  int32_t IntIn(int32_t row, int32_t column, int32_t low, int32_t high, std::string_view what);
  // An integer from `low` to `high`, none when the cell is empty.
  std::optional<int32_t> OptionalIntIn(int32_t row, int32_t column, int32_t low, int32_t high, std::string_view what);
  // Empty reads 0.
  float Float(int32_t row, int32_t column, std::string_view what);
  // Seconds in the cell (decimal comma or point) as whole milliseconds,
  // rounded to the nearest, halves to even.
  int32_t SecondsAsMillis(int32_t row, int32_t column, std::string_view what);
  RaceDistance Distance(int32_t row, int32_t column);
  ZoneRank Rank(int32_t row, int32_t column);
  UpgradeType UpgradeKind(int32_t row, int32_t column);
  engine::Color HexColor(int32_t row, int32_t column, std::string_view what);
  // A 1-based tier number 1 to 5 as a 0-based index.
  int32_t TierIndex(int32_t row, int32_t column);
  // The text without blanks around it: ids, kinds, markers.
  std::string Id(int32_t row, int32_t column);
  // The cell's text as written, none when it holds only blanks.
  std::optional<std::string> OptionalText(int32_t row, int32_t column);

  // The first fault wins; later ones are dropped, so the message points at
  // the cell the developer should look at first.
  void Fail(int32_t row, int32_t column, std::string message);
  void Fail(ImportError error);
  bool Failed() const { return error.has_value(); }
  const std::optional<ImportError>& Error() const { return error; }

 private:
  // Null, failing once, for a cell outside the table.
  const std::string* Find(int32_t row, int32_t column);
  void FailValue(int32_t row, int32_t column, std::string_view what, std::string_view text, std::string_view wanted);

  std::string name;
  Matrix rows;
  std::optional<ImportError> error;
};
