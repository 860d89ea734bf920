/*
 * Opens the window that lowers a car's stages to a rating cap, acts on it with real taps and the
 * back key, and reads back what its widgets, the car and the save hold. The fixture replaces the
 * quarter-mile simulation with a straight line in the rating, so the difficulty follows from the
 * fitted stages alone. Tests give the player car "31" at chosen stages and open the window
 * directly with a cap; the last one reaches it from the map and goes on through a race and its
 * results. The managers and the simulation hook are shared state, so clocks, stages and hooks are
 * set before the screens that read them.
 */
#include "garage/upgrades/quick_upgrades_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/car_params.h"
#include "content/race_data.h"
#include "core/device/escape_button_handler.h"
#include "engine/render/text_label.h"
#include "garage/car_manager.h"
#include "garage/stat_display_group.h"
#include "garage/upgrades/quick_upgrades_window_item.h"
#include "map/pages/race_button.h"
#include "map/results/results_pane.h"
#include "menu/displays/rating_display.h"
#include "menu/pictures/menu_sprites.h"
#include "platform/fake_local_clock.h"
#include "player/save_manager.h"
#include "race/career/race.h"
#include "text/string_label.h"
#include "upgrade_screens_fixture.h"

namespace {

using upgrade_screens::UpgradeScreensTest;

// Car "31" rates 300 + 3 per stage of each kind, 405 with everything at 5.
constexpr int32_t kFullRating = 405;
// Its quarter mile by rating: 40 ms slower for each point less, so with a
// target of 14400 ms the full car has a margin of 600 ms (challenging) and
// one stage less a margin of 480 ms (difficult).
constexpr int32_t kTargetTime = 14400;
// The full car runs 30000 - 40 * 405 = 13800 ms, and at 402 it runs 13920 ms. Nothing but the
// rating enters, so it makes no difference to the difficulty which kind is lowered.
int32_t SimulatedTime(CarParams& params) { return 30000 - 40 * params.Rating(); }

class QuickUpgradesWindowTest : public UpgradeScreensTest {
 protected:
  void SetUp() override {
    UpgradeScreensTest::SetUp();
    // The hook belongs to CarParams as a whole, not to one car, so it times whatever car the
    // window asks about.
    CarParams::Hooks().simulate = [](CarParams& params, bool) { return SimulatedTime(params); };
  }
  void TearDown() override {
    // Without this the hook would outlive the test and go on timing cars in later ones of the same
    // process.
    CarParams::Hooks().simulate = nullptr;
    UpgradeScreensTest::TearDown();
  }

  // Opens the menu only when there is none, so a test that has gone to the map keeps that screen
  // under the window. The target time is the same at each opening and only the cap varies.
  QuickUpgradesWindow& OpenWindow(int32_t cap) {
    if (!MenuControl::instance) OpenMenu();
    MenuControl::instance->ShowQuickUpgrades(cap, kTargetTime, 3);
    Frames(1);
    QuickUpgradesWindow& window = *MenuControl::instance->quickUpgradesWindow;
    EXPECT_TRUE(window.IsActive());
    return window;
  }
  static QuickUpgradesWindowItem& Item(const QuickUpgradesWindow& window, UpgradeType type, int32_t stage) {
    QuickUpgradesWindowItem* item = window.GetItem(type, stage);
    EXPECT_TRUE(item);
    return *item;
  }
  static void TapStage(const QuickUpgradesWindow& window, UpgradeType type, int32_t stage) {
    Tap(Item(window, type, stage).gameObject());
  }
  // The kind's place in the window's own order is also the index of its marker in dots. A kind
  // missing from the order gives 0, the same as the first column.
  static size_t Column(const QuickUpgradesWindow& window, UpgradeType type) {
    for (size_t i = 0; i < window.upgradeOrder.size(); ++i)
      if (window.upgradeOrder[i] == type) return i;
    return 0;
  }
  // Compares the text id rather than the shown words, so translations do not matter.
  static std::string Difficulty(const QuickUpgradesWindow& window) { return window.difficultyDisplay->id; }
};

TEST_F(QuickUpgradesWindowTest, StagesAboveTheBoughtOneAreDimmedAndIgnoreTaps) {
  PlayerCar& car = OwnUpgraded({{UpgradeType::Engine, 3}, {UpgradeType::Nitro, 1}});
  QuickUpgradesWindow& window = OpenWindow(kFullRating);
  // Engine is owned up to 3 and nitro up to 1. Body has nothing bought: its stage 0 can still be
  // tapped, its stage 1 cannot.
  const struct {
    UpgradeType type;
    int32_t stage;
    bool clickable;
  } cases[] = {{UpgradeType::Engine, 0, true}, {UpgradeType::Engine, 3, true}, {UpgradeType::Engine, 4, false},
               {UpgradeType::Engine, 5, false}, {UpgradeType::Nitro, 1, true}, {UpgradeType::Nitro, 2, false},
               {UpgradeType::Body, 0, true},    {UpgradeType::Body, 1, false}};
  for (const auto& c : cases) {
    const QuickUpgradesWindowItem& item = Item(window, c.type, c.stage);
    EXPECT_EQ(item.clickable, c.clickable) << static_cast<int>(c.type) << " " << c.stage;
    EXPECT_EQ(item.pic->color().a, c.clickable ? 1.0f : 0.5f) << static_cast<int>(c.type) << " " << c.stage;
  }
  // The tap goes to a dimmed item and must leave engine at 3. The one after it picks stage 1,
  // which is owned though not the highest.
  TapStage(window, UpgradeType::Engine, 4);
  EXPECT_EQ(car.GetUsedUpgradeStage(UpgradeType::Engine), 3) << "a stage not bought cannot be fitted";
  TapStage(window, UpgradeType::Engine, 1);
  EXPECT_EQ(car.GetUsedUpgradeStage(UpgradeType::Engine), 1);
  EXPECT_FLOAT_EQ(window.dots[Column(window, UpgradeType::Engine)]->position().y,
                  Item(window, UpgradeType::Engine, 1).transform().position().y)
      << "the marker on the fitted stage";
  EXPECT_GT(Item(window, UpgradeType::Engine, 0).transform().position().y,
            Item(window, UpgradeType::Engine, 5).transform().position().y)
      << "stages run down the column";
}

TEST_F(QuickUpgradesWindowTest, OneTapUpdatesFiguresRatingDifficultyAndTheRaceButton) {
  std::vector<std::pair<UpgradeType, int32_t>> all;
  for (UpgradeType type : allUpgradeTypes) all.emplace_back(type, 5);
  PlayerCar& car = OwnUpgraded(all);
  // The cap is 402 and the car starts at 405, one stage too many. Engine from 5 to 4 lands on 402
  // exactly, so the button's change also shows that a rating equal to the cap is allowed.
  QuickUpgradesWindow& window = OpenWindow(kFullRating - 3);
  ASSERT_EQ(car.GetRating(), kFullRating);
  EXPECT_EQ(window.requirementDisplay->text(), std::to_string(kFullRating - 3));
  EXPECT_EQ(window.statGroup->ratingDisplay->display->text(), std::to_string(kFullRating));
  EXPECT_EQ(window.statGroup->power->valueDisplay->text(), "650");
  EXPECT_EQ(Difficulty(window), "difficulty_medium");
  EXPECT_FALSE(window.raceButton->isEnabled) << "over the cap";

  TapStage(window, UpgradeType::Engine, 4);
  EXPECT_EQ(window.statGroup->ratingDisplay->display->text(), std::to_string(kFullRating - 3));
  EXPECT_EQ(window.statGroup->power->valueDisplay->text(), "640");
  // The margin has shrunk from 600 to 480 ms, which moves the text and the picture together.
  EXPECT_EQ(Difficulty(window), "difficulty_hard");
  EXPECT_EQ(window.difficultyPic->sprite(), MenuSprites::Instance().GetDifficultySprite(RaceDifficulty::Difficult));
  EXPECT_TRUE(window.raceButton->isEnabled) << "at the cap";
}

TEST_F(QuickUpgradesWindowTest, ASecondOpeningWithAnotherCapSetsTheRaceButtonBeforeAnyTap) {
  std::vector<std::pair<UpgradeType, int32_t>> all;
  for (UpgradeType type : allUpgradeTypes) all.emplace_back(type, 5);
  OwnUpgraded(all);
  // The caps are 395, 405 and 404 against a rating that stays 405, so the button must be off, on
  // and off. Each time the state left by the opening before would be the wrong one.
  QuickUpgradesWindow& window = OpenWindow(kFullRating - 10);
  EXPECT_FALSE(window.raceButton->isEnabled);
  EscapeButtonHandler::EscapePressed();
  EXPECT_FALSE(window.IsActive());
  OpenWindow(kFullRating);
  EXPECT_TRUE(window.raceButton->isEnabled);
  EXPECT_EQ(window.requirementDisplay->text(), std::to_string(kFullRating));
  EscapeButtonHandler::EscapePressed();
  OpenWindow(kFullRating - 1);
  EXPECT_FALSE(window.raceButton->isEnabled);
}

TEST_F(QuickUpgradesWindowTest, TheBackKeyPutsBackEveryStageOfTheOpeningAndLeavesThePaneBelow) {
  std::vector<std::pair<UpgradeType, int32_t>> all;
  for (UpgradeType type : allUpgradeTypes) all.emplace_back(type, 4);
  PlayerCar& car = OwnUpgraded(all);
  // A copy, because the taps below change the car's own stages and the comparison needs those of
  // the opening.
  const UpgradeVals opened = car.GetUsedUpgrades();
  OpenMenu();
  Open(PaneType::Map);
  // The car rates 384. The taps take off 2 + 4 + 3 = 9 stages, or 27 points, and leave it at 357,
  // still over the cap: the back key has to work whether or not the cap is met.
  QuickUpgradesWindow& window = OpenWindow(300);
  CarManager& cars = CarManager::Instance();
  EXPECT_TRUE(cars.suppressAutomaticFitting) << "no delivery fitted onto the lowered car";
  TapStage(window, UpgradeType::Engine, 2);
  TapStage(window, UpgradeType::Nitro, 0);
  TapStage(window, UpgradeType::Tires, 1);
  ASSERT_NE(car.GetUsedUpgrades(), opened);

  EscapeButtonHandler::EscapePressed();
  Frames(2);
  EXPECT_FALSE(window.IsActive());
  EXPECT_EQ(car.GetUsedUpgrades(), opened);
  // Loads the car again instead of reading the object in memory, which would match even if the
  // restored stages had not been written.
  EXPECT_EQ(PlayerCar::Load("31")->GetUsedUpgrades(), opened) << "saved";
  EXPECT_FALSE(cars.suppressAutomaticFitting);
  EXPECT_FALSE(cars.preRacePlayerUpgrades);
  EXPECT_FALSE(SaveManager::Instance().GetString(CarManager::kPreRaceUpgradesSection));
  EXPECT_EQ(Top(), PaneType::Map) << "the back key closed the window only";
}

TEST_F(QuickUpgradesWindowTest, ADifficultyOutsideTheFourReadsEasy) {
  // 4 and -1 sit just past either end, so a check of one bound only would not pass.
  const struct {
    int value;
    const char* id;
  } cases[] = {{0, "difficulty_easy"}, {1, "difficulty_medium"}, {2, "difficulty_hard"},
               {3, "difficulty_impossible"}, {4, "difficulty_easy"}, {-1, "difficulty_easy"}};
  for (const auto& c : cases)
    EXPECT_EQ(QuickUpgradesWindow::GetDifficultyId(static_cast<RaceDifficulty>(c.value)), c.id) << c.value;
}

// The whole road of a capped race chosen by hand: the entry rules offer the
// window, the player lowers the car and races from it; a delivery that ends
// during the race waits for the results screen to hide, then is fitted, and
// the car has its own stages back.
TEST_F(QuickUpgradesWindowTest, ARaceFromTheWindowFitsADeliveryThatEndedDuringItOnceTheResultsHide) {
  // Installed before the stage is ordered, so that the delivery's ten minutes count on this clock
  // and the 700 seconds below run past them.
  platform::FakeLocalClock& clock = platform::FakeLocalClock::Install(platform::LocalClock::TicksFromDate(2024, 5, 1, 12));
  std::vector<std::pair<UpgradeType, int32_t>> all;
  for (UpgradeType type : allUpgradeTypes) all.emplace_back(type, 4);
  PlayerCar& car = OwnUpgraded(all);
  // Body stage 5 is on its way for ten minutes.
  car.SetOwnedUpgradeStage(UpgradeType::Body, 5, false);
  // The stage was given straight to the car and not bought on the screen, so the manager has to be
  // told to look for deliveries again.
  CarManager::Instance().RefreshPendingDeliveries();
  ASSERT_TRUE(car.IsUpgradeBeingDelivered(UpgradeType::Body, 0));
  const UpgradeVals before = car.GetUsedUpgrades();

  std::shared_ptr<RaceData> race = RaceManager::Instance().GetTierData(3)->modifiedGroup.GetCurrentRace();
  ASSERT_TRUE(race);
  auto capped = std::dynamic_pointer_cast<RestrictionRaceData>(race);
  ASSERT_TRUE(capped);
  // 384 - 6 = 378, two stages down. A car at 378 runs 14880 ms, well under the 20000 ms target, so
  // no warning of a race that cannot be won comes before the start.
  capped->maxRating = car.GetRating() - 6;
  race->targetTime = 20000;
  OpenMenu();
  Open(PaneType::Map);
  MenuControl::instance->GoRace(race);
  ASSERT_TRUE(PressPopupButton("popup_modified_manual")) << "the entry rules offer the window";
  QuickUpgradesWindow& window = *MenuControl::instance->quickUpgradesWindow;
  ASSERT_TRUE(window.IsActive());
  EXPECT_FALSE(window.raceButton->isEnabled);
  TapStage(window, UpgradeType::Engine, 3);
  TapStage(window, UpgradeType::Turbo, 3);
  ASSERT_TRUE(window.raceButton->isEnabled);
  const int32_t fuel = PlayerData::Fuel();
  Tap(window.raceButton->gameObject());
  ASSERT_TRUE(Race::current) << "the race started";
  EXPECT_EQ(PlayerData::Fuel(), fuel - race->fuelCost);
  EXPECT_EQ(Race::current->playerCarParams.upgradeLevels[UpgradeType::Engine], 3) << "raced lowered";

  // The race runs past the delivery's end, and the menu comes back with the
  // results.
  clock.AdvanceSeconds(700);
  ASSERT_NO_FATAL_FAILURE(FinishTheRaceWon());
  engine::SceneManager::LoadScene(kMenuSceneName);
  ASSERT_TRUE(StepUntil([] { return Settled() && Top() == PaneType::Results; }));
  EXPECT_FALSE(car.IsUpgradeBeingDelivered(UpgradeType::Body, 0));
  // Fifteen seconds of frames with the results still up, far more than the three seconds allowed
  // for the fitting below. The delivery has already ended, so body at 4 shows that fitting is held
  // back.
  for (int i = 0; i < 15 * 60; ++i) engine::Engine::Step(1.0f / 60);
  EXPECT_EQ(car.GetUsedUpgradeStage(UpgradeType::Body), 4) << "not fitted onto the lowered car";
  EXPECT_TRUE(CarManager::Instance().suppressAutomaticFitting);

  MenuControl::instance->resultsPane->NextAction();
  // Checked with no frame stepped in between by the test: the switch and the car's own stages
  // change back with Continue itself, while the new body stage may follow later.
  EXPECT_FALSE(CarManager::Instance().suppressAutomaticFitting);
  EXPECT_EQ(car.GetUsedUpgradeStage(UpgradeType::Engine), before[UpgradeType::Engine]) << "its own stages back";
  // Gives the fitting up to 180 frames and stops as soon as it happens; the expectation after the
  // loop decides.
  for (int i = 0; i < 3 * 60 && car.GetUsedUpgradeStage(UpgradeType::Body) != 5; ++i) engine::Engine::Step(1.0f / 60);
  EXPECT_EQ(car.GetUsedUpgradeStage(UpgradeType::Body), 5) << "fitted once the results hid";
  EXPECT_EQ(car.GetUsedUpgradeStage(UpgradeType::Turbo), 4);
}

}  // namespace
