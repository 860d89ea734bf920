// A car lowered for a rating-capped race, and deliveries, as the menus and
// a restart reach them: the stages it had before the first lowering come
// back after the race (also after a second lowering, and with a stage
// bought meanwhile kept fitted), a stage that arrived while the game was
// closed during the race stays fitted, and a stage still on its way at the
// start is fitted when it arrives in that run.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/car_params.h"
#include "content/race_data.h"
#include "garage/car_manager.h"
#include "live/price_button_group.h"
#include "map/results/results_pane.h"
#include "platform/fake_local_clock.h"
#include "race/career/race.h"
#include "support/store_on_disk.h"
#include "upgrade_screens_fixture.h"

namespace {

using platform::FakeLocalClock;
using platform::LocalClock;
using upgrade_screens::UpgradeScreensTest;

constexpr int64_t kStart = LocalClock::TicksFromDate(2024, 5, 1, 12);

// Car "31" at stage 4 of every kind rates 384; its quarter mile by rating is
// 40 ms slower for each point less.
UpgradeVals AllAt(int32_t stage) { return UpgradeVals(stage, stage, stage, stage, stage, stage, stage); }

class LoweredCarTest : public UpgradeScreensTest {
 protected:
  void SetUp() override {
    UpgradeScreensTest::SetUp();
    // Before anything reads the clock: the collection is made on first use.
    clock = &FakeLocalClock::Install(kStart);
    Simulate();
  }
  void TearDown() override {
    CarParams::Hooks().simulate = nullptr;
    UpgradeScreensTest::TearDown();
  }
  static void Simulate() {
    CarParams::Hooks().simulate = [](CarParams& params, bool) { return 30000 - 40 * params.Rating(); };
  }
  // Started again `seconds` later on what the store's file held when `disk`
  // was taken: a kill then.
  void StartAfterAKill(const StoreOnDisk& disk, int64_t seconds) {
    const int64_t now = clock->NowTicks();
    engine::Engine::Reset();
    disk.PutBack();
    StartAt(now + seconds * LocalClock::kTicksPerSecond);
  }
  // A normal quit, and a start `seconds` later.
  void Restart(int64_t seconds) {
    const int64_t now = clock->NowTicks();
    engine::Engine::Reset();
    StartAt(now + seconds * LocalClock::kTicksPerSecond);
  }
  void StartAt(int64_t ticks) {
    clock = &FakeLocalClock::Install(ticks);
    StartGame();
    SetUpgradeStep(UpgradeTutorialStep::Finished);
    Simulate();
  }
  // The game runs on for that long, its clock with it.
  void Play(float seconds) {
    for (float played = 0; played < seconds; played += 0.5f) {
      clock->AdvanceSeconds(0.5);
      engine::Engine::Step(0.5f);
    }
  }

  // Tier 3's modified race, capped six points under the car as it stands
  // (two stages lowered), against a target the lowered car can or cannot beat.
  static std::shared_ptr<RaceData> CappedRace(const PlayerCar& car, bool winnable) {
    std::shared_ptr<RaceData> race = RaceManager::Instance().GetTierData(3)->modifiedGroup.GetCurrentRace();
    auto capped = std::dynamic_pointer_cast<RestrictionRaceData>(race);
    EXPECT_TRUE(capped);
    if (capped) capped->maxRating = car.GetRating() - 6;
    race->targetTime = winnable ? 20000 : 14000;
    return race;
  }
  // Chosen on the map; the entry rules lower the car on their own.
  static void ChooseLowered(const std::shared_ptr<RaceData>& race) {
    MenuControl::instance->GoRace(race);
    ASSERT_TRUE(PressPopupButton("popup_modified_auto")) << "the entry rules offer to lower the car";
  }
  // The race as the race scene leaves it (won), the menu with its results,
  // and Continue.
  static void FinishTheRaceAndContinue() {
    ASSERT_NO_FATAL_FAILURE(FinishTheRaceWon());
    engine::SceneManager::LoadScene(kMenuSceneName);
    ASSERT_TRUE(StepUntil([] { return Settled() && Top() == PaneType::Results; }));
    MenuControl::instance->resultsPane->NextAction();
    ASSERT_TRUE(StepUntil([] { return Settled() && Top() == PaneType::Main; }));
  }
  static PlayerCar& Car() { return *CarManager::Instance().GetPlayerCar("31"); }

  FakeLocalClock* clock = nullptr;
};

// The cannot-win warning sends the player to the upgrade screen with the car
// lowered; a nitro stage bought there is over the cap again, so the next
// start lowers the car a second time.
TEST_F(LoweredCarTest, AfterASecondLoweringAndAPurchaseTheStagesFromBeforeComeBackWithThePurchase) {
  Funds(0, 100);
  std::vector<std::pair<UpgradeType, int32_t>> all;
  for (UpgradeType type : allUpgradeTypes) all.emplace_back(type, 4);
  OwnUpgraded(all);
  const std::shared_ptr<RaceData> race = CappedRace(Car(), false);
  OpenMenu();
  Open(PaneType::Map);
  ChooseLowered(race);
  ASSERT_NE(Car().GetUsedUpgrades(), AllAt(4)) << "lowered";
  ASSERT_EQ(TopPopupBody(), "popup_race_impossible_body") << "the lowered car cannot win";
  ASSERT_TRUE(PressPopupButton("popup_race_impossible_upg"));
  ASSERT_TRUE(StepUntil([] { return Settled() && Top() == PaneType::Upgrades; }));

  UpgradePane& pane = *MenuControl::instance->upgradePane;
  pane.SetUpgrade(UpgradeType::Nitro);
  ASSERT_EQ(pane.stage, 5);
  Tap(*pane.priceButtonGroup->premiumButton);
  ASSERT_TRUE(PressPopupButton("popup_buy"));
  ASSERT_EQ(Car().GetUsedUpgradeStage(UpgradeType::Nitro), 5) << "bought and fitted on the lowered car";
  MenuControl::instance->GoBack();
  ASSERT_TRUE(StepUntil([] { return Settled() && Top() == PaneType::Map; }));

  ChooseLowered(race);
  ASSERT_TRUE(Race::current) << "the race started, warned about once";
  UpgradeVals expected = AllAt(4);
  expected.SetVal(UpgradeType::Nitro, 5);
  const StoreOnDisk duringTheRace = StoreOnDisk::Take();

  ASSERT_NO_FATAL_FAILURE(FinishTheRaceAndContinue());
  EXPECT_EQ(Car().GetUsedUpgrades(), expected) << "the stages from before the first lowering, and the purchase";
  EXPECT_FALSE(CarManager::Instance().preRacePlayerUpgrades);

  // Killed during the race instead: the next start puts back the same.
  StartAfterAKill(duringTheRace, 60);
  EXPECT_EQ(Car().GetUsedUpgrades(), expected);
}

// A body stage bought for cash waits ten minutes; the capped race is run
// lowered and the game is killed during it. It starts again after the
// delivery: the car has its stages back and the new stage on.
TEST_F(LoweredCarTest, AStageThatArrivedWhileTheGameWasClosedDuringACappedRaceIsFitted) {
  Funds(10000, 0);
  std::vector<std::pair<UpgradeType, int32_t>> all;
  for (UpgradeType type : allUpgradeTypes) all.emplace_back(type, 4);
  OwnUpgraded(all);
  UpgradePane& pane = OpenUpgrades();
  pane.SetUpgrade(UpgradeType::Body);
  ASSERT_EQ(pane.stage, 5);
  Tap(*pane.priceButtonGroup->cashButton);
  ASSERT_TRUE(PressPopupButton("popup_buy"));
  ASSERT_TRUE(Car().IsUpgradeBeingDelivered(UpgradeType::Body, 0));

  MenuControl::instance->GoBack();
  ASSERT_TRUE(StepUntil([] { return Settled() && Top() == PaneType::Main; }));
  Open(PaneType::Map);
  ChooseLowered(CappedRace(Car(), true));
  ASSERT_TRUE(Race::current) << "the race started lowered";
  const StoreOnDisk duringTheRace = StoreOnDisk::Take();

  StartAfterAKill(duringTheRace, 700);
  UpgradeVals expected = AllAt(4);
  expected.SetVal(UpgradeType::Body, 5);
  EXPECT_EQ(Car().GetUsedUpgrades(), expected);
  EXPECT_FALSE(CarManager::Instance().suppressAutomaticFitting);
}

TEST_F(LoweredCarTest, AStageStillOnItsWayAtTheStartIsFittedWhenItArrivesInThatRun) {
  Funds(1000, 0);
  OwnUpgraded({});
  UpgradePane& pane = OpenUpgrades();
  pane.SetUpgrade(UpgradeType::Body);
  ASSERT_EQ(pane.stage, 1);
  Tap(*pane.priceButtonGroup->cashButton);
  ASSERT_TRUE(PressPopupButton("popup_buy"));
  ASSERT_TRUE(Car().IsUpgradeBeingDelivered(UpgradeType::Body, 0));

  Restart(100);
  OpenMenu();
  Play(495);
  EXPECT_EQ(Car().GetUsedUpgradeStage(UpgradeType::Body), 0) << "not before it arrives";
  Play(10);
  EXPECT_EQ(Car().GetUsedUpgradeStage(UpgradeType::Body), 1) << "fitted about a second after it arrived";
}

}  // namespace
