// The career played through on the small content of tests/fixtures/tables
// (tier 1: two cars, one of them free; tier 2: one car, not for sale; master
// races, which the map opens only once five tiers are beaten): a race no car
// the player can own wins stops the play and is named, and so are races the
// map never opens; a start without cash or a free car wins nothing; whatever
// is bought is paid for by the start and the races won.
#include "devtools/career_playthrough.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "import_fixture.h"

namespace {

using import_fixture::Edit;

// Rows of the cars table: car 1 (free), car 3 (tier 2, not for sale).
constexpr int32_t kFreeCarRow = 3;
constexpr int32_t kTierTwoCarRow = 4;
constexpr int32_t kCashColumn = 7;
constexpr int32_t kNotForSaleColumn = 23;

class CareerPlaythroughTest : public EngineTest {
 protected:
  // The fixture's tables with some cells changed, imported.
  bool Import(GameData& data, const std::map<std::string, std::vector<Edit>>& edits) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(dataDir->path()) / "tables";
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(import_fixture::kTables)) {
      const std::string name = entry.path().filename().string();
      RawTable::Matrix cells = import_fixture::Cells(name);
      if (const auto found = edits.find(name); found != edits.end())
        for (const Edit& edit : found->second)
          cells.at(static_cast<size_t>(edit.row)).at(static_cast<size_t>(edit.column)) = edit.text;
      std::ofstream out(folder / name);
      for (const auto& row : cells) {
        for (size_t c = 0; c < row.size(); ++c) out << (c ? "\t" : "") << row[c];
        out << "\n";
      }
    }
    ContentImporter importer(data);
    return RawManager::ImportAll(importer, folder.string());
  }
};

TEST_F(CareerPlaythroughTest, PlaysUntilNothingTheCareerHoldsCanBeWon) {
  struct Case {
    const char* name;
    std::map<std::string, std::vector<Edit>> edits;
    int64_t startingCash;
    // What the play stopped at, and how many races it won.
    std::string stuck;
    int32_t won;
  };
  const std::vector<Case> cases = {
      {"tier 2's only car is not for sale",
       {},
       CareerPlaythrough::FirstCarCash,
       "no car the player can own wins boss 2-1 ladder 2-1",
       23},
      {"tier 2's car for sale",
       {{"cars.tsv", {{kTierTwoCarRow, kNotForSaleColumn, "0"}}}},
       CareerPlaythrough::FirstCarCash,
       "the map never opens master 1-1 master 1-2",
       36},
      {"no cash and no free car",
       {{"cars.tsv", {{kFreeCarRow, kCashColumn, "5000"}}}},
       0,
       "nothing can be won with 0 cash and the cars owned",
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameData data;
    ASSERT_TRUE(Import(data, c.edits));
    CareerPlaythrough career(data);
    const CareerPlaythrough::Result result = career.Play(c.startingCash);
    EXPECT_EQ(result.stuck, c.stuck) << CareerPlaythrough::Table(result);
    EXPECT_EQ(result.won, c.won) << CareerPlaythrough::Table(result);
    EXPECT_EQ(result.races, 38);
    EXPECT_EQ(static_cast<int32_t>(result.unwon.size()), result.races - result.won);
    // The wallet never goes below nothing, and holds the start and the
    // winnings less the purchases.
    int64_t cash = c.startingCash;
    for (const CareerPlaythrough::Phase& phase : result.phases) {
      cash += phase.earned - phase.spent;
      EXPECT_EQ(phase.cash, cash) << "tier " << phase.tier;
      EXPECT_GE(phase.cash, 0);
    }
  }
}

}  // namespace
