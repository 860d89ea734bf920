#pragma once
// What a race or a body kit pays: cash, premium currency and experience.

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "content/xml_field.h"

class Reward {
 public:
  static constexpr std::string_view xmlTypeName = "Reward";

  Reward() = default;
  Reward(int32_t cash, int32_t premiumCurrency, int32_t xp)
      : cash(cash), premiumCurrency(premiumCurrency), xp(xp) {}

  int32_t Cash() const { return cash; }
  void SetCash(int32_t value) { cash = value; }
  int32_t PremiumCurrency() const { return premiumCurrency; }
  void SetPremiumCurrency(int32_t value) { premiumCurrency = value; }
  int32_t Xp() const { return xp; }
  void SetXp(int32_t value) { xp = value; }

  friend Reward operator+(const Reward& a, const Reward& b);
  Reward& operator+=(const Reward& other) { return *this = *this + other; }
  friend bool operator==(const Reward&, const Reward&) = default;

  std::string ToString() const;
  friend std::ostream& operator<<(std::ostream& out, const Reward& r) { return out << r.ToString(); }

  // The content carries the three figures twice, as attributes and as child
  // elements; the elements are read last and so win.
  template <class V, class Self>
  static void Describe(V& v, Self& self) {
    v.Attribute("cash", self.cash);
    v.Attribute("premium", self.premiumCurrency);
    v.Attribute("xp", self.xp);
    v.Element("Cash", self.cash);
    v.Element("PremiumCurrency", self.premiumCurrency);
    v.Element("Xp", self.xp);
  }

 private:
  int32_t cash = 0;
  int32_t premiumCurrency = 0;
  int32_t xp = 0;
};
