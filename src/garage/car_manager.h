#pragma once
// The car collection: the catalogue indexed by id (cars, makers, decals) with
// the paint and decal colours, and the owned cars with the current one. It
// answers the catalogue questions of the content, the race and the screens,
// chooses the upgrade stages that keep a car under a rating, and keeps the
// owned cars in the save: "PlayerCars" holds their ids in collection order
// joined by "." (each car's own record is its "PC_" section),
// "CurrentPlayerCar" the current car's id as it is.
//
// It also follows the deliveries while the game runs (an upgrade is fitted
// about a second after its delivery ends; leaving or quitting sets the
// notifications and widget timers), and lowers the current car under a
// race's rating cap and puts its stages back afterwards. The stages it had
// before are kept in "PreRaceUpgrades" until they are back, so a game closed
// in between gives them back at the next start.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/car_catalogue.h"
#include "content/car_color_preset.h"
#include "content/car_data.h"
#include "content/decal_data.h"
#include "content/i_car_collection.h"
#include "content/manufacturer.h"
#include "content/upgrade_vals.h"
#include "engine/math/color.h"
#include "engine/world/component.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "garage/car_filter_type.h"
#include "player/i_player_cars.h"
#include "player/player_car.h"

class CarManager : public engine::Behaviour, public ICarCollection, public IPlayerCars {
  CALLABLE_METHODS(CarManager, engine::Behaviour, FitPendingUpgrades)

 public:
  static constexpr std::string_view typeName = "CarManager";

  static constexpr const char* kPlayerCarsSection = "PlayerCars";
  static constexpr const char* kCurrentPlayerCarSection = "CurrentPlayerCar";
  // The car id, ";", and the seven fitted stages in kind order joined by ",".
  static constexpr const char* kPreRaceUpgradesSection = "PreRaceUpgrades";
  static constexpr char kIdSeparator = '.';
  // Fitting waits this long past a delivery's end, and retries this often
  // while it is held back.
  static constexpr float kFitDelay = 1;
  static constexpr float kSuppressedRetryDelay = 10;
  // The most stages AutoAdjustCurrentPlayerCar lowers, counting kinds that
  // are at 0 already.
  static constexpr int32_t kAdjustSteps = 100;

  // Creates the collection under the persistent anchor unless it exists,
  // indexing the loaded game data's catalogue when there is one, then loads
  // the owned cars and the current car from the save store.
  static void Create();
  // The collection, created on first use.
  static CarManager& Instance();
  // Whether the collection stands, without making one.
  static bool Exists() { return static_cast<bool>(instance); }

  // The catalogue's questions (content/car_catalogue.h says what each answers).
  void IndexCatalog(std::vector<CarData> catalogueCars, std::vector<CarColorPreset> carColors,
                    std::vector<engine::Color> carDecalColors, std::vector<Manufacturer> catalogueManufacturers = {},
                    std::vector<DecalData> catalogueDecals = {}) {
    catalogue.IndexCatalog(std::move(catalogueCars), std::move(carColors), std::move(carDecalColors),
                           std::move(catalogueManufacturers), std::move(catalogueDecals));
  }
  const CarData* GetCar(const std::string& carId) const override { return catalogue.GetCar(carId); }
  const std::vector<CarData>& CatalogueCars() const { return catalogue.CatalogueCars(); }
  const Manufacturer* GetManufacturerByCarId(const std::string& carId) const {
    return catalogue.GetManufacturerByCarId(carId);
  }
  CarColorPreset GetColor(int32_t colorId) const override { return catalogue.GetColor(colorId); }
  CarColorPreset GetColor(const std::string& carId, int32_t colorIndex) const {
    return catalogue.GetColor(carId, colorIndex);
  }
  engine::Color GetDecalColor(int32_t decalColorId) const override { return catalogue.GetDecalColor(decalColorId); }
  int32_t DecalColorCount() const { return catalogue.DecalColorCount(); }
  const DecalData* GetDecal(const std::string& decalId) const { return catalogue.GetDecal(decalId); }
  const CarDecalData* GetCarDecal(const std::string& carId, const std::string& decalId) const {
    return catalogue.GetCarDecal(carId, decalId);
  }
  const CarPartGroupData* GetPartGroup(const std::string& carId,
                                       const std::string& partGroupId) const override {
    return catalogue.GetPartGroup(carId, partGroupId);
  }
  UpgradeVals GetUpgradesUnderRating(const std::string& carId, int32_t targetRating,
                                     std::optional<int32_t> engineStage = std::nullopt) const {
    return catalogue.GetUpgradesUnderRating(carId, targetRating, engineStage);
  }

  // Buyable cars in catalogue order that pass the filter, the owned ones left
  // out with `excludeOwned`.
  std::vector<const CarData*> GetCars(const std::function<bool(const CarData&)>& filter, bool excludeOwned) const;
  // `tier` is the tier's number as text; anything else matches no car.
  std::vector<const CarData*> GetCarsByTier(const std::string& tier, bool excludeOwned) const;
  // Tier: GetCarsByTier; Manufacturer: the buyable cars of that maker; Car:
  // exactly GetCar of the id, buyable, owned or unknown (null) alike.
  std::vector<const CarData*> GetCars(CarFilterType type, const std::string& value, bool excludeOwned) const;
  int32_t GetCarCountForTier(int32_t tier, bool excludeOwned) const;
  // Logs every catalogue id (a developer aid).
  void DebugPrintAllCars() const;

  // Re-reads the current car, then the owned cars (a cloud copy replaced the
  // save).
  void Load();
  // Every id listed, in order, is loaded from its own record; stages kept
  // before a capped race the game closed during are fitted back, then each
  // car fits the upgrades that arrived while the game was closed, and the
  // fitting of those still on their way is scheduled. An id
  // listed twice keeps its first place; ids the catalogue lacks are dropped,
  // but only once a catalogue is there, so one that failed to load costs no
  // car.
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
  bool IsCarOwned(const std::string& carId) const override;
  // In collection order.
  std::vector<PlayerCar*> GetPlayerCars();
  int32_t GetPlayerCarCount() const { return static_cast<int32_t>(playerCars.size()); }
  // Some owned car arrived while the game was closed.
  bool AnyNewCars() const;
  // Owned cars of the tier, in collection order; those still on their way
  // only with `includeDelivering`.
  std::vector<PlayerCar*> GetPlayerCarsByTier(int32_t tier, bool includeDelivering);
  int32_t GetPlayerCarCountForTier(int32_t tier) const;
  // Owned cars whose catalogue tier is in the list (counted once per entry).
  int32_t GetPlayerCarCountForTiers(const std::vector<int32_t>& tiers) const;
  int32_t GetPlayerCarCountForManufacturer(const std::string& manufacturerId) const;
  // The highest-rated owned car of those tiers that is not being delivered;
  // an earlier car wins a tie, and a car rated 0 or less is never chosen.
  std::optional<std::string> GetBestPlayerCarForTiers(const std::vector<int32_t>& tiers) const;
  // The same choice, deliveries included, made the current car.
  void SelectBestPlayerCarForTiers(const std::vector<int32_t>& tiers);
  void SelectBestPlayerCarForManufacturer(const std::string& manufacturerId);
  // Reports each car whose delivery ended, while the game was closed or
  // since it started ("tier" + tier + "_wait_finish", "end" = 1), once.
  void ReportCarDeliveriesToAnalytics();

  std::optional<std::string> CurrentPlayerCarId() const override { return currentPlayerCarId; }
  // Only an owned car can be made current; false (logged) otherwise. The
  // choice is saved at once.
  bool SetCurrentPlayerCarId(const std::string& carId) override;
  // None while the player has no current car, and while the stored id names
  // no owned car.
  PlayerCar* CurrentPlayerCar();
  bool SetCurrentPlayerCar(const PlayerCar& car) { return SetCurrentPlayerCarId(car.carId); }
  const CarData* CurrentPlayerCarData();
  // 1 without a current car.
  int32_t CurrentPlayerCarTier();
  // A current id is stored, owned or not.
  bool PlayerHasAnyCars() const { return currentPlayerCarId && !currentPlayerCarId->empty(); }

  // Deliveries while the game runs. Rebuilds the list of running upgrade
  // deliveries and schedules the fitting for the first to end.
  void RefreshPendingDeliveries();
  const std::vector<PlayerCar::DeliveryGroup>& PendingDeliveries() const { return pendingDeliveries; }
  // Fits the listed upgrades whose delivery has ended and schedules the
  // rest; held back (retried every 10 s) while suppressAutomaticFitting.
  void FitPendingUpgrades();

  // Before and after a race with a rating cap: the current car's fitted
  // stages are kept (in memory and in "PreRaceUpgrades") and put back.
  // Without a current car each logs and changes nothing. While stages are
  // kept, automatic fitting is held back; putting them back or dropping
  // them lets it go on, fitting what arrived meanwhile a second later.
  // Stages already kept for the current car stay the ones kept (the car is
  // lowered already); kept for another car, they go back on it first.
  void RecordPreRaceUpgrades();
  // Nothing without kept stages; without a current car they go back on the
  // car they were taken from. The bought stages are never touched.
  void RestorePreRaceUpgrades();
  void ClearPreRaceUpgrades();
  // A stage of that kind bought (or its delivery skipped) and fitted: when
  // the car is the lowered one, the stage is kept to stay fitted after the
  // others go back.
  void UpgradeBought(const PlayerCar& car, UpgradeType type);
  // Lowers the current car's fitted stages one at a time, cycling Engine,
  // Turbo, Gearbox, Tires, Nitro, Intake, Body, until its rating is at or
  // under the cap or 100 steps are used (a kind at 0 uses one too), then fits
  // the result, changed or not.
  void AutoAdjustCurrentPlayerCar(int32_t maxRating);
  void DebugSetPlayerCar() override;
  std::string FirstBoughtCar() const override { return firstBoughtCar; }
  static std::string_view GetTag() { return "[CarManager] "; }

  // Empty before the first purchase.
  std::string firstBoughtCar;
  // Set while the current car is lowered for a capped race: by the
  // quick-upgrades window while it is shown, and while stages are kept.
  bool suppressAutomaticFitting = false;
  // The current car's fitted stages before a rating-capped race; none when
  // nothing is kept.
  std::optional<UpgradeVals> preRacePlayerUpgrades;

 protected:
  void Awake() override;
  void OnDestroy() override;
  // Leaving sets the notifications; coming back fits what arrived, lists
  // the rest and reports arrived cars. Neither in the scene "Loader".
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  static inline engine::Ref<CarManager> instance;

  // Cancels the pending fitting and schedules one for the first delivery to
  // end; with `recompute` each entry's seconds are read from its car again.
  void RefreshPendingDeliveryTime(bool recompute);
  void SetNotifications();
  static std::string GetUpgradeName(UpgradeType type);
  // The kept stages of a game closed before they were back: fitted back on
  // their car when it is owned, dropped otherwise; one log line either way.
  void RestoreSavedPreRaceUpgrades();
  void RemovePreRaceUpgradesSection();

  CarCatalogue catalogue;
  // In the order they were got.
  std::vector<std::unique_ptr<PlayerCar>> playerCars;
  // The best car of the filter by rating, deliveries counted or not.
  template <class Filter>
  PlayerCar* BestPlayerCar(Filter filter, bool includeDeliveries) const;
  std::optional<std::string> currentPlayerCarId;
  std::vector<PlayerCar::DeliveryGroup> pendingDeliveries;
  // The car the kept stages belong to.
  std::string preRaceCarId;
};
