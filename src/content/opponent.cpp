/*
 * Works out how the other car of a race looks and performs, combining its own car configuration
 * with the catalogue entry of the same id. The Refresh methods draw name, paint and decal into the
 * current fields, where they stay until the next draw. Both GetStats forms pass their figures
 * through WithPowerCorrection, which adjusts the power alone. Without a configuration, the queries
 * about the car log an error and give a fallback.
 */
#include "content/opponent.h"

#include "content/car_data.h"
#include "content/engine_profile.h"
#include "content/game_data.h"
#include "content/i_car_collection.h"
#include "core/array_extensions.h"
#include "core/debug.h"
#include "core/game_utils.h"
#include "core/text_form.h"

std::optional<std::string> OpponentNames::GetRandom() const {
  if (names.empty()) return std::nullopt;
  return ArrayExtensions::GetRandom(names);
}

std::string Opponent::Name() const { return name.empty() ? currentName.value_or("") : name; }

void Opponent::RefreshName() {
  const std::shared_ptr<GameData>& data = GameData::instance();
  if (!data) {
    Debug::LogError("Opponent.RefreshName: the game data is not loaded");
    currentName.reset();
    return;
  }
  // An empty list leaves currentName unset, and Name then gives an empty text unless the opponent
  // has a fixed one.
  currentName = data->opponentNames.GetRandom();
}

void Opponent::RefreshColor() {
  if (!carParams) {
    Debug::LogError("Opponent.RefreshColor: the opponent has no car");
    // The paint drawn earlier stays, unlike the name, which RefreshName clears when it fails.
    return;
  }
  currentColor = carParams->GetColor();
}

void Opponent::RefreshDecal() {
  if (!carParams) {
    Debug::LogError("Opponent.RefreshDecal: the opponent has no car");
    return;
  }
  currentDecal = carParams->GetDecalId();
}

float Opponent::GetPowerMultiplier() {
  if (!carParams) {
    Debug::LogError("Opponent.GetPowerMultiplier: the opponent has no car");
    return 1;
  }
  return GameUtils::GetPowerMultiplier(carParams->Rating(), rating);
}

int32_t Opponent::GetCarTier() const {
  if (!carParams) {
    Debug::LogError("Opponent.GetCarTier: the opponent has no car");
    return 0;
  }
  ICarCollection* collection = ICarCollection::Require("Opponent.GetCarTier");
  const CarData* car = collection ? collection->GetCar(carParams->id) : nullptr;
  if (!car) {
    // Logged only when the collection was there, so a missing collection is not mistaken for an
    // unknown id.
    if (collection) Debug::LogError("Opponent.GetCarTier: no catalogue car with id '" + carParams->id + "'");
    return 0;
  }
  return car->tier;
}

StatGroup Opponent::WithPowerCorrection(const StatGroup& stats) const {
  ICarCollection* collection = ICarCollection::Require("Opponent.GetStats");
  const CarData* car = collection && carParams ? collection->GetCar(carParams->id) : nullptr;
  // Without the catalogue car there is no base power to work the cut out from, so the figures go
  // back unchanged.
  if (!car) return stats;
  // The cut comes from the catalogue car's base power, so upgrades do not change it: base 200 and
  // multiplier 0.75 cut 50, taking 260 to 210, while 1.25 would add 50.
  const int32_t cut = TruncateToInt(static_cast<float>(car->stats.Power()) * (1.0f - baseEngineMultiplier));
  // 32-bit wrap-around like the rest of the figures' arithmetic.
  const int32_t power =
      static_cast<int32_t>(static_cast<uint32_t>(stats.Power()) - static_cast<uint32_t>(cut));
  return StatGroup(power, stats.Weight(), stats.Grip(), stats.Gearbox(), stats.NitroTime(),
                   stats.NitroPower());
}

StatGroup Opponent::GetStats() {
  if (!carParams) {
    Debug::LogError("Opponent.GetStats: the opponent has no car");
    return StatGroup();
  }
  return WithPowerCorrection(carParams->Stats());
}

StatGroup Opponent::GetStats(const UpgradeVals& upgrades) const {
  if (!carParams) {
    Debug::LogError("Opponent.GetStats: the opponent has no car");
    return StatGroup();
  }
  ICarCollection* collection = ICarCollection::Require("Opponent.GetStats");
  const CarData* car = collection ? collection->GetCar(carParams->id) : nullptr;
  if (!car) return StatGroup();
  return WithPowerCorrection(car->GetUpgradedStats(upgrades));
}

StatGroup Opponent::GetStatsAgainstCar(const std::string& /*carId*/) { return GetStats(); }

// The result points into timeVariants, so it holds only until that list changes or the opponent
// goes.
const OpponentTimeVariant* Opponent::GetVariantForCar(std::string_view carId) const {
  for (const OpponentTimeVariant& variant : timeVariants)
    if (variant.forCar == carId) return &variant;
  return nullptr;
}

std::string Opponent::ToString() const {
  return "[Opponent: rating=" + std::to_string(rating) + ", carParams=" + TextForm::Of(carParams) +
         ", baseEngineMultiplier=" + TextForm::Of(baseEngineMultiplier) +
         ", currentColor=" + (currentColor ? "CarColorPreset" : "") +
         ", currentDecal=" + TextForm::Of(currentDecal) + ", currentName=" + TextForm::Of(currentName) + "]";
}
