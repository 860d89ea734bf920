#pragma once
// A cost in cash and premium currency; 0 and 0 means free.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "content/xml_field.h"

class Price {
 public:
  static constexpr std::string_view xmlTypeName = "price";

  Price() = default;
  Price(int32_t cash, int32_t premiumCurrency) : cash(cash), premiumCurrency(premiumCurrency) {}

  int32_t Cash() const { return cash; }
  void SetCash(int32_t value) { cash = value; }
  int32_t PremiumCurrency() const { return premiumCurrency; }
  void SetPremiumCurrency(int32_t value) { premiumCurrency = value; }

  bool HasCashPrice() const { return cash > 0; }
  bool HasPremiumPrice() const { return premiumCurrency > 0; }
  bool HasAnyPrice() const { return cash > 0 || premiumCurrency > 0; }
  bool HasBothPrices() const { return cash >= 1 && premiumCurrency > 0; }

  // Cash and premium currency joined by "." (1500 and 20 give 1500.20).
  std::string GetSave() const;
  // The first two integers of a saved text; empty (with an error logged) when
  // the text has no "." or a part is not an integer.
  static std::optional<Price> LoadFrom(std::string_view text);

  std::string ToString() const;
  friend std::ostream& operator<<(std::ostream& out, const Price& p) { return out << p.ToString(); }
  friend bool operator==(const Price&, const Price&) = default;

  template <class V, class Self>
  static void Describe(V& v, Self& self) {
    v.Attribute("cash", self.cash);
    v.Attribute("premium", self.premiumCurrency);
  }

 private:
  int32_t cash = 0;
  int32_t premiumCurrency = 0;
};
