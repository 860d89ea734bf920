#pragma once
// The game's two currencies.

#include <cstdint>

enum class CurrencyType : int32_t { Cash = 0, Premium = 1 };
