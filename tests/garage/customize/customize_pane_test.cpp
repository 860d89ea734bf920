// The customisation screen over the real menu scene, headless: paint and
// decal colour saved at once, decals and kits previewed and used or bought,
// a car without decals, and the plate typed on the scripted keyboard, bought
// and read back after a restart whatever its characters.

#include "garage/customize/customize_car_pane.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "fake_car_collection.h"
#include "garage/car_manager.h"
#include "garage/car_model.h"
#include "garage/car_model_templates.h"
#include "engine/assets/material.h"
#include "garage/car_showcase.h"
#include "garage/customize/color_picker.h"
#include "garage/customize/color_picker_element.h"
#include "garage/customize/customize_decals_window.h"
#include "garage/customize/decal_bonus_display.h"
#include "garage/customize/plate_window.h"
#include "live/price_button_group.h"
#include "menu/displays/option_cycler.h"
#include "menu/popups/popup.h"
#include "menu/widgets/compact_list.h"
#include "menu/widgets/toggle_menu_button.h"
#include "menu_test_support.h"
#include "race/scene/game_carrier_scene.h"
#include "platform/on_screen_keyboard.h"
#include "player/player_car.h"
#include "support/engine_fixture.h"
#include "support/popup_probe.h"
#include "text/format_helper.h"

namespace {

using engine::Engine;

// Bounds every wait: a menu that never settles fails its check after 120 frames instead of hanging
// the run.
constexpr int kFrameLimit = 120;

CarDecalData Decal(const char* id, int32_t cash, int32_t premium, int32_t bonus = 0) {
  CarDecalData decal;
  decal.decalId = id;
  decal.price = Price(cash, premium);
  decal.cashBonus = bonus;
  return decal;
}

// "21": the no-decal default, a premium-only decal, one in both currencies
// with a bonus. "22": two kits, the second for cash. "23": no decal at all.
std::shared_ptr<GameData> Catalogue() {
  std::shared_ptr<GameData> data = std::make_shared<GameData>(*GameData::instance());
  CarData plain = FakeCarCollection::Car("21", 1, 200, 100);
  plain.colorIds = {0, 1, 2};
  // The order matters because tests step by position: from the default "1" a step of +1 is "4", +2
  // is "5", and -1 wraps round to "5".
  plain.decals = {Decal("1", 0, 0), Decal("4", 0, 5), Decal("5", 1000, 3, 250)};
  CarData kits = FakeCarCollection::Car("22", 1, 200, 100);
  CarPartGroupData first, second;
  first.id = "k1";
  second.id = "k2";
  // The first kit keeps its default price and the car starts with it; the second has to be bought.
  second.price = Price(500, 0);
  kits.partGroups = {first, second};
  CarData bare = FakeCarCollection::Car("23", 1, 200, 100);
  bare.decals.clear();
  data->cars = {plain, kits, bare};
  data->carColors = {CarColorPreset(engine::Color::White(), engine::Color::White()),
                     CarColorPreset({1, 0, 0, 1}, engine::Color::White()),
                     CarColorPreset({0, 0, 1, 1}, engine::Color::White())};
  data->carDecalColors = {engine::Color::White(), {1, 0, 0, 1}, {0, 1, 0, 1}};
  DecalData none, stripes, flames;
  none.id = "1";
  stripes.id = "4";
  stripes.textureName = "Decals/stripes";
  flames.id = "5";
  flames.textureName = "Decals/flames";
  data->decals = {none, stripes, flames};
  data->customPlateCost = 10;
  return data;
}

class CustomizePaneTest : public EngineTest {
 protected:
  // The catalogue goes in before CarManager::Create so that the manager starts on these three
  // cars. The model templates must be registered before Open loads the scene that puts a car on
  // the stage.
  void SetUp() override {
    EngineTest::SetUp();
    menu_test::PrepareMenu();
    GameData::SetInstance(Catalogue());
    CarManager::Create();
    car_model_templates::Register();
    car_model_templates::RegisterModel("0");
  }

  // Buys the car first, so the menu comes up with it as the current one, then waits twice: for the
  // loaded scene to settle and for the pane to reach the top. The reference belongs to that scene;
  // it stays good across Leave and a new ShowCustomize, but not across a reset of the engine.
  CustomizeCarPane& Open(const char* carId) {
    CarManager::Instance().BuyCar(carId, true, 0, true);
    engine::SceneManager::LoadScene(kMenuSceneName);
    EXPECT_TRUE(StepUntil(menu_test::MenuSettled)) << "the menu never settled";
    MenuControl::instance->ShowCustomize();
    EXPECT_TRUE(StepUntil([] { return menu_test::MenuSettled() && Top() == PaneType::Customize; }));
    return static_cast<CustomizeCarPane&>(*MenuControl::instance->carPane);
  }
  void Leave() {
    MenuControl::instance->GoBack();
    EXPECT_TRUE(StepUntil([] { return menu_test::MenuSettled() && Top() == PaneType::Main; }));
  }
  // The condition is asked before each step, so one already met costs no frame, and once more at
  // the end, so one met by the last step still counts.
  template <class Condition>
  static bool StepUntil(Condition done) {
    for (int i = 0; i < kFrameLimit && !done(); ++i) Engine::Step();
    return done();
  }
  static PaneType Top() { return MenuControl::instance->paneStack.Peek()->type; }
  static PlayerCar& Car() { return *CarManager::Instance().CurrentPlayerCar(); }
  static CarModel* Stage() { return MenuControl::instance->mainShowcase->currentModel.Get(); }
  static engine::Material* Paint() {
    CarModel* model = Stage();
    return model ? model->paintMaterial.get() : nullptr;
  }
  // False while no car is on the stage. Otherwise the texture on the paint is compared with the
  // one the manager holds for this id, so the id must be in the catalogue.
  static bool StageShows(const char* decalId) {
    engine::Material* paint = Paint();
    return paint && paint->GetTexture("_DecalTex") == CarManager::Instance().GetDecal(decalId)->GetTexture();
  }
  static engine::Color DecalColor() { return Paint() ? Paint()->GetColor("_Color1") : engine::Color(); }
  static Popup* TopPopup() { return popup_probe::Top(); }
  // Asks only for the part's own switch, so a part under a hidden parent still counts as shown;
  // checks that need the parents too use activeInHierarchy. A null part counts as not shown.
  static bool Shown(engine::Behaviour* part) { return part && part->gameObject().activeSelf(); }
};

TEST_F(CustomizePaneTest, PaintAndDecalColourAreSavedAtOnceAndSurviveLeaving) {
  CustomizeCarPane& pane = Open("21");
  CustomizeDecalsWindow& window = *pane.paintAndDecalsWindow;
  EXPECT_EQ(pane.state, CustomizeCarPaneState::PaintDecals);
  EXPECT_TRUE(pane.decalsBar->activeSelf());
  window.ChangeColor(-1);
  EXPECT_EQ(Car().currentColorId, 2) << "stepping back from the first colour wraps";
  // The car wears the no-decal here, yet the colour step still counts and is saved for a later
  // decal.
  window.ChangeDecalColor(+1);
  EXPECT_EQ(Car().currentDecalColorId, 1);
  Leave();
  EXPECT_EQ(Car().currentColorId, 2);
  EXPECT_EQ(Car().currentDecalColorId, 1);
}

// The swatches beside the arrows: a tap sets and saves the paint or decal
// colour as the arrows do, the arrows move the chosen swatch, and the next
// showing starts from what was saved.
TEST_F(CustomizePaneTest, ATappedSwatchPaintsAndSavesAsTheArrowsDo) {
  CustomizeCarPane& pane = Open("21");
  CustomizeDecalsWindow& window = *pane.paintAndDecalsWindow;
  ColorPicker& paints = *window.colorSwatches;
  ASSERT_EQ(paints.elements.size(), 3u);
  EXPECT_EQ(paints.elements[1]->sprite->color(), engine::Color(1, 0, 0, 1)) << "the car's second paint";
  // The chosen swatch is known by being drawn larger than its normal size; -1 means that none is.
  auto chosen = [](ColorPicker& picker) {
    int found = -1;
    for (auto& element : picker.elements)
      if (element->transform().localScale().x > 1) found = found < 0 ? element->index : -2;
    return found;
  };
  EXPECT_EQ(chosen(paints), 0);

  paints.elements[2]->PressedAction();
  EXPECT_EQ(Car().currentColorId, 2);
  EXPECT_EQ(Paint()->color(), engine::Color(0, 0, 1, 1)) << "the stage shows it";
  EXPECT_EQ(chosen(paints), 2);
  window.ChangeColor(+1);
  EXPECT_EQ(Car().currentColorId, 0) << "the arrows go on from the tapped paint";
  EXPECT_EQ(chosen(paints), 0);
  // Three swatches have indexes 0 to 2, so 7 names none and must leave the paint alone.
  paints.ElementPressed(7);
  EXPECT_EQ(Car().currentColorId, 0) << "no swatch there";

  window.ChangeDecal(+1);
  ColorPicker& decalColors = *window.decalColorSwatches;
  ASSERT_TRUE(decalColors.gameObject().activeInHierarchy()) << "a real decal shows its colours";
  ASSERT_EQ(decalColors.elements.size(), 3u);
  decalColors.elements[2]->PressedAction();
  EXPECT_EQ(Car().currentDecalColorId, 2);
  window.ChangeDecal(-1);
  EXPECT_FALSE(decalColors.gameObject().activeInHierarchy()) << "the no-decal has no colour to choose";

  // From paint 0 this saves 1, which the reopened pane must choose again. Decal colour 2 must come
  // back as well, although no decal was bought and the pane reopens on the no-decal, whose
  // swatches are hidden.
  window.ChangeColor(+1);
  Leave();
  MenuControl::instance->ShowCustomize();
  ASSERT_TRUE(StepUntil([] { return menu_test::MenuSettled() && Top() == PaneType::Customize; }));
  EXPECT_EQ(chosen(paints), 1) << "the saved paint is chosen again";
  EXPECT_EQ(chosen(decalColors), 2);
}

TEST_F(CustomizePaneTest, TheNoDecalHidesTheDecalColourArrows) {
  CustomizeCarPane& pane = Open("21");
  CustomizeDecalsWindow& window = *pane.paintAndDecalsWindow;
  EXPECT_EQ(window.currentDecal->decalId, "1");
  EXPECT_FALSE(Shown(window.decalColorPicker.Get()));
  EXPECT_TRUE(Shown(window.decalCycler.Get()));
  EXPECT_FALSE(Shown(window.partGroupCycler.Get()));
  window.ChangeDecal(-1);
  EXPECT_EQ(window.currentDecal->decalId, "5") << "stepping back from the first decal wraps to the last";
  EXPECT_TRUE(Shown(window.decalColorPicker.Get()));
}

TEST_F(CustomizePaneTest, AnUnownedDecalIsPreviewedInColourZeroThenBoughtAndShownInTheChosenColour) {
  PlayerData::AddPremium(20);
  CustomizeCarPane& pane = Open("21");
  CustomizeDecalsWindow& window = *pane.paintAndDecalsWindow;
  // The colour step comes first, on the no-decal, and sets green. That gives the check below its
  // meaning: white on the stage must then be the preview's own first colour, not the chosen one.
  window.ChangeDecalColor(+2);
  window.ChangeDecal(+1);
  ASSERT_EQ(window.currentDecal->decalId, "4");
  EXPECT_TRUE(Shown(window.priceButtons.Get()));
  EXPECT_FALSE(Shown(window.button.Get()));
  EXPECT_TRUE(StageShows("4"));
  EXPECT_EQ(DecalColor(), engine::Color::White()) << "a preview in the first colour";
  EXPECT_EQ(Car().GetCurrentDecalId(), std::optional<std::string>("1")) << "a preview changes nothing";

  // Read after Open and the preview, so the difference below is the decal's price of 5 alone.
  const int32_t premium = PlayerData::PremiumCurrency();
  window.BuyWithPremiumAction();
  Popup* confirm = TopPopup();
  ASSERT_TRUE(confirm);
  EXPECT_EQ(confirm->bodyDisplay->id, "popup_pay_decal");
  // BuyWithPremiumAction puts up the question and button 1 answers yes. The charge, the new
  // current decal and its colour are all checked straight after, with no frame between.
  confirm->ButtonAction(1);
  EXPECT_EQ(PlayerData::PremiumCurrency(), premium - 5);
  EXPECT_EQ(Car().GetCurrentDecalId(), std::optional<std::string>("4"));
  EXPECT_FALSE(Shown(window.priceButtons.Get()));
  EXPECT_EQ(DecalColor(), engine::Color(0, 1, 0, 1)) << "the bought decal in the chosen colour";
}

TEST_F(CustomizePaneTest, ADecalPricedInBothCurrenciesIsConfirmedAndChargedBoth) {
  PlayerData::AddCash(5000);
  PlayerData::AddPremium(20);
  CustomizeCarPane& pane = Open("21");
  CustomizeDecalsWindow& window = *pane.paintAndDecalsWindow;
  window.ChangeDecal(+2);
  ASSERT_EQ(window.currentDecal->decalId, "5");
  EXPECT_TRUE(Shown(window.bonusDisplay.Get()));
  EXPECT_EQ(window.bonusDisplay->bonusDisplay->text(), "250");
  const int32_t cash = PlayerData::Cash(), premium = PlayerData::PremiumCurrency();
  // The cash button is enough for a price in both currencies: one confirmation takes the 1000 cash
  // and the 3 premium together.
  window.BuyWithCashAction();
  Popup* confirm = TopPopup();
  ASSERT_TRUE(confirm);
  EXPECT_EQ(confirm->bodyDisplay->id, "popup_pay_decal_both");
  confirm->ButtonAction(1);
  EXPECT_EQ(PlayerData::Cash(), cash - 1000);
  EXPECT_EQ(PlayerData::PremiumCurrency(), premium - 3);
  EXPECT_TRUE(Car().IsDecalOwned("5"));
}

// The dealer's price buttons: both with the "or" between, or the one price in
// the cash button's place; every showing takes the places anew from the
// scene's, not from where the last price moved a button.
TEST_F(CustomizePaneTest, ThePriceButtonsShowTheDecalsCurrenciesInTheirPlaces) {
  CustomizeCarPane& pane = Open("21");
  CustomizeDecalsWindow& window = *pane.paintAndDecalsWindow;
  PriceButtonGroup& prices = *window.priceButtons;
  // Read while the free decal is current, before any price has moved a button, so these are the
  // scene's own places.
  const engine::Vector3 cashPlace = prices.cashButton->transform().localPosition();
  const engine::Vector3 premiumPlace = prices.premiumButton->transform().localPosition();
  ASSERT_NE(cashPlace, premiumPlace);
  // The second round is the real check. By then the premium button has been moved to the cash
  // place and back, and places taken from the last showing instead of the scene would start to
  // drift.
  for (int showing = 0; showing < 2; ++showing) {
    SCOPED_TRACE(showing);
    window.ChangeDecal(+1);
    ASSERT_EQ(window.currentDecal->decalId, "4");
    EXPECT_FALSE(prices.cashButton->gameObject().activeSelf());
    EXPECT_TRUE(prices.premiumButton->gameObject().activeSelf());
    EXPECT_FALSE(prices.orGameobject->activeSelf());
    EXPECT_EQ(prices.premiumButton->transform().localPosition(), cashPlace) << "premium alone in the cash place";
    EXPECT_EQ(prices.premiumButton->display->text(), "5");
    // Leaving drops the preview, so the reopened pane starts at the saved decal "1" and the +2
    // below lands on "5".
    Leave();
    MenuControl::instance->ShowCustomize();
    ASSERT_TRUE(StepUntil([] { return menu_test::MenuSettled() && Top() == PaneType::Customize; }));
    window.ChangeDecal(+2);
    ASSERT_EQ(window.currentDecal->decalId, "5");
    EXPECT_TRUE(prices.cashButton->gameObject().activeSelf());
    EXPECT_TRUE(prices.premiumButton->gameObject().activeSelf());
    EXPECT_TRUE(prices.orGameobject->activeSelf());
    EXPECT_EQ(prices.premiumButton->transform().localPosition(), premiumPlace) << "both side by side";
    EXPECT_EQ(prices.cashButton->display->text(), FormatHelper::FormatNumber(1000));
    // Back to "1", so the next round's +1 finds "4" again.
    window.ChangeDecal(-2);
  }
}

TEST_F(CustomizePaneTest, APremiumDecalWithoutEnoughPremiumOpensTheInsufficientFundsDialog) {
  CustomizeCarPane& pane = Open("21");
  CustomizeDecalsWindow& window = *pane.paintAndDecalsWindow;
  ASSERT_TRUE(PlayerData::TrySpendingPremium(PlayerData::PremiumCurrency() - 4)) << "4 left, one short";
  window.ChangeDecal(+1);
  window.BuyWithPremiumAction();
  Popup* popup = TopPopup();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelDisplay->id, "popup_not_enough_gold_label");
  EXPECT_FALSE(Car().IsDecalOwned("4"));
}

TEST_F(CustomizePaneTest, APreviewedDecalIsDroppedFromTheStageOnLeaving) {
  CustomizeCarPane& pane = Open("21");
  // Stepped to but not bought, so the car's saved decal is still "1" and leaving must put that one
  // back on the paint.
  pane.paintAndDecalsWindow->ChangeDecal(+1);
  EXPECT_TRUE(StageShows("4"));
  Leave();
  EXPECT_TRUE(StageShows("1")) << "the saved decal again";
}

TEST_F(CustomizePaneTest, ACarWithKitsShowsKitMarkersAndHidesTheDecalArrows) {
  PlayerData::AddCash(5000);
  CustomizeCarPane& pane = Open("22");
  CustomizeDecalsWindow& window = *pane.paintAndDecalsWindow;
  EXPECT_TRUE(window.editsPartGroups);
  EXPECT_EQ(window.decalCompactList->items.size(), 2u);
  EXPECT_FALSE(Shown(window.decalCycler.Get()));
  EXPECT_FALSE(Shown(window.decalColorPicker.Get()));
  EXPECT_FALSE(window.decalColorSwatches->gameObject().activeInHierarchy());
  EXPECT_TRUE(Shown(window.partGroupCycler.Get()));
  EXPECT_EQ(Car().GetCurrentPartGroupId(), std::optional<std::string>("k1"));
  window.ChangePartGroup(+1);
  EXPECT_TRUE(Shown(window.priceButtons.Get()));
  window.BuyWithCashAction();
  ASSERT_TRUE(TopPopup());
  // Buying a kit also fits it: the current kit goes from k1 to k2 with no further step.
  TopPopup()->ButtonAction(1);
  EXPECT_EQ(Car().GetCurrentPartGroupId(), std::optional<std::string>("k2"));
}

// A catalogue entry without decals: nothing to read past.
TEST_F(CustomizePaneTest, ACarWithoutDecalsOpensWithDecalEditingOff) {
  CustomizeCarPane& pane = Open("23");
  CustomizeDecalsWindow& window = *pane.paintAndDecalsWindow;
  EXPECT_FALSE(window.currentDecal.has_value());
  EXPECT_TRUE(window.decalCompactList->items.empty());
  EXPECT_FALSE(Shown(window.decalCycler.Get()));
  EXPECT_FALSE(Shown(window.decalColorPicker.Get()));
  // With no decal to step to or buy, both calls must come back without a popup. Paint does not
  // hang on decals, so the colour step at the end must run as well.
  window.ChangeDecal(+1);
  window.BuyWithCashAction();
  EXPECT_FALSE(TopPopup());
  window.ChangeColor(+1);
}

TEST_F(CustomizePaneTest, ThePlateKeepsEightCharactersAndACancelKeepsTheTextWithoutTheQuestion) {
  CustomizeCarPane& pane = Open("21");
  pane.ChoosePlateAction();
  PlateWindow& plate = *pane.plateWindow;
  EXPECT_FALSE(pane.decalsBar->activeSelf());
  ASSERT_TRUE(plate.keyboard);
  // Twelve characters go in. The plate reads the keyboard in its own frame, hence the Step, and
  // the cut to eight must reach the keyboard's text as well as the label.
  plate.keyboard->Type("ABCDEFGHIJKL");
  Engine::Step();
  EXPECT_EQ(platform::OnScreenKeyboard::Current()->text(), "ABCDEFGH");
  EXPECT_EQ(plate.plateTextDisplay->text(), "ABCDEFGH");
  platform::OnScreenKeyboard::Current()->Cancel();
  Engine::Step();
  EXPECT_EQ(plate.plateText, "ABCDEFGH");
  EXPECT_FALSE(plate.confirmationWindow->activeSelf());
}

TEST_F(CustomizePaneTest, APlateWithoutEnoughPremiumIsNotStored) {
  CustomizeCarPane& pane = Open("21");
  pane.ChoosePlateAction();
  PlateWindow& plate = *pane.plateWindow;
  // No premium is added in this test, so it relies on a starting balance below the plate's cost of
  // 10.
  plate.keyboard->Type("FAST");
  plate.keyboard->Submit();
  Engine::Step();
  EXPECT_TRUE(plate.confirmationWindow->activeSelf());
  plate.BuyAction();
  ASSERT_TRUE(TopPopup());
  EXPECT_EQ(TopPopup()->labelDisplay->id, "popup_not_enough_gold_label");
  EXPECT_FALSE(Car().customPlateText.has_value());
  // A refused purchase leaves the pane on the plate; a completed one goes back to Main, as the
  // restart test checks.
  EXPECT_EQ(pane.state, CustomizeCarPaneState::Plate);
}

// The buy question answers a finished text. Reopened after a purchase, after
// its back or after its close, the plate shows the keyboard and no question:
// a tap where BUY stood buys nothing, and a new finished text asks again.
TEST_F(CustomizePaneTest, AReopenedPlateAsksNothingUntilANewTextIsFinished) {
  // leftBy names the object tapped to leave the window, and bought tells whether that tap spends
  // the plate's price.
  struct Case {
    const char* leftBy;
    bool bought;
  };
  const Case cases[] = {{"PlateBuy", true}, {"PlateBack", false}, {"PlateClose", false}};
  PlayerData::AddPremium(100);
  CustomizeCarPane& pane = Open("21");
  PlateWindow& plate = *pane.plateWindow;
  // A failed ASSERT only returns from the lambda. Where the test itself must stop too, the call is
  // wrapped in ASSERT_NO_FATAL_FAILURE.
  auto tapNamed = [](const char* name) {
    const engine::GameObject* object = engine::GameObject::Find(name);
    ASSERT_TRUE(object) << name << " is not on the screen";
    menu_test::TapObject(*object);
  };
  auto typeAndFinish = [&](const char* text) {
    ASSERT_TRUE(plate.keyboard) << "the keyboard is open";
    plate.keyboard->Type(text);
    Engine::Step();
    tapNamed("PlateConfirm");
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.leftBy);
    ASSERT_NO_FATAL_FAILURE(tapNamed("PlateButton"));
    ASSERT_NO_FATAL_FAILURE(typeAndFinish("FAST"));
    ASSERT_TRUE(plate.confirmationWindow->activeInHierarchy()) << "asked once the text is finished";
    const engine::GameObject* buy = engine::GameObject::Find("PlateBuy");
    ASSERT_TRUE(buy);
    // The point is worked out while the question is up, because the later tap must land here when
    // there is no button left to aim at.
    const engine::Vector3 buyAt =
        MenuControl::instance->GetUICamera()->WorldToScreen(buy->GetComponent<engine::Collider>()->bounds().center);
    const int32_t premium = PlayerData::PremiumCurrency();
    tapNamed(c.leftBy);
    EXPECT_FALSE(plate.gameObject().activeSelf()) << "the window closed";
    EXPECT_EQ(PlayerData::PremiumCurrency(), premium - (c.bought ? 10 : 0));

    ASSERT_NO_FATAL_FAILURE(tapNamed("PlateButton"));
    EXPECT_TRUE(plate.keyboard) << "the keyboard again";
    EXPECT_FALSE(plate.confirmationWindow->activeInHierarchy()) << "no question before a finished text";
    // Feeds raw touches at the remembered point instead of naming an object. Down and up fall in
    // separate frames, as in a real tap, and one more frame runs before the balance is checked.
    engine::Input::FeedTouch(0, engine::TouchStage::Down, {buyAt.x, buyAt.y});
    Engine::Step();
    engine::Input::FeedTouch(0, engine::TouchStage::Up, {buyAt.x, buyAt.y});
    Engine::Step();
    Engine::Step();
    EXPECT_EQ(PlayerData::PremiumCurrency(), premium - (c.bought ? 10 : 0)) << "the tap where BUY stood bought nothing";
    ASSERT_NO_FATAL_FAILURE(typeAndFinish("AGAIN"));
    EXPECT_TRUE(plate.confirmationWindow->activeInHierarchy()) << "a new text asks again";
    // Closed again so that the next case can start from PlateButton; "AGAIN" is never bought.
    tapNamed("PlateClose");
  }
}

class PlateRestartTest : public CustomizePaneTest, public ::testing::WithParamInterface<const char*> {};

// Whatever the keyboard gives, the save's own separators included, comes
// back as typed and leaves the rest of the car's record alone.
TEST_P(PlateRestartTest, ABoughtPlateIsThereAfterARestart) {
  const std::string typed = GetParam();
  PlayerData::AddPremium(20);
  CustomizeCarPane& pane = Open("21");
  pane.paintAndDecalsWindow->ChangeColor(+1);
  // Taken after the paint change and before the plate, so it holds colour 1, and the two later
  // comparisons show that the plate adds nothing to it.
  const std::string record = Car().GetSaveString();
  pane.ChoosePlateAction();
  pane.plateWindow->keyboard->Type(typed);
  pane.plateWindow->keyboard->Submit();
  Engine::Step();
  pane.plateWindow->BuyAction();
  EXPECT_EQ(pane.state, CustomizeCarPaneState::Main);
  EXPECT_EQ(Car().GetSaveString(), record) << "the plate is kept beside the record";

  const std::shared_ptr<GameData> catalogue = GameData::instance();
  // The restart: save, wipe the engine, then put the catalogue back before the save, the player
  // and the cars are set up in that order. The pane from before the reset is not touched again,
  // and Car() asks the new manager.
  SaveManager::Instance().Save(true);
  Engine::Reset();
  GameData::SetInstance(catalogue);
  SaveManager::Create();
  PlayerData::Load();
  CarManager::Create();
  EXPECT_EQ(Car().customPlateText, std::optional<std::string>(typed));
  EXPECT_EQ(Car().currentColorId, 1);
  EXPECT_EQ(Car().GetSaveString(), record);
}

// One text with a space, two with full stops, semicolons and bars, and one that begins with a
// two-byte UTF-8 letter. None has more than eight characters, so the plate's limit cuts nothing.
// The colon also ends the hex escape before it; a hex digit in its place would be read as part of
// that escape.
INSTANTIATE_TEST_SUITE_P(Texts, PlateRestartTest, ::testing::Values("FAST 7", "A.B;C|D", ";;||..", "\xc3\xbc:x=1,2"));

}  // namespace
