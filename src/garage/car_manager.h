#pragma once
// The car collection: the catalogue indexed by id with the paint and decal
// colours, and the owned cars with the current one. It answers the catalogue
// questions of the content and the race, chooses the upgrade stages that keep
// a car under a rating, and keeps the owned cars in the save: "PlayerCars"
// holds their ids in collection order joined by "." (each car's own record is
// its "PC_" section), "CurrentPlayerCar" the current car's id as it is.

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

  static constexpr const char* kPlayerCarsSection = "PlayerCars";
  static constexpr const char* kCurrentPlayerCarSection = "CurrentPlayerCar";
  static constexpr char kIdSeparator = '.';

  // Creates the collection under the persistent anchor unless it exists,
  // indexing the loaded game data's catalogue when there is one, then loads
  // the owned cars and the current car from the save store.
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

  // Re-reads the current car, then the owned cars (a cloud copy replaced the
  // save).
  void Load();
  // Every id listed, in order, is loaded from its own record, then each car
  // fits the upgrades that arrived while the game was closed. An id listed
  // twice keeps its first place. Ids the catalogue lacks are kept too, so a
  // catalogue that failed to load costs no car.
  void LoadPlayerCars();
  void LoadCurrentPlayerCar();
  // Writes "PlayerCars" and every car record with unsaved changes.
  void SavePlayerCars();
  void SaveCurrentPlayerCar();

  // A new owned car: written at once, dressed in the catalogue's default
  // decal and body kit, and bought to stage 5 when it cannot be upgraded.
  // Unless delivered now it waits for its delivery (and is not made current
  // then). Null, changing nothing, when the car is owned already.
  PlayerCar* BuyCar(const std::string& carId, bool deliverNow, int32_t colorId, bool makeCurrent);
  // A new owned car of that catalogue id, delivered at once (the one already
  // owned when there is one). The first car the player gets is the first
  // bought and, while there is no current car, becomes the current one.
  PlayerCar& AddPlayerCar(const std::string& carId);
  PlayerCar* GetPlayerCar(const std::string& carId) override;
  bool IsCarOwned(const std::string& carId) const;
  // In collection order.
  std::vector<PlayerCar*> GetPlayerCars();
  int32_t GetPlayerCarCount() const { return static_cast<int32_t>(playerCars.size()); }
  // Owned cars whose catalogue tier is in the list (counted once per entry).
  int32_t GetPlayerCarCountForTiers(const std::vector<int32_t>& tiers) const;
  int32_t GetPlayerCarCountForManufacturer(const std::string& manufacturerId) const;
  // The highest-rated owned car of those tiers that is not being delivered;
  // an earlier car wins a tie, and a car rated 0 or less is never chosen.
  std::optional<std::string> GetBestPlayerCarForTiers(const std::vector<int32_t>& tiers) const;
  // The same choice, deliveries included, made the current car.
  void SelectBestPlayerCarForTiers(const std::vector<int32_t>& tiers);
  void SelectBestPlayerCarForManufacturer(const std::string& manufacturerId);
  // Reports each car whose delivery ended while the game was closed
  // ("tier" + tier + "_wait_finish", "end" = 1) and clears its flags.
  void ReportCarDeliveriesToAnalytics();

  std::optional<std::string> CurrentPlayerCarId() const override { return currentPlayerCarId; }
  // Only an owned car can be made current; false (logged) otherwise. The
  // choice is saved at once.
  bool SetCurrentPlayerCarId(const std::string& carId);
  // None while the player has no current car.
  PlayerCar* CurrentPlayerCar();
  void DebugSetPlayerCar() override;
  std::string FirstBoughtCar() const override { return firstBoughtCar; }
  static std::string_view GetTag() { return "[CarManager] "; }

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
  // The best car of the filter by rating, deliveries counted or not.
  template <class Filter>
  PlayerCar* BestPlayerCar(Filter filter, bool includeDeliveries) const;
  std::optional<std::string> currentPlayerCarId;
};
