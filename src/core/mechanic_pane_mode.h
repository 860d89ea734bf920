#pragma once
// What the mechanic's screen offers when it opens: power boosts for the next
// races, or fuel (refill and the free fuel).

#include <cstdint>

enum class MechanicPaneMode : int32_t { Race = 0, Fuel = 1 };
