/*
 * Resolves a car configuration against the car collection into figures, colours, catalogue entries
 * and a simulated time. Figures and rating sit behind a dirty flag: SetUpgrades raises it, and the
 * next Stats or Rating call runs Refresh, which clears it. The simulated time has a cache of its
 * own, matched by car id, stages and boost instead of that flag. Without a collection the methods
 * give null, white or the text they can offer alone, after the collection has been asked for under
 * the caller's name.
 */
#include "content/car_params.h"

#include "content/car_data.h"
#include "content/decal_data.h"
#include "content/i_car_collection.h"
#include "core/array_extensions.h"
#include "core/debug.h"
#include "engine/world/resettable_static.h"

CarParams::SimHooks& CarParams::Hooks() { return engine::ResettableStatic<CarParams, SimHooks>(); }

const CarData* CarParams::FindCar(const char* caller) const {
  ICarCollection* collection = ICarCollection::Require(caller);
  if (!collection) return nullptr;
  const CarData* car = collection->GetCar(id);
  if (!car) Debug::LogError(std::string(caller) + ": no catalogue car with id '" + id + "'");
  return car;
}

StatGroup CarParams::Stats() {
  if (dirty) Refresh();
  return stats;
}

int32_t CarParams::Rating() {
  if (dirty) Refresh();
  return rating;
}

void CarParams::Refresh() {
  ICarCollection* collection = ICarCollection::Require("CarParams.Refresh");
  // Without a collection stay dirty, so the first read after it exists is right.
  if (!collection) return;
  const CarData* car = collection->GetCar(id);
  if (!car) {
    Debug::LogError("CarParams.Refresh: no catalogue car with id '" + id + "'");
    stats = StatGroup();
    rating = 0;
    // An unknown id counts as settled at zero figures, so later reads do not search and log again.
    // After the id is changed, Refresh or SetUpgrades has to run before the figures follow.
    dirty = false;
    return;
  }
  stats = car->GetUpgradedStats(upgradeLevels);
  rating = car->GetUpgradedRating(upgradeLevels);
  if (decalId.empty() || decalId == "0") {
    // A car that lists no decals leaves decalId as it was.
    if (const CarDecalData* decal = car->GetDefaultCarDecal()) decalId = decal->decalId;
  }
  dirty = false;
}

void CarParams::SetUpgrades(const UpgradeVals& vals) {
  // The time belongs to the stages it was simulated with.
  if (vals != upgradeLevels) {
    simdPlayerTime.reset();
    simdFor.reset();
  }
  upgradeLevels = vals;
  dirty = true;
}

CarColorPreset CarParams::GetColor() {
  // The draw is stored in colorId, so later calls show the same paint. If the car is not found the
  // id stays random and the next call draws again.
  if (colorId == RandomColorId) {
    if (const CarData* car = FindCar("CarParams.GetColor"))
      colorId = ArrayExtensions::GetRandom(car->colorIds);
  }
  if (ICarCollection* collection = ICarCollection::Require("CarParams.GetColor"))
    return collection->GetColor(colorId);
  return CarColorPreset(engine::Color::White(), engine::Color::White());
}

engine::Color CarParams::GetDecalColor() const {
  if (ICarCollection* collection = ICarCollection::Require("CarParams.GetDecalColor"))
    return collection->GetDecalColor(decalColorId);
  return engine::Color::White();
}

std::string CarParams::GetDecalId() const {
  if (!IsDecalRandom()) return decalId;
  const CarData* car = FindCar("CarParams.GetDecalId");
  // Only a random decal needs the catalogue; a fixed id has already been returned as it stands,
  // without checking that the car offers it.
  if (!car || car->decals.empty()) return std::string(DecalData::NoneId);
  return ArrayExtensions::GetRandom(car->decals).decalId;
}

const CarDecalData* CarParams::GetCarDecal() const {
  const CarData* car = FindCar("CarParams.GetCarDecal");
  return car ? car->GetCarDecal(decalId) : nullptr;
}

const CarPartGroupData* CarParams::GetCarPartGroup() const {
  if (!partGroupId || partGroupId->empty()) return nullptr;
  ICarCollection* collection = ICarCollection::Require("CarParams.GetCarPartGroup");
  return collection ? collection->GetPartGroup(id, *partGroupId) : nullptr;
}

int32_t CarParams::GetSimTime(bool force, bool boosted) {
  const SimHooks& hooks = Hooks();
  // An unset hook counts as no boost. The boost is settled before the cache is consulted, so a
  // time from a boosted run is not handed out once the boost has ended.
  const bool boostedRun = boosted || (hooks.mechanicBoostActive && hooks.mechanicBoostActive());
  // Built before the run because simulate receives this object as non-const; the stored key
  // describes the configuration the run started with.
  SimKey key{id, upgradeLevels, boostedRun};
  if (!force && simdPlayerTime && simdFor == key) return *simdPlayerTime;
  if (!hooks.simulate) {
    Debug::LogError("CarParams.GetSimTime: no race simulator is available");
    // This value is not cached, so a call made after the simulator is installed still runs it.
    return NoSimTime;
  }
  const int32_t time = hooks.simulate(*this, boostedRun);
  simdPlayerTime = time;
  simdFor = std::move(key);
  return time;
}

std::string CarParams::ToString() const {
  return "[CarParams: id=" + id + ", decalId=" + decalId + ", upgradeLevels=" + upgradeLevels.ToString() +
         ", colorId=" + std::to_string(colorId) + ", partGroupId=" + partGroupId.value_or("") + "]";
}
