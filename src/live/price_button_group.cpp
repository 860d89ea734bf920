#include "live/price_button_group.h"

#include "text/format_helper.h"

void PriceButtonGroup::Init() {
  if (positionsTaken) return;
  positionsTaken = true;
  if (cashButton) cashPosition = cashButton->transform().localPosition();
  if (premiumButton) premiumPosition = premiumButton->transform().localPosition();
}

void PriceButtonGroup::SetPrice(const Price& price) {
  const bool both = price.HasBothPrices();
  const bool cash = price.HasCashPrice() || !price.HasAnyPrice();
  const bool premium = price.HasPremiumPrice();
  if (orObject) orObject->SetActive(both);
  if (cashButton) {
    cashButton->SetActive(cash);
    cashButton->transform().SetLocalPosition(cashPosition);
  }
  if (premiumButton) {
    premiumButton->SetActive(premium);
    premiumButton->transform().SetLocalPosition(both ? premiumPosition : cashPosition);
  }
  if (cashLabel) cashLabel->SetText(FormatHelper::FormatNumber(price.Cash()));
  if (premiumLabel) premiumLabel->SetText(FormatHelper::FormatNumber(price.PremiumCurrency()));
}
