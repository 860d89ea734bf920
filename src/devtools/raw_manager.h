#pragma once
// The developer importer's buttons and the whole import behind the
// command-line tool. Each button reads one or two content tables from the
// raw folder ("Assets/Resources/Raw/") into the loaded game data; the export
// writes the whole record as the game-data document, keeping the previous
// file as a backup.
//
// Development builds only: the game itself never links this folder.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "devtools/content_importer.h"

class RawManager {
 public:
  enum class Action {
    ClearRaces,
    Influence,
    Boss,
    Daily,
    Zone,
    Modified,
    Master,
    Limited,
    MapInfo,
    ClearCars,
    Colors,
    Cars,
    Manufacturers,
    Upgrades,
    Decals,
    DecalConnections,
    ColorConnections,
    Engine,
    PartGroups,
    Translations,
    Shop,
    Levels,
    Names,
    Difficulties,
    Credits,
  };

  // One button of the developer grid, placed relative to the grid cell the
  // buttons start at.
  struct Button {
    int32_t column = 0;
    int32_t row = 0;
    std::string_view label;
    Action action = Action::ClearRaces;
  };

  // The developer grid's button: true in the pass it is pressed.
  using GridButton = std::function<bool(int32_t column, int32_t row, std::string_view label)>;

  static std::span<const Button> Buttons();

  // Draws every button from grid cell (c, r) on with `button` and runs the
  // action of each one pressed on the loaded game data.
  static void DrawDebugButtons(int32_t c, int32_t r, const GridButton& button);

  // The project's raw folder: "Assets/Resources/Raw/" under the project folder.
  static std::string RawFolder();

  // One button's action on the importer, tables read from `folder`. False
  // (logged) when a table stops it.
  static bool Run(Action action, ContentImporter& importer, const std::string& folder);

  // Every table of `folder` into the importer's record, in an order in which
  // each table finds what it builds on: the catalogue, then the career with
  // every race table read and checked before the first opponent is
  // calibrated (so progress counts all races), then the rest. Stops at the
  // first table that fails.
  static bool ImportAll(ContentImporter& importer, const std::string& folder);
  // Its first part: the catalogue tables, in that order.
  static bool ImportCatalogue(ContentImporter& importer, const std::string& folder);

  // The importer's record to `path` once CheckComplete passes: an existing
  // file is first kept under its backup name (FileManager::BackupFile), and
  // without that copy nothing is written.
  static bool Export(ContentImporter& importer, const std::string& path);

  // The buttons' export: the loaded game data (a default record when none is
  // loaded) to GameData::ExternalDataFilePath(). `external` changes nothing:
  // both forms write that file.
  static bool SaveToXML(bool external);

  // The importer the buttons share for the loaded game data; a reload of the
  // game data starts a new one.
  static ContentImporter& Session();

  static constexpr std::string_view GetTag() { return "[RawManager] "; }
};
