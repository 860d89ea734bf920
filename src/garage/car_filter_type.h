#pragma once
// How the dealer narrows the catalogue: by tier, by maker, or to one car.

#include <cstdint>

enum class CarFilterType : int32_t { Tier = 0, Manufacturer = 1, Car = 2 };
