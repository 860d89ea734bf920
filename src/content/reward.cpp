/*
 * Adds rewards field by field and formats them as text.
 */
#include "content/reward.h"

namespace {

int32_t Add(int32_t a, int32_t b) {
  // Signed overflow is undefined, so the sum is unsigned and wraps: 2147483647 + 1 gives
  // -2147483648.
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

}  // namespace

Reward operator+(const Reward& a, const Reward& b) {
  return Reward(Add(a.cash, b.cash), Add(a.premiumCurrency, b.premiumCurrency), Add(a.xp, b.xp));
}

std::string Reward::ToString() const {
  return "[Reward: Cash=" + std::to_string(cash) + ", PremiumCurrency=" +
         std::to_string(premiumCurrency) + ", Xp=" + std::to_string(xp) + "]";
}
