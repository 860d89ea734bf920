#pragma once
// The catalogue indexed by id (cars, makers, decals) with the paint presets
// and decal colours: the questions the content, the race and the screens ask
// of the cars on offer, apart from which of them the player owns. The car
// collection (garage/car_manager.h) answers through one; the content importer
// calibrates against one of the tables it imports, with nothing of the garage.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/car_color_preset.h"
#include "content/car_data.h"
#include "content/decal_data.h"
#include "content/i_car_collection.h"
#include "content/manufacturer.h"
#include "content/upgrade_vals.h"
#include "engine/math/color.h"

class CarCatalogue : public ICarCollection {
 public:
  // Indexes the catalogue cars, makers and decals by id (the first record of
  // an id wins) and copies the paint presets and decal colours.
  void IndexCatalog(std::vector<CarData> catalogueCars, std::vector<CarColorPreset> carColors,
                    std::vector<engine::Color> carDecalColors, std::vector<Manufacturer> catalogueManufacturers = {},
                    std::vector<DecalData> catalogueDecals = {});

  const CarData* GetCar(const std::string& carId) const override;
  // Every catalogue car, buyable or not, in catalogue order.
  const std::vector<CarData>& CatalogueCars() const { return cars; }
  // Null for an unknown car or maker.
  const Manufacturer* GetManufacturerByCarId(const std::string& carId) const;
  // The preset at that position; a white preset for an id outside the list.
  CarColorPreset GetColor(int32_t colorId) const override;
  // The car's colorIndex-th allowed paint; white when it has no such paint.
  CarColorPreset GetColor(const std::string& carId, int32_t colorIndex) const;
  // The colour at that position; white for an id outside the list.
  engine::Color GetDecalColor(int32_t decalColorId) const override;
  int32_t DecalColorCount() const { return static_cast<int32_t>(decalColors.size()); }
  // "0" and ids the catalogue lacks give the empty decal "1".
  const DecalData* GetDecal(const std::string& decalId) const;
  // The car's first decal entry of that id; null when it has none.
  const CarDecalData* GetCarDecal(const std::string& carId, const std::string& decalId) const;
  const CarPartGroupData* GetPartGroup(const std::string& carId,
                                       const std::string& partGroupId) const override;
  // A catalogue owns no car.
  bool IsCarOwned(const std::string&) const override { return false; }

  // Stages that keep the car's rating at or under the target: the kinds are
  // raised level by level (1 to 5) in the order Engine, Turbo, Gearbox, Tires,
  // Nitro, Intake, Body, and the first raise that lifts the rating above the
  // target is undone and ends the search. A given engine stage is fitted as
  // it is and the engine is left out of the raising. An unknown car gets all
  // stages 0; a target at or above the car's top rating all stages 5.
  UpgradeVals GetUpgradesUnderRating(const std::string& carId, int32_t targetRating,
                                     std::optional<int32_t> engineStage = std::nullopt) const;

 private:
  std::vector<CarData> cars;
  std::unordered_map<std::string, size_t> carIndex;
  std::vector<Manufacturer> manufacturers;
  std::unordered_map<std::string, size_t> manufacturerIndex;
  std::vector<DecalData> decals;
  std::unordered_map<std::string, size_t> decalIndex;
  std::vector<CarColorPreset> colors;
  std::vector<engine::Color> decalColors;
};
