/*
 * Answers questions about cars, makers, decals and colours from lists kept in catalogue order,
 * with maps from id to list position beside them. IndexCatalog fills lists and maps together and
 * has to run before the look-ups can find anything. The pointers handed out lead into those lists,
 * so they must not be kept across another IndexCatalog. Rating searches work on a local set of
 * stages and leave the car unchanged.
 */
#include "content/car_catalogue.h"

#include <array>
#include <utility>

#include "core/debug.h"

namespace {

// Adds each record under its id unless the id is there already.
template <class Record>
void IndexById(const std::vector<Record>& records, std::unordered_map<std::string, size_t>& index) {
  // Old positions would lead to wrong records in a new list, so they go first. For the ids a, b, a
  // the map then holds a at 0 and b at 1; the third record is reachable only through the list.
  index.clear();
  for (size_t i = 0; i < records.size(); ++i) index.try_emplace(records[i].id, i);
}

template <class Record>
const Record* FindById(const std::vector<Record>& records, const std::unordered_map<std::string, size_t>& index,
                       const std::string& id) {
  auto found = index.find(id);
  return found == index.end() ? nullptr : &records[found->second];
}

}  // namespace

void CarCatalogue::IndexCatalog(std::vector<CarData> catalogueCars, std::vector<CarColorPreset> carColors,
                                std::vector<engine::Color> carDecalColors,
                                std::vector<Manufacturer> catalogueManufacturers,
                                std::vector<DecalData> catalogueDecals) {
  cars = std::move(catalogueCars);
  // Init builds the car's table of upgrade groups, which the rating search below depends on.
  for (CarData& car : cars) car.Init();
  IndexById(cars, carIndex);
  manufacturers = std::move(catalogueManufacturers);
  IndexById(manufacturers, manufacturerIndex);
  decals = std::move(catalogueDecals);
  IndexById(decals, decalIndex);
  colors = std::move(carColors);
  decalColors = std::move(carDecalColors);
}

const CarData* CarCatalogue::GetCar(const std::string& carId) const { return FindById(cars, carIndex, carId); }

const Manufacturer* CarCatalogue::GetManufacturerByCarId(const std::string& carId) const {
  const CarData* car = GetCar(carId);
  return car ? FindById(manufacturers, manufacturerIndex, car->manufacturerId) : nullptr;
}

const DecalData* CarCatalogue::GetDecal(const std::string& decalId) const {
  if (decalId != "0")
    if (const DecalData* decal = FindById(decals, decalIndex, decalId)) return decal;
  // The fallback is a look-up as well, so the result is null when the catalogue has no empty
  // decal.
  return FindById(decals, decalIndex, std::string(DecalData::NoneId));
}

const CarDecalData* CarCatalogue::GetCarDecal(const std::string& carId, const std::string& decalId) const {
  const CarData* car = GetCar(carId);
  if (!car) return nullptr;
  for (const CarDecalData& decal : car->decals)
    if (decal.decalId == decalId) return &decal;
  return nullptr;
}

CarColorPreset CarCatalogue::GetColor(int32_t colorId) const {
  if (colorId >= 0 && static_cast<size_t>(colorId) < colors.size())
    return colors[static_cast<size_t>(colorId)];
  return CarColorPreset(engine::Color::White(), engine::Color::White());
}

CarColorPreset CarCatalogue::GetColor(const std::string& carId, int32_t colorIndex) const {
  const CarData* car = GetCar(carId);
  if (!car || colorIndex < 0 || static_cast<size_t>(colorIndex) >= car->colorIds.size())
    return CarColorPreset(engine::Color::White(), engine::Color::White());
  // Two steps: colorIndex is a position in the car's own list, and the value there is a position
  // among the presets. With colorIds 4 and 7, index 1 gives preset 7, or white if there are fewer
  // than eight presets.
  return GetColor(car->colorIds[static_cast<size_t>(colorIndex)]);
}

engine::Color CarCatalogue::GetDecalColor(int32_t decalColorId) const {
  if (decalColorId >= 0 && static_cast<size_t>(decalColorId) < decalColors.size())
    return decalColors[static_cast<size_t>(decalColorId)];
  return engine::Color::White();
}

const CarPartGroupData* CarCatalogue::GetPartGroup(const std::string& carId,
                                                   const std::string& partGroupId) const {
  const CarData* car = GetCar(carId);
  if (!car) {
    Debug::LogError("CarManager.GetPartGroup: no catalogue car with id '" + carId + "'");
    return nullptr;
  }
  // A group without an id matches nothing, not even an empty partGroupId. Unlike an unknown car,
  // an unknown group is not logged.
  for (const CarPartGroupData& group : car->partGroups)
    if (group.id && *group.id == partGroupId) return &group;
  return nullptr;
}

UpgradeVals CarCatalogue::GetUpgradesUnderRating(const std::string& carId, int32_t targetRating,
                                                 std::optional<int32_t> engineStage) const {
  const CarData* car = GetCar(carId);
  if (!car) return UpgradeVals();
  // This answer comes before engineStage is looked at, so the engine is at the top stage here too.
  if (targetRating >= car->ratingMax) return UpgradeVals::GetMax();

  static constexpr std::array<UpgradeType, 7> kRaiseOrder = {
      UpgradeType::Engine, UpgradeType::Turbo,  UpgradeType::Gearbox, UpgradeType::Tires,
      UpgradeType::Nitro,  UpgradeType::Intake, UpgradeType::Body,
  };
  UpgradeVals vals;
  // The given stage is not tested by itself. If it already lifts the rating above the target, the
  // first raise that leaves it there is undone and the engine stage stays.
  if (engineStage) vals.SetVal(UpgradeType::Engine, *engineStage);
  for (int32_t level = 1; level <= UpgradeVals::maxStage; ++level) {
    for (UpgradeType type : kRaiseOrder) {
      if (engineStage && type == UpgradeType::Engine) continue;
      const int32_t previous = vals[type];
      vals.SetVal(type, level);
      // The search ends at the first overshoot; later kinds are not tried even if a smaller raise
      // would still fit. With target 500, Engine 1 giving 490 and Turbo 1 giving 503, the result
      // is Engine 1 and all else 0.
      if (car->GetUpgradedRating(vals) > targetRating) {
        vals.SetVal(type, previous);
        return vals;
      }
    }
  }
  // Reached when even the last raise stays within the target.
  return vals;
}
