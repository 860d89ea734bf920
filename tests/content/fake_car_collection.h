/*
 * Answers collection look-ups from plain vectors that the test fills directly, so a query finds
 * just what the test pushed. The constructor registers the object and the destructor withdraws it,
 * so code that uses the current collection has to run while the fake is alive. GetCar, GetColor
 * and GetDecalColor count themselves in lookups, and Car builds entries ready to push into cars.
 */
#pragma once
// A car collection for the content tests: a handful of catalogue cars with
// full upgrade tables, registered as the collection in use while it lives.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/car_data.h"
#include "content/i_car_collection.h"

class FakeCarCollection : public ICarCollection {
 public:
  FakeCarCollection() { ICarCollection::SetCurrent(this); }
  ~FakeCarCollection() override { ICarCollection::ClearCurrent(this); }
  // Registration goes by address: a copy would not have registered itself, yet its destructor
  // would still call ClearCurrent.
  FakeCarCollection(const FakeCarCollection&) = delete;
  FakeCarCollection& operator=(const FakeCarCollection&) = delete;

  // The result points into cars, so it dangles once a later push_back makes the vector reallocate.
  // With a repeated id the first entry wins.
  const CarData* GetCar(const std::string& carId) const override {
    ++lookups;
    for (const CarData& car : cars)
      if (car.id == carId) return &car;
    return nullptr;
  }
  CarColorPreset GetColor(int32_t colorId) const override {
    ++lookups;
    if (colorId >= 0 && static_cast<size_t>(colorId) < colors.size())
      return colors[static_cast<size_t>(colorId)];
    return CarColorPreset(engine::Color::White(), engine::Color::White());
  }
  engine::Color GetDecalColor(int32_t decalColorId) const override {
    ++lookups;
    if (decalColorId >= 0 && static_cast<size_t>(decalColorId) < decalColors.size())
      return decalColors[static_cast<size_t>(decalColorId)];
    return engine::Color::White();
  }
  // Counts one look-up, through GetCar, whether or not the group exists.
  const CarPartGroupData* GetPartGroup(const std::string& carId,
                                       const std::string& partGroupId) const override {
    const CarData* car = GetCar(carId);
    if (!car) return nullptr;
    for (const CarPartGroupData& group : car->partGroups)
      if (group.id == partGroupId) return &group;
    return nullptr;
  }

  bool IsCarOwned(const std::string& carId) const override {
    return std::find(owned.begin(), owned.end(), carId) != owned.end();
  }

  // A car with every kind at six stages: stage n of any kind adds 10 x n power
  // and rates n (so all stages at n rate ratingBase + 7n).
  static CarData Car(std::string id, int32_t tier, int32_t basePower, int32_t ratingBase,
                     std::string manufacturerId = "1") {
    CarData car;
    car.id = std::move(id);
    car.tier = tier;
    car.manufacturerId = std::move(manufacturerId);
    car.stats = StatGroup(basePower, 2679, 3174, 510, 3, 100);
    car.ratingBase = ratingBase;
    // The 7 kinds at stage 5 add 7 x 5 = 35, so a ratingBase of 100 gives a maximum of 135.
    car.ratingMax = ratingBase + 35;
    car.upgradeGroupsRaw.clear();
    for (int32_t k = 0; k < upgradeTypeCount; ++k) {
      UpgradeGroup group(static_cast<UpgradeType>(k));
      for (int32_t n = 0; n <= 5; ++n) {
        auto stage = std::make_shared<Upgrade>();
        stage->level = n;
        stage->statChange = StatGroup(10, 0, 0, 0, 0, 0);
        stage->rankModifier = n;
        group.upgrades.push_back(stage);
      }
      car.upgradeGroupsRaw.push_back(group);
    }
    // Init follows the loop so that it sees the full set of groups.
    car.Init();
    return car;
  }

  std::vector<CarData> cars;
  std::vector<std::string> owned;
  std::vector<CarColorPreset> colors;
  std::vector<engine::Color> decalColors;
  mutable int lookups = 0;
};
