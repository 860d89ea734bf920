/*
 * Reads the owned cars from the save, answers questions about them by matching each one with its
 * catalogue entry through GetCar, and writes changes back. The catalogue has to be indexed before
 * the cars are loaded, because the load drops ids by it. Buying appends to the list and saves it,
 * while the current car is kept as an id and looked up in the list on request. Pointers handed out
 * for owned cars stay valid while cars are added, but a reload destroys the cars they point to.
 */
#include "garage/car_manager.h"

#include <algorithm>
#include <utility>

#include "content/game_data.h"
#include "core/creation_helper.h"
#include "core/debug.h"
#include "core/persistent_anchor.h"
#include "core/string_extensions.h"
#include "live/achievement_manager.h"
#include "online/game_services.h"
#include "player/save_manager.h"
#include "services/analytics.h"

// The instance is set before the save is read, so a call to Instance() during the loading finds
// this collection instead of starting a second one. After a failed spawn the next call tries
// again.
void CarManager::Create() {
  if (instance) return;
  instance = CreationHelper::SpawnScriptInstance<CarManager>(&PersistentAnchor::Get());
  if (!instance) return;
  if (const std::shared_ptr<GameData>& data = GameData::instance())
    instance->IndexCatalog(data->cars, data->carColors, data->carDecalColors, data->manufacturers, data->decals);
  instance->LoadPlayerCars();
  instance->LoadCurrentPlayerCar();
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

void CarManager::Load() {
  LoadCurrentPlayerCar();
  LoadPlayerCars();
}

void CarManager::LoadPlayerCars() {
  playerCars.clear();
  const std::string text = SaveManager::Instance().GetString(kPlayerCarsSection).value_or("");
  // Without a catalogue (its content failed to load) every id is kept.
  const bool dropUnknown = !CatalogueCars().empty();
  size_t start = 0;
  // With "a.b" (size 3) the first pass takes "a" and moves start to 2; the second finds no
  // separator, so end is clamped to 3, "b" is taken and start becomes 4, which ends the loop. A
  // trailing separator yields an empty id, skipped below.
  while (!text.empty() && start <= text.size()) {
    const size_t end = std::min(text.find(kIdSeparator, start), text.size());
    const std::string id = text.substr(start, end - start);
    start = end + 1;
    if (id.empty() || (dropUnknown && !GetCar(id))) continue;
    // The first id that passes the filter counts as the first bought: with "x.a" and x unknown to
    // the catalogue, that is a.
    if (playerCars.empty()) firstBoughtCar = id;
    std::unique_ptr<PlayerCar> car = PlayerCar::Load(id);
    auto same = std::find_if(playerCars.begin(), playerCars.end(),
                             [&](const std::unique_ptr<PlayerCar>& owned) { return owned->carId == id; });
    // The record just loaded replaces the earlier one, so an id has a single entry in the list.
    // BuyCar keeps the same rule by refusing owned cars.
    if (same != playerCars.end())
      *same = std::move(car);
    else
      playerCars.push_back(std::move(car));
  }
  // Stages kept before a capped race go back first: what arrived while the
  // game was closed is fitted over them, not undone by them.
  RestoreSavedPreRaceUpgrades();
  for (const std::unique_ptr<PlayerCar>& car : playerCars) car->FitNewUpgrades();
  // A stage still on its way is fitted when it arrives in this run.
  RefreshPendingDeliveries();
}

void CarManager::LoadCurrentPlayerCar() {
  currentPlayerCarId = SaveManager::Instance().GetString(kCurrentPlayerCarSection);
}

void CarManager::SavePlayerCars() {
  std::string text;
  // The separator goes before each car but the first, and an empty collection writes an empty
  // text, which loads as no cars. A car id must not contain the separator, or loading would split
  // it in two.
  for (const std::unique_ptr<PlayerCar>& car : playerCars) {
    if (!text.empty()) text += kIdSeparator;
    text += car->carId;
    car->Save(false);
  }
  SaveManager::Instance().SetString(kPlayerCarsSection, text);
}

void CarManager::SaveCurrentPlayerCar() {
  SaveManager::Instance().SetString(kCurrentPlayerCarSection, currentPlayerCarId);
}

PlayerCar* CarManager::BuyCar(const std::string& carId, bool deliverNow, int32_t colorId, bool makeCurrent) {
  if (IsCarOwned(carId)) return nullptr;
  if (playerCars.empty()) firstBoughtCar = carId;
  auto bought = std::make_unique<PlayerCar>(carId);
  // The reference outlives the move into the list below, because moving a unique_ptr leaves the
  // car itself where it is.
  PlayerCar& car = *bought;
  car.owned = true;
  car.Save(true);
  playerCars.push_back(std::move(bought));
  car.currentColorId = colorId;
  car.SetCurrentDecalToDefault();
  car.SetCurrentPartGroupToDefault();
  if (!deliverNow) {
    car.StartDelivery();
  } else if (makeCurrent) {
    // Set directly, without the ownership check of SetCurrentPlayerCarId, since the car is in the
    // list by now.
    currentPlayerCarId = carId;
    SaveCurrentPlayerCar();
  }
  const CarData* data = GetCar(carId);
  if (data && !data->upgradable) car.SetAllUpgrades(UpgradeVals::maxStage);
  // Further changes to the new car belong before this call, which writes the records that have
  // unsaved changes. The count reported next already includes this car, delivered or not.
  SavePlayerCars();
  GameServices::TryReportCollectedCars(GetPlayerCarCount());
  AchievementManager::Instance().CarBought();
  return &car;
}

PlayerCar& CarManager::AddPlayerCar(const std::string& carId) {
  if (PlayerCar* owned = GetPlayerCar(carId)) return *owned;
  const bool makeCurrent = !currentPlayerCarId || currentPlayerCarId->empty();
  PlayerCar* car = BuyCar(carId, true, 0, makeCurrent);
  // BuyCar returns null only for a car already owned, and the check at the top has returned for
  // those.
  return *car;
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

std::vector<PlayerCar*> CarManager::GetPlayerCars() {
  std::vector<PlayerCar*> cars;
  cars.reserve(playerCars.size());
  for (const std::unique_ptr<PlayerCar>& car : playerCars) cars.push_back(car.get());
  return cars;
}

// With tiers {1, 2, 2} a tier 1 car adds 1 and a tier 2 car adds 2; a car missing from the
// catalogue adds nothing.
int32_t CarManager::GetPlayerCarCountForTiers(const std::vector<int32_t>& tiers) const {
  int32_t count = 0;
  for (const std::unique_ptr<PlayerCar>& car : playerCars)
    if (const CarData* data = GetCar(car->carId))
      count += static_cast<int32_t>(std::count(tiers.begin(), tiers.end(), data->tier));
  return count;
}

int32_t CarManager::GetPlayerCarCountForManufacturer(const std::string& manufacturerId) const {
  return static_cast<int32_t>(std::count_if(playerCars.begin(), playerCars.end(), [&](const auto& car) {
    const CarData* data = GetCar(car->carId);
    return data && data->manufacturerId == manufacturerId;
  }));
}

// Ratings 300, 450 and 450 pick the second car, as the comparison is strict and the third does not
// beat it. Starting from 0 is what shuts out cars rated 0 or less. Cars without a catalogue entry
// are passed over, since the filter needs their data.
template <class Filter>
PlayerCar* CarManager::BestPlayerCar(Filter filter, bool includeDeliveries) const {
  PlayerCar* best = nullptr;
  int32_t bestRating = 0;
  for (const std::unique_ptr<PlayerCar>& car : playerCars) {
    const CarData* data = GetCar(car->carId);
    if (!data || !filter(*data)) continue;
    if (!includeDeliveries && car->IsBeingDelivered()) continue;
    const int32_t rating = car->GetRating();
    if (rating > bestRating) {
      best = car.get();
      bestRating = rating;
    }
  }
  return best;
}

std::optional<std::string> CarManager::GetBestPlayerCarForTiers(const std::vector<int32_t>& tiers) const {
  const PlayerCar* best = BestPlayerCar(
      [&](const CarData& data) { return std::find(tiers.begin(), tiers.end(), data.tier) != tiers.end(); }, false);
  if (!best) return std::nullopt;
  return best->carId;
}

void CarManager::SelectBestPlayerCarForTiers(const std::vector<int32_t>& tiers) {
  const PlayerCar* best = BestPlayerCar(
      [&](const CarData& data) { return std::find(tiers.begin(), tiers.end(), data.tier) != tiers.end(); }, true);
  // When no car qualifies, the current car stays as it was.
  if (best) SetCurrentPlayerCarId(best->carId);
}

void CarManager::SelectBestPlayerCarForManufacturer(const std::string& manufacturerId) {
  const PlayerCar* best =
      BestPlayerCar([&](const CarData& data) { return data.manufacturerId == manufacturerId; }, true);
  if (best) SetCurrentPlayerCarId(best->carId);
}

void CarManager::ReportCarDeliveriesToAnalytics() {
  for (const std::unique_ptr<PlayerCar>& car : playerCars) {
    // A car is reported when its delivery was seen running and has ended, or when its report flag
    // is set. Both flags are cleared after the event, which keeps a later call from sending it
    // again. A tier 3 car sends "tier3_wait_finish"; one the catalogue lacks sends
    // "tier0_wait_finish".
    const bool arrivedNow = car->deliveryWasActive && !car->IsBeingDelivered();
    if (!arrivedNow && !car->reportToAnalytics) continue;
    const CarData* data = GetCar(car->carId);
    const int32_t tier = data ? data->tier : 0;
    AnalyticsParameters parameters;
    parameters["end"] = int64_t{1};
    Analytics::ReportEvent("tier" + std::to_string(tier) + "_wait_finish", parameters);
    car->reportToAnalytics = false;
    car->deliveryWasActive = false;
  }
}

bool CarManager::SetCurrentPlayerCarId(const std::string& carId) {
  // The check comes before any change, so a refused id leaves the earlier choice intact in memory
  // and in the save.
  if (!IsCarOwned(carId)) {
    Debug::LogError(std::string(GetTag()) + "the player owns no car '" + carId + "' to make current");
    return false;
  }
  currentPlayerCarId = carId;
  SaveCurrentPlayerCar();
  return true;
}

PlayerCar* CarManager::CurrentPlayerCar() {
  return currentPlayerCarId ? GetPlayerCar(*currentPlayerCarId) : nullptr;
}

const CarData* CarManager::CurrentPlayerCarData() {
  const PlayerCar* car = CurrentPlayerCar();
  return car ? GetCar(car->carId) : nullptr;
}

// The fallback of 1 also covers a stored id that names no owned car and an owned car without a
// catalogue entry, so a result of 1 does not prove there is a current car.
int32_t CarManager::CurrentPlayerCarTier() {
  const CarData* data = CurrentPlayerCarData();
  return data ? data->tier : 1;
}

bool CarManager::AnyNewCars() const {
  return std::any_of(playerCars.begin(), playerCars.end(),
                     [](const std::unique_ptr<PlayerCar>& car) { return car->isNew; });
}

std::vector<PlayerCar*> CarManager::GetPlayerCarsByTier(int32_t tier, bool includeDelivering) {
  std::vector<PlayerCar*> found;
  for (const std::unique_ptr<PlayerCar>& car : playerCars) {
    const CarData* data = GetCar(car->carId);
    if (!data || data->tier != tier) continue;
    if (!includeDelivering && car->IsBeingDelivered()) continue;
    found.push_back(car.get());
  }
  return found;
}

int32_t CarManager::GetPlayerCarCountForTier(int32_t tier) const {
  return GetPlayerCarCountForTiers({tier});
}

void CarManager::DebugSetPlayerCar() {
  // Changes the id in memory only; until SaveCurrentPlayerCar runs, a Load brings the stored one
  // back.
  if (!playerCars.empty()) currentPlayerCarId = playerCars.front()->carId;
}

std::vector<const CarData*> CarManager::GetCars(const std::function<bool(const CarData&)>& filter,
                                                bool excludeOwned) const {
  std::vector<const CarData*> found;
  for (const CarData& car : CatalogueCars()) {
    // A later record of an id is not the catalogue's car.
    if (GetCar(car.id) != &car) continue;
    // The filter runs only on buyable cars. The pointers collected lead into the catalogue itself
    // and are not copies.
    if (!car.buyable || !filter(car)) continue;
    if (excludeOwned && IsCarOwned(car.id)) continue;
    found.push_back(&car);
  }
  return found;
}

std::vector<const CarData*> CarManager::GetCarsByTier(const std::string& tier, bool excludeOwned) const {
  const std::optional<int32_t> number = StringExtensions::ParseWhole<int32_t>(tier);
  if (!number) return {};
  return GetCars([&](const CarData& car) { return car.tier == *number; }, excludeOwned);
}

std::vector<const CarData*> CarManager::GetCars(CarFilterType type, const std::string& value,
                                                bool excludeOwned) const {
  switch (type) {
    case CarFilterType::Tier:
      return GetCarsByTier(value, excludeOwned);
    case CarFilterType::Manufacturer:
      return GetCars([&](const CarData& car) { return car.manufacturerId == value; }, excludeOwned);
    case CarFilterType::Car:
      // The list has one entry even for an unknown id, so callers must test that entry for null
      // rather than test the list for being empty.
      return {GetCar(value)};
  }
  return {};
}

int32_t CarManager::GetCarCountForTier(int32_t tier, bool excludeOwned) const {
  // Counting through GetCars leaves out unbuyable cars and repeated records here too.
  return static_cast<int32_t>(GetCars([&](const CarData& car) { return car.tier == tier; }, excludeOwned).size());
}

void CarManager::DebugPrintAllCars() const {
  // This walks the raw records, so unbuyable cars and repeated ids are printed as well.
  for (const CarData& car : CatalogueCars()) Debug::Log(std::string(GetTag()) + "car " + car.id);
}
