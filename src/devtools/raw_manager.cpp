/*
 * Maps each developer button to the content table and importer method behind it, and chains the
 * same steps into a whole import. A press goes from DrawDebugButtons through Run to LoadTable,
 * which reads the file afresh and hands it to the importer only if it is readable. ImportAll
 * checks every table first, then loads the catalogue, plans all races before placing them, and
 * finishes with the remaining tables. The buttons and SaveToXML share one importer through
 * Session, while Run, the imports and Export work on whichever importer the caller passes.
 */
#include "devtools/raw_manager.h"

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "content/file_manager.h"
#include "core/debug.h"
#include "engine/world/resettable_static.h"

namespace {

using Action = RawManager::Action;

// Column and row are offsets from the cell given to DrawDebugButtons. The order of the entries is
// the order in which buttons are drawn, and in which they run if several report a press in one
// pass.
constexpr std::array<RawManager::Button, 25> kButtons = {{
    {0, 0, "Clear races", Action::ClearRaces},
    {1, 0, "Get influence\nfrom raw", Action::Influence},
    {2, 0, "Get boss\nfrom raw", Action::Boss},
    {3, 0, "Get daily\nfrom raw", Action::Daily},
    {4, 0, "Get zone\nfrom raw", Action::Zone},
    {5, 0, "Get mod\nfrom raw", Action::Modified},
    {6, 0, "Get master\nfrom raw", Action::Master},
    {7, 0, "Get limit\nfrom raw", Action::Limited},
    {8, 0, "Get mapinfo\nfrom raw", Action::MapInfo},
    {0, 1, "Clear cars", Action::ClearCars},
    {1, 1, "Get colors\nfrom raw", Action::Colors},
    {2, 1, "Load cars\nfrom raw", Action::Cars},
    {3, 1, "Load manu\nfrom raw", Action::Manufacturers},
    {4, 1, "Load upg\nfrom raw", Action::Upgrades},
    {5, 1, "Load dec\nfrom raw", Action::Decals},
    {6, 1, "Connect dec\nfrom raw", Action::DecalConnections},
    {7, 1, "Connect col\nfrom raw", Action::ColorConnections},
    {8, 1, "Get eng\nfrom raw", Action::Engine},
    {9, 1, "Get parts\nfrom raw", Action::PartGroups},
    {0, 2, "Save tl\nfrom raw", Action::Translations},
    {1, 2, "Save shop\nfrom raw", Action::Shop},
    {2, 2, "Get level\nfrom raw", Action::Levels},
    {3, 2, "Get names\nfrom raw", Action::Names},
    {4, 2, "Get diff\nfrom raw", Action::Difficulties},
    {5, 2, "Get credits\nfrom raw", Action::Credits},
}};

using Loader = bool (ContentImporter::*)(RawTable&);

// Ties an action to its file and to the ContentImporter method that takes the loaded table.
struct TableLoader {
  Action action;
  std::string_view table;
  Loader load;
};

// The actions that load one table.
constexpr std::array<TableLoader, 21> kTableLoaders = {{
    {Action::Influence, "ladderraces.tsv", &ContentImporter::LoadInfluenceRacesFromRaw},
    {Action::Boss, "boss.tsv", &ContentImporter::LoadBossFromRaw},
    {Action::Daily, "daily.tsv", &ContentImporter::LoadDailyRacesFromRaw},
    {Action::Zone, "zone.tsv", &ContentImporter::LoadZoneFromRaw},
    {Action::Modified, "modraces.tsv", &ContentImporter::LoadModifiedFromRaw},
    {Action::Master, "master.tsv", &ContentImporter::LoadMasterFromRaw},
    {Action::Limited, "limitedraces.tsv", &ContentImporter::LoadLimitedFromRaw},
    {Action::MapInfo, "mapinfo.tsv", &ContentImporter::LoadMapInfo},
    {Action::Colors, "colors.tsv", &ContentImporter::LoadColorsFromRaw},
    {Action::Cars, "cars.tsv", &ContentImporter::LoadCarsFromRaw},
    {Action::Manufacturers, "manu.tsv", &ContentImporter::LoadManufacturersFromRaw},
    {Action::Upgrades, "upgrades.tsv", &ContentImporter::LoadUpgradesFromRaw},
    {Action::Decals, "decals.tsv", &ContentImporter::LoadDecalsFromRaw},
    {Action::DecalConnections, "cardecals.tsv", &ContentImporter::LoadDecalConnectionsFromRaw},
    {Action::ColorConnections, "carcolors.tsv", &ContentImporter::LoadColorConnectionsFromRaw},
    {Action::PartGroups, "partgroups.tsv", &ContentImporter::LoadPartGroupsFrowRaw},
    {Action::Shop, "shop.tsv", &ContentImporter::LoadShopFromRaw},
    {Action::Levels, "levels.tsv", &ContentImporter::LoadLevelsFromRaw},
    {Action::Names, "names.tsv", &ContentImporter::LoadNames},
    {Action::Difficulties, "diff.tsv", &ContentImporter::LoadDifficulties},
    {Action::Credits, "credits.tsv", &ContentImporter::LoadCredits},
}};

using Planner = std::optional<ContentImporter::PlannedRaces> (ContentImporter::*)(RawTable&);

// The two-step counterpart of TableLoader: the planner returns the races of a table, and ImportAll
// hands them to Place later.
struct RaceTable {
  std::string_view table;
  Planner plan;
};

// The same files as the race actions in kTableLoaders, but with planners instead of loaders.
// ImportAll plans and places in this order.
constexpr std::array<RaceTable, 7> kRaceTables = {{
    {"ladderraces.tsv", &ContentImporter::PlanInfluenceRaces},
    {"boss.tsv", &ContentImporter::PlanBossRaces},
    {"daily.tsv", &ContentImporter::PlanDailyRaces},
    {"zone.tsv", &ContentImporter::PlanZoneRaces},
    {"modraces.tsv", &ContentImporter::PlanModifiedRaces},
    {"master.tsv", &ContentImporter::PlanMasterRaces},
    {"limitedraces.tsv", &ContentImporter::PlanLimitedRaces},
}};

// The levels table has a third row of headings.
RawTable LoadRaw(const std::string& folder, std::string_view name) {
  // The number is the zero-based index of the first data row. RawTable::Load uses it to refuse a
  // sheet with headings only: a levels.tsv with nothing filled after row 2 fails, while another
  // table needs a filled row from row 2 on.
  return RawTable::Load(folder, name, name == "levels.tsv" ? 3 : 2);
}

bool LoadTable(ContentImporter& importer, const std::string& folder, std::string_view name, Loader load) {
  RawTable table = LoadRaw(folder, name);
  // The && keeps the loader from running on a table that Readable turns down.
  return importer.Readable(table) && (importer.*load)(table);
}

// Every table the whole import reads, so that one that cannot be read stops
// it before the slow calibration, not after.
constexpr std::array<std::string_view, 23> kAllTables = {
    "colors.tsv",     "cars.tsv",       "manu.tsv",    "upgrades.tsv",  "decals.tsv",       "cardecals.tsv",
    "carcolors.tsv",  "engine.tsv",     "gears.tsv",   "partgroups.tsv", "ladderraces.tsv", "boss.tsv",
    "daily.tsv",      "zone.tsv",       "modraces.tsv", "master.tsv",   "limitedraces.tsv", "mapinfo.tsv",
    "shop.tsv",       "levels.tsv",     "names.tsv",   "diff.tsv",      "credits.tsv",
};

// Members are destroyed in reverse order, so the importer goes before the record it was built on.
struct SessionState {
  std::shared_ptr<GameData> data;
  std::unique_ptr<ContentImporter> importer;
};

}  // namespace

std::span<const RawManager::Button> RawManager::Buttons() { return kButtons; }

std::string RawManager::RawFolder() { return FileManager::ProjectPath("Assets/Resources/Raw/"); }

ContentImporter& RawManager::Session() {
  SessionState& session = engine::ResettableStatic<RawManager, SessionState>();
  // The new default record becomes the global instance, so other users of GameData::instance() see
  // what the buttons load into it.
  if (!GameData::instance()) GameData::SetInstance(std::make_shared<GameData>());
  // Comparing pointers is enough to notice a reload: the session still holds the old record, so a
  // new one cannot have the same address. Changes made inside the same record keep the importer.
  if (session.data != GameData::instance() || !session.importer) {
    session.data = GameData::instance();
    session.importer = std::make_unique<ContentImporter>(*session.data);
  }
  return *session.importer;
}

void RawManager::DrawDebugButtons(int32_t c, int32_t r, const GridButton& button) {
  for (const Button& entry : kButtons) {
    // The button function is called for every entry in every pass, since the call also draws it.
    if (!button(c + entry.column, r + entry.row, entry.label)) continue;
    // Handled before Session() is called, so building translations neither creates a game data
    // record nor starts an importer.
    if (entry.action == Action::Translations) {
      FileManager::CreateTranslationFromRaw();
      continue;
    }
    // Session() is asked at each press, so a press after a reload works on the new record.
    Run(entry.action, Session(), RawFolder());
  }
}

bool RawManager::Run(Action action, ContentImporter& importer, const std::string& folder) {
  switch (action) {
    case Action::ClearRaces:
      importer.ClearRaces();
      return true;
    case Action::ClearCars:
      importer.ClearCars();
      return true;
    case Action::Engine:
      // The gears are read only once the engine table has loaded. If they then fail, the action
      // reports false, but nothing here takes the engine data back.
      return LoadTable(importer, folder, "engine.tsv", &ContentImporter::LoadEngine) &&
             LoadTable(importer, folder, "gears.tsv", &ContentImporter::LoadGears);
    case Action::Translations:
      // The translation resources are built by the file helpers from the
      // project's own strings table, whatever the folder.
      return FileManager::CreateTranslationFromRaw();
    // The cases above are exactly the actions without a row in kTableLoaders. A new action needs
    // either a row there or a case here, or it ends at the error below.
    default:
      break;
  }
  for (const TableLoader& loader : kTableLoaders)
    if (loader.action == action) return LoadTable(importer, folder, loader.table, loader.load);
  Debug::LogError(std::string(GetTag()) + "no table for action " + std::to_string(static_cast<int32_t>(action)));
  return false;
}

bool RawManager::ImportCatalogue(ContentImporter& importer, const std::string& folder) {
  // The car tables attach to the cars the car table made.
  static constexpr std::array<Action, 9> catalogue = {
      Action::Colors,           Action::Cars,   Action::Manufacturers, Action::Upgrades,  Action::Decals,
      Action::DecalConnections, Action::ColorConnections, Action::Engine, Action::PartGroups,
  };
  // Stops at the first failure and leaves the tables loaded so far in the importer's record.
  for (Action action : catalogue)
    if (!Run(action, importer, folder)) return false;
  return true;
}

bool RawManager::ImportAll(ContentImporter& importer, const std::string& folder) {
  // Only a check: each table is dropped again and read anew by the step that uses it. The 23 names
  // are 10 catalogue files (the engine action reads two), 7 race tables and 6 others, so a table
  // added to one of those steps belongs in kAllTables too.
  for (std::string_view name : kAllTables) {
    RawTable table = LoadRaw(folder, name);
    if (!importer.Readable(table)) return false;
  }
  // The catalogue first: the races calibrate against its cars.
  if (!ImportCatalogue(importer, folder)) return false;
  // Comes after the catalogue has loaded, so a failure there returns before the races are cleared.
  importer.ClearRaces();
  std::vector<ContentImporter::PlannedRaces> planned;
  int32_t total = 0;
  for (const RaceTable& race : kRaceTables) {
    RawTable table = LoadRaw(folder, race.table);
    if (!importer.Readable(table)) return false;
    // All seven tables are planned before the first Place, so a bad cell in the last one ends the
    // import before any race is placed.
    std::optional<ContentImporter::PlannedRaces> races = (importer.*race.plan)(table);
    if (!races) return false;
    // Counted before the move on the next line empties the plan.
    total += ContentImporter::RaceCount(*races);
    planned.push_back(std::move(*races));
  }
  // The expected number is absolute, not an increment: with 10 races already placed and 200
  // planned, it is 210.
  importer.ExpectRaces(importer.RacesPlaced() + total);
  for (ContentImporter::PlannedRaces& races : planned) importer.Place(races);

  static constexpr std::array<Action, 6> rest = {
      Action::MapInfo, Action::Shop, Action::Levels, Action::Names, Action::Difficulties, Action::Credits,
  };
  for (Action action : rest)
    if (!Run(action, importer, folder)) return false;
  return true;
}

bool RawManager::Export(ContentImporter& importer, const std::string& path) {
  // Runs before anything touches the disk, so an incomplete record leaves both the file and its
  // backup as they were.
  if (!importer.CheckComplete()) return false;
  if (!FileManager::BackupFile(path)) {
    Debug::LogError(std::string(GetTag()) + "nothing written: the previous \"" + path + "\" could not be kept");
    return false;
  }
  return FileManager::XMLFileFromObject(path, importer.Data(), GameData::extraSerializationTypes());
}

bool RawManager::SaveToXML(bool /*external*/) { return Export(Session(), GameData::ExternalDataFilePath()); }
