// Every standard dialog, as one table: its template, title, body and
// arguments, its buttons left to right (colour, label, action) and what the
// back key runs.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/i_popup_service.h"
#include "popup_rig.h"

namespace {

using popup_rig::PopupTest;

// One expected button. Its place in the row is also the index that ButtonAction takes.
struct Button {
  PopupButtonVariant variant;
  std::string label;
  // The action it runs, "" for none.
  std::string action;
};

// One row of the table: how to open a dialog and what must then be found on it. A new standard
// dialog is covered by adding a row, with no change to the test.
struct Dialog {
  const char* name;
  // Opens the dialog, its actions recording their names.
  std::function<void(std::function<std::function<void()>(std::string)>)> open;
  // The opened popup's object carries its template's name, which is how the test tells the
  // templates apart.
  const char* templateName;
  // "" when the title is hidden.
  std::string title;
  std::string body;
  // Compared in order and as finished text, so the grouping of digits counts: a car's price is
  // expected as "76 000", a decal's as "12000".
  std::vector<std::string> bodyArgs;
  // Listed by place on screen, which need not be the order of the factory's arguments. The race
  // impossible dialog is given the upgrade action first, yet its upgrade button stands last.
  std::vector<Button> buttons;
  // What the back key runs, "" for nothing but the close.
  std::string back;
};

constexpr auto Grey = PopupButtonVariant::Grey;
constexpr auto Green = PopupButtonVariant::Green;
constexpr auto Orange = PopupButtonVariant::Orange;
constexpr auto Cash = CurrencyType::Cash;
// The texts call this currency gold: its rows expect "[gold]" and the popup_not_enough_gold ids.
constexpr auto Premium = CurrencyType::Premium;

// Rec turns a name into an action that records that name, so a row can say which action belongs to
// which button without any real effect. Rows whose dialog takes no action ignore it. An upgrade at
// price 0 is a case of its own, with another body text and no arguments.
const std::vector<Dialog>& Dialogs() {
  using Rec = std::function<std::function<void()>(std::string)>;
  // Built on the first call and kept, so the reference handed out stays valid for the whole run.
  static const std::vector<Dialog> dialogs{
      {"no net", [](Rec) { PopupManager::CreateNoNetPopup(); }, "Popup", "popup_no_net_label", "popup_no_net", {},
       {{Green, "popup_ok", ""}}, ""},
      {"no video", [](Rec) { PopupManager::CreateNoVideoPopup(); }, "Popup", "", "no_video", {},
       {{Green, "popup_ok", ""}}, ""},
      {"race impossible",
       [](Rec r) { PopupManager::CreateRaceImpossiblePopup(r("upgrade"), r("race anyway")); }, "CharacterBigPopup",
       "popup_race_impossible_label", "popup_race_impossible_body", {},
       {{Grey, "popup_no_thanks", ""},
        {Orange, "popup_race_impossible_race_anyway", "race anyway"},
        {Orange, "popup_race_impossible_upg", "upgrade"}},
       ""},
      {"low fuel daily", [](Rec r) { PopupManager::CreateLowFuelDailyPopup(r("no thanks"), r("sure")); },
       "CharacterPopup", "popup_race_impossible_label", "popup_last_fuel_daily_prompt", {},
       {{Grey, "popup_no_thanks", "no thanks"}, {Orange, "popup_sure", "sure"}}, "no thanks"},
      {"buy car cash", [](Rec r) { PopupManager::CreateBuyCarPopup(Cash, 76000, r("buy")); }, "Popup",
       "popup_pay_car_label", "popup_pay_car", {"[cash]", "76 000"},
       {{Grey, "popup_no_thanks", ""}, {Orange, "popup_buy", "buy"}}, ""},
      {"buy car premium", [](Rec r) { PopupManager::CreateBuyCarPopup(Premium, 1250, r("buy")); }, "Popup",
       "popup_pay_car_label", "popup_pay_car", {"[gold]", "1 250"},
       {{Grey, "popup_no_thanks", ""}, {Orange, "popup_buy", "buy"}}, ""},
      {"buy upgrade", [](Rec r) { PopupManager::CreateBuyUpgradePopup(Cash, 12500, r("buy")); }, "Popup",
       "popup_pay_upgrade_label", "popup_pay_upgrade", {"[cash]", "12 500"},
       {{Grey, "popup_no_thanks", ""}, {Orange, "popup_buy", "buy"}}, ""},
      {"free upgrade", [](Rec r) { PopupManager::CreateBuyUpgradePopup(Premium, 0, r("buy")); }, "Popup",
       "popup_pay_upgrade_label", "popup_get_upgrade", {},
       {{Grey, "popup_no_thanks", ""}, {Orange, "popup_buy", "buy"}}, ""},
      {"decal premium", [](Rec r) { PopupManager::CreateBuyDecalPopup(Price(0, 15), r("buy")); }, "Popup",
       "popup_are_you_sure", "popup_pay_decal", {"[gold]", "15"},
       {{Grey, "popup_no_thanks", ""}, {Orange, "popup_buy", "buy"}}, ""},
      {"decal cash", [](Rec r) { PopupManager::CreateBuyDecalPopup(Price(12000, 0), r("buy")); }, "Popup",
       "popup_are_you_sure", "popup_pay_decal", {"[cash]", "12000"},
       {{Grey, "popup_no_thanks", ""}, {Orange, "popup_buy", "buy"}}, ""},
      // Both parts are charged, so both are named.
      {"decal both", [](Rec r) { PopupManager::CreateBuyDecalPopup(Price(12000, 15), r("buy")); }, "Popup",
       "popup_are_you_sure", "popup_pay_decal_both", {"[cash]", "12000", "[gold]", "15"},
       {{Grey, "popup_no_thanks", ""}, {Orange, "popup_buy", "buy"}}, ""},
      {"mechanic", [](Rec r) { PopupManager::CreateBuyMechanicPopup(1500, 3, r("buy")); }, "Popup",
       "popup_pay_mech_label", "popup_pay_mech", {"1500", "3"},
       {{Grey, "popup_no_thanks", ""}, {Orange, "popup_buy", "buy"}}, ""},
      {"no cash", [](Rec) { PopupManager::CreateInsufficientFundsPopup(Cash); }, "Popup",
       "popup_not_enough_cash_label", "popup_not_enough_cash_body", {}, {{Grey, "popup_no_thanks", ""}}, ""},
      {"no premium, with a follow-up",
       [](Rec r) { PopupManager::CreateInsufficientFundsPopup(Premium, r("follow-up")); }, "Popup",
       "popup_not_enough_gold_label", "popup_not_enough_gold_body", {},
       {{Grey, "popup_no_thanks", ""}, {Orange, "popup_go_shop", "follow-up"}}, ""},
      // The same dialogs as the folders below the menus open them.
      {"no net, from below", [](Rec) { IPopupService::Current()->CreateNoNetPopup(); }, "Popup",
       "popup_no_net_label", "popup_no_net", {}, {{Green, "popup_ok", ""}}, ""},
      {"no cash, from below",
       [](Rec r) { IPopupService::Current()->CreateInsufficientFundsPopup(Cash, r("go to the shop")); }, "Popup",
       "popup_not_enough_cash_label", "popup_not_enough_cash_body", {},
       {{Grey, "popup_no_thanks", ""}, {Orange, "popup_go_shop", "go to the shop"}}, ""},
      {"credited, from below", [](Rec) { IPopupService::Current()->CreateIAPSuccessPopup(Cash, 1250000); }, "Popup",
       "popup_iap_label", "popup_iap", {"[cash]", "1 250 000"}, {{Green, "popup_ok", ""}}, ""},
      {"no gold", [](Rec r) { PopupManager::CreateInsufficientGoldPopup("popup_mech_not_enough", r("follow-up")); },
       "Popup", "popup_not_enough_gold_label", "popup_mech_not_enough", {}, {{Grey, "popup_no_thanks", ""}}, ""},
      {"credited", [](Rec) { PopupManager::CreateIAPSuccessPopup(Premium, 2500); }, "Popup", "popup_iap_label",
       "popup_iap", {"[gold]", "2 500"}, {{Green, "popup_ok", ""}}, ""},
      {"no fuel", [](Rec r) { PopupManager::CreateNoFuelPopup(r("get fuel")); }, "Popup", "popup_no_fuel_label",
       "popup_no_fuel", {}, {{Grey, "popup_no_thanks", ""}, {Orange, "popup_get_fuel", "get fuel"}}, ""},
      {"skip delivery", [](Rec r) { PopupManager::CreateSkipDeliveryPopup(r("skip")); }, "Popup",
       "popup_skip_delivery_label", "popup_skip_delivery", {},
       {{Grey, "popup_no_thanks", ""}, {Orange, "popup_button_delivery", "skip"}}, ""},
      {"info", [](Rec r) { PopupManager::CreateInfoPopup(r("ok"), r("close"), "info_title", "info_body"); },
       "Popup", "info_title", "info_body", {}, {{Grey, "popup_ok", "ok"}}, "close"},
  };
  return dialogs;
}

// Opens the table's dialogs one at a time and keeps a record of the actions that ran. OpenDialog
// expects an empty stack, so each use has to be followed by a close and Settle.
class PopupFactoryTest : public PopupTest {
 protected:
  // Opens the dialog afresh; its actions write their names to `ran`.
  Popup* OpenDialog(const Dialog& dialog) {
    // Without this the names from the opening before would still be in the list, and the
    // comparison with a single name would fail.
    ran.clear();
    // The inner action holds its own copy of the name, because it runs long after the outer call
    // has returned and its parameter is gone.
    dialog.open([this](std::string name) { return [this, name] { ran.push_back(name); }; });
    // A count of 2 would mean that the dialog before this one is still open. ASSERT cannot be used
    // in a function that returns a value, so a failed opening comes back as null and the caller's
    // ASSERT stops the test.
    EXPECT_EQ(PopupManager::Count(), 1);
    engine::GameObject* top = PopupManager::Top();
    return top ? top->GetComponent<Popup>() : nullptr;
  }
  // A closed popup may need a step to leave the stack. The check then makes sure that the next
  // dialog starts from an empty one.
  void Settle() {
    engine::Engine::Step();
    EXPECT_FALSE(PopupManager::HasActivePopups());
  }
  std::vector<std::string> ran;
};

// An empty name becomes an empty list, so "runs nothing" and "runs just this" are the same
// comparison. For "buy" the list must be {"buy"}: a second action, or the same one twice, fails as
// well.
std::vector<std::string> Named(const std::string& action) {
  return action.empty() ? std::vector<std::string>{} : std::vector<std::string>{action};
}

// Each dialog is opened once for its looks and the back key, then once more for each button, since
// either way of leaving it closes it. The race impossible dialog with its three buttons is opened
// four times.
TEST_F(PopupFactoryTest, EveryDialogOpensWithItsTextsButtonsAndBackKey) {
  for (const Dialog& dialog : Dialogs()) {
    SCOPED_TRACE(dialog.name);
    Popup* popup = OpenDialog(dialog);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->gameObject().name, dialog.templateName);
    EXPECT_TRUE(popup->closableByEscape);
    if (dialog.title.empty()) {
      EXPECT_FALSE(popup->labelDisplay->gameObject().activeSelf()) << "title hidden";
    } else {
      EXPECT_EQ(popup->labelDisplay->id, dialog.title);
      EXPECT_TRUE(popup->labelDisplay->parameters.empty());
    }
    EXPECT_EQ(popup->bodyDisplay->id, dialog.body);
    EXPECT_EQ(popup->bodyDisplay->parameters, dialog.bodyArgs);
    // The cast succeeds for the character templates and gives null for the plain one, which has no
    // picture to check.
    if (auto* character = dynamic_cast<CharacterPopup*>(popup)) {
      EXPECT_EQ(character->picId, "mechanic");
    }
    // These stop the test on a wrong count, because the loop below uses one index for the
    // expected, the requested and the spawned buttons.
    ASSERT_EQ(popup->buttonParams.size(), dialog.buttons.size());
    ASSERT_EQ(popup->SpawnedButtons().size(), dialog.buttons.size());
    // Starts far to the left, so the first button passes whatever its place. After that each must
    // stand strictly to the right of the one before.
    float lastX = -1e9f;
    for (size_t i = 0; i < dialog.buttons.size(); ++i) {
      SCOPED_TRACE(dialog.buttons[i].label);
      const PopupButtonParams& params = popup->buttonParams[i];
      EXPECT_EQ(params.variant, dialog.buttons[i].variant);
      EXPECT_EQ(params.labelId, dialog.buttons[i].label);
      EXPECT_TRUE(params.closeOnPress);
      const PopupButton& spawned = *popup->SpawnedButtons()[i];
      // The object's name has to equal the button's path without its first 23 characters. The
      // number is tied to the length of that prefix and has to change with it.
      EXPECT_EQ(spawned.gameObject().name, std::string(PopupButton::PathOf(params.variant)).substr(23));
      EXPECT_EQ(spawned.label->id, dialog.buttons[i].label);
      EXPECT_GT(spawned.transform().localPosition().x, lastX) << "left to right";
      lastX = spawned.transform().localPosition().x;
    }
    EscapeButtonHandler::EscapePressed();
    // Checked before Settle, so the back action has to run within the key press itself. A dialog
    // that merely closes leaves the list empty.
    EXPECT_EQ(ran, Named(dialog.back)) << "the back key";
    Settle();

    for (size_t i = 0; i < dialog.buttons.size(); ++i) {
      SCOPED_TRACE(dialog.buttons[i].label);
      Popup* again = OpenDialog(dialog);
      ASSERT_TRUE(again);
      // Calls the popup directly and skips touch, input gate and entrance, which the popup stack
      // tests cover. Here only the link from index to action matters.
      again->ButtonAction(static_cast<int>(i));
      EXPECT_EQ(ran, Named(dialog.buttons[i].action));
      Settle();
    }
  }
}

}  // namespace
