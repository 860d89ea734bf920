/*
 * Writes the premium prices, the discount and the bonus line of a purchase button into its labels,
 * skipping a label whose reference is empty.
 */
#include "live/special_price_button_group.h"

#include <string>
#include <string_view>

#include "text/format_helper.h"
#include "text/string_manager.h"

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // The search resumes behind the inserted text, so a replacement containing the searched text is
  // not replaced again; an empty search text would never end the loop.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

std::string SpecialPriceButtonGroup::BonusText(int32_t cashBonus) {
  std::string text = StringManager::Get(kBonusTextId);
  // Swapped before the amount goes in, so only the stored text is searched.
  ReplaceAll(text, "[cabl]", "[cash]");
  return StringManager::FormatText(text, FormatArguments{FormatArgument::Of(FormatHelper::FormatNumber(cashBonus))});
}

void SpecialPriceButtonGroup::Set(int32_t oldPremium, int32_t newPremium, int32_t cashBonus, int32_t discountPercent) {
  if (inactivePriceDisplay) inactivePriceDisplay->SetText(FormatHelper::FormatNumber(oldPremium));
  if (activePriceDisplay) activePriceDisplay->SetText(FormatHelper::FormatNumber(newPremium));
  if (RichStringLabel* bonus = bonusDisplay.Get()) {
    bonus->gameObject().SetActive(true);
    bonus->SetText(BonusText(cashBonus));
  }
  if (discountDisplay) discountDisplay->SetText(std::to_string(discountPercent));
}
