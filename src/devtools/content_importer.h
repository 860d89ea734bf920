#pragma once
// Rebuilds parts of the game data from the content tables: the career (races
// with their calibrated opponents, map placement, difficulty thresholds,
// opponent names) and the catalogue (cars with their upgrades, paints,
// decals, engine profiles and body kits; makers, paint presets and the decal
// catalogue), the mechanic, the levels and the credits. Each loader takes
// one table and replaces the part of the record that table describes.
//
// A loader reads and checks its whole table before it changes anything: a
// cell that does not read, a row that names no catalogue car, or a place the
// table would leave empty (a ladder step, a street race, an upgrade stage, a
// decal or mechanic offer never filled) stops it with one error naming the
// table, row and column, and the record stays as it was. A tier place that
// only a later table may fill is checked by CheckComplete, which the export
// runs before it writes anything.
//
// Opponents are calibrated with the headless race simulator over their
// race's own distance, against the catalogue of the record being imported.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/car_params.h"
#include "content/game_data.h"
#include "devtools/opponent_calibrator.h"
#include "devtools/raw_table.h"

class ContentImporter {
 public:
  // The races one table gives, read and checked, not yet calibrated or placed.
  struct PlannedRaces;

  // Called after each race is placed, with the races placed and the races
  // expected in all (see ExpectRaces).
  using Progress = std::function<void(int32_t done, int32_t total)>;

  explicit ContentImporter(GameData& data);
  ~ContentImporter();
  ContentImporter(const ContentImporter&) = delete;
  ContentImporter& operator=(const ContentImporter&) = delete;

  GameData& Data() { return data; }
  OpponentCalibrator& Calibrator() { return calibrator; }

  // Career tables. The loaders of races with calibrated opponents empty the
  // calibration lists first; the daily one calibrates nothing and keeps them.
  bool LoadInfluenceRacesFromRaw(RawTable& table);
  bool LoadBossFromRaw(RawTable& table);
  bool LoadDailyRacesFromRaw(RawTable& table);
  bool LoadZoneFromRaw(RawTable& table);
  bool LoadModifiedFromRaw(RawTable& table);
  bool LoadMasterFromRaw(RawTable& table);
  bool LoadLimitedFromRaw(RawTable& table);
  bool LoadMapInfo(RawTable& table);
  bool LoadDifficulties(RawTable& table);
  bool LoadNames(RawTable& table);

  // The race tables in two steps, so that a caller can count the races of
  // several tables before the first calibration: Plan reads and checks
  // (none when the table stops the import), Place calibrates and places.
  std::optional<PlannedRaces> PlanInfluenceRaces(RawTable& table);
  std::optional<PlannedRaces> PlanBossRaces(RawTable& table);
  std::optional<PlannedRaces> PlanDailyRaces(RawTable& table);
  std::optional<PlannedRaces> PlanZoneRaces(RawTable& table);
  std::optional<PlannedRaces> PlanModifiedRaces(RawTable& table);
  std::optional<PlannedRaces> PlanMasterRaces(RawTable& table);
  std::optional<PlannedRaces> PlanLimitedRaces(RawTable& table);
  static int32_t RaceCount(const PlannedRaces& planned);
  void Place(PlannedRaces& planned);

  // Catalogue, shop, level and credit tables.
  bool LoadCarsFromRaw(RawTable& table);
  bool LoadManufacturersFromRaw(RawTable& table);
  bool LoadColorsFromRaw(RawTable& table);
  bool LoadColorConnectionsFromRaw(RawTable& table);
  bool LoadDecalsFromRaw(RawTable& table);
  bool LoadDecalConnectionsFromRaw(RawTable& table);
  bool LoadUpgradesFromRaw(RawTable& table);
  bool LoadEngine(RawTable& table);
  bool LoadGears(RawTable& table);
  bool LoadPartGroupsFrowRaw(RawTable& table);
  bool LoadShopFromRaw(RawTable& table);
  bool LoadLevelsFromRaw(RawTable& table);
  bool LoadCredits(RawTable& table);

  // One tier of new default groups in place of the whole career. Tier 1 then
  // waits for a race table to fill it.
  void ClearRaces();
  // No cars at all until the car table runs again.
  void ClearCars();

  // The tier at a 0-based index, the list grown to it. Places grown over
  // wait for a race table to name them; `cell` is the tier cell that grew it.
  RaceTier& GetOrCreateTier(int32_t index, const RawCellRef& cell);

  // What the export needs besides each table's own checks: every tier place
  // named by some race table, each tier with its nine boss races and three
  // street races, cars in the catalogue, every car with all six stages of
  // every upgrade kind, both engine profiles of its own, and the maker and
  // decals it names in their tables.
  bool CheckComplete();

  // Simulated quarter-mile times of the upgrade-map table's rows (column 1 a
  // car id, columns 4 to 10 the seven stages), one line each, an empty one
  // for a row that cannot be simulated; the second form only for that car.
  bool SimulateFromData(RawTable& table);
  bool SimulateFromDataForCar(RawTable& table, const std::string& carId);

  // Car parameters from their defaults with the car id and, for each of the
  // three cells that is filled, the paint, decal and decal colour.
  static CarParams RawToCarParams(RawTable& table, int32_t row, const std::string& carId,
                                  std::optional<int32_t> colorColumn, std::optional<int32_t> decalColumn,
                                  std::optional<int32_t> decalColorColumn);

  // False, stopping with the table's fault (logged), when the file could not
  // be read: missing, not a file, empty, or cut by a short line.
  bool Readable(RawTable& table);

  // Why the last loader stopped (logged when it stopped).
  const std::optional<ImportError>& Error() const { return error; }
  // Things worth a look that do not stop the import: an opponent that cannot
  // reach its target time, a map row of no known kind.
  const std::vector<std::string>& Warnings() const { return warnings; }

  // The races the progress counts up to (all races placed so far and still
  // to come); Place raises it to cover what it places.
  void ExpectRaces(int32_t total) { expectedRaces = total; }
  void SetProgress(Progress callback) { progress = std::move(callback); }
  int32_t RacesPlaced() const { return racesPlaced; }

 private:
  bool Stop(ImportError fault);
  bool Stop(RawTable& table);
  void Warn(std::string message);
  bool LoadRaces(std::optional<PlannedRaces> planned);
  // The groups every tier needs whole: the boss ladder, the street races.
  bool CheckCareerComplete();
  bool SimulateRows(RawTable& table, const std::optional<std::string>& onlyCar);

  GameData& data;
  OpponentCalibrator calibrator;
  // Tier places no race table has named yet, each with the cell that grew
  // the list past it (none for the tier a clear left).
  std::map<int32_t, std::optional<RawCellRef>> unnamedTiers;
  std::optional<ImportError> error;
  std::vector<std::string> warnings;
  Progress progress;
  int32_t expectedRaces = 0;
  int32_t racesPlaced = 0;
};

// One calibration to run and the place of one race.
struct ContentImporter::PlannedRaces {
  struct Calibration {
    std::shared_ptr<Opponent> opponent;
    std::optional<int32_t> engineStage;
    RaceDistance distance = RaceDistance::Quarter;
    int32_t targetTime = 0;
    RawCellRef row;
  };
  struct Race {
    int32_t tierIndex = 0;
    RawCellRef tierCell;
    std::vector<Calibration> calibrations;
    // Puts the race into its tier once its opponents are calibrated.
    std::function<void(RaceTier&)> place;
  };

  std::string table;
  bool clearsSimulationLines = true;
  std::vector<Race> races;
};
