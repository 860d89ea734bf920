#include "garage/car_manager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "content/game_data.h"
#include "core/creation_helper.h"
#include "core/debug.h"
#include "core/persistent_anchor.h"

void CarManager::Create() {
  if (instance) return;
  instance = CreationHelper::SpawnScriptInstance<CarManager>(&PersistentAnchor::Get());
  if (!instance) return;
  if (const std::shared_ptr<GameData>& data = GameData::instance())
    instance->IndexCatalog(data->cars, data->carColors, data->carDecalColors);
}

CarManager& CarManager::Instance() {
  Create();
  if (CarManager* manager = instance.Get()) return *manager;
  // Only once the game has quit can nothing be created; an empty collection
  // that belongs to no object answers then.
  static CarManager detached;
  return detached;
}

void CarManager::Awake() {
  ICarCollection::SetCurrent(this);
  IPlayerCars::SetCurrent(this);
}

void CarManager::OnDestroy() {
  ICarCollection::ClearCurrent(this);
  IPlayerCars::ClearCurrent(this);
}

PlayerCar& CarManager::AddPlayerCar(const std::string& carId) {
  if (PlayerCar* owned = GetPlayerCar(carId)) return *owned;
  playerCars.push_back(std::make_unique<PlayerCar>(carId));
  if (firstBoughtCar.empty()) firstBoughtCar = carId;
  if (!currentPlayerCarId || currentPlayerCarId->empty()) currentPlayerCarId = carId;
  return *playerCars.back();
}

PlayerCar* CarManager::GetPlayerCar(const std::string& carId) {
  for (const std::unique_ptr<PlayerCar>& car : playerCars)
    if (car->carId == carId) return car.get();
  return nullptr;
}

bool CarManager::IsCarOwned(const std::string& carId) const {
  return std::any_of(playerCars.begin(), playerCars.end(),
                     [&](const std::unique_ptr<PlayerCar>& car) { return car->carId == carId; });
}

bool CarManager::SetCurrentPlayerCarId(const std::string& carId) {
  if (!IsCarOwned(carId)) {
    Debug::LogError("CarManager: the player owns no car '" + carId + "' to make current");
    return false;
  }
  currentPlayerCarId = carId;
  return true;
}

PlayerCar* CarManager::CurrentPlayerCar() {
  return currentPlayerCarId ? GetPlayerCar(*currentPlayerCarId) : nullptr;
}

void CarManager::DebugSetPlayerCar() {
  if (!playerCars.empty()) currentPlayerCarId = playerCars.front()->carId;
}

void CarManager::IndexCatalog(std::vector<CarData> catalogueCars, std::vector<CarColorPreset> carColors,
                              std::vector<engine::Color> carDecalColors) {
  cars = std::move(catalogueCars);
  carIndex.clear();
  for (size_t i = 0; i < cars.size(); ++i) {
    cars[i].Init();
    carIndex.try_emplace(cars[i].id, i);
  }
  colors = std::move(carColors);
  decalColors = std::move(carDecalColors);
}

const CarData* CarManager::GetCar(const std::string& carId) const {
  auto found = carIndex.find(carId);
  return found == carIndex.end() ? nullptr : &cars[found->second];
}

CarColorPreset CarManager::GetColor(int32_t colorId) const {
  if (colorId >= 0 && static_cast<size_t>(colorId) < colors.size())
    return colors[static_cast<size_t>(colorId)];
  return CarColorPreset(engine::Color::White(), engine::Color::White());
}

engine::Color CarManager::GetDecalColor(int32_t decalColorId) const {
  if (decalColorId >= 0 && static_cast<size_t>(decalColorId) < decalColors.size())
    return decalColors[static_cast<size_t>(decalColorId)];
  return engine::Color::White();
}

const CarPartGroupData* CarManager::GetPartGroup(const std::string& carId,
                                                 const std::string& partGroupId) const {
  const CarData* car = GetCar(carId);
  if (!car) {
    Debug::LogError("CarManager.GetPartGroup: no catalogue car with id '" + carId + "'");
    return nullptr;
  }
  for (const CarPartGroupData& group : car->partGroups)
    if (group.id && *group.id == partGroupId) return &group;
  return nullptr;
}

UpgradeVals CarManager::GetUpgradesUnderRating(const std::string& carId, int32_t targetRating,
                                               std::optional<int32_t> engineStage) const {
  const CarData* car = GetCar(carId);
  if (!car) return UpgradeVals();
  if (targetRating >= car->ratingMax) return UpgradeVals::GetMax();

  static constexpr std::array<UpgradeType, 7> kRaiseOrder = {
      UpgradeType::Engine, UpgradeType::Turbo,  UpgradeType::Gearbox, UpgradeType::Tires,
      UpgradeType::Nitro,  UpgradeType::Intake, UpgradeType::Body,
  };
  UpgradeVals vals;
  if (engineStage) vals.SetVal(UpgradeType::Engine, *engineStage);
  for (int32_t level = 1; level <= UpgradeVals::maxStage; ++level) {
    for (UpgradeType type : kRaiseOrder) {
      if (engineStage && type == UpgradeType::Engine) continue;
      const int32_t previous = vals[type];
      vals.SetVal(type, level);
      if (car->GetUpgradedRating(vals) > targetRating) {
        vals.SetVal(type, previous);
        return vals;
      }
    }
  }
  return vals;
}
