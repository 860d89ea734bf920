#pragma once
// What an entry of a scrolling list stands for.

#include <cstdint>

enum class ButtonListItemType : int32_t {
  FilterTier = 0,
  FilterManufacturer = 1,
  Car = 2,
  Upgrade = 3,
  GarageCar = 4,
  Decal = 5,
  Daily = 6,
};
