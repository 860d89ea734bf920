/*
 * Loads a tab-separated sheet and hands out its cells by zero-based row and column as text,
 * numbers, enum values or colours. A typed reader gets the cell from Find, has RawCells parse it,
 * and records a failure through Fail. After a failure the readers return a harmless-looking
 * fallback instead of stopping, so the caller must check the table's error before trusting what it
 * has read. Only the first error is kept.
 */
#include "devtools/raw_table.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

#include "content/engine_profile.h"
#include "devtools/raw_cells.h"

namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

std::string ImportError::ColumnLetters(int32_t column) {
  std::string letters;
  // Spreadsheet letters have no zero digit, hence the 1 taken off before each division. Column 27
  // starts as n = 28: 27 % 26 gives B, n becomes 1 and gives A, so the result is "AB". The 64-bit
  // n keeps column + 1 from overflowing.
  for (int64_t n = int64_t{column} + 1; n > 0; n = (n - 1) / 26)
    letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
  return letters;
}

std::string ImportError::ToString() const {
  std::string where = table;
  if (row >= 0 && column >= 0) {
    where += " row " + std::to_string(row) + ", column " + std::to_string(column) + " (line " +
             std::to_string(row + 1) + ", column " + ColumnLetters(column) + ")";
  } else if (row >= 0) {
    where += " row " + std::to_string(row) + " (line " + std::to_string(row + 1) + ")";
  }
  return where.empty() ? message : where + ": " + message;
}

RawTable::RawTable(std::string name, Matrix rows) : name(std::move(name)), rows(std::move(rows)) {}

// A failed load still returns a table, with its error set. Heading rows are not removed, so row
// numbers count from the top of the sheet, and firstDataRow only serves the last check.
RawTable RawTable::Load(const std::string& folder, std::string_view name, int32_t firstDataRow) {
  const std::string path = (std::filesystem::path(folder) / std::string(name)).string();
  RawTable table{std::string(name), {}};
  if (!FileManager::DoesFileExist(path)) {
    table.Fail(ImportError{table.name, -1, -1, "the table is missing (looked for " + path + ")"});
    return table;
  }
  std::optional<std::string> text = FileManager::ReadAllText(path);
  if (!text) {
    table.Fail(ImportError{table.name, -1, -1, "the table cannot be read (" + path + ")"});
    return table;
  }
  table.rows = FileManager::GetMatrixFromTSVText(*text);
  // The sheet reader refuses a row narrower than the first and has logged
  // which line it was.
  if (table.rows.empty()) {
    // No rows can mean a blank file or a refused line, so the text itself is looked at to choose
    // the message.
    table.Fail(ImportError{table.name, -1, -1,
                           RawCells::Trim(*text).empty()
                               ? "the table is empty (" + path + ")"
                               : "a line has fewer cells than the first line (see the line above)"});
    return table;
  }
  // Headings alone would replace the part of the game data the table gives
  // with nothing: a sheet cut short or saved before it was filled.
  const auto filled = [](const std::vector<std::string>& row) {
    // Cells holding only blanks do not count, so rows of bare tabs after the headings are still no
    // data.
    return std::any_of(row.begin(), row.end(), [](const std::string& cell) { return !RawCells::Trim(cell).empty(); });
  };
  // The max keeps a negative firstDataRow from turning into a huge size_t, and the min keeps the
  // start within the rows. With 2 rows and firstDataRow 3 the search starts at the end, finds
  // nothing filled and reports the failure.
  if (std::none_of(table.rows.begin() + std::min<size_t>(table.rows.size(), static_cast<size_t>(std::max(firstDataRow, 0))),
                   table.rows.end(), filled))
    table.Fail(ImportError{table.name, -1, -1,
                           "the table has its headings and no rows after them (" + path + ")"});
  return table;
}

void RawTable::Fail(int32_t row, int32_t column, std::string message) {
  Fail(ImportError{name, row, column, std::move(message)});
}

void RawTable::Fail(ImportError fault) {
  // The first fault wins, because later ones may only follow from the fallback values handed out
  // after it.
  if (!error) error = std::move(fault);
}

// The shared bounds check of the cell readers. It records the failure itself, so callers need only
// handle nullptr. The pointer leads into rows and is valid only while they stay unchanged.
const std::string* RawTable::Find(int32_t row, int32_t column) {
  if (row < 0 || row >= RowCount()) {
    Fail(row, -1, "the table has no such row (it has " + std::to_string(rows.size()) + ")");
    return nullptr;
  }
  const std::vector<std::string>& cells = rows[static_cast<size_t>(row)];
  if (column < 0 || static_cast<size_t>(column) >= cells.size()) {
    Fail(row, column, "the table has no such column (its rows have " + std::to_string(cells.size()) + " cells)");
    return nullptr;
  }
  return &cells[static_cast<size_t>(column)];
}

void RawTable::FailValue(int32_t row, int32_t column, std::string_view what, std::string_view text,
                         std::string_view wanted) {
  // A tier cell holding 7 gives: tier: "7" is not a whole number from 1 to 5.
  Fail(row, column, std::string(what) + ": " + Quoted(text) + " is not " + std::string(wanted));
}

// Keeps the cell's blanks as typed, whereas Id trims them, so that stray blanks do not spoil a
// comparison of ids.
std::string RawTable::Text(int32_t row, int32_t column) {
  const std::string* cell = Find(row, column);
  return cell ? *cell : std::string();
}

std::string RawTable::Id(int32_t row, int32_t column) {
  const std::string* cell = Find(row, column);
  return cell ? std::string(RawCells::Trim(*cell)) : std::string();
}

bool RawTable::IsEmpty(int32_t row, int32_t column) {
  const std::string* cell = Find(row, column);
  // A cell outside the table also counts as empty, but Find has then recorded a failure.
  return !cell || RawCells::Trim(*cell).empty();
}

std::optional<std::string> RawTable::OptionalText(int32_t row, int32_t column) {
  const std::string* cell = Find(row, column);
  if (!cell || RawCells::Trim(*cell).empty()) return std::nullopt;
  // Blanks only decide whether there is a text; the text itself is returned untrimmed.
  return *cell;
}

int32_t RawTable::Int(int32_t row, int32_t column, std::string_view what) {
  const std::string* cell = Find(row, column);
  if (!cell) return 0;
  const std::optional<int32_t> value = RawCells::ParseRawInt(*cell);
  if (!value) FailValue(row, column, what, *cell, "a whole number");
  // An empty cell is a valid 0 here; a 0 for unreadable text comes with a recorded failure.
  return value.value_or(0);
}

std::optional<int32_t> RawTable::OptionalInt(int32_t row, int32_t column, std::string_view what) {
  if (IsEmpty(row, column)) return std::nullopt;
  const int32_t value = Int(row, column, what);
  // The check covers the whole table, so an earlier failure in another cell gives none here too.
  if (Failed()) return std::nullopt;
  return value;
}

int32_t RawTable::IntIn(int32_t row, int32_t column, int32_t low, int32_t high, std::string_view what) {
  const std::string* cell = Find(row, column);
  if (!cell) return low;
  // An empty cell must be caught first: ParseRawInt would make it 0, which a range such as 0 to 3
  // would accept.
  const std::optional<int32_t> value =
      RawCells::Trim(*cell).empty() ? std::nullopt : RawCells::ParseRawInt(*cell);
  if (!value || *value < low || *value > high) {
    FailValue(row, column, what, *cell, "a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    // The fallback is the lower bound, so the result stays in range even after a failure.
    return low;
  }
  return *value;
}

std::optional<int32_t> RawTable::OptionalIntIn(int32_t row, int32_t column, int32_t low, int32_t high,
                                               std::string_view what) {
  // Without this, IntIn would report an empty cell as a failure.
  if (IsEmpty(row, column)) return std::nullopt;
  const int32_t value = IntIn(row, column, low, high, what);
  if (Failed()) return std::nullopt;
  return value;
}

float RawTable::Float(int32_t row, int32_t column, std::string_view what) {
  const std::string* cell = Find(row, column);
  if (!cell) return 0;
  const std::optional<float> value = RawCells::ParseRawFloat(*cell);
  if (!value) FailValue(row, column, what, *cell, "a number");
  return value.value_or(0.0f);
}

int32_t RawTable::SecondsAsMillis(int32_t row, int32_t column, std::string_view what) {
  const float seconds = Float(row, column, what);
  // Rounds before the conversion, so a product of 12344.999 becomes 12345 and not 12344.
  const float millis = std::nearbyint(seconds * 1000.0f);
  // Written as a negated "less than" so that NaN is refused along with infinity and large values.
  // The limit lies just under the int32_t maximum of 2147483647, which allows times up to about
  // 2,000,000 seconds.
  if (!Failed() && !(std::fabs(millis) < 2.0e9f)) {
    FailValue(row, column, what, Text(row, column), "a time in seconds");
    return 0;
  }
  return TruncateToInt(millis);
}

RaceDistance RawTable::Distance(int32_t row, int32_t column) {
  const std::string* cell = Find(row, column);
  if (!cell) return RaceDistance::Quarter;
  const std::optional<RaceDistance> distance = RawCells::ParseRaceDistance(*cell);
  if (!distance) FailValue(row, column, "distance", *cell, "0.25 or 0.5 (miles)");
  return distance.value_or(RaceDistance::Quarter);
}

ZoneRank RawTable::Rank(int32_t row, int32_t column) {
  const std::string* cell = Find(row, column);
  if (!cell) return ZoneRank::Rookie;
  const std::optional<ZoneRank> rank = RawCells::RawRankToEnum(*cell);
  // Unlike a distance, an empty rank has no default and is a failure.
  if (!rank) FailValue(row, column, "rank", *cell, "1, 2 or 3");
  return rank.value_or(ZoneRank::Rookie);
}

UpgradeType RawTable::UpgradeKind(int32_t row, int32_t column) {
  const std::string* cell = Find(row, column);
  if (!cell) return UpgradeType::Engine;
  const std::optional<UpgradeType> type = RawCells::RawUpgradeTypeToEnum(*cell);
  // The message repeats the names of kUpgradeTypeNames in raw_cells.cpp, so a change there belongs
  // here too.
  if (!type)
    FailValue(row, column, "upgrade type", *cell, "ENGINE, TURBO, INTAKE, NITROUS, BODY, TIRES or GEAR BOX");
  return type.value_or(UpgradeType::Engine);
}

engine::Color RawTable::HexColor(int32_t row, int32_t column, std::string_view what) {
  const std::string* cell = Find(row, column);
  if (!cell) return engine::Color::Black();
  const std::optional<engine::Color> color = RawCells::ParseHexColor(*cell);
  if (!color) FailValue(row, column, what, *cell, "a colour of six or eight hexadecimal digits");
  // Black is also what "000000" gives, so only the table's error tells the two apart.
  return color.value_or(engine::Color::Black());
}

// Tiers are written from 1 and used from 0: "3" gives 2. A failure falls back to 1 and so to index
// 0, which keeps the result from 0 to 4.
int32_t RawTable::TierIndex(int32_t row, int32_t column) { return IntIn(row, column, 1, 5, "tier") - 1; }
