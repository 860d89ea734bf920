#pragma once
// The currency pictures by size and colour; the value indexes
// MenuSprites::currencySprites.

#include <cstdint>

enum class CurrencySpriteKind : int32_t {
  CashSmall = 0,
  CashBig = 1,
  PremiumWhiteMedium = 2,
  PremiumOrangeSmall = 3,
  PremiumOrangeMedium = 4,
  PremiumOrangeBig = 5,
};

inline constexpr int32_t currencySpriteKindCount = 6;
