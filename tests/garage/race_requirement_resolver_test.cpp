/*
 * Checks what a player is offered when the current car may not enter a race. A test fills the
 * garage, hands the resolver a race that refuses the current car, then reads the popup it put up
 * and presses its buttons. The effect of a press shows in two places: the lines the recording
 * menus collected and the current car held by CarManager. The resolver remembers the last race it
 * was given, so its buying and selecting methods act on that race and do nothing before the first
 * resolve.
 */
#include "garage/race_requirement_resolver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/car_params.h"
#include "content/fake_car_collection.h"
#include "content/game_data.h"
#include "content/race_data.h"
#include "engine/world/log.h"
#include "garage/car_manager.h"
#include "garage/recording_menu_screens.h"
#include "player/save_manager.h"
#include "text/string_manager.h"
#include "text/text_test_support.h"

namespace {

using Labels = std::vector<std::string>;

// The first pair is expected when the garage already holds a car that fits the race, the second
// when one has to be bought.
const Labels kSelectOrBuy[] = {{"popup_no_thanks", "popup_car_select"}, {"popup_no_thanks", "popup_car_buy"}};
const Labels kRatingButtons = {"popup_okay", "popup_modified_auto", "popup_modified_manual"};

// Tier 2 cars rated 1240, 1250 and 1251 stock (35 more at stage 5), and one
// car each of tiers 1 and 3.
std::shared_ptr<GameData> Catalogue() {
  auto data = std::make_shared<GameData>();
  data->cars = {
      FakeCarCollection::Car("7", 1, 200, 100, "m1"),   FakeCarCollection::Car("8", 2, 250, 1240, "m2"),
      FakeCarCollection::Car("9", 2, 250, 1250, "m2"),  FakeCarCollection::Car("10", 2, 250, 1251, "m2"),
      FakeCarCollection::Car("11", 3, 300, 200, "m3"),
  };
  return data;
}

class RaceRequirementResolverTest : public TextTest {
 protected:
  // The catalogue goes in before the managers are created, and the menus come last, registering
  // themselves as the current ones for the resolver to find.
  void SetUp() override {
    TextTest::SetUp();
    WriteTable("en", "<popup_your_overall tl=\"Your car's rating is {0}.\"/>"
                     "<popup_max_overall tl=\"This race allows a rating of {0} at most.\"/>");
    GameData::SetInstance(Catalogue());
    SaveManager::Create();
    CarManager::Create();
    menus = std::make_unique<RecordingMenuScreens>();
  }
  // The menus unregister themselves in their destructor, so they go before the base fixture is
  // torn down.
  void TearDown() override {
    menus.reset();
    TextTest::TearDown();
  }

  // An owned car fitted at stage 5 all round, made current.
  static PlayerCar& Own(const std::string& carId) {
    PlayerCar& car = CarManager::Instance().AddPlayerCar(carId);
    car.SetAllUpgrades(5);
    CarManager::Instance().SetCurrentPlayerCarId(carId);
    return car;
  }
  // The menus' check before the resolver: the current car may not enter.
  void ResolveForCurrentCar(const std::shared_ptr<RaceData>& race) {
    PlayerCar* car = CarManager::Instance().CurrentPlayerCar();
    ASSERT_NE(car, nullptr);
    CarParams params = car->GetParams();
    ASSERT_FALSE(race->IsCarValid(params));
    resolver.ResolveRequirements(race, params, car->Data());
  }
  // The limit and the target time are distinct values, so both can be recognised again in the
  // recorded "ShowQuickUpgrades 1250 12345 2".
  static std::shared_ptr<ModifiedRaceData> ModifiedRace(int32_t maxRating, const char* tiers) {
    auto race = std::make_shared<ModifiedRaceData>();
    race->maxRating = maxRating;
    race->allowedTiers = tiers;
    race->targetTime = 12345;
    race->SetTier(2);
    return race;
  }

  RaceRequirementResolver resolver;
  std::unique_ptr<RecordingMenuScreens> menus;
};

// With the limit at 1250, car 8 (1240) and car 9 (exactly 1250) fit once their stages are off,
// while car 10 (1251) misses by one point even when stock. The first two get the rating popup and
// the last is sent to the dealer.
TEST_F(RaceRequirementResolverTest, ACarAtOrUnderTheRatingLimitStockIsOfferedTheWayDown) {
  struct Case {
    const char* carId;
    bool ratingPopup;
  };
  const auto race = ModifiedRace(1250, "2");
  for (const Case& c : {Case{"8", true}, Case{"9", true}, Case{"10", false}}) {
    SCOPED_TRACE(c.carId);
    // Popups and calls start afresh in each round, but the garage does not: by the last round cars
    // 8, 9 and 10 are all owned.
    menus->popups.clear();
    menus->calls.clear();
    Own(c.carId);
    ResolveForCurrentCar(race);
    ASSERT_EQ(menus->popups.size(), 1u);
    const RecordedPopup& popup = menus->LastPopup();
    // The resolver and the entry rule agree: the rating popup exactly when
    // the car with its stages off may enter.
    CarParams stock;
    stock.id = c.carId;
    EXPECT_EQ(race->IsCarValid(stock), c.ratingPopup);
    EXPECT_EQ(popup.bigCharacter, c.ratingPopup);
    // Cars 8 and 9 are of the right tier and in the garage, yet the offer is to buy: at stage 5
    // they rate 1275 and 1285, both over 1250.
    if (!c.ratingPopup) {
      EXPECT_EQ(popup.labelId, "popup_car_invalid_label");
      EXPECT_EQ(popup.bodyId, "popup_car_invalid_buy");
      EXPECT_EQ(popup.ButtonLabels(), kSelectOrBuy[1]);
      EXPECT_TRUE(popup.Press("popup_car_buy"));
      EXPECT_EQ(menus->calls, (Labels{"DealerTier 2", "ShowPane 4 keep"}));
      continue;
    }
    EXPECT_EQ(popup.picId, "agent");
    EXPECT_EQ(popup.labelId, "");
    EXPECT_EQ(popup.ButtonLabels(), kRatingButtons);
    EXPECT_TRUE(popup.Press("popup_okay"));
    // The okay button adds no line, so the two lines compared below come from the other two
    // buttons alone.
    EXPECT_TRUE(menus->calls.empty());
    EXPECT_TRUE(popup.Press("popup_modified_auto"));
    EXPECT_TRUE(popup.Press("popup_modified_manual"));
    EXPECT_EQ(menus->calls, (Labels{"AutoAdjustAndGoRace 1250", "ShowQuickUpgrades 1250 12345 2"}));
  }
  // The list was emptied at the start of the last round, so this shows that pressing the buy
  // button brought up no second popup.
  EXPECT_EQ(menus->popups.size(), 1u);
}

TEST_F(RaceRequirementResolverTest, TheRatingPopupShowsBothNumbersInTheGamesFormat) {
  Own("8");
  ResolveForCurrentCar(ModifiedRace(1250, "2"));
  // Car 8 rates 1240 stock and 35 more at stage 5, which gives 1275. Both numbers are written with
  // a space between the thousands, and the limit stands on a second line in its own colour.
  EXPECT_EQ(menus->LastPopup().bodyText,
            "Your car's rating is 1 275.\n<#E48900>This race allows a rating of 1 250 at most.</color>");
  EXPECT_EQ(menus->LastPopup().bodyId, "");

  // A translation whose format items do not fit: the plain explanation.
  WriteTable("en", "<popup_your_overall tl=\"{1} is your rating\"/><popup_max_overall tl=\"{0} at most\"/>");
  // The first resolve used the old strings, so the language is loaded again after the table is
  // rewritten. Only the first string is at fault, asking for item 1 where a single number is
  // given, yet the whole text gives way to the body id.
  StringManager::LoadLang("en");
  ResolveForCurrentCar(ModifiedRace(1250, "2"));
  EXPECT_EQ(menus->LastPopup().bodyText, "");
  EXPECT_EQ(menus->LastPopup().bodyId, "popup_car_invalid_upgradable");
}

// The back key may close each of the resolver's popups, and only closes it.
TEST_F(RaceRequirementResolverTest, TheOnlyButtonsThatDoSomethingAreTheOrangeOnes) {
  // Car 10 brings up the popup that leads to the dealer and car 8 the one about the rating.
  // Neither is cleared, so the loop goes over both kinds.
  Own("10");
  ResolveForCurrentCar(ModifiedRace(1250, "2"));
  Own("8");
  ResolveForCurrentCar(ModifiedRace(1250, "2"));
  for (const auto& popup : menus->popups) {
    EXPECT_TRUE(popup->initialised) << "the back key cannot close it";
    EXPECT_FALSE(popup->closeAction) << "the back key does more than close";
    for (const PopupButtonParams& button : popup->buttons) {
      EXPECT_TRUE(button.closeOnPress) << button.labelId;
      EXPECT_EQ(button.variant == PopupButtonVariant::Orange, static_cast<bool>(button.action)) << button.labelId;
      // The check above only says that such a button is not orange; this one pins it to grey.
      if (!button.action) {
        EXPECT_EQ(button.variant, PopupButtonVariant::Grey) << button.labelId;
      }
    }
  }
}

TEST_F(RaceRequirementResolverTest, ALimitedRaceSelectsItsCarOrSellsIt) {
  Own("8");
  Own("10");  // rated higher, and current
  auto race = std::make_shared<LimitedRaceData>();
  race->requiredCarId = "8";
  // The race wants car 8 by its id, so the higher rated car 10 is refused although it is current.
  ResolveForCurrentCar(race);
  EXPECT_EQ(menus->LastPopup().bodyId, "popup_car_invalid_owned");
  EXPECT_EQ(menus->LastPopup().ButtonLabels(), kSelectOrBuy[0]);
  menus->LastPopup().Press("popup_car_select");
  EXPECT_EQ(CarManager::Instance().CurrentPlayerCarId(), "8");
  EXPECT_EQ(menus->calls, (Labels{"RefreshCurrentPane", "InfoBarResetCar"}));

  menus->calls.clear();
  // Car 8 is current by now and does not match the new id, so the race still refuses the current
  // car. Car 11 is not owned, which turns the offer from selecting to buying.
  race->requiredCarId = "11";
  ResolveForCurrentCar(race);
  EXPECT_EQ(menus->LastPopup().bodyId, "popup_car_invalid_buy");
  menus->LastPopup().Press("popup_car_buy");
  EXPECT_EQ(menus->calls, (Labels{"DealerCar 11", "ShowPane 4 keep"}));
}

TEST_F(RaceRequirementResolverTest, ABrandRaceSelectsTheMakersBestCarOrShowsItsCars) {
  Own("7");
  auto race = std::make_shared<BrandRaceData>();
  race->requiredManufacturerId = "m2";
  ResolveForCurrentCar(race);
  menus->LastPopup().Press("popup_car_buy");
  EXPECT_EQ(menus->calls, (Labels{"DealerMaker m2", "ShowPane 4 keep"}));

  menus->calls.clear();
  // Both cars are added without being made current, so car 7 of the other maker is still the one
  // refused. Of the two, car 9 is picked for its 1250 against 1240.
  CarManager::Instance().AddPlayerCar("8");
  CarManager::Instance().AddPlayerCar("9");
  ResolveForCurrentCar(race);
  menus->LastPopup().Press("popup_car_select");
  EXPECT_EQ(CarManager::Instance().CurrentPlayerCarId(), "9");
  EXPECT_EQ(menus->calls, (Labels{"InfoBarResetCar"}));
}

TEST_F(RaceRequirementResolverTest, ACarOfATierNotAllowedIsSentToTheGarageOrTheDealer) {
  // Car 11 rates only 235 with its stages on, far below 1250, so it is the tier alone that keeps
  // it out.
  Own("11");
  const auto race = ModifiedRace(1250, "2");
  ResolveForCurrentCar(race);
  EXPECT_EQ(menus->LastPopup().ButtonLabels(), kSelectOrBuy[1]);
  menus->LastPopup().Press("popup_car_buy");
  EXPECT_EQ(menus->calls, (Labels{"DealerTier 2", "ShowPane 4 keep"}));

  menus->calls.clear();
  // Car 8 is added without upgrades and so rates 1240, within the limit; at stage 5 it would be
  // over it.
  CarManager::Instance().AddPlayerCar("8");
  ResolveForCurrentCar(race);
  EXPECT_EQ(menus->LastPopup().ButtonLabels(), kSelectOrBuy[0]);
  menus->LastPopup().Press("popup_car_select");
  EXPECT_EQ(CarManager::Instance().CurrentPlayerCarId(), "8");
  EXPECT_EQ(menus->calls, (Labels{"InfoBarResetCar", "ShowPane 7 keep"}));
}

TEST_F(RaceRequirementResolverTest, TheHighestAllowedTierIsTheLargestListed) {
  Own("7");
  auto race = std::make_shared<RaceData>();
  // The largest tier is listed first, so taking the last entry would give 2 and fail.
  race->allowedTiers = "3;2";
  ResolveForCurrentCar(race);
  menus->LastPopup().Press("popup_car_buy");
  // Called directly, without a popup button, to show that the garage is set to the same tier 3 as
  // the dealer, taken from the race resolved above.
  resolver.SelectCarForRequirements();
  EXPECT_EQ(menus->calls, (Labels{"DealerTier 3", "ShowPane 4 keep", "GarageTier 3", "ShowPane 7 keep"}));
}

TEST_F(RaceRequirementResolverTest, NothingToDoBeforeAResolveOrWithoutMenus) {
  resolver.BuyTierCar();
  resolver.BuyTierCarUnderRating();
  resolver.BuySpecificCar();
  resolver.BuyManufacturerCar();
  resolver.SelectCarForRequirements();
  EXPECT_TRUE(menus->calls.empty());

  // Destroying the menus unregisters them, so the resolver finds none from here on. The capture
  // starts after the car is added, and the two errors are those logged by the resolve and the
  // purchase together.
  menus.reset();
  Own("7");
  engine::LogCapture capture;
  ResolveForCurrentCar(ModifiedRace(1250, "2"));
  resolver.BuyTierCar();
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2u);
}

}  // namespace
