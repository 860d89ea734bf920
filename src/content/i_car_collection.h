#pragma once
// What the content and the car configurations ask of the car collection: the
// catalogue car of an id, paint and decal colours by id, a car's body kit.
// The collection lives above the content (garage/car_manager.h implements this
// and registers itself when it is created), so the content reaches it only
// through this interface.

#include <cstdint>
#include <string>

#include "content/car_color_preset.h"
#include "engine/math/color.h"

class CarData;
struct CarPartGroupData;

class ICarCollection {
 public:
  virtual ~ICarCollection() = default;

  // The catalogue car of that id; null for an unknown id.
  virtual const CarData* GetCar(const std::string& carId) const = 0;
  virtual CarColorPreset GetColor(int32_t colorId) const = 0;
  virtual engine::Color GetDecalColor(int32_t decalColorId) const = 0;
  // Null when the car has no such kit (and, logged, when the car is unknown).
  virtual const CarPartGroupData* GetPartGroup(const std::string& carId,
                                               const std::string& partGroupId) const = 0;
  virtual bool IsCarOwned(const std::string& carId) const = 0;

  // The collection in service; null until it has been created.
  static ICarCollection* Current();
  static void SetCurrent(ICarCollection* collection);
  // Clears the registration only when it is still `collection`.
  static void ClearCurrent(const ICarCollection* collection);

  // Current() or, with one error line naming `caller`, null.
  static ICarCollection* Require(const char* caller);
};
