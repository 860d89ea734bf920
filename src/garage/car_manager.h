#pragma once
// The car collection: the catalogue indexed by id with the paint and decal
// colours, and the owned cars. So far it answers the catalogue questions of
// the content and the race, chooses the upgrade stages that keep an
// opponent's car under a rating, and holds the owned cars with the current
// one in memory; buying, deliveries and their saving join it with the garage
// screens.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "content/car_color_preset.h"
#include "content/car_data.h"
#include "content/i_car_collection.h"
#include "content/upgrade_vals.h"
#include "engine/math/color.h"
#include "engine/world/component.h"
#include "engine/world/object.h"
#include "player/i_player_cars.h"
#include "player/player_car.h"

class CarManager : public engine::Behaviour, public ICarCollection, public IPlayerCars {
 public:
  static constexpr std::string_view typeName = "CarManager";

  // Creates the collection under the persistent anchor unless it exists,
  // indexing the loaded game data's catalogue when there is one.
  static void Create();
  // The collection, created on first use.
  static CarManager& Instance();

  // Indexes the catalogue cars by id (the first car of an id wins) and copies
  // the paint presets and decal colours.
  void IndexCatalog(std::vector<CarData> catalogueCars, std::vector<CarColorPreset> carColors,
                    std::vector<engine::Color> carDecalColors);

  const CarData* GetCar(const std::string& carId) const override;
  // The preset at that position; a white preset for an id outside the list.
  CarColorPreset GetColor(int32_t colorId) const override;
  // The colour at that position; white for an id outside the list.
  engine::Color GetDecalColor(int32_t decalColorId) const override;
  const CarPartGroupData* GetPartGroup(const std::string& carId,
                                       const std::string& partGroupId) const override;

  // Stages that keep the car's rating at or under the target: the kinds are
  // raised level by level (1 to 5) in the order Engine, Turbo, Gearbox, Tires,
  // Nitro, Intake, Body, and the first raise that lifts the rating above the
  // target is undone and ends the search. A given engine stage is fitted as
  // it is and the engine is left out of the raising. An unknown car gets all
  // stages 0; a target at or above the car's top rating all stages 5.
  UpgradeVals GetUpgradesUnderRating(const std::string& carId, int32_t targetRating,
                                     std::optional<int32_t> engineStage = std::nullopt) const;

  // A new owned car of that catalogue id (the one already owned when there
  // is one). The first car the player gets is the first bought and, while
  // there is no current car, becomes the current one.
  PlayerCar& AddPlayerCar(const std::string& carId);
  PlayerCar* GetPlayerCar(const std::string& carId) override;
  bool IsCarOwned(const std::string& carId) const;
  std::optional<std::string> CurrentPlayerCarId() const override { return currentPlayerCarId; }
  // Only an owned car can be made current; false (logged) otherwise.
  bool SetCurrentPlayerCarId(const std::string& carId);
  // None while the player has no current car.
  PlayerCar* CurrentPlayerCar();
  void DebugSetPlayerCar() override;
  std::string FirstBoughtCar() const override { return firstBoughtCar; }

  // Empty before the first purchase.
  std::string firstBoughtCar;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline engine::Ref<CarManager> instance;

  std::vector<CarData> cars;
  std::unordered_map<std::string, size_t> carIndex;
  std::vector<CarColorPreset> colors;
  std::vector<engine::Color> decalColors;
  // In the order they were got.
  std::vector<std::unique_ptr<PlayerCar>> playerCars;
  std::optional<std::string> currentPlayerCarId;
};
