// The game's standard dialogs: the same texts, buttons and colours for the
// same situation on every screen. Every one closes on any button and on the
// back key.

#include <string>
#include <utility>
#include <vector>

#include "menu/popups/character_popup.h"
#include "menu/popups/popup.h"
#include "menu/popups/popup_manager.h"
#include "text/format_helper.h"

namespace {

using Action = PopupManager::Action;

// The button closes its popup after the action; with the default empty action a press only closes.
PopupButtonParams NoThanks(Action action = nullptr) {
  return PopupButtonParams(PopupButtonVariant::Grey, std::move(action), true, "popup_no_thanks");
}
PopupButtonParams Ok(PopupButtonVariant variant, Action action = nullptr) {
  return PopupButtonParams(variant, std::move(action), true, "popup_ok");
}
PopupButtonParams Orange(const char* labelId, Action action) {
  return PopupButtonParams(PopupButtonVariant::Orange, std::move(action), true, labelId);
}

// The back key closes it, running closeAction when there is one.
void Open(Popup& popup, Action closeAction, const char* titleId, const std::string& bodyId,
          std::vector<std::string> bodyArgs, std::vector<PopupButtonParams> buttons) {
  // This overload of Init makes the popup closable by the back key even when closeAction is empty.
  popup.Init(std::move(closeAction));
  if (titleId)
    popup.SetLabel(titleId, {});
  else
    popup.HideLabel();
  popup.SetBody(bodyId, std::move(bodyArgs));
  popup.SetButtons(std::move(buttons));
}

// closeAction is not run by a button press, since Popup::ButtonAction goes straight to Close. A
// caller that wants the same effect from a button and the back key must pass the action to both.
// When no clean popup is available, nothing is shown and no action runs.
void Normal(const char* titleId, const std::string& bodyId, std::vector<std::string> bodyArgs,
            std::vector<PopupButtonParams> buttons, Action closeAction = nullptr) {
  if (Popup* popup = PopupManager::GetCleanPopup())
    Open(*popup, std::move(closeAction), titleId, bodyId, std::move(bodyArgs), std::move(buttons));
}

void Character(CharacterPopup* popup, const char* picId, const char* titleId, const char* bodyId,
               std::vector<PopupButtonParams> buttons, Action closeAction = nullptr) {
  // The callers pass the result of the popup getter unchecked, so a null ends here.
  if (!popup) return;
  popup->Init(std::move(closeAction));
  // Unlike Open, this has no branch for a null title, so callers must give one.
  popup->SetLabel(titleId, {});
  popup->SetBody(bodyId, {});
  // The string selects the SetPic overload that records the id and clears the slot's children, not
  // the one that sets a sprite.
  popup->SetPic(std::string(picId));
  popup->SetButtons(std::move(buttons));
}

// Car, upgrade and purchase amounts go through this; decal and mechanic prices use std::to_string
// and appear as bare digits.
std::string Grouped(int32_t amount) { return FormatHelper::FormatNumber(amount); }

}  // namespace

void PopupManager::CreateNoNetPopup() {
  Normal("popup_no_net_label", "popup_no_net", {}, {Ok(PopupButtonVariant::Green)});
}

// The null title makes Open hide the label.
void PopupManager::CreateNoVideoPopup() { Normal(nullptr, "no_video", {}, {Ok(PopupButtonVariant::Green)}); }

void PopupManager::CreateRaceImpossiblePopup(Action upgradeAction, Action raceAnywayAction) {
  // Buttons stand left to right in list order: no thanks, race anyway, upgrade. No close action is
  // passed, so the back key just closes.
  Character(GetCleanBigCharPopup(), "mechanic", "popup_race_impossible_label", "popup_race_impossible_body",
            {NoThanks(), Orange("popup_race_impossible_race_anyway", std::move(raceAnywayAction)),
             Orange("popup_race_impossible_upg", std::move(upgradeAction))});
}

void PopupManager::CreateLowFuelDailyPopup(Action noThanksAction, Action sureAction) {
  // The action is needed twice, for the grey button and for the back key. The copy must be made
  // before the original is moved into the button, or the back key could be left with an empty
  // action.
  Action onClose = noThanksAction;
  Character(GetCleanCharPopup(), "mechanic", "popup_race_impossible_label", "popup_last_fuel_daily_prompt",
            {NoThanks(std::move(noThanksAction)), Orange("popup_sure", std::move(sureAction))}, std::move(onClose));
}

void PopupManager::CreateBuyCarPopup(CurrencyType currency, int32_t price, Action buyAction) {
  // The body text takes the currency tag first and the amount second; the same order holds for the
  // upgrade, decal and purchase texts.
  Normal("popup_pay_car_label", "popup_pay_car", {CurrencyTag(currency), Grouped(price)},
         {NoThanks(), Orange("popup_buy", std::move(buyAction))});
}

void PopupManager::CreateBuyUpgradePopup(CurrencyType currency, int32_t price, Action buyAction) {
  // Built once for both branches below; only one of them runs, so the list is moved once.
  std::vector<PopupButtonParams> buttons{NoThanks(), Orange("popup_buy", std::move(buyAction))};
  // A price of 0 or less asks without naming a price: 0 gives popup_get_upgrade with no arguments,
  // while 1 gives popup_pay_upgrade with the currency tag and the amount.
  if (price < 1)
    Normal("popup_pay_upgrade_label", "popup_get_upgrade", {}, std::move(buttons));
  else
    Normal("popup_pay_upgrade_label", "popup_pay_upgrade", {CurrencyTag(currency), Grouped(price)},
           std::move(buttons));
}

void PopupManager::CreateBuyDecalPopup(const Price& price, Action buyAction) {
  std::vector<PopupButtonParams> buttons{NoThanks(), Orange("popup_buy", std::move(buyAction))};
  // A price in both currencies is charged both, so both are named.
  if (price.HasCashPrice() && price.HasPremiumPrice()) {
    // The arguments alternate tag and amount: 500 cash with 20 gold gives [cash], 500, [gold], 20.
    Normal("popup_are_you_sure", "popup_pay_decal_both",
           {"[cash]", std::to_string(price.Cash()), "[gold]", std::to_string(price.PremiumCurrency())},
           std::move(buttons));
    // Needed because the buttons have been moved away by now; falling through would open a second
    // dialog without them.
    return;
  }
  // Cash above 0 wins, so 500 cash gives [cash] and 500. Otherwise the premium amount is named
  // under [gold], even if it is 0.
  const bool cash = price.Cash() > 0;
  Normal("popup_are_you_sure", "popup_pay_decal",
         {cash ? "[cash]" : "[gold]", std::to_string(cash ? price.Cash() : price.PremiumCurrency())},
         std::move(buttons));
}

void PopupManager::CreateBuyMechanicPopup(int32_t premiumCost, int32_t raceCount, Action buyAction) {
  // The cost comes first and the number of races second, as plain numbers without a currency tag.
  Normal("popup_pay_mech_label", "popup_pay_mech", {std::to_string(premiumCost), std::to_string(raceCount)},
         {NoThanks(), Orange("popup_buy", std::move(buyAction))});
}

// The empty follow-up leaves No thanks as the only button.
void PopupManager::CreateInsufficientFundsPopup(CurrencyType currency) { CreateInsufficientFundsPopup(currency, nullptr); }

void PopupManager::CreateInsufficientFundsPopup(CurrencyType currency, Action followUp) {
  // Every currency other than cash gets the gold texts.
  const bool cash = currency == CurrencyType::Cash;
  std::vector<PopupButtonParams> buttons{NoThanks()};
  // The screens that only tell pass no follow-up; the others offer the shop.
  if (followUp) buttons.push_back(Orange("popup_go_shop", std::move(followUp)));
  Normal(cash ? "popup_not_enough_cash_label" : "popup_not_enough_gold_label",
         cash ? "popup_not_enough_cash_body" : "popup_not_enough_gold_body", {}, std::move(buttons));
}

void PopupManager::CreateInsufficientGoldPopup(const std::string& bodyId, Action /*followUp*/) {
  Normal("popup_not_enough_gold_label", bodyId, {}, {NoThanks()});
}

void PopupManager::CreateIAPSuccessPopup(CurrencyType currency, int32_t amount) {
  Normal("popup_iap_label", "popup_iap", {CurrencyTag(currency), Grouped(amount)}, {Ok(PopupButtonVariant::Green)});
}

void PopupManager::CreateNoFuelPopup(Action getFuelAction) {
  Normal("popup_no_fuel_label", "popup_no_fuel", {}, {NoThanks(), Orange("popup_get_fuel", std::move(getFuelAction))});
}

void PopupManager::CreateSkipDeliveryPopup(Action skipAction) {
  Normal("popup_skip_delivery_label", "popup_skip_delivery", {},
         {NoThanks(), Orange("popup_button_delivery", std::move(skipAction))});
}

void PopupManager::CreateInfoPopup(Action okAction, Action closeAction, const std::string& titleId,
                                   const std::string& bodyId) {
  // The title is set even when its id is empty, whereas Open hides the label for a null one.
  // okAction belongs to the button and closeAction to the back key, so one way of closing never
  // runs both.
  if (Popup* popup = GetCleanPopup()) {
    popup->Init(std::move(closeAction));
    popup->SetLabel(titleId, {});
    popup->SetBody(bodyId, {});
    popup->SetButtons({Ok(PopupButtonVariant::Grey, std::move(okAction))});
  }
}
