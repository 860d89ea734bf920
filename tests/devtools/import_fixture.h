#pragma once
// The small set of content tables in tests/fixtures/tables and the checks
// the importer's table tests share: a table with a few cells changed, and
// the table-driven check that a malformed table stops its loader with the
// message naming its row and column while the game data stays as it was.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/file_manager.h"
#include "content/game_data.h"
#include "devtools/content_importer.h"
#include "devtools/raw_manager.h"
#include "devtools/raw_table.h"
#include "engine/world/log.h"
#include "support/engine_fixture.h"

namespace import_fixture {

inline constexpr const char* kTables = "tests/fixtures/tables";

struct Edit {
  int32_t row = 0;
  int32_t column = 0;
  std::string text;
};

// One malformed form of a table and where its message must point.
struct Malformed {
  std::string name;
  std::vector<Edit> edits;
  // The expected place; -1 for a fault of the whole table.
  int32_t row = -1;
  int32_t column = -1;
  // A piece of the message.
  std::string says;
  // Rows and columns kept, when the case cuts the table short.
  std::optional<int32_t> keepRows = std::nullopt;
  std::optional<int32_t> keepColumns = std::nullopt;
};

inline RawTable::Matrix Cells(const std::string& name) {
  return FileManager::GetMatrixFromTSVFile(std::string(kTables) + "/" + name);
}

inline RawTable Table(const std::string& name) { return RawTable(name, Cells(name)); }

// The table with the edits made, rows widened where an edit reaches past them.
inline RawTable Edited(const std::string& name, const std::vector<Edit>& edits,
                       std::optional<int32_t> keepRows = std::nullopt,
                       std::optional<int32_t> keepColumns = std::nullopt) {
  RawTable::Matrix cells = Cells(name);
  if (keepRows) cells.resize(static_cast<size_t>(*keepRows));
  if (keepColumns)
    for (auto& row : cells) row.resize(static_cast<size_t>(*keepColumns));
  for (const Edit& edit : edits) {
    auto& row = cells.at(static_cast<size_t>(edit.row));
    if (row.size() <= static_cast<size_t>(edit.column)) row.resize(static_cast<size_t>(edit.column) + 1);
    row[static_cast<size_t>(edit.column)] = edit.text;
  }
  return RawTable(name, std::move(cells));
}

inline std::string Document(const GameData& data) {
  return FileManager::XMLTextFromObject(data, GameData::extraSerializationTypes());
}

class ImportTest : public EngineTest {
 protected:
  using Loader = bool (ContentImporter::*)(RawTable&);
  // Prepares the record a case's loader runs on.
  using Prepare = std::function<void(ContentImporter&)>;

  static void WithCatalogue(ContentImporter& importer) {
    ASSERT_TRUE(RawManager::ImportCatalogue(importer, kTables));
  }
  static void WithCatalogueAndClearedRaces(ContentImporter& importer) {
    WithCatalogue(importer);
    importer.ClearRaces();
  }

  // Each case stops the loader with one logged error at its place, and the
  // record reads as it did before.
  void ExpectRefused(const std::string& table, Loader load, const Prepare& prepare,
                     const std::vector<Malformed>& cases) {
    for (const Malformed& c : cases) {
      SCOPED_TRACE(table + ": " + c.name);
      GameData data;
      ContentImporter importer(data);
      prepare(importer);
      const std::string before = Document(data);
      RawTable edited = Edited(table, c.edits, c.keepRows, c.keepColumns);
      engine::LogCapture capture;
      EXPECT_FALSE((importer.*load)(edited));
      ASSERT_TRUE(importer.Error().has_value());
      const ImportError& error = *importer.Error();
      EXPECT_EQ(error.table, table);
      EXPECT_EQ(error.row, c.row);
      EXPECT_EQ(error.column, c.column);
      EXPECT_NE(error.message.find(c.says), std::string::npos) << error.ToString();
      EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, error.ToString()));
      EXPECT_EQ(Document(data), before);
    }
  }
};

}  // namespace import_fixture
