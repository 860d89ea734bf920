/*
 * Turns a price into its dotted save text and back; GetSave and LoadFrom must agree on the order,
 * cash before premium currency.
 */
#include "content/price.h"

#include <vector>

#include "core/debug.h"
#include "core/helper.h"

std::string Price::GetSave() const { return std::to_string(cash) + "." + std::to_string(premiumCurrency); }

std::optional<Price> Price::LoadFrom(std::string_view text) {
  // A piece that is not a whole number is logged by the parser.
  std::optional<std::vector<int32_t>> parts = Helper::ParseStringToIntArray(text, '.');
  if (!parts) return std::nullopt;
  if (parts->size() < 2) {
    Debug::LogError("Price: \"" + std::string(text) + "\" has no premium part");
    return std::nullopt;
  }
  // Further parts are ignored: "5.6.7" gives cash 5 and premium 6.
  return Price((*parts)[0], (*parts)[1]);
}

std::string Price::ToString() const {
  return "[Price: cash=" + std::to_string(cash) + ", premium=" + std::to_string(premiumCurrency) +
         "]";
}
