// The race tables of the content importer: the races of every tier with
// their calibrated opponents, the map placement of the groups and the
// mechanic, the difficulty thresholds and the opponent names.

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <string_view>
#include <utility>

#include "devtools/content_importer.h"
#include "devtools/raw_cells.h"

namespace {

using Planned = ContentImporter::PlannedRaces;

// As a highest position this sets no practical limit; as a required count it is the value
// CheckSlots tests for to leave the count check out.
constexpr int32_t kAnyCount = std::numeric_limits<int32_t>::max();
// The last step total serves as the length of a whole ladder: the highest position a boss row may
// give, the count CheckSlots demands and the count CheckCareerComplete looks for.
constexpr int32_t kBossLadderRaces = BossRaceGroup::bossStepTotals.back();

// A race nothing has filled yet: a default record from a cleared or grown
// tier has an opponent without a car.
bool IsUnfilled(const RaceData* race) {
  // Null places are real: PlaceAt grows a group with resize, which fills the places it adds with
  // null pointers.
  if (!race) return true;
  // A street race keeps its opponents in a list instead of the single one the other races have, so
  // it needs its own test. One opponent without a car is enough to make the whole race count as
  // unfilled.
  if (const auto* street = dynamic_cast<const ZoneRaceData*>(race)) {
    if (street->opponents.empty()) return true;
    return std::any_of(street->opponents.begin(), street->opponents.end(),
                       [](const std::shared_ptr<Opponent>& opponent) { return !opponent || !opponent->carParams; });
  }
  return !race->opponent || !race->opponent->carParams;
}

// Tier indexes count from 0 in the code and from 1 in messages, so index 0 reads "tier 1".
std::string TierName(int32_t tierIndex) { return "tier " + std::to_string(tierIndex + 1); }

// Which rows of a table are races.
enum class RaceRows {
  // From row 2 up to the first row whose column 0 is empty.
  UntilEmptyMarker,
  // Every row from 2 whose column 0 is not empty.
  MarkedOnly,
  // Every row from 2.
  Every,
};

// Calls `read` for each race row; false once the table has failed.
template <class Read>
bool ForEachRaceRow(RawTable& table, RaceRows rows, Read read) {
  for (int32_t row = 2; row < table.RowCount(); ++row) {
    if (rows != RaceRows::Every && table.IsEmpty(row, 0)) {
      // Failure is asked about before the empty marker is acted on, so that a table which has
      // failed is not taken for one that ended normally or had a row to skip.
      if (table.Failed()) return false;
      // Ending here still counts as success: whatever stands below the first unmarked row is
      // ignored without a message.
      if (rows == RaceRows::UntilEmptyMarker) break;
      continue;
    }
    read(row);
    // Reading stops at the first row with a fault, so later rows are not read on top of a failed
    // table.
    if (table.Failed()) return false;
  }
  return true;
}

// The columns of an opponent that is calibrated for its race.
struct OpponentColumns {
  // -1 means the table has no name column, and the opponent then keeps its default name.
  int32_t name = -1;
  int32_t car = 0;
  int32_t rating = 0;
  int32_t engineStage = 0;
  // Without a value the table has no such column, and the car keeps its default for that field.
  // This differs from an empty cell in a column that exists, which RawToCarParams deals with.
  std::optional<int32_t> paint;
  std::optional<int32_t> decal;
  std::optional<int32_t> decalColor;
};

// The catalogue car of a car cell; a fault on the cell when it names none.
std::string RequireCar(RawTable& table, OpponentCalibrator& calibrator, int32_t row, int32_t column) {
  std::string carId = table.Id(row, column);
  // The look-up is skipped once the table has failed, so the first fault stays the one reported.
  // The id is returned either way, and callers must ask Failed before they rely on it.
  if (!table.Failed() && !calibrator.GetCar(carId))
    table.Fail(row, column, "opponent car: \"" + carId + "\" is not a car of the catalogue");
  return carId;
}

// A target time that can be met: a run never finishes at or under 0 ms.
void RequireTarget(RawTable& table, int32_t row, int32_t column, int32_t targetTime) {
  // Zero is refused along with negative times. An earlier fault is left alone, since the time read
  // after it may mean nothing.
  if (!table.Failed() && targetTime <= 0)
    table.Fail(row, column, "target time: " + std::to_string(targetTime) + " ms cannot be beaten; it must be above 0");
}

// Builds an opponent as far as the table can describe it: name, rating, car, paint and decal. The
// upgrades and the engine multiplier stay open until Place works them out from the stage, distance
// and target time stored beside it.
Planned::Calibration ReadOpponent(RawTable& table, OpponentCalibrator& calibrator, int32_t row,
                                  const OpponentColumns& columns, RaceDistance distance, int32_t targetTime) {
  Planned::Calibration calibration;
  auto opponent = std::make_shared<Opponent>();
  if (columns.name >= 0) opponent->name = table.Text(row, columns.name);
  const std::string carId = RequireCar(table, calibrator, row, columns.car);
  opponent->rating = table.Int(row, columns.rating, "opponent rating");
  calibration.engineStage =
      table.OptionalIntIn(row, columns.engineStage, 0, UpgradeVals::maxStage, "opponent engine stage");
  opponent->carParams =
      ContentImporter::RawToCarParams(table, row, carId, columns.paint, columns.decal, columns.decalColor);
  calibration.opponent = std::move(opponent);
  calibration.distance = distance;
  calibration.targetTime = targetTime;
  // The car's cell is kept because Place runs after the reading is over and still has to name a
  // row when it warns about this opponent.
  calibration.row = table.Cell(row, columns.car);
  return calibration;
}

// Where one row puts its race: a position (0-based) in a tier's group.
struct Slot {
  int32_t tierIndex = 0;
  int32_t position = 0;
  // The cell the position was read from, kept so that CheckSlots can point a message at the right
  // row.
  RawCellRef cell;
};

// Refuses two rows for one place and a place no row fills that the group
// would keep empty (or as a default race). A group that must hold exactly
// `requiredCount` races (the boss ladder) must reach it.
template <class Group>
bool CheckSlots(RawTable& table, const GameData& data, Group RaceTier::*member, std::string_view groupName,
                const std::vector<Slot>& slots, int32_t requiredCount) {
  // The map points into `slots`, which must not change while this function runs. It is keyed by
  // tier and position, so the same position in two tiers is no clash.
  std::map<std::pair<int32_t, int32_t>, const Slot*> given;
  // Tiers in the order the table first names them, so the fault reported is that of the earliest
  // tier in the table and not of the lowest number.
  std::vector<int32_t> tierOrder;
  for (const Slot& slot : slots) {
    // try_emplace leaves an existing entry as it is, so on a clash `found` is still the earlier
    // row and the message can name both.
    auto [found, added] = given.try_emplace({slot.tierIndex, slot.position}, &slot);
    if (!added) {
      table.Fail(slot.cell.Error("position " + std::to_string(slot.position + 1) + " of " + TierName(slot.tierIndex) +
                                 "'s " + std::string(groupName) + " is given twice (also by row " +
                                 std::to_string(found->second->cell.row) + ")"));
      return false;
    }
    if (std::find(tierOrder.begin(), tierOrder.end(), slot.tierIndex) == tierOrder.end())
      tierOrder.push_back(slot.tierIndex);
  }
  // A tier that does not exist yet has no races to look at, so a default group stands in for it.
  // It is declared outside the loop because `before` may refer to its races.
  const Group fresh;
  for (int32_t tierIndex : tierOrder) {
    const bool exists = static_cast<size_t>(tierIndex) < data.raceTiers.size();
    const auto& before = exists ? (data.raceTiers[static_cast<size_t>(tierIndex)].*member).races : fresh.races;
    std::vector<const Slot*> rows;
    // The group's length after the import is the larger of what it holds now and the highest
    // position given. With 3 filled races and rows for positions 4 and 6, the count is 6: places 1
    // to 3 pass as already filled, 4 and 6 are given, and 5 is refused with the row of position 6
    // named.
    int32_t count = static_cast<int32_t>(before.size());
    for (const Slot& slot : slots) {
      if (slot.tierIndex != tierIndex) continue;
      rows.push_back(&slot);
      count = std::max(count, slot.position + 1);
    }
    for (int32_t position = 0; position < count; ++position) {
      if (given.count({tierIndex, position})) continue;
      // A place no row gives is fine when the group already holds a filled race there, which lets
      // a table replace only some of a group's races.
      if (static_cast<size_t>(position) < before.size() && !IsUnfilled(before[static_cast<size_t>(position)].get()))
        continue;
      // The row that reached past the empty place, else the tier's first.
      const Slot* past = rows.front();
      // The rows are in table order, so this finds the first one that goes past the gap, not the
      // one closest to it.
      for (const Slot* slot : rows) {
        if (slot->position > position) {
          past = slot;
          break;
        }
      }
      table.Fail(past->cell.Error("position " + std::to_string(past->position + 1) + " of " + TierName(tierIndex) +
                                  "'s " + std::string(groupName) + " leaves position " +
                                  std::to_string(position + 1) + " without a race: no row gives it"));
      return false;
    }
    // This has to follow the search for gaps: only then does the count equal the number of races
    // that will be filled. Races already in the group count too, so a table that replaces part of
    // a full ladder still passes.
    if (requiredCount != kAnyCount && count != requiredCount) {
      table.Fail(rows.back()->cell.Error(TierName(tierIndex) + "'s " + std::string(groupName) + " has " +
                                         std::to_string(count) + " races; it needs " + std::to_string(requiredCount)));
      return false;
    }
  }
  return true;
}

// Puts a race at its place in a tier's group, the group grown to reach it.
template <class Group, class Race>
std::function<void(RaceTier&)> PlaceAt(Group RaceTier::*member, int32_t position, std::shared_ptr<Race> race) {
  // The function runs later, from Place, when the row's variables are gone, so it holds the
  // position and the race by value. The race is shared, not copied, when the function itself is
  // copied.
  return [member, position, race = std::move(race)](RaceTier& tier) {
    auto& races = (tier.*member).races;
    // The group only ever grows here. Places passed over by the resize are null until their own
    // rows are placed, and CheckSlots has already refused a table that would leave one of them
    // empty.
    if (races.size() <= static_cast<size_t>(position)) races.resize(static_cast<size_t>(position) + 1);
    races[static_cast<size_t>(position)] = race;
  };
}

// The layout a table of races at positions shares.
struct PositionedTable {
  std::string_view groupName;
  RaceRows rows = RaceRows::Every;
  // -1: every race goes to tier 1 and the table has no tier column.
  int32_t tierColumn = 1;
  int32_t positionColumn = 2;
  // Counted from 1, as the table writes it, and the last position itself is allowed.
  int32_t highestPosition = kAnyCount;
  int32_t requiredCount = kAnyCount;
};

// Reads every race row of a positioned table: `read` fills the race of one
// row and gives its calibrations.
template <class Group, class Race, class Read>
std::optional<Planned> PlanPositioned(RawTable& table, const GameData& data, Group RaceTier::*member,
                                      const PositionedTable& layout, Read read) {
  // This only makes a plan. The game data is read for the slot check and is changed later by each
  // race's place function, so a table refused at its last row has changed no race.
  Planned planned;
  planned.table = table.Name();
  std::vector<Slot> slots;
  const bool ok = ForEachRaceRow(table, layout.rows, [&](int32_t row) {
    Slot slot;
    slot.tierIndex = layout.tierColumn >= 0 ? table.TierIndex(row, layout.tierColumn) : 0;
    // Tables count positions from 1 and groups from 0, so position 1 becomes index 0. The same
    // value then serves as the step of the ladders that store one.
    slot.position = table.IntIn(row, layout.positionColumn, 1, layout.highestPosition, "position") - 1;
    slot.cell = table.Cell(row, layout.positionColumn);
    auto race = std::make_shared<Race>();
    Planned::Race placed;
    placed.calibrations = read(row, slot, *race);
    // A half-read race is dropped here; ForEachRaceRow sees the failure as soon as this returns
    // and ends the reading.
    if (table.Failed()) return;
    placed.tierIndex = slot.tierIndex;
    // A table without a tier column has no tier cell to point at, so the position cell takes its
    // part in messages.
    placed.tierCell = layout.tierColumn >= 0 ? table.Cell(row, layout.tierColumn) : slot.cell;
    // The race is moved away here, so `read` must have finished filling it before this line.
    placed.place = PlaceAt(member, slot.position, std::move(race));
    planned.races.push_back(std::move(placed));
    slots.push_back(slot);
  });
  if (!ok) return std::nullopt;
  // A table with no race rows gives an empty plan and no fault, even where a count is required. A
  // boss ladder left short that way is noticed by CheckCareerComplete.
  if (!slots.empty() && !CheckSlots(table, data, member, layout.groupName, slots, layout.requiredCount))
    return std::nullopt;
  return planned;
}

// The group a map row names by its kind; null for "Mechanic".
RaceGroupBase* GroupOfKind(RaceTier& tier, std::string_view kind) {
  // The names are matched exactly, capitals included, and "Restriction" stands for the modified
  // group. LoadMapInfo takes null to mean the mechanic, so a kind added to its list must be added
  // here as well, or its row would place the mechanic.
  if (kind == "Influence") return &tier.influenceRaceGroup;
  if (kind == "Zone") return &tier.zoneRaceGroup;
  if (kind == "Boss") return &tier.bossRaceGroup;
  if (kind == "Daily") return &tier.dailyRaceGroup;
  if (kind == "Restriction") return &tier.modifiedGroup;
  if (kind == "Limited") return &tier.limitedRaceGroup;
  if (kind == "Master") return &tier.masterRaceGroup;
  return nullptr;
}

// The column arguments come as cash, experience, premium, while Reward takes cash, premium,
// experience. A call with 8, 11, 9 therefore reads cash from column 8, premium currency from 9 and
// experience from 11. Without a premium column that part is 0.
Reward ReadReward(RawTable& table, int32_t row, int32_t cash, int32_t xp, std::optional<int32_t> premium = {}) {
  return Reward(table.Int(row, cash, "reward cash"), premium ? table.Int(row, *premium, "reward premium currency") : 0,
                table.Int(row, xp, "reward experience"));
}

}  // namespace

// A column that is not given and a cell without a value have the same effect: the field keeps what
// a new CarParams holds. Upgrades are left out because they depend on more than the row's look:
// Place picks them by rating, and the daily races take the maximum.
CarParams ContentImporter::RawToCarParams(RawTable& table, int32_t row, const std::string& carId,
                                          std::optional<int32_t> colorColumn, std::optional<int32_t> decalColumn,
                                          std::optional<int32_t> decalColorColumn) {
  CarParams params;
  params.id = carId;
  if (colorColumn)
    if (std::optional<int32_t> color = table.OptionalInt(row, *colorColumn, "opponent paint id")) params.colorId = *color;
  if (decalColumn)
    if (!table.IsEmpty(row, *decalColumn)) params.decalId = table.Id(row, *decalColumn);
  if (decalColorColumn)
    if (std::optional<int32_t> color = table.OptionalInt(row, *decalColorColumn, "opponent decal colour id"))
      params.decalColorId = *color;
  return params;
}

// Counts races and not opponents, so a street race with several cars moves the progress by one.
int32_t ContentImporter::RaceCount(const PlannedRaces& planned) { return static_cast<int32_t>(planned.races.size()); }

// An empty plan value means the planner has already stopped the import with its reason, so there
// is nothing to report again. A plan with no races is different: it is placed and counts as
// success.
bool ContentImporter::LoadRaces(std::optional<PlannedRaces> planned) {
  if (!planned) return false;
  Place(*planned);
  return true;
}

// Does the slow half of a table's import once its rows have been read and checked. Each opponent
// gets its upgrades and then its engine multiplier, and the finished race goes into its tier. The
// plan's opponents are changed in place, so a plan is meant to be placed once.
void ContentImporter::Place(PlannedRaces& planned) {
  // Set again although the planner did so, because the game data may have changed between planning
  // and placing.
  calibrator.UseCatalogue(data);
  if (planned.clearsSimulationLines) calibrator.ClearDebugSimData();
  // A larger total set beforehand is kept; otherwise the total grows with this plan. With 20 races
  // placed and 10 planned, an expected count of 0 becomes 30, while one of 75 stays 75.
  expectedRaces = std::max(expectedRaces, racesPlaced + RaceCount(planned));
  for (PlannedRaces::Race& race : planned.races) {
    for (PlannedRaces::Calibration& calibration : race.calibrations) {
      // This is the same object the race holds, so what is written through the reference reaches
      // the race without a copy back. The next line needs carParams to be set, which the planners
      // do for each opponent they hand over for calibration.
      Opponent& opponent = *calibration.opponent;
      CarParams& params = *opponent.carParams;
      // The upgrades must be in place before the search, since the multiplier found fits only the
      // car it was simulated with.
      params.SetUpgrades(calibrator.GetUpgradesUnderRating(params.id, opponent.rating, calibration.engineStage));
      const OpponentCalibrator::Calibration found =
          calibrator.GetEngineMult(params, calibration.distance, opponent.rating, calibration.targetTime);
      opponent.baseEngineMultiplier = found.multiplier;
      // An opponent that is too slow is a warning and not a fault: its race is still placed, with
      // the multiplier the search ended on.
      if (!found.reachesTarget)
        Warn(calibration.row.Error("the opponent (car " + params.id + ", rating " + std::to_string(opponent.rating) +
                                   ") takes " + std::to_string(found.time) + " ms at the largest engine multiplier " +
                                   "and does not beat the target time of " +
                                   std::to_string(calibration.targetTime) + " ms")
                 .ToString());
    }
    // A race without calibrations, such as a daily one, skips the loop above and comes straight
    // here.
    race.place(GetOrCreateTier(race.tierIndex, race.tierCell));
    ++racesPlaced;
    if (progress) progress(racesPlaced, expectedRaces);
  }
}

std::optional<ContentImporter::PlannedRaces> ContentImporter::PlanInfluenceRaces(RawTable& table) {
  // Needed before any row is read, because RequireCar checks each car id against this catalogue.
  calibrator.UseCatalogue(data);
  const OpponentColumns opponent{.name = 10, .car = 12, .rating = 27, .engineStage = 28,
                                 .paint = 39, .decal = 40, .decalColor = 41};
  const PositionedTable layout{.groupName = "ranking ladder", .rows = RaceRows::UntilEmptyMarker};
  std::optional<PlannedRaces> planned = PlanPositioned<InfluenceRaceGroup, InfluenceRaceData>(
      table, data, &RaceTier::influenceRaceGroup, layout,
      [&](int32_t row, const Slot& slot, InfluenceRaceData& race) {
        race.step = slot.position;
        race.distance = table.Distance(row, 4);
        race.allowedTiers = table.Text(row, 6);
        race.loseReward = ReadReward(table, row, 7, 8);
        race.winReward = ReadReward(table, row, 14, 15);
        race.idealStartCashBonus = table.Int(row, 20, "ideal start cash bonus");
        race.idealShiftCashBonus = table.Int(row, 23, "ideal shift cash bonus");
        // The cell is in seconds and the race stores milliseconds, so 12.5 becomes 12500. Some of
        // the other ladders have their target in milliseconds already and read it with Int.
        race.targetTime = table.SecondsAsMillis(row, 30, "target time in seconds");
        RequireTarget(table, row, 30, race.targetTime);
        Planned::Calibration calibration = ReadOpponent(table, calibrator, row, opponent, race.distance, race.targetTime);
        // The race and the calibration share one Opponent, so the upgrades and multiplier Place
        // sets later show up in the race. The pointer is copied before the calibration is moved
        // into the result, which would leave it null.
        race.opponent = calibration.opponent;
        return std::vector<Planned::Calibration>{std::move(calibration)};
      });
  if (!planned) Stop(table);
  return planned;
}

std::optional<ContentImporter::PlannedRaces> ContentImporter::PlanBossRaces(RawTable& table) {
  calibrator.UseCatalogue(data);
  // This table has no column for a decal colour, so the opponent keeps the default one.
  const OpponentColumns opponent{.name = 10, .car = 12, .rating = 35, .engineStage = 36, .paint = 7, .decal = 8,
                                 .decalColor = std::nullopt};
  // Unmarked rows between races are skipped and do not end the table. The position limit stops a
  // ladder from growing too long, and the required count stops it from ending up too short.
  const PositionedTable layout{.groupName = "boss ladder",
                               .rows = RaceRows::MarkedOnly,
                               .highestPosition = kBossLadderRaces,
                               .requiredCount = kBossLadderRaces};
  std::optional<PlannedRaces> planned = PlanPositioned<BossRaceGroup, BossRaceData>(
      table, data, &RaceTier::bossRaceGroup, layout, [&](int32_t row, const Slot& slot, BossRaceData& race) {
        race.distance = table.Distance(row, 4);
        race.fuelCost = table.Int(row, 5, "fuel cost");
        race.allowedTiers = table.Text(row, 6);
        race.winReward = ReadReward(table, row, 14, 15, 16);
        race.loseReward = ReadReward(table, row, 21, 22);
        // The text ids and the picture may be missing from a row without stopping the import,
        // unlike the rewards and times around them.
        race.entryTextId = table.OptionalText(row, 24);
        race.loseTextId = table.OptionalText(row, 25);
        race.winTextId = table.OptionalText(row, 26);
        race.idealStartCashBonus = table.Int(row, 27, "ideal start cash bonus");
        race.idealShiftCashBonus = table.Int(row, 30, "ideal shift cash bonus");
        race.picIdOverride = table.OptionalText(row, 31);
        race.targetTime = table.SecondsAsMillis(row, 38, "target time in seconds");
        RequireTarget(table, row, 38, race.targetTime);
        // The first tier's fifth boss race is raced in other scenery.
        if (slot.tierIndex == 0 && slot.position == 4) race.mapTierOverride = 6;
        Planned::Calibration calibration = ReadOpponent(table, calibrator, row, opponent, race.distance, race.targetTime);
        race.opponent = calibration.opponent;
        return std::vector<Planned::Calibration>{std::move(calibration)};
      });
  if (!planned) Stop(table);
  return planned;
}

std::optional<ContentImporter::PlannedRaces> ContentImporter::PlanDailyRaces(RawTable& table) {
  calibrator.UseCatalogue(data);
  // With no tier column each race goes to tier 1, and the position column holds the day of the
  // chain.
  const PositionedTable layout{.groupName = "daily chain", .rows = RaceRows::Every, .tierColumn = -1,
                               .positionColumn = 1};
  std::optional<PlannedRaces> planned = PlanPositioned<DailyRaceGroup, DailyRaceData>(
      table, data, &RaceTier::dailyRaceGroup, layout, [&](int32_t row, const Slot& slot, DailyRaceData& race) {
        // Days count from 1 again, so the race at index 0 is day 1.
        race.day = slot.position + 1;
        race.distance = table.Distance(row, 3);
        auto opponent = std::make_shared<Opponent>();
        const std::string carId = RequireCar(table, calibrator, row, 5);
        opponent->name = table.Text(row, 7);
        race.winReward = ReadReward(table, row, 8, 11, 9);
        race.loseReward = ReadReward(table, row, 10, 12);
        race.cooldownSeconds = table.Int(row, 13, "cooldown in seconds");
        race.idealStartCashBonus = table.Int(row, 18, "ideal start cash bonus");
        race.idealShiftCashBonus = table.Int(row, 21, "ideal shift cash bonus");
        const float hundredths = table.Float(row, 23, "engine multiplier in hundredths");
        // Written as "not above 0" so that a value that is not a number is refused too, as every
        // comparison with it is false. A valid 85 becomes a multiplier of 0.85 further down.
        if (!table.Failed() && !(hundredths > 0))
          table.Fail(row, 23, "engine multiplier in hundredths: it must be above 0");
        race.carModelOverride = table.Text(row, 24);
        race.carNameOverride = table.Text(row, 25);
        const std::optional<int32_t> picture = table.OptionalInt(row, 26, "criminal picture number");
        // The table numbers pictures from 1 and the race from 0, so picture 3 is stored as 2.
        // Without a number the index is -1.
        race.criminalPicIndex = picture ? *picture - 1 : -1;
        CarParams params = RawToCarParams(table, row, carId, 28, 29, 30);
        // Must come before the rating: after a fault the car id may not be in the catalogue. The
        // empty list does no harm, as PlanPositioned drops a row whose table has failed.
        if (table.Failed()) return std::vector<Planned::Calibration>{};
        // Not calibrated: the wanted car is fully upgraded at the table's multiplier.
        params.SetUpgrades(UpgradeVals::GetMax());
        // The rating follows from the fully upgraded car, so the upgrades are set first. Rating
        // refreshes `params` itself, and the opponent receives its copy only afterwards.
        opponent->rating = calibrator.Rating(params);
        opponent->carParams = params;
        opponent->baseEngineMultiplier = hundredths / 100.0f;
        race.opponent = std::move(opponent);
        race.mapTierOverride = 4;
        // With nothing to calibrate, Place only puts the race in its group, and the multiplier set
        // above stays.
        return std::vector<Planned::Calibration>{};
      });
  if (!planned) Stop(table);
  // Daily races run no simulation and add no result lines, so clearing the lists would only wipe
  // the lines of the table placed before.
  if (planned) planned->clearsSimulationLines = false;
  return planned;
}

std::optional<ContentImporter::PlannedRaces> ContentImporter::PlanModifiedRaces(RawTable& table) {
  calibrator.UseCatalogue(data);
  const OpponentColumns opponent{.name = 12, .car = 13, .rating = 33, .engineStage = 36,
                                 .paint = 47, .decal = 48, .decalColor = 49};
  // The first row with an empty column 0 ends this ladder, so notes may stand below it.
  const PositionedTable layout{.groupName = "modified ladder", .rows = RaceRows::UntilEmptyMarker};
  std::optional<PlannedRaces> planned = PlanPositioned<ModifiedRaceGroup, ModifiedRaceData>(
      table, data, &RaceTier::modifiedGroup, layout, [&](int32_t row, const Slot& slot, ModifiedRaceData& race) {
        race.step = slot.position;
        race.distance = table.Distance(row, 4);
        race.allowedTiers = table.Text(row, 6);
        race.winReward = ReadReward(table, row, 7, 9);
        race.loseReward = ReadReward(table, row, 8, 10);
        race.idealStartCashBonus = table.Int(row, 28, "ideal start cash bonus");
        race.idealShiftCashBonus = table.Int(row, 31, "ideal shift cash bonus");
        race.maxRating = table.Int(row, 34, "highest car rating");
        race.targetTime = table.Int(row, 37, "target time in milliseconds");
        RequireTarget(table, row, 37, race.targetTime);
        // This goes by position alone and not by tier as in the boss ladder, so the first modified
        // race of each tier in the table gets the override.
        if (slot.position == 0) race.mapTierOverride = 6;
        Planned::Calibration calibration = ReadOpponent(table, calibrator, row, opponent, race.distance, race.targetTime);
        race.opponent = calibration.opponent;
        return std::vector<Planned::Calibration>{std::move(calibration)};
      });
  if (!planned) Stop(table);
  return planned;
}

std::optional<ContentImporter::PlannedRaces> ContentImporter::PlanMasterRaces(RawTable& table) {
  calibrator.UseCatalogue(data);
  const OpponentColumns opponent{.name = 9, .car = 10, .rating = 25, .engineStage = 26,
                                 .paint = 14, .decal = 15, .decalColor = 16};
  // Column 0 is not looked at in this table, so a row left blank between races is read as a race
  // and not skipped.
  const PositionedTable layout{.groupName = "master ladder", .rows = RaceRows::Every};
  std::optional<PlannedRaces> planned = PlanPositioned<MasterRaceGroup, MasterRaceData>(
      table, data, &RaceTier::masterRaceGroup, layout, [&](int32_t row, const Slot& slot, MasterRaceData& race) {
        race.step = slot.position;
        race.distance = table.Distance(row, 4);
        race.fuelCost = table.Int(row, 5, "fuel cost");
        race.allowedTiers = table.Text(row, 6);
        race.loseReward = ReadReward(table, row, 7, 8);
        race.winReward = ReadReward(table, row, 12, 13);
        race.idealStartCashBonus = table.Int(row, 18, "ideal start cash bonus");
        race.idealShiftCashBonus = table.Int(row, 21, "ideal shift cash bonus");
        race.targetTime = table.Int(row, 30, "target time in milliseconds");
        RequireTarget(table, row, 30, race.targetTime);
        race.mapTierOverride = 6;
        Planned::Calibration calibration = ReadOpponent(table, calibrator, row, opponent, race.distance, race.targetTime);
        race.opponent = calibration.opponent;
        return std::vector<Planned::Calibration>{std::move(calibration)};
      });
  if (!planned) Stop(table);
  return planned;
}

std::optional<ContentImporter::PlannedRaces> ContentImporter::PlanLimitedRaces(RawTable& table) {
  calibrator.UseCatalogue(data);
  const OpponentColumns opponent{.name = 10, .car = 12, .rating = 24, .engineStage = 26,
                                 .paint = 30, .decal = 31, .decalColor = 32};
  const PositionedTable layout{.groupName = "limited ladder", .rows = RaceRows::Every};
  std::optional<PlannedRaces> planned = PlanPositioned<LimitedRaceGroup, LimitedRaceData>(
      table, data, &RaceTier::limitedRaceGroup, layout, [&](int32_t row, const Slot& slot, LimitedRaceData& race) {
        race.step = slot.position;
        race.distance = table.Distance(row, 4);
        race.loseReward = ReadReward(table, row, 7, 8);
        race.winReward = ReadReward(table, row, 14, 15);
        race.idealStartCashBonus = table.Int(row, 20, "ideal start cash bonus");
        race.idealShiftCashBonus = table.Int(row, 23, "ideal shift cash bonus");
        race.targetTime = table.Int(row, 27, "target time in milliseconds");
        RequireTarget(table, row, 27, race.targetTime);
        Planned::Calibration calibration = ReadOpponent(table, calibrator, row, opponent, race.distance, race.targetTime);
        // The car the race requires is the opponent's own. It is read from the calibration before
        // that is moved into the result.
        race.requiredCarId = calibration.opponent->carParams->id;
        race.opponent = calibration.opponent;
        return std::vector<Planned::Calibration>{std::move(calibration)};
      });
  if (!planned) Stop(table);
  return planned;
}

// Street races do not fit PlanPositioned, because one race spans a block of rows: the first row
// gives the tier, rank, rewards, rating and target, and each row, the first included, gives one
// opponent's car. After the blocks are read, each tier they touch is checked for a race of every
// rank.
std::optional<ContentImporter::PlannedRaces> ContentImporter::PlanZoneRaces(RawTable& table) {
  calibrator.UseCatalogue(data);
  // Stops the import with the given fault, or with the table's own when none is given, and returns
  // the empty plan value, so each refusal below is a single return.
  const auto refuse = [&](std::optional<ImportError> fault = std::nullopt) {
    if (fault) Stop(std::move(*fault)); else Stop(table);
    return std::optional<PlannedRaces>();
  };
  PlannedRaces planned;
  planned.table = table.Name();
  // Per tier, the first row of the block of each rank.
  std::map<int32_t, std::map<ZoneRank, int32_t>> blocks;
  std::vector<int32_t> tierOrder;
  int32_t row = 2;
  while (row < table.RowCount()) {
    // Rows with an empty column 0 are skipped only between blocks. Inside a block that column is
    // not looked at, so a car row needs no marker.
    if (table.IsEmpty(row, 0)) {
      if (table.Failed()) return refuse();
      ++row;
      continue;
    }
    const int32_t first = row;
    const int32_t tierIndex = table.TierIndex(first, 1);
    const ZoneRank rank = table.Rank(first, 2);
    const RaceDistance distance = table.Distance(first, 3);
    const Reward win = ReadReward(table, first, 8, 9);
    // The arguments are cash, premium and experience, with no premium for a loss. The cells are
    // read one by one so that a fault message says it is the lose reward.
    const Reward lose(table.Int(first, 13, "lose reward cash"), 0, table.Int(first, 10, "lose reward experience"));
    const int32_t idealStart = table.Int(first, 14, "ideal start cash bonus");
    const int32_t idealShift = table.Int(first, 17, "ideal shift cash bonus");
    const int32_t rating = table.Int(first, 18, "opponent rating");
    const std::optional<int32_t> engineStage =
        table.OptionalIntIn(first, 20, 0, UpgradeVals::maxStage, "opponent engine stage");
    int32_t targetTime = table.SecondsAsMillis(first, 21, "target time in seconds");
    int32_t targetColumn = 21;
    // A time of 0 in the first column means the target is taken from the second. The column used
    // is remembered, so that a target refused below is reported on the cell it came from.
    if (targetTime == 0) {
      targetTime = table.SecondsAsMillis(first, 23, "target time in seconds");
      targetColumn = 23;
    }
    RequireTarget(table, first, targetColumn, targetTime);
    // The tier and rank are used as keys from here on, so a failed read must not get past this
    // point.
    if (table.Failed()) return refuse();
    // Keeps the first row of each tier's rank. A repeat leaves that entry untouched, which lets
    // the message name the earlier block.
    auto [earlier, added] = blocks[tierIndex].try_emplace(rank, first);
    if (!added)
      return refuse(table.Cell(first, 2).Error(TierName(tierIndex) + "'s street race of rank " + table.Id(first, 2) +
                                               " is given twice (also by the block of row " +
                                               std::to_string(earlier->second) + ")"));
    if (std::find(tierOrder.begin(), tierOrder.end(), tierIndex) == tierOrder.end()) tierOrder.push_back(tierIndex);

    // The block runs on while the rank stays and no other tier is named, so
    // two tiers' blocks of one rank next to each other stay two blocks.
    const std::string rankText = table.Id(first, 2);
    // Compared as text with the rows that follow. An empty tier cell also continues the block, so
    // the tier needs to be written only in its first row.
    const std::string tierText = table.Id(first, 1);
    Planned::Race race;
    race.tierIndex = tierIndex;
    race.tierCell = table.Cell(first, 1);
    std::vector<std::shared_ptr<Opponent>> opponents;
    // The body runs before the test, so each race has at least one opponent and `row` moves on for
    // each block. If row 2 opens rank 1, rows 3 and 4 repeat the rank and row 5 has another, the
    // race gets three cars, and row 5 is where the outer loop goes on.
    do {
      Planned::Calibration calibration;
      auto opponent = std::make_shared<Opponent>();
      const std::string carId = RequireCar(table, calibrator, row, 5);
      // The rating, stage, distance and target come from the block's first row and are the same
      // for all its cars; each car still gets an upgrade choice and a multiplier of its own.
      opponent->rating = rating;
      CarParams params;
      params.id = carId;
      // The decal is a marker for a random one and no name is read here: street opponents draw
      // theirs from the list LoadNames fills.
      params.decalId = std::string(CarParams::RandomDecalId);
      opponent->carParams = params;
      calibration.opponent = opponent;
      calibration.engineStage = engineStage;
      calibration.distance = distance;
      calibration.targetTime = targetTime;
      calibration.row = table.Cell(row, 5);
      opponents.push_back(std::move(opponent));
      race.calibrations.push_back(std::move(calibration));
      ++row;
    } while (row < table.RowCount() && table.Id(row, 2) == rankText &&
             (table.IsEmpty(row, 1) || table.Id(row, 1) == tierText) && !table.Failed());
    // Catches a car that is not in the catalogue as well as a failed read in the loop's own test,
    // before the block becomes a planned race.
    if (table.Failed()) return refuse();

    // Captures by value, since these variables end with this pass of the loop and the function
    // runs later. The copied list still points at the same opponents as the calibrations, so it
    // shows their finished upgrades and multipliers.
    race.place = [=](RaceTier& tier) {
      auto& races = tier.zoneRaceGroup.races;
      const size_t index = static_cast<size_t>(rank);
      // The rank is the index into the group, so missing places below it are filled with default
      // races of their own rank. Rank index 2 in an empty group adds the ranks 0, 1 and 2.
      while (races.size() <= index)
        races.push_back(std::make_shared<ZoneRaceData>(static_cast<ZoneRank>(races.size())));
      if (!races[index]) races[index] = std::make_shared<ZoneRaceData>(rank);
      // A race already there is overwritten field by field, so anything not listed here keeps its
      // earlier value.
      ZoneRaceData& street = *races[index];
      street.rank = rank;
      street.winReward = win;
      street.loseReward = lose;
      street.idealStartCashBonus = idealStart;
      street.idealShiftCashBonus = idealShift;
      street.targetTime = targetTime;
      street.distance = distance;
      street.opponents = opponents;
    };
    planned.races.push_back(std::move(race));
  }

  // Each street group the table writes into needs a race of every rank.
  for (int32_t tierIndex : tierOrder) {
    const std::map<ZoneRank, int32_t>& ranks = blocks[tierIndex];
    const bool exists = static_cast<size_t>(tierIndex) < data.raceTiers.size();
    for (int32_t rankIndex = 0; rankIndex < 3; ++rankIndex) {
      const ZoneRank rank = static_cast<ZoneRank>(rankIndex);
      if (ranks.count(rank)) continue;
      // A rank missing from the table is accepted if the tier already has a filled race for it. A
      // tier that does not exist yet has none, so the table must give all three.
      if (exists) {
        const auto& races = data.raceTiers[static_cast<size_t>(tierIndex)].zoneRaceGroup.races;
        if (static_cast<size_t>(rankIndex) < races.size() && !IsUnfilled(races[static_cast<size_t>(rankIndex)].get()))
          continue;
      }
      // There is no row for the missing rank, so the message points at the block of the lowest
      // rank the tier does have. One exists, because a tier is listed only once a block of it was
      // read.
      return refuse(table.Cell(ranks.begin()->second, 2)
                        .Error(TierName(tierIndex) + "'s street races have no race of rank " +
                               std::to_string(rankIndex + 1) + ": no block gives it"));
    }
  }
  return planned;
}

// Looks at the game data itself and not at a plan, so it belongs after the race tables are placed.
// It catches what a check of one table's rows cannot, such as a tier that no boss row names.
bool ContentImporter::CheckCareerComplete() {
  for (size_t index = 0; index < data.raceTiers.size(); ++index) {
    const RaceTier& tier = data.raceTiers[index];
    const std::string name = TierName(static_cast<int32_t>(index));
    // The boss set-up needs the whole ladder; a tier's boss rows lost
    // (the table cut short) would leave it one default race.
    const auto& boss = tier.bossRaceGroup.races;
    const auto bossFilled = static_cast<int32_t>(
        std::count_if(boss.begin(), boss.end(), [](const auto& race) { return !IsUnfilled(race.get()); }));
    // Both tests are needed: the first finds a ladder with too few or too many filled races, the
    // second one that has the right number but also holds an unfilled place. The -1 values stand
    // for no row and no column, as the fault belongs to the table as a whole.
    if (bossFilled != kBossLadderRaces || boss.size() != static_cast<size_t>(bossFilled))
      return Stop(ImportError{"boss.tsv", -1, -1,
                              name + "'s boss ladder has " + std::to_string(bossFilled) + " races; it needs " +
                                  std::to_string(kBossLadderRaces)});
    const auto& street = tier.zoneRaceGroup.races;
    // Ranks are looked up by index, so a group that is too short and a default race at that place
    // are reported alike.
    for (int32_t rank = 0; rank < 3; ++rank)
      if (static_cast<size_t>(rank) >= street.size() || IsUnfilled(street[static_cast<size_t>(rank)].get()))
        return Stop(ImportError{"zone.tsv", -1, -1,
                                name + " has no street race of rank " + std::to_string(rank + 1) + ": no block gives it"});
  }
  return true;
}

// These loaders plan a whole table and then place it at once. A table that is refused gives false
// before any of its races is calibrated or placed.
bool ContentImporter::LoadInfluenceRacesFromRaw(RawTable& table) { return LoadRaces(PlanInfluenceRaces(table)); }
bool ContentImporter::LoadBossFromRaw(RawTable& table) { return LoadRaces(PlanBossRaces(table)); }
bool ContentImporter::LoadDailyRacesFromRaw(RawTable& table) { return LoadRaces(PlanDailyRaces(table)); }
bool ContentImporter::LoadZoneFromRaw(RawTable& table) { return LoadRaces(PlanZoneRaces(table)); }
bool ContentImporter::LoadModifiedFromRaw(RawTable& table) { return LoadRaces(PlanModifiedRaces(table)); }
bool ContentImporter::LoadMasterFromRaw(RawTable& table) { return LoadRaces(PlanMasterRaces(table)); }
bool ContentImporter::LoadLimitedFromRaw(RawTable& table) { return LoadRaces(PlanLimitedRaces(table)); }

// Works in two passes: all rows are read and checked first and applied only then, so a fault in
// the last row leaves the map as it was.
bool ContentImporter::LoadMapInfo(RawTable& table) {
  struct Placement {
    int32_t tierIndex = 0;
    std::string kind;
    std::optional<std::string> picture;
    engine::Vector2 position;
    float scale = 1;
  };
  // Must list the names GroupOfKind knows plus "Mechanic". A name missing here has its rows left
  // out with a warning.
  static const std::set<std::string, std::less<>> kinds = {"Influence", "Zone",    "Boss",   "Daily",
                                                          "Restriction", "Limited", "Master", "Mechanic"};
  std::vector<Placement> placements;
  for (int32_t row = 2; row < table.RowCount(); ++row) {
    Placement placement;
    placement.kind = table.Id(row, 1);
    if (table.Failed()) return Stop(table);
    if (!kinds.count(placement.kind)) {
      // A row with no kind is passed over silently, while an unknown kind is warned about. Neither
      // stops the import, and the rest of the row is not read.
      if (!placement.kind.empty())
        Warn(table.Cell(row, 1).Error("\"" + placement.kind + "\" is no map item kind; the row is left out").ToString());
      continue;
    }
    placement.tierIndex = table.TierIndex(row, 0);
    // Map rows never create a tier, so the race tables have to be placed before this one. The
    // check also keeps the index in the second pass within range.
    if (!table.Failed() && static_cast<size_t>(placement.tierIndex) >= data.raceTiers.size())
      table.Fail(row, 0, TierName(placement.tierIndex) + " does not exist: no race table has made it");
    placement.picture = table.OptionalText(row, 2);
    placement.position = engine::Vector2{static_cast<float>(table.Int(row, 4, "map x")),
                                         static_cast<float>(table.Int(row, 5, "map y"))};
    // The table holds whole numbers, ten times the scale, so 12 gives 1.2.
    placement.scale = static_cast<float>(table.Int(row, 6, "scale x 10")) / 10.0f;
    if (table.Failed()) return Stop(table);
    placements.push_back(std::move(placement));
  }
  for (const Placement& placement : placements) {
    RaceTier& tier = data.raceTiers[static_cast<size_t>(placement.tierIndex)];
    RaceGroupBase* group = GroupOfKind(tier, placement.kind);
    // Unknown kinds were left out above, so null can only mean the mechanic here. Its data sits on
    // the tier itself and it has no picture.
    if (!group) {
      tier.mechanicUnlocked = true;
      tier.mechanicPosition = placement.position;
      tier.mechanicScale = placement.scale;
      continue;
    }
    // Having a row on the map is what unlocks a group here; a group without a row is left as it
    // was and not locked again.
    group->isUnlocked = true;
    // Assigned even when the row names no picture, so an earlier picture id does not linger.
    group->mapPicId = placement.picture;
    group->mapPosition = placement.position;
    // The boss item keeps its own scale.
    if (placement.kind != "Boss") group->mapScale = placement.scale;
  }
  return true;
}

bool ContentImporter::LoadDifficulties(RawTable& table) {
  // The last row read is row 6, so at least seven rows are needed, counting the two at the top.
  // The count in the message leaves those two out and never drops below 0: a table of 5 rows is
  // reported with 3 data rows.
  if (table.RowCount() < 7) {
    table.Fail(ImportError{table.Name(), -1, -1,
                           "the thresholds need rows 2 to 6, one per tier; the table has " +
                               std::to_string(std::max(table.RowCount() - 2, 0)) + " data rows"});
    return Stop(table);
  }
  std::vector<DifficultyThresholdGroup> groups;
  for (int32_t row = 2; row <= 6; ++row) {
    // Rows 2 to 6 are tiers 1 to 5, each marked with its number.
    if (RawCells::ParseRawInt(table.Text(row, 0)) != row - 1 && !table.Failed())
      table.Fail(row, 0, "tier: \"" + table.Text(row, 0) + "\" is not tier " + std::to_string(row - 1) +
                             "; rows 2 to 6 give the tiers 1 to 5 in order");
    // After a fault the loop still goes on and may add meaningless values; they stay in the local
    // list, which is thrown away below.
    groups.emplace_back(static_cast<float>(table.Int(row, 1, "easy time")),
                        static_cast<float>(table.Int(row, 2, "challenging time")),
                        static_cast<float>(table.Int(row, 3, "hard time")));
  }
  if (table.Failed()) return Stop(table);
  // Replaces all thresholds at once, and only when each row was read without a fault.
  data.difficultyThresholds = std::move(groups);
  return true;
}

bool ContentImporter::LoadNames(RawTable& table) {
  std::vector<std::string> names;
  // The list ends at the first empty name cell, so names below a gap are not read.
  for (int32_t row = 2; row < table.RowCount() && !table.IsEmpty(row, 1); ++row) names.push_back(table.Text(row, 1));
  // Comes before the test for an empty list, so a failed read is reported as what it is and not as
  // a table without names.
  if (table.Failed()) return Stop(table);
  if (names.empty()) {
    table.Fail(ImportError{table.Name(), 2, 1, "no names: street-race opponents draw their names from this table"});
    return Stop(table);
  }
  // The new names replace the old list and are not added to it; on either refusal above the old
  // list stays.
  data.opponentNames.names = std::move(names);
  return true;
}
