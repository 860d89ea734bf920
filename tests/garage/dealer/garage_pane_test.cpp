/*
 * Checks the garage, which shows the cars the player owns one tier at a time and puts the chosen
 * one on the menu's showcase. A test first gives the player cars, and at times a current car or a
 * forced tier, and then opens the pane, because these decide which tier and car it opens on.
 * ChangeCar moves through the tier, TierChanged switches it, and UseAction makes the shown car the
 * player's current one.
 */
#include "garage/dealer/garage_pane.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "garage/car_manager.h"
#include "garage/car_showcase.h"
#include "garage/stat_display_group.h"
#include "live/delivery_button_group.h"
#include "menu/displays/option_cycler.h"
#include "menu/widgets/compact_list.h"
#include "menu/widgets/compact_list_item.h"
#include "menu/widgets/toggle_menu_button.h"
#include "car_screens_fixture.h"

namespace {

using car_screens::Car;
using car_screens::CarScreensTest;

class GaragePaneTest : public CarScreensTest {
 protected:
  // Thirty cars of tier 1 ("t1_0" ...), two of tier 2, one of tier 3.
  std::vector<CarData> Catalogue() const override {
    std::vector<CarData> cars;
    for (int i = 0; i < 30; ++i) cars.push_back(Car("t1_" + std::to_string(i), 1, 1000, 0));
    cars.push_back(Car("21", 2, 1000, 0));
    cars.push_back(Car("22", 2, 1000, 0));
    cars.push_back(Car("31", 3, 1000, 0));
    return cars;
  }
  GaragePane& OpenGarage() {
    OpenMenu();
    Open(PaneType::Garage);
    return *MenuControl::instance->garagePane;
  }
  static void OwnTier1(int count) {
    for (int i = 0; i < count; ++i) Own("t1_" + std::to_string(i));
  }
  static bool On(const engine::GameObject* object) { return object && object->activeInHierarchy(); }
  static std::string StagedCar() { return MenuControl::instance->mainShowcase->currentCarId; }
};

TEST_F(GaragePaneTest, LongTiersShowACounterAndShortOnesTheirMarkers) {
  const struct {
    int owned;
    bool markers;
    std::string counter;
  } cases[] = {{25, false, "3 / 25"}, {5, true, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.owned);
    SetUp();
    OwnTier1(c.owned);
    CarManager::Instance().SetCurrentPlayerCarId("t1_2");
    GaragePane& garage = OpenGarage();
    // Cars keep their numeric order. Sorted as text, t1_10 to t1_19 would come before t1_2, and
    // its index would be 12 with 25 cars owned.
    EXPECT_EQ(garage.carIndex, 2);
    EXPECT_EQ(StagedCar(), "t1_2") << "on the stage";
    EXPECT_EQ(On(&garage.carList->gameObject()), c.markers);
    // Markers and counter exclude each other. The counter counts from 1, so index 2 of 25 cars
    // reads 3 / 25.
    EXPECT_EQ(On(&garage.carCountDisplay->gameObject()), !c.markers);
    if (!c.markers) {
      EXPECT_EQ(garage.carCountDisplay->text(), c.counter);
    }
    if (c.markers) {
      ASSERT_EQ(garage.carList->items.size(), 5u);
      for (size_t i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(garage.carList->items[i]->pic->color().a, i == 2 ? 1 : CompactListItem::kOffAlpha) << i;
    }
    // The current car's use button shows, disabled.
    EXPECT_TRUE(On(&garage.useButton->gameObject()));
    EXPECT_FALSE(garage.useButton->isEnabled);
    // Browsing leaves the current car alone, so the button becomes enabled on t1_3 and is disabled
    // again once UseAction has made that car current.
    garage.ChangeCar(+1);
    EXPECT_TRUE(garage.useButton->isEnabled);
    garage.UseAction();
    EXPECT_EQ(CarManager::Instance().CurrentPlayerCarId(), "t1_3");
    EXPECT_FALSE(garage.useButton->isEnabled);
    TearDown();
  }
}

TEST_F(GaragePaneTest, ATierOfOneCarDisablesBothArrowsAndBrowsingWrapsOtherwise) {
  Own("31", true);
  Own("21");
  Own("22");
  GaragePane& garage = OpenGarage();
  EXPECT_FALSE(garage.carCycler->hasPrevious);
  EXPECT_FALSE(garage.carCycler->hasNext);
  // In a tier of one car the step wraps onto the same car, so the index stays 0.
  garage.ChangeCar(+1);
  EXPECT_EQ(garage.carIndex, 0);
  EXPECT_FALSE(On(&garage.carList->gameObject())) << "one car, no markers";
  garage.TierChanged("2");
  EXPECT_TRUE(garage.carCycler->hasNext);
  const struct {
    int step;
    int index;
  } steps[] = {{-1, 1}, {+1, 0}, {+1, 1}, {+1, 0}};
  // With two cars a step either way lands on the other one: from 0 the indices run 1, 0, 1, 0.
  for (const auto& s : steps) {
    garage.ChangeCar(s.step);
    EXPECT_EQ(garage.carIndex, s.index);
  }
}

TEST_F(GaragePaneTest, AForcedTierHoldsForOneVisitAndAForcedCarMustBeOwned) {
  Own("21", true);
  Own("31");
  Own("22");
  OpenMenu();
  MenuControl::instance->garagePane->ForceTier(3);
  Open(PaneType::Garage);
  GaragePane& garage = *MenuControl::instance->garagePane;
  EXPECT_EQ(garage.shownTier, 3);
  EXPECT_EQ(StagedCar(), "31");
  MenuControl::instance->GoBack();
  ASSERT_TRUE(StepUntil([] { return Settled() && Top() == PaneType::Main; }));
  garage.ForceCar("t1_0");  // not owned: ignored
  Open(PaneType::Garage);
  // The forced tier was used up by the first visit, so the pane follows the current car 21 again.
  EXPECT_EQ(garage.shownTier, 2);
  EXPECT_EQ(StagedCar(), "21");
  MenuControl::instance->GoBack();
  ASSERT_TRUE(StepUntil([] { return Settled() && Top() == PaneType::Main; }));
  // 22 shares its tier with the current car 21, so this shows that the forced car itself is chosen
  // and not just its tier.
  garage.ForceCar("22");
  Open(PaneType::Garage);
  EXPECT_EQ(garage.currentCar->carId, "22");
}

TEST_F(GaragePaneTest, WithoutACurrentCarTheFirstTierHoldingACarOpensAndWithNoneTheNote) {
  {
    GaragePane& garage = OpenGarage();
    EXPECT_TRUE(On(garage.noCars.Get()));
    EXPECT_FALSE(garage.currentCar);
    EXPECT_FALSE(On(&garage.useButton->gameObject()));
    EXPECT_FALSE(On(&garage.statDisplay->gameObject()));
    EXPECT_TRUE(StagedCar().empty());
  }
  TearDown();
  SetUp();
  // 31 is given before 22, so opening on tier 2 shows that the lowest tier counts, not the order
  // in which the cars came.
  Own("31");
  Own("22");
  ASSERT_FALSE(CarManager::Instance().CurrentPlayerCar());
  GaragePane& garage = OpenGarage();
  EXPECT_EQ(garage.shownTier, 2);
  EXPECT_FALSE(On(garage.noCars.Get()));
  EXPECT_EQ(garage.currentCar->carId, "22");
}

TEST_F(GaragePaneTest, ACarOnItsWayShowsItsCountdownAndASkipNeedsThePremiumCurrency) {
  Own("21", true);
  PlayerCar& coming = Own("22");
  coming.StartDelivery();
  GaragePane& garage = OpenGarage();
  garage.ChangeCar(+1);
  // Compares addresses: the pane must hold the player's own car object, so that the skip below
  // ends the delivery of this very car.
  ASSERT_EQ(garage.currentCar, &coming);
  EXPECT_FALSE(On(&garage.useButton->gameObject()));
  EXPECT_TRUE(On(&garage.deliveryButton->gameObject()));
  EXPECT_TRUE(garage.IsInvoking(METHOD_NAME(GaragePane, Refresh)));

  PlayerData::TrySpendingPremium(PlayerData::PremiumCurrency());
  garage.SkipDeliveryAction();
  EXPECT_EQ(TopPopupBody(), "popup_not_enough_gold_body");
  EXPECT_TRUE(coming.IsBeingDelivered());
  ClosePopups();

  // 20 is the exact price of a skip, so it succeeds and leaves 0.
  PlayerData::AddPremium(20);
  garage.SkipDeliveryAction();
  EXPECT_FALSE(coming.IsBeingDelivered());
  EXPECT_EQ(PlayerData::PremiumCurrency(), 0);
  EXPECT_TRUE(On(&garage.useButton->gameObject()));
  EXPECT_FALSE(On(&garage.deliveryButton->gameObject()));
}

}  // namespace
