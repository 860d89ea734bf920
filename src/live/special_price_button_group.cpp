#include "live/special_price_button_group.h"

#include <string>

#include "text/format_helper.h"

void SpecialPriceButtonGroup::Set(int32_t oldPremium, int32_t newPremium, int32_t cashBonus, int32_t discountPercent) {
  if (oldPriceLabel) oldPriceLabel->SetText(FormatHelper::FormatNumber(oldPremium));
  if (newPriceLabel) newPriceLabel->SetText(FormatHelper::FormatNumber(newPremium));
  if (percentLabel) percentLabel->SetText(std::to_string(discountPercent));
  if (bonusLabel) bonusLabel->Refresh(kBonusTextId, {FormatHelper::FormatNumber(cashBonus)});
}
