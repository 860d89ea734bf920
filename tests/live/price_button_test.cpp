/*
 * Builds a cash and premium button pair through price_parts::Group, feeds it prices and reads back
 * texts, icon visibility and positions. SetUp writes small English and German string tables, sets
 * the device to English and hangs the group under a recording screen. Button presses travel the
 * other way: the group's buy actions end up as entries in that screen's call list. The last test
 * needs no buttons and checks the bonus text alone.
 */
#include "live/price_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "engine/world/method_table.h"
#include "live/price_button_group.h"
#include "live/price_button_layout.h"
#include "live/special_price_button_group.h"
#include "text/string_manager.h"
#include "text/text_test_support.h"

namespace {

using engine::Engine;
using engine::GameObject;

// The screen behind the buttons: notes the actions that reach it.
class RecordingScreen : public engine::Behaviour {
  // The group finds these two methods by name, so a method left out of this list could not be
  // reached from a button.
  CALLABLE_METHODS(RecordingScreen, engine::Behaviour, BuyWithCashAction, BuyWithPremiumAction)

 public:
  void BuyWithCashAction() { calls.push_back("cash"); }
  void BuyWithPremiumAction() { calls.push_back("premium"); }
  std::vector<std::string> calls;
};

class PriceButtonTest : public TextTest {
 protected:
  void SetUp() override {
    TextTest::SetUp();
    WriteTable("en", "<upgrades_free tl=\"FREE\"/><dealer_or tl=\"or\"/>"
                     "<dealer_promo_bonus tl=\"+{0} [cabl] bonus\"/>");
    WriteTable("de", "<upgrades_free tl=\"GRATIS\"/><dealer_promo_bonus tl=\"+{0} Bonus\"/>");
    DeviceIn("English");
    screen = GameObject::Create("Screen")->AddComponent<RecordingScreen>();
    price_parts::GroupLook look;
    // The screen is passed twice, as parent transform and as the object that receives the buy
    // actions.
    group = price_parts::Group(screen->transform(), "Prices", {0, 0, 0}, look, *screen, "buy");
    group->Init();
  }

  PriceButton& Cash() const { return *group->cashButton; }
  PriceButton& Premium() const { return *group->premiumButton; }
  // Asks the icon's own object, not the button's: in the free look the icon is hidden while its
  // button stays shown.
  static bool IconShown(const PriceButton& button) { return button.sprite->gameObject().activeSelf(); }
  static float IconX(const PriceButton& button) { return button.sprite->transform().localPosition().x; }
  static float TextX(const PriceButton& button) { return button.display->transform().localPosition().x; }
  static bool Shown(const PriceButton& button) { return button.gameObject().activeSelf(); }
  bool OrShown() const { return group->orGameobject->activeSelf(); }

  RecordingScreen* screen = nullptr;
  PriceButtonGroup* group = nullptr;
};

// The spaces between digit groups count: 2500000 becomes "2 500 000", nine characters, and the
// icon stays, while 12500000 becomes "12 500 000", ten characters, and it moves by -10. The
// closing 900 proves the shift is measured from the starting place and does not add up from one
// Set to the next.
TEST_F(PriceButtonTest, ATenCharacterAmountMovesTheIconTenUnitsLeft) {
  const float iconStart = IconX(Cash());
  const struct {
    int32_t cash;
    const char* text;
    float iconShift;
  } rows[] = {{2500000, "2 500 000", 0}, {12500000, "12 500 000", -10}, {900, "900", 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.cash);
    Cash().Set(Price(row.cash, 0));
    EXPECT_EQ(Cash().display->text(), row.text);
    EXPECT_FLOAT_EQ(IconX(Cash()), iconStart + row.iconShift);
  }
  Premium().Set(Price(12500000, 7));
  EXPECT_EQ(Premium().display->text(), "7") << "the premium button shows the premium part";
}

TEST_F(PriceButtonTest, TheGroupLaysItselfOutFromThePartsOfThePrice) {
  const engine::Vector3 cashPlace = Cash().transform().localPosition();
  const engine::Vector3 premiumPlace = Premium().transform().localPosition();
  const float textStart = TextX(Cash());
  // If both buttons began in the same place, the later check that premium moves to the cash place
  // would prove nothing.
  ASSERT_NE(cashPlace, premiumPlace);

  group->SetPrice(Price(1500, 20));
  EXPECT_TRUE(Shown(Cash()));
  EXPECT_TRUE(Shown(Premium()));
  EXPECT_TRUE(OrShown());
  EXPECT_EQ(Cash().display->text(), "1 500");
  EXPECT_EQ(Premium().display->text(), "20");

  group->SetPrice(Price(0, 30));
  EXPECT_FALSE(Shown(Cash()));
  EXPECT_TRUE(Shown(Premium()));
  EXPECT_FALSE(OrShown());
  EXPECT_EQ(Premium().transform().localPosition(), cashPlace) << "premium alone takes the cash place";
  EXPECT_EQ(Premium().display->text(), "30");

  // A default Price counts as free. It follows the premium-alone price on purpose, so the cash
  // button has to come back from being hidden.
  group->SetPrice(Price());
  EXPECT_TRUE(Shown(Cash())) << "the free look is the cash button's";
  EXPECT_FALSE(Shown(Premium()));
  EXPECT_FALSE(OrShown());
  EXPECT_EQ(Cash().display->text(), "FREE");
  EXPECT_FALSE(IconShown(Cash()));
  EXPECT_FLOAT_EQ(TextX(Cash()), 0) << "the free text centred";

  group->SetPrice(Price(800, 0));
  EXPECT_TRUE(IconShown(Cash())) << "a real price brings the icon back";
  EXPECT_FLOAT_EQ(TextX(Cash()), textStart) << "and the amount's place";
  EXPECT_EQ(Cash().display->text(), "800");
  EXPECT_FALSE(Shown(Premium()));

  // The price of 30 premium moved that button onto the cash place, so an Init that measured
  // positions again could take the wrong spot as its home.
  group->Init();  // a screen shown again
  group->SetPrice(Price(1500, 20));
  EXPECT_EQ(Premium().transform().localPosition(), premiumPlace) << "the places were taken once";
}

TEST_F(PriceButtonTest, AGivenFreeTextReplacesTheDefaultOne) {
  Cash().SetFree("GIFT");
  EXPECT_EQ(Cash().display->text(), "GIFT");
  // The group is not rebuilt after the switch, so SetFree without an argument has to look its text
  // up at the time of the call.
  StringManager::SwitchTo("de");
  Cash().SetFree();
  EXPECT_EQ(Cash().display->text(), "GRATIS") << "in the current language";
}

TEST_F(PriceButtonTest, TheBuyActionsReachTheScreenByNameOnALaterFrame) {
  group->BuyWithCashAction();
  group->BuyWithPremiumAction();
  EXPECT_TRUE(screen->calls.empty()) << "not at once";
  // One step delivers both waiting calls, in the order they were made.
  Engine::Step();
  EXPECT_EQ(screen->calls, (std::vector<std::string>{"cash", "premium"}));
}

TEST_F(PriceButtonTest, TheBonusTextShowsTheCashIconWhereTheTextAsksForOne) {
  // The German table entry has no [cabl] mark, so its result carries no icon; in the English one
  // the mark becomes [cash].
  const struct {
    const char* language;
    const char* text;
  } rows[] = {{"en", "+150 000 [cash] bonus"}, {"de", "+150 000 Bonus"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.language);
    StringManager::SwitchTo(row.language);
    EXPECT_EQ(SpecialPriceButtonGroup::BonusText(150000), row.text);
  }
}

}  // namespace
