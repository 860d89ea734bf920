// The catalogue tables of the content importer: cars, makers, paints and
// decal colours, decals, what each car offers (paints, decals, upgrades,
// engine profiles, body kits), and the shop, level and credit tables.
//
// The tables that attach data to cars act on the cars the record holds when
// they run; a row naming a car that is not there stops the import, as the
// car table cut short or an id mistyped would otherwise lose the row unseen.

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "devtools/content_importer.h"
#include "devtools/raw_cells.h"

namespace {

// Valid preset ids therefore run from 0 to 26.
constexpr int32_t kPaintPresetsPerCar = 27;
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();

// Gives the first car with the id, or null. The pointer goes into the vector passed in, so it
// holds only while that vector is not resized or replaced.
CarData* FindCar(std::vector<CarData>& cars, const std::string& id) {
  for (CarData& car : cars)
    if (car.id == id) return &car;
  return nullptr;
}

// Shared by the tables that look cars up by id, so that they all report an unknown one in the same
// words.
std::string NotInTheCatalogue(std::string_view carId) {
  return "car \"" + std::string(carId) + "\" is not a car of the catalogue (the car table gives no such car)";
}

// Refuses a second row with an id an earlier row has: look-ups find the first.
bool CheckUniqueId(RawTable& table, std::map<std::string, int32_t>& seen, int32_t row, int32_t column,
                   std::string_view what) {
  // try_emplace leaves an existing entry alone, so earlier still names the first row: an id in
  // rows 2 and 5 is reported at row 5 with a pointer to row 2.
  const std::string id = table.Id(row, column);
  auto [earlier, added] = seen.try_emplace(id, row);
  if (!added && !table.Failed())
    table.Fail(row, column, std::string(what) + " \"" + id + "\" is given twice (also by row " +
                                std::to_string(earlier->second) + ")");
  // Also false when the table had failed before, in which case that first failure is the one kept.
  return !table.Failed();
}

// A place of a list a row gives, and that row.
struct Placed {
  // Counts from 0, while the tables and the messages count slots and offers from 1.
  size_t index = 0;
  int32_t row = 0;
};

// The first place a list that held `before` entries would keep empty once
// the rows' places are filled, with the row that reached past it; none when
// there is none. `kept(index)` says whether an entry held before counts as
// filled. Stops at the first empty place, so a far-off number costs nothing.
template <class Kept>
std::optional<Placed> FirstHole(const std::vector<Placed>& placed, size_t before, Kept kept) {
  if (placed.empty()) return std::nullopt;
  std::set<size_t> given;
  size_t last = 0;
  for (const Placed& place : placed) {
    given.insert(place.index);
    last = std::max(last, place.index);
  }
  // The highest place given is filled by its own row, so only those below it need a look. With two
  // kept entries and rows for places 2 and 5, places 0 to 2 are filled and 3 is the hole, reported
  // with the row of place 5.
  for (size_t index = 0; index < last; ++index) {
    if (given.count(index) || (index < before && kept(index))) continue;
    // Always finds a row here, since index is below last and last is itself a given place.
    for (const Placed& place : placed)
      if (place.index > index) return Placed{index, place.row};
  }
  return std::nullopt;
}

}  // namespace

// Builds a new car list and swaps it in at the end, so a stop leaves the record as it was. The
// swap also drops whatever other tables had attached to the old cars, so this table has to run
// before them.
bool ContentImporter::LoadCarsFromRaw(RawTable& table) {
  struct Entry {
    CarData car;
    int32_t sortPosition = 0;
  };
  std::vector<Entry> entries;
  std::map<std::string, int32_t> ids;
  for (int32_t row = 2; row < table.RowCount(); ++row) {
    // A car needs both an id and a model. The emptiness test can itself fail, which is why a row
    // is passed over only after asking Failed.
    if (table.IsEmpty(row, 0) || table.IsEmpty(row, 28)) {
      if (table.Failed()) return Stop(table);
      continue;
    }
    if (!CheckUniqueId(table, ids, row, 0, "car id")) return Stop(table);
    Entry entry;
    CarData& car = entry.car;
    car.id = table.Id(row, 0);
    car.tier = table.IntIn(row, 1, 1, 5, "tier");
    entry.sortPosition = table.Int(row, 2, "sort position");
    car.displayName = table.Text(row, 6);
    car.price = Price(table.Int(row, 7, "price cash"), table.Int(row, 8, "price premium currency"));
    car.xpForBuying = table.Int(row, 9, "experience for buying");
    // What the game refuses to load: no negative waits or costs, no gear change in no time.
    car.deliveryTime = table.IntIn(row, 12, 0, kIntMax, "delivery time");
    car.deliverySkipCost = table.IntIn(row, 13, 0, kIntMax, "delivery skip cost");
    // The two zeros are the nitro figures, which only upgrades change.
    car.stats = StatGroup(table.Int(row, 14, "power"), table.Int(row, 16, "weight"), table.Int(row, 18, "grip"),
                          table.IntIn(row, 20, 1, kIntMax, "gear change time"), 0, 0);
    // Only the exact text "0" puts the car on sale; any other text, or none, keeps it off.
    car.buyable = table.Id(row, 23) == "0";
    const std::string drive = table.Id(row, 24);
    // Whatever is neither RWD nor FWD counts as AWD.
    car.driveType = drive == "RWD" ? DriveType::RWD : drive == "FWD" ? DriveType::FWD : DriveType::AWD;
    car.manufacturerId = table.IsEmpty(row, 26) ? "0" : table.Id(row, 26);
    // Only this exact text marks a car that takes no upgrades.
    car.upgradable = table.Id(row, 27) != "5;5";
    // The body kit table looks cars up by this full name: a cell of 7 becomes "Car_7" and must be
    // written so there.
    car.modelId = "Car_" + table.Id(row, 28);
    car.ratingBase = table.Int(row, 30, "base rating");
    car.ratingMax = table.Int(row, 31, "top rating");
    // The readers note a failure and carry on, so one test after the last cell covers the whole
    // row before the car is kept.
    if (table.Failed()) return Stop(table);
    entries.push_back(std::move(entry));
  }
  // Tier comes first, then sort position: tier 1 at position 9 stands before tier 2 at position 1.
  // The stable sort keeps cars equal in both in row order.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return a.car.tier != b.car.tier ? a.car.tier < b.car.tier : a.sortPosition < b.sortPosition;
  });
  std::vector<CarData> cars;
  cars.reserve(entries.size());
  for (Entry& entry : entries) cars.push_back(std::move(entry.car));
  data.cars = std::move(cars);
  return true;
}

// Replaces the whole list once every row has been read. Rows without an id are passed over, and a
// table without any maker is accepted, unlike the paint, decal and level tables.
bool ContentImporter::LoadManufacturersFromRaw(RawTable& table) {
  std::vector<Manufacturer> makers;
  std::map<std::string, int32_t> ids;
  for (int32_t row = 2; row < table.RowCount(); ++row) {
    if (table.IsEmpty(row, 0)) {
      if (table.Failed()) return Stop(table);
      continue;
    }
    if (!CheckUniqueId(table, ids, row, 0, "maker id")) return Stop(table);
    Manufacturer maker;
    maker.id = table.Id(row, 0);
    maker.displayName = table.Text(row, 2);
    maker.icon = table.Text(row, 5);
    if (table.Failed()) return Stop(table);
    makers.push_back(std::move(maker));
  }
  data.manufacturers = std::move(makers);
  return true;
}

// One row can carry a body paint and a decal colour side by side, and the two lists are filled
// independently. A colour's id is its position in its list, so a row without that colour uses up
// no number.
bool ContentImporter::LoadColorsFromRaw(RawTable& table) {
  std::vector<CarColorPreset> presets;
  std::vector<engine::Color> decalColors;
  for (int32_t row = 2; row < table.RowCount(); ++row) {
    if (!table.IsEmpty(row, 0) && !table.IsEmpty(row, 1))
      presets.emplace_back(table.HexColor(row, 1, "body colour"), table.HexColor(row, 2, "specular colour"));
    if (!table.IsEmpty(row, 5) && !table.IsEmpty(row, 6)) decalColors.push_back(table.HexColor(row, 6, "decal colour"));
    if (table.Failed()) return Stop(table);
  }
  if (presets.empty())
    return Stop(ImportError{table.Name(), -1, -1, "no paint presets: a colour id of every car points into them"});
  if (decalColors.empty())
    return Stop(ImportError{table.Name(), -1, -1, "no decal colours: a decal colour id points into them"});
  // Both lists are replaced together, after both have passed their checks.
  data.carColors = std::move(presets);
  data.carDecalColors = std::move(decalColors);
  return true;
}

// Gathers the presets per car first and changes the cars only when every row is read. Cars the
// table does not name keep the colours they have.
bool ContentImporter::LoadColorConnectionsFromRaw(RawTable& table) {
  // Car ids in the order they first appear, each with its presets in table order.
  std::vector<std::pair<std::string, std::vector<int32_t>>> lists;
  for (int32_t row = 2; row < table.RowCount(); ++row) {
    if (table.IsEmpty(row, 0)) {
      if (table.Failed()) return Stop(table);
      continue;
    }
    const std::string carId = table.Id(row, 0);
    const int32_t preset = table.IntIn(row, 1, 0, kPaintPresetsPerCar - 1, "paint preset id");
    if (table.Failed()) return Stop(table);
    // Checked while the row is at hand, so the error can point at its cell; the look-up further
    // down then cannot come back null.
    if (!FindCar(data.cars, carId)) return Stop(table.Cell(row, 0).Error(NotInTheCatalogue(carId)));
    auto list = std::find_if(lists.begin(), lists.end(), [&](const auto& entry) { return entry.first == carId; });
    // A plain list instead of a map keeps the cars in order of appearance; insert hands back the
    // place of the new entry.
    if (list == lists.end()) list = lists.insert(lists.end(), {carId, {}});
    list->second.push_back(preset);
  }
  // Changes go into a copy, so the record is never left half updated.
  std::vector<CarData> cars = data.cars;
  for (auto& [carId, presets] : lists) {
    // Every car the table names offers every preset, its own ones first.
    for (int32_t id = 0; id < kPaintPresetsPerCar; ++id)
      if (std::find(presets.begin(), presets.end(), id) == presets.end()) presets.push_back(id);
    // For rows giving presets 5 and 2 the car ends up with 5, 2, 0, 1, 3, 4, 6 and so on to 26.
    FindCar(cars, carId)->colorIds = presets;
  }
  data.cars = std::move(cars);
  return true;
}

// Reads the decals themselves; which car offers which one comes from the decal connections table.
// The list is replaced as a whole, and an empty one is refused.
bool ContentImporter::LoadDecalsFromRaw(RawTable& table) {
  std::vector<DecalData> decals;
  std::map<std::string, int32_t> ids;
  for (int32_t row = 2; row < table.RowCount(); ++row) {
    if (table.IsEmpty(row, 0)) {
      if (table.Failed()) return Stop(table);
      continue;
    }
    if (!CheckUniqueId(table, ids, row, 0, "decal id")) return Stop(table);
    DecalData decal;
    decal.id = table.Id(row, 0);
    decal.name = table.Text(row, 1);
    // Texture and icon go through OptionalText, unlike the name.
    decal.textureName = table.OptionalText(row, 2);
    decal.iconName = table.OptionalText(row, 3);
    decal.x = table.Float(row, 9, "decal x");
    decal.y = table.Float(row, 10, "decal y");
    decal.z = table.Float(row, 11, "decal z");
    decal.w = table.Float(row, 12, "decal w");
    if (table.Failed()) return Stop(table);
    decals.push_back(std::move(decal));
  }
  if (decals.empty()) return Stop(ImportError{table.Name(), -1, -1, "no decals: every car offers at least one"});
  data.decals = std::move(decals);
  return true;
}

// Puts decals into numbered slots of each car. Rows may come in any slot order, but none may be
// given twice, and together with the decals the car holds already they must leave no slot empty.
bool ContentImporter::LoadDecalConnectionsFromRaw(RawTable& table) {
  // One car's rows: placed remembers which row gave which slot, for the error messages, and decals
  // holds the contents by slot index.
  struct CarDecals {
    std::string carId;
    std::vector<Placed> placed;
    std::map<size_t, CarDecalData> decals;
  };
  std::vector<CarDecals> perCar;
  // No row is passed over as empty here: every one from row 2 on must name a car of the catalogue.
  for (int32_t row = 2; row < table.RowCount(); ++row) {
    const std::string carId = table.Id(row, 1);
    const int32_t slot = table.Int(row, 2, "decal slot");
    CarDecalData decal;
    decal.decalId = table.Id(row, 3);
    decal.price = Price(table.Int(row, 5, "price cash"), table.Int(row, 6, "price premium currency"));
    decal.cashBonus = table.Int(row, 7, "cash bonus");
    if (table.Failed()) return Stop(table);
    if (!FindCar(data.cars, carId)) return Stop(table.Cell(row, 1).Error(NotInTheCatalogue(carId)));
    auto entry = std::find_if(perCar.begin(), perCar.end(), [&](const CarDecals& e) { return e.carId == carId; });
    if (entry == perCar.end()) entry = perCar.insert(perCar.end(), CarDecals{carId, {}, {}});
    // Slots count from 1, and 0 or less is taken as slot 1. Rows for slots 0 and 1 of the same car
    // therefore clash as given twice.
    const size_t index = static_cast<size_t>(std::max(slot, 1) - 1);
    auto earlier = std::find_if(entry->placed.begin(), entry->placed.end(),
                                [&](const Placed& place) { return place.index == index; });
    if (earlier != entry->placed.end())
      return Stop(table.Cell(row, 2).Error("decal slot " + std::to_string(index + 1) + " of car " + carId +
                                           " is given twice (also by row " + std::to_string(earlier->row) + ")"));
    entry->placed.push_back(Placed{index, row});
    entry->decals[index] = std::move(decal);
  }
  std::vector<CarData> cars = data.cars;
  for (CarDecals& entry : perCar) {
    CarData& car = *FindCar(cars, entry.carId);
    // Every decal the car had before counts as filled, so a table may replace some and add to the
    // end. With two held and one row for slot 4, index 2 is the hole and the message names slot 3.
    if (std::optional<Placed> hole = FirstHole(entry.placed, car.decals.size(), [](size_t) { return true; }))
      return Stop(table.Cell(hole->row, 2)
                      .Error("this slot leaves decal slot " + std::to_string(hole->index + 1) + " of car " +
                             entry.carId + " without a decal: no row gives it"));
    for (auto& [index, decal] : entry.decals) {
      // Growing can leave blanks only for a moment: the check above made sure that a row fills
      // each of them.
      if (car.decals.size() <= index) car.decals.resize(index + 1);
      car.decals[index] = std::move(decal);
    }
  }
  data.cars = std::move(cars);
  return true;
}

// Merges the rows into the upgrade groups the cars already have, then checks that no stage is left
// out. Work is done on a copy of the cars, which replaces the record's only at the end.
bool ContentImporter::LoadUpgradesFromRaw(RawTable& table) {
  std::vector<CarData> cars = data.cars;
  bool anyRow = false;
  // Per car and kind: the last row that reached the highest stage, for the holes check.
  std::map<std::pair<std::string, UpgradeType>, RawCellRef> lastRow;
  // Catches a stage given twice within this table. A stage the car held before the import is not
  // in the set, so a row may replace it.
  std::set<std::tuple<std::string, UpgradeType, int32_t>> filled;
  for (int32_t row = 2; row < table.RowCount(); ++row) {
    if (table.IsEmpty(row, 1)) {
      if (table.Failed()) return Stop(table);
      continue;
    }
    anyRow = true;
    const std::string carId = table.Id(row, 1);
    const UpgradeType type = table.UpgradeKind(row, 3);
    auto upgrade = std::make_shared<Upgrade>();
    // The range bounds the index used for the resize below, so a mistyped number cannot blow the
    // list up.
    upgrade->level = table.IntIn(row, 4, 0, UpgradeVals::maxStage, "stage");
    if (!table.IsEmpty(row, 5)) upgrade->description = table.Id(row, 5);
    upgrade->price = Price(table.Int(row, 6, "price cash"), table.Int(row, 7, "price premium currency"));
    upgrade->deliveryDelay = table.IntIn(row, 8, 0, kIntMax, "delivery delay");
    upgrade->deliverySkipCost = table.IntIn(row, 9, 0, kIntMax, "delivery skip cost");
    const int32_t power = table.Int(row, 10, "power change");
    const int32_t weight = table.Int(row, 11, "weight change");
    const int32_t grip = table.Int(row, 12, "grip change");
    const int32_t gearbox = table.Int(row, 13, "gear change time change");
    const int32_t nitroPower = table.Int(row, 14, "nitro power change");
    const int32_t nitroTime = table.Int(row, 15, "nitro time change");
    // StatGroup takes nitro time before nitro power, the reverse of the column order.
    upgrade->statChange = StatGroup(power, weight, grip, gearbox, nitroTime, nitroPower);
    upgrade->xp = table.Int(row, 17, "experience");
    upgrade->rankModifier = table.Int(row, 18, "rating change");
    if (table.Failed()) return Stop(table);
    CarData* car = FindCar(cars, carId);
    if (!car) return Stop(table.Cell(row, 1).Error(NotInTheCatalogue(carId)));
    const int32_t stage = upgrade->level;
    if (!filled.emplace(carId, type, stage).second)
      return Stop(table.Cell(row, 4).Error(std::string(RawCells::RawUpgradeTypeName(type)) + " stage " +
                                           std::to_string(stage) + " of car " + carId + " is given twice"));
    auto group = std::find_if(car->upgradeGroupsRaw.begin(), car->upgradeGroupsRaw.end(),
                              [&](const UpgradeGroup& g) { return g.type == type; });
    if (group == car->upgradeGroupsRaw.end()) group = car->upgradeGroupsRaw.insert(car->upgradeGroupsRaw.end(), UpgradeGroup(type));
    // Stages skipped on the way stay null until their own row comes; those still null at the end
    // are reported as holes.
    if (group->upgrades.size() <= static_cast<size_t>(stage)) group->upgrades.resize(static_cast<size_t>(stage) + 1);
    group->upgrades[static_cast<size_t>(stage)] = std::move(upgrade);
    RawCellRef& last = lastRow[{carId, type}];
    // Keeps the cell of the row that reached furthest. For stages 1, 3, 2 the list has four places
    // after stage 3, so the stage 2 row no longer replaces it. A negative row means nothing is
    // stored yet.
    if (last.row < 0 || stage >= static_cast<int32_t>(group->upgrades.size()) - 1) last = table.Cell(row, 4);
  }
  // With no rows the cars stay untouched and Init is not run again.
  if (!anyRow) return true;
  for (CarData& car : cars) {
    for (UpgradeGroup& group : car.upgradeGroupsRaw) {
      // Stock parts need no row of their own.
      if (group.upgrades.empty()) group.upgrades.push_back(nullptr);
      // Stage 0 gets a default Upgrade when no row gives one, so the check for holes can start at
      // stage 1.
      if (!group.upgrades[0]) group.upgrades[0] = std::make_shared<Upgrade>();
      for (size_t stage = 1; stage < group.upgrades.size(); ++stage) {
        if (group.upgrades[stage]) continue;
        const RawCellRef& cell = lastRow[{car.id, group.type}];
        // With rows for stages 1 and 3 only, stage 2 is named as missing and the stage 3 row is
        // shown as the place.
        return Stop(cell.Error("this stage leaves " + std::string(RawCells::RawUpgradeTypeName(group.type)) +
                               " stage " + std::to_string(stage) + " of car " + car.id +
                               " without an upgrade: no row gives it"));
      }
    }
    // Runs after the car's groups have been checked, when none of their stages is null.
    car.Init();
  }
  data.cars = std::move(cars);
  return true;
}

// Replaces a car's engine profiles with the gears of the rows, one profile per row, and derives
// the shift windows from the gear speeds. The profiles must exist on the car beforehand, since the
// table fills them and adds none.
bool ContentImporter::LoadEngine(RawTable& table) {
  // The window speeds as fractions of the speed band.
  constexpr float kOver = 0.82f, kPerfect = 0.75f, kGood = 0.749f, kEarly = 0.3f;
  std::vector<CarData> cars = data.cars;
  for (int32_t row = 2; row < table.RowCount(); ++row) {
    if (table.IsEmpty(row, 0)) {
      if (table.Failed()) return Stop(table);
      continue;
    }
    const std::string carId = table.Id(row, 1);
    const int32_t number = table.Int(row, 2, "profile number");
    EngineProfile profile;
    // Profile 1 applies from upgrade level 0, the other from level 4.
    profile.upgradeLevel = table.Id(row, 2) == "1" ? 0 : 4;
    // Starts from no gears, whatever a new EngineProfile holds, because the tests for the first
    // gear below rely on an empty list.
    profile.gearData.clear();
    bool ended = false;
    // Seven columns, so seven gears at most. An empty cell ends them, and a filled one after it is
    // an error instead of a silent gap.
    for (int32_t column = 3; column <= 9 && !table.Failed(); ++column) {
      std::string cell = table.Id(row, column);
      if (cell.empty()) {
        ended = true;
        continue;
      }
      if (ended) {
        table.Fail(row, column, "gear speed: a gear after an empty cell; the gears must follow one another from column 3");
        break;
      }
      // A "+" adds 5 mph to the gear's top speed.
      const bool plus = cell.find('+') != std::string::npos;
      // The sign has to go before the number is read: "120+" is read as 120 and becomes 125.
      cell.erase(std::remove(cell.begin(), cell.end(), '+'), cell.end());
      const std::optional<float> speed = RawCells::ParseRawFloat(cell);
      if (!speed) {
        table.Fail(row, column, "gear top speed: \"" + table.Id(row, column) + "\" is not a number of miles per hour");
        break;
      }
      GearData gear;
      gear.maxSpeed = *speed + (plus ? 5.0f : 0.0f);
      gear.minSpeed = profile.gearData.empty() ? 0.0f : profile.gearData[static_cast<size_t>(column - 4)].maxSpeed / 2;
      gear.gear = column - 3;
      const float band = gear.maxSpeed - gear.minSpeed;
      // A first gear from 0 to 60 gets over at 49.2, perfect at 45, good at 44.94 and early at 18.
      gear.overSpeed = gear.minSpeed + band * kOver;
      gear.perfectSpeed = gear.minSpeed + band * kPerfect;
      gear.goodSpeed = gear.minSpeed + band * kGood;
      gear.earlySpeed = gear.minSpeed + band * kEarly;
      // Starting values for engine speed; LoadGears overwrites them, and the windows above, for
      // the gears it names.
      gear.minRPM = 1000;
      gear.maxRPM = 8000;
      profile.gearData.push_back(gear);
      // The launch gear the car revs in before the start is the first gear's twin.
      if (column == 3) profile.gearData.push_back(gear);
    }
    // Asked only when nothing failed before, so that a bad speed cell is not covered up by this
    // message.
    if (!table.Failed() && profile.gearData.empty()) table.Fail(row, 3, "gear speeds: the profile has no gears");
    if (table.Failed()) return Stop(table);
    CarData* car = FindCar(cars, carId);
    if (!car) return Stop(table.Cell(row, 1).Error(NotInTheCatalogue(carId)));
    // Profile numbers count from 1. The test also keeps the index below within the list.
    if (number < 1 || static_cast<size_t>(number) > car->engineProfiles.size())
      return Stop(table.Cell(row, 2).Error("profile number: car " + carId + " has profiles 1 to " +
                                           std::to_string(car->engineProfiles.size()) + ", not " +
                                           std::to_string(number)));
    car->engineProfiles[static_cast<size_t>(number - 1)] = std::move(profile);
  }
  data.cars = std::move(cars);
  return true;
}

// Sets the shift windows from engine speeds instead of the fixed fractions. It reads the gear
// speeds LoadEngine stored, so it must run after it; the other way round, LoadEngine would replace
// the whole profile and these values with it.
bool ContentImporter::LoadGears(RawTable& table) {
  std::vector<CarData> cars = data.cars;
  for (int32_t row = 2; row < table.RowCount(); ++row) {
    if (table.IsEmpty(row, 0) || table.IsEmpty(row, 1)) {
      if (table.Failed()) return Stop(table);
      continue;
    }
    const std::string carId = table.Id(row, 1);
    // Index 0 is the launch gear LoadEngine adds and 1 the first gear.
    const int32_t index = table.IntIn(row, 2, 0, kIntMax, "gear index");
    const int32_t minRPM = table.Int(row, 3, "lowest engine speed");
    const int32_t early = table.Int(row, 4, "early-shift engine speed");
    const int32_t perfect = table.Int(row, 5, "perfect-shift engine speed");
    const int32_t over = table.Int(row, 6, "over-rev engine speed");
    // At least 1, because the engine speeds below are divided by it.
    const int32_t maxRPM = table.IntIn(row, 7, 1, kIntMax, "highest engine speed");
    if (table.Failed()) return Stop(table);
    CarData* car = FindCar(cars, carId);
    if (!car) return Stop(table.Cell(row, 1).Error(NotInTheCatalogue(carId)));
    if (car->engineProfiles.size() < 2)
      return Stop(table.Cell(row, 1).Error("car " + carId + " has " + std::to_string(car->engineProfiles.size()) +
                                           " engine profiles; the gear table needs two"));
    bool matched = false;
    // One row serves both profiles.
    for (size_t p = 0; p < 2; ++p) {
      std::vector<GearData>& gears = car->engineProfiles[p].gearData;
      // A profile with fewer gears is passed over. The row is refused only if neither profile has
      // the gear.
      if (gears.size() <= static_cast<size_t>(index)) continue;
      matched = true;
      GearData& gear = gears[static_cast<size_t>(index)];
      // Fractions of the highest engine speed, not of the span from the lowest.
      const auto at = [&](float t) { return gear.minSpeed + (gear.maxSpeed - gear.minSpeed) * t; };
      const float top = static_cast<float>(maxRPM);
      gear.minRPM = static_cast<float>(minRPM);
      gear.maxRPM = top;
      // In a gear from 0 to 60 with a top of 8000, an over-rev speed of 7200 is 0.9 of the top and
      // gives 54; a perfect shift at 6000 gives 45.
      gear.overSpeed = at(static_cast<float>(over) / top);
      gear.perfectSpeed = at(static_cast<float>(perfect) / top);
      // One engine revolution count below perfect, so the good window runs right up to the perfect
      // one.
      gear.goodSpeed = at(static_cast<float>(perfect - 1) / top);
      gear.earlySpeed = at(static_cast<float>(early) / top);
    }
    if (!matched)
      return Stop(table.Cell(row, 2).Error("gear index: neither engine profile of car " + carId + " has a gear " +
                                           std::to_string(index)));
  }
  data.cars = std::move(cars);
  return true;
}

// Attaches body kits to cars by model name, not by car id. Kits are added after those the car
// already has, in table order.
bool ContentImporter::LoadPartGroupsFrowRaw(RawTable& table) {
  std::vector<CarData> cars = data.cars;
  for (int32_t row = 2; row < table.RowCount(); ++row) {
    if (table.IsEmpty(row, 0)) {
      if (table.Failed()) return Stop(table);
      continue;
    }
    CarPartGroupData kit;
    kit.id = table.Id(row, 0);
    const std::string modelId = table.Id(row, 1);
    kit.path = table.OptionalText(row, 2);
    kit.price = Price(table.Int(row, 3, "price cash"), table.Int(row, 4, "price premium currency"));
    // The reward is cash only; the other two parts stay zero.
    kit.winReward = Reward(table.Int(row, 5, "win reward cash"), 0, 0);
    kit.displayName = table.OptionalText(row, 6);
    if (table.Failed()) return Stop(table);
    // The first car with the model gets the kit, so a model shared by two cars serves only the
    // earlier one.
    auto car = std::find_if(cars.begin(), cars.end(), [&](const CarData& c) { return c.modelId == modelId; });
    if (car == cars.end())
      return Stop(table.Cell(row, 1).Error("no car of the catalogue has the model \"" + modelId +
                                           "\" (the car table gives no such car)"));
    car->partGroups.push_back(std::move(kit));
  }
  data.cars = std::move(cars);
  return true;
}

// Picks two things out of the shop table, the fuel refill time and the mechanic's offers, and
// passes over every other kind of row. Offers held already stay unless a row replaces them.
bool ContentImporter::LoadShopFromRaw(RawTable& table) {
  std::vector<MechanicHelpData> offers = data.mechanic.helpDatas;
  // Keeps at least one offer in the list, a default one that counts as empty in the check for
  // holes.
  if (offers.empty()) offers.emplace_back();
  std::vector<Placed> placed;
  std::map<size_t, MechanicHelpData> given;
  // Without a fuel row this stays empty and the record keeps its refill time; with several, the
  // last one counts.
  std::optional<int32_t> refillSeconds;
  for (int32_t row = 2; row < table.RowCount(); ++row) {
    const std::string kind = table.Id(row, 4);
    if (table.Failed()) return Stop(table);
    if (kind == "fuel_time") {
      refillSeconds = table.IntIn(row, 10, 1, kIntMax, "fuel refill seconds");
      if (table.Failed()) return Stop(table);
      continue;
    }
    if (kind.find("mech_tune") == std::string::npos) continue;
    // Rows of the offer kind without a number head the offers; they give none.
    const std::optional<int32_t> number = RawCells::ParseRawInt(table.Text(row, 3));
    if (!number || *number < 1 || table.IsEmpty(row, 3)) continue;
    const size_t index = static_cast<size_t>(*number - 1);
    // Cost comes before races in the constructor, although its column stands further right.
    const MechanicHelpData offer(table.Int(row, 10, "premium cost"), table.Int(row, 8, "boosted races"), 5);
    if (table.Failed()) return Stop(table);
    auto earlier = std::find_if(placed.begin(), placed.end(), [&](const Placed& place) { return place.index == index; });
    if (earlier != placed.end())
      return Stop(table.Cell(row, 3).Error("mechanic offer " + std::to_string(index + 1) +
                                           " is given twice (also by row " + std::to_string(earlier->row) + ")"));
    placed.push_back(Placed{index, row});
    given[index] = offer;
  }
  // An offer held before counts unless it is the default one: a free offer of no races.
  const auto kept = [&](size_t index) { return !(offers[index] == MechanicHelpData()); };
  if (std::optional<Placed> hole = FirstHole(placed, offers.size(), kept))
    return Stop(table.Cell(hole->row, 3)
                    .Error("mechanic offer " + std::to_string(hole->index + 1) + " is never given: no row has that number"));
  for (const auto& [index, offer] : given) {
    if (offers.size() <= index) offers.resize(index + 1);
    offers[index] = offer;
  }
  // Offers and refill time are written only here, after every check, so a refused table changes
  // neither.
  data.mechanic.helpDatas = std::move(offers);
  if (refillSeconds) data.fuelRefillSeconds = *refillSeconds;
  return true;
}

// Replaces the level list. A level's number is not stored: its position in the list stands for it,
// which is why the rows must count up without a gap.
bool ContentImporter::LoadLevelsFromRaw(RawTable& table) {
  std::vector<PlayerLevelData> levels;
  for (int32_t row = 3; row < table.RowCount(); ++row) {
    if (table.IsEmpty(row, 0)) {
      if (table.Failed()) return Stop(table);
      continue;
    }
    // The rows give the levels in order: a number out of step is a row lost or mistyped.
    const int32_t level = static_cast<int32_t>(levels.size()) + 1;
    // Text that is no number compares unequal too. For rows 1, 2, 4 the third is refused, as level
    // 3 was due.
    if (RawCells::ParseRawInt(table.Text(row, 0)) != level && !table.Failed())
      table.Fail(row, 0, "level: \"" + table.Text(row, 0) + "\" is not level " + std::to_string(level) +
                             "; the rows give the levels in order from 1");
    // Zero is accepted; CareerPlaythrough::AddXp stops climbing at such a level.
    const int32_t xp = table.IntIn(row, 2, 0, kIntMax, "experience to the next level");
    const int32_t reward = table.IntIn(row, 3, 0, kIntMax, "level reward");
    const bool refill = table.Id(row, 4) == "1";
    if (table.Failed()) return Stop(table);
    levels.emplace_back(xp, reward, refill);
  }
  if (levels.empty()) return Stop(ImportError{table.Name(), -1, -1, "no levels: the table needs one row per level"});
  data.levels = std::move(levels);
  return true;
}

// Joins the rows into one text with a line break between them. Without rows the credits become
// empty.
bool ContentImporter::LoadCredits(RawTable& table) {
  std::string joined;
  bool first = true;
  for (int32_t row = 2; row < table.RowCount(); ++row) {
    if (table.IsEmpty(row, 0)) {
      if (table.Failed()) return Stop(table);
      continue;
    }
    const std::string text = table.Text(row, 0);
    // Only the exact text "x" makes a heading.
    const bool heading = table.Id(row, 1) == "x";
    if (table.Failed()) return Stop(table);
    if (!first) joined += "\n";
    first = false;
    // The two breaks of a heading come on top of the one between rows, leaving two blank lines
    // above it.
    joined += heading ? "\n\n<size=+20><#E79500>" + text + "</color></size>" : text;
  }
  data.creditsJoined = std::move(joined);
  return true;
}
