/*
 * Keeps the state that the table loaders share and checks that the imported record is whole.
 * Faults go through Stop, which logs them, keeps them for Error() and returns false, so a check
 * ends at its first fault. Tiers are created on demand, and the places skipped on the way are
 * remembered until a table names them; CheckComplete refuses a record with such a place left, so
 * it belongs after the last loader. The simulation entry points share one routine that reads the
 * whole table, then runs it row by row.
 */
#include "devtools/content_importer.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/debug.h"
#include "devtools/raw_cells.h"

namespace {

constexpr std::string_view kTag = "[ContentImporter] ";

// A profile no engine row gave: the record's placeholder gear layout. The gear
// table's engine speeds may have been set on it; the speed bands stay.
bool IsPlaceholder(const EngineProfile& profile) {
  const EngineProfile placeholder;
  // The four-iterator std::equal compares lengths too, so a profile with another number of gears
  // is not a placeholder. Nor is one whose upgrade level alone differs from the default.
  return profile.upgradeLevel == placeholder.upgradeLevel &&
         std::equal(profile.gearData.begin(), profile.gearData.end(), placeholder.gearData.begin(),
                    placeholder.gearData.end(), [](const GearData& a, const GearData& b) {
                      return a.gear == b.gear && a.minSpeed == b.minSpeed && a.maxSpeed == b.maxSpeed;
                    });
}

}  // namespace

// Holds a reference, not a copy: the record must outlive the importer, and loaders change it in
// place.
ContentImporter::ContentImporter(GameData& data) : data(data) {}

ContentImporter::~ContentImporter() = default;

bool ContentImporter::Stop(ImportError fault) {
  // Logged before the move below, which leaves `fault` without its content.
  Debug::LogError(std::string(kTag) + fault.ToString());
  error = std::move(fault);
  return false;
}

bool ContentImporter::Stop(RawTable& table) {
  // A table may stop the import without a fault of its own. It gets a general one here, with -1
  // for row and column because no cell is to blame, so that the dereference below has a value.
  if (!table.Error()) table.Fail(ImportError{table.Name(), -1, -1, "the table stops the import"});
  return Stop(*table.Error());
}

bool ContentImporter::Readable(RawTable& table) { return !table.Failed() || Stop(table); }

void ContentImporter::Warn(std::string message) {
  Debug::LogWarning(std::string(kTag) + message);
  warnings.push_back(std::move(message));
}

void ContentImporter::ClearRaces() {
  data.raceTiers = {RaceTier()};
  // Reset together with the tier list, since places noted earlier refer to tiers that are gone.
  // Place 0 has no cell because the clear, not a table row, left it empty.
  unnamedTiers = {{0, std::nullopt}};
}

// Makers and the decal catalogue stay. CheckComplete fails while the list is empty.
void ContentImporter::ClearCars() { data.cars.clear(); }

// The index must not be negative, as the cast to size_t would turn it into a huge size. The
// returned reference points into the vector, so a later call that grows the list can invalidate
// it. With one cleared tier, index 3 adds places 1, 2 and 3, notes 1 and 2 as unnamed with this
// cell, and gives place 0 the same cell.
RaceTier& ContentImporter::GetOrCreateTier(int32_t index, const RawCellRef& cell) {
  std::vector<RaceTier>& tiers = data.raceTiers;
  // Only a place without a cell takes this one; a place that has one keeps the first cell that
  // went past it.
  for (auto& [place, grownBy] : unnamedTiers)
    if (place < index && !grownBy) grownBy = cell;
  while (tiers.size() <= static_cast<size_t>(index)) {
    const int32_t place = static_cast<int32_t>(tiers.size());
    RaceTier tier;
    tier.SetTier(place + 1);
    tiers.push_back(std::move(tier));
    if (place < index) unnamedTiers[place] = cell;
  }
  // Naming a tier settles its place, whether it was just added or had been waiting since an
  // earlier table.
  unnamedTiers.erase(index);
  return tiers[static_cast<size_t>(index)];
}

bool ContentImporter::CheckComplete() {
  if (!unnamedTiers.empty()) {
    // The map is ordered by place, so the lowest gap is reported first. Places count from 0 and
    // messages from 1: place 2 is reported as tier 3.
    const auto& [place, grownBy] = *unnamedTiers.begin();
    const std::string tier = "tier " + std::to_string(place + 1);
    if (grownBy)
      return Stop(grownBy->Error("this row's tier leaves " + tier + " without races: no race table names " + tier));
    return Stop(ImportError{"", -1, -1, tier + " has no races: the races were cleared and no race table names it"});
  }
  if (data.cars.empty())
    return Stop(ImportError{"cars.tsv", -1, -1, "there are no cars: the car table has not run since they were cleared"});
  for (const CarData& car : data.cars) {
    for (UpgradeType type : allUpgradeTypes) {
      const UpgradeGroup* group = nullptr;
      // No break here: if a kind appears twice, the last group is the one checked.
      for (const UpgradeGroup& candidate : car.upgradeGroupsRaw)
        if (candidate.type == type) group = &candidate;
      for (int32_t stage = 0; stage <= UpgradeVals::maxStage; ++stage) {
        // A stage is missing when the kind has no group, when the group's list is too short, or
        // when the entry is empty. Testing in this order keeps the null group and the index out of
        // range from being used.
        if (group && static_cast<size_t>(stage) < group->upgrades.size() &&
            group->upgrades[static_cast<size_t>(stage)])
          continue;
        return Stop(ImportError{"upgrades.tsv", -1, -1,
                                "car " + car.id + " has no " + std::string(RawCells::RawUpgradeTypeName(type)) +
                                    " stage " + std::to_string(stage) + ": no row gives it"});
      }
    }
    if (car.engineProfiles.empty())
      return Stop(ImportError{"engine.tsv", -1, -1, "car " + car.id + " has no engine profile: no row gives it profile 1"});
    for (size_t profile = 0; profile < car.engineProfiles.size(); ++profile)
      if (IsPlaceholder(car.engineProfiles[profile]))
        return Stop(ImportError{"engine.tsv", -1, -1,
                                "car " + car.id + " has no engine profile " + std::to_string(profile + 1) +
                                    ": no row gives it"});
    // What a car names must be there: a table cut short or an id mistyped
    // would leave the dealer a car of no maker, the garage a decal of nothing.
    const auto maker = std::find_if(data.manufacturers.begin(), data.manufacturers.end(),
                                    [&](const Manufacturer& m) { return m.id == car.manufacturerId; });
    // "0" is the car table's empty maker cell: a car of no maker.
    if (car.manufacturerId != "0" && maker == data.manufacturers.end())
      return Stop(ImportError{"manu.tsv", -1, -1,
                              "car " + car.id + " names maker \"" + car.manufacturerId +
                                  "\", which the maker table does not give"});
    for (const CarDecalData& offered : car.decals) {
      const auto decal = std::find_if(data.decals.begin(), data.decals.end(),
                                      [&](const DecalData& d) { return d.id == offered.decalId; });
      if (decal == data.decals.end())
        return Stop(ImportError{"decals.tsv", -1, -1,
                                "car " + car.id + " offers decal \"" + offered.decalId +
                                    "\", which the decal table does not give"});
    }
  }
  // Runs last, once every tier place is known to be named, and its result decides the whole check.
  return CheckCareerComplete();
}

bool ContentImporter::SimulateFromData(RawTable& table) { return SimulateRows(table, std::nullopt); }

bool ContentImporter::SimulateFromDataForCar(RawTable& table, const std::string& carId) {
  return SimulateRows(table, carId);
}

bool ContentImporter::SimulateRows(RawTable& table, const std::optional<std::string>& onlyCar) {
  calibrator.ClearDebugSimData();
  calibrator.UseCatalogue(data);
  // Every cell is read before the first run, so a bad one costs no time.
  // A row that cannot be simulated is an empty line.
  std::vector<std::optional<CarParams>> runs;
  // Data starts at row 2. With `onlyCar` set, rows of other cars are skipped and add no line at
  // all, unlike rows that cannot be simulated.
  for (int32_t row = 2; row < table.RowCount(); ++row) {
    const std::string carId = table.Id(row, 1);
    if (onlyCar && carId != *onlyCar) continue;
    const CarData* car = calibrator.GetCar(carId);
    std::optional<CarParams> params;
    // Stage cells are read only for a row that passes all these tests, so a bad stage in any other
    // row does not stop the table.
    if (car && !table.IsEmpty(row, 0) && !car->modelId.empty() && car->modelId != "Car_") {
      std::array<int32_t, upgradeTypeCount> stages{};
      for (int32_t kind = 0; kind < upgradeTypeCount; ++kind)
        stages[static_cast<size_t>(kind)] = table.IntIn(row, 4 + kind, 0, UpgradeVals::maxStage, "upgrade stage");
      params.emplace();
      params->id = carId;
      params->SetUpgrades(UpgradeVals(stages));
    }
    // Checked after each row and before any simulation; a fault drops all the runs gathered so
    // far.
    if (table.Failed()) return Stop(table);
    // An empty entry is pushed as well, which keeps the output lines in step with the rows.
    runs.push_back(std::move(params));
  }
  // The boost follows the player, as in the car's own simulated time.
  const CarParams::SimHooks& hooks = CarParams::Hooks();
  // The hook may be unset, so it is tested before the call; without it there is no boost. It is
  // asked once, so all lines of one run share the same setting.
  const bool boosted = hooks.mechanicBoostActive && hooks.mechanicBoostActive();
  for (std::optional<CarParams>& params : runs)
    calibrator.AddSimTimeLine(params ? std::optional<int32_t>(calibrator.GetSimTime(*params, boosted)) : std::nullopt);
  return true;
}
