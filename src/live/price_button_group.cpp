/*
 * Arranges a cash and a premium button for a price and forwards their presses to the control by
 * method name. Init must run before the first SetPrice, which moves the premium button between the
 * two recorded positions.
 */
#include "live/price_button_group.h"

namespace {

void Show(PriceButton* button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}

}  // namespace

void PriceButtonGroup::Init() {
  if (positionsTaken) return;
  positionsTaken = true;
  if (cashButton) cashButtonStartPos = cashButton->transform().localPosition();
  if (premiumButton) premiumButtonStartPos = premiumButton->transform().localPosition();
}

void PriceButtonGroup::SetPrice(const Price& price) {
  PriceButton* cash = cashButton.Get();
  PriceButton* premium = premiumButton.Get();
  engine::GameObject* orObject = orGameobject.Get();
  if (price.HasBothPrices()) {
    if (cash) cash->Set(price);
    Show(cash, true);
    if (orObject) orObject->SetActive(true);
    if (premium) {
      premium->Set(price);
      // Put back each time, because an earlier premium-only price may have moved the button to the
      // cash place.
      premium->transform().SetLocalPosition(premiumButtonStartPos);
    }
    Show(premium, true);
  } else if (price.HasAnyPrice()) {
    if (orObject) orObject->SetActive(false);
    // One price is left in this branch, so a cash part below 1 means the price is in premium
    // currency.
    if (price.Cash() < 1) {
      if (premium) {
        premium->Set(price);
        premium->transform().SetLocalPosition(cashButtonStartPos);
      }
      Show(premium, true);
      Show(cash, false);
    } else {
      if (cash) cash->Set(price);
      Show(cash, true);
      Show(premium, false);
    }
  } else {
    // No price at all reads as free, shown on the cash button.
    if (cash) cash->SetFree();
    Show(cash, true);
    if (orObject) orObject->SetActive(false);
    Show(premium, false);
  }
}

void PriceButtonGroup::BuyWithCashAction() {
  // Without a control the press does nothing.
  if (engine::Behaviour* target = control.Get()) target->Invoke(engine::MethodName("BuyWithCashAction"), 0);
}

void PriceButtonGroup::BuyWithPremiumAction() {
  if (engine::Behaviour* target = control.Get()) target->Invoke(engine::MethodName("BuyWithPremiumAction"), 0);
}
