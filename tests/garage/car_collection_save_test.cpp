// The owned cars in the save: the collection's list and current car, each
// car's own record, and what a restart (a quit, then a new start on the same
// data folder) brings back.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/fake_car_collection.h"
#include "content/game_data.h"
#include "engine/engine.h"
#include "garage/car_manager.h"
#include "platform/fake_local_clock.h"
#include "player/player_data.h"
#include "player/save_manager.h"
#include "services/analytics.h"
#include "support/engine_fixture.h"
#include "support/sent_analytics.h"

namespace {

using engine::Engine;
using platform::FakeLocalClock;
using platform::LocalClock;

constexpr int64_t kStart = LocalClock::TicksFromDate(2024, 5, 1, 12);
constexpr int64_t kHour = LocalClock::kTicksPerHour;

// Car 7 (tier 1) has three decals and two body kits, and its engine stages
// 2 and up take ten minutes to arrive; car 8 (tier 2) takes half an hour to
// arrive itself; car 9 (tier 2) cannot be upgraded.
std::shared_ptr<GameData> Catalogue() {
  CarData seven = FakeCarCollection::Car("7", 1, 200, 100, "m1");
  // The helper's own decals go, so the ids are exactly the three below. Their order matters: a
  // newly bought car 7 wears the first one, "1", just as it takes "k1" from the body kits.
  seven.decals.clear();
  for (const char* id : {"1", "4", "5"}) {
    CarDecalData decal;
    decal.decalId = id;
    seven.decals.push_back(decal);
  }
  for (const char* id : {"k1", "k2"}) {
    CarPartGroupData kit;
    kit.id = id;
    seven.partGroups.push_back(kit);
  }
  for (UpgradeGroup& group : seven.upgradeGroupsRaw)
    if (group.type == UpgradeType::Engine)
      for (size_t n = 2; n < group.upgrades.size(); ++n) group.upgrades[n]->deliveryDelay = 600;
  CarData eight = FakeCarCollection::Car("8", 2, 250, 130, "m2");
  eight.deliveryTime = 1800;
  CarData nine = FakeCarCollection::Car("9", 2, 260, 140, "m2");
  nine.upgradable = false;
  // Car 6 (tier 3) is rated 0 as it comes.
  CarData six = FakeCarCollection::Car("6", 3, 150, 0, "m3");
  auto data = std::make_shared<GameData>();
  data->cars = {seven, eight, nine, six};
  return data;
}

class CarCollectionSaveTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    clock = &FakeLocalClock::Install(kStart);
    StartGame();
  }

  // The start-up order of the managers that take part.
  static void StartGame() {
    // Creating the car manager already loads the owned list and checks its ids against the
    // catalogue, so the catalogue and the save both have to be in place before it.
    GameData::SetInstance(Catalogue());
    SaveManager::Create();
    PlayerData::Load();
    CarManager::Create();
    Analytics::Init();
  }
  // Quit, and start again `seconds` later with the device that far ahead of
  // UTC.
  void Restart(int64_t seconds, int64_t zoneOffset = 0) {
    // UTC is read from the old clock before the reset, since a new clock is installed after it.
    const int64_t utc = clock->UtcTicks() + seconds * LocalClock::kTicksPerSecond;
    Engine::Reset();
    // The clock takes local time first, so the offset is added to it. Restart(100, 5 * kHour)
    // moves the local time on by five hours and 100 s, but UTC by 100 s only, and deliveries must
    // follow UTC.
    clock = &FakeLocalClock::Install(utc + zoneOffset, zoneOffset);
    StartGame();
  }
  static std::optional<std::string> Section(const std::string& key) {
    // Empty when the save has no such section, which is not the same as a section holding an empty
    // string.
    return SaveManager::Instance().GetString(key);
  }
  static std::vector<std::string> OwnedIds() {
    std::vector<std::string> ids;
    for (PlayerCar* car : CarManager::Instance().GetPlayerCars()) ids.push_back(car->carId);
    return ids;
  }

  FakeLocalClock* clock = nullptr;
};

TEST_F(CarCollectionSaveTest, OwnedCarsKeepEverythingAcrossARestart) {
  CarManager& cars = CarManager::Instance();
  // The arguments after the id are whether the car is delivered now, its colour, and whether it
  // becomes the current car.
  PlayerCar* seven = cars.BuyCar("7", true, 2, true);
  ASSERT_NE(seven, nullptr);
  PlayerCar* eight = cars.BuyCar("8", false, 1, true);
  ASSERT_NE(eight, nullptr);
  seven->SetOwnedUpgradeStage(UpgradeType::Turbo, 1, false);
  seven->SetOwnedUpgradeStage(UpgradeType::Gearbox, 3, true);
  // Owned and fitted stages are made to differ, 3 against 2, so that a save that mixed them up
  // would show.
  seven->SetUsedUpgradeStage(UpgradeType::Gearbox, 2);
  seven->SetOwnedUpgradeStage(UpgradeType::Engine, 2, false);
  seven->SetColorId(4);
  seven->SetDecalColorId(1);
  seven->UnlockDecal("4");
  seven->SetCurrentDecal("4");
  seven->UnlockPartGroup("k2");
  seven->SetCurrentPartGroup("k2");
  seven->TrySettingBestTime(RaceDistance::Quarter, 12500);
  seven->TrySettingBestTime(RaceDistance::Half, 21000);
  seven->SetCustomPlateText("FAST 7");
  // Taken before the quit, so the comparison after the restart covers whole records and not only
  // the fields read one by one below.
  const std::string sevenBefore = seven->GetSaveString();
  const std::string eightBefore = eight->GetSaveString();
  EXPECT_EQ(Section("PlayerCars"), "7.8");
  EXPECT_EQ(Section("CurrentPlayerCar"), "7");
  clock->AdvanceSeconds(60);

  // The quit writes the save; the device is in another zone when it comes back.
  Restart(100, 5 * kHour);
  EXPECT_EQ(OwnedIds(), (std::vector<std::string>{"7", "8"}));
  EXPECT_EQ(CarManager::Instance().CurrentPlayerCarId(), "7");
  EXPECT_EQ(CarManager::Instance().FirstBoughtCar(), "7");
  seven = CarManager::Instance().GetPlayerCar("7");
  eight = CarManager::Instance().GetPlayerCar("8");
  EXPECT_EQ(seven->GetSaveString(), sevenBefore);
  EXPECT_EQ(eight->GetSaveString(), eightBefore);
  EXPECT_EQ(seven->GetUpgradeStatus(UpgradeType::Turbo).UnlockedLevel(), 1);
  EXPECT_EQ(seven->GetUsedUpgradeStage(UpgradeType::Turbo), 1);
  EXPECT_EQ(seven->GetUpgradeStatus(UpgradeType::Gearbox).UnlockedLevel(), 3);
  EXPECT_EQ(seven->GetUsedUpgradeStage(UpgradeType::Gearbox), 2);
  EXPECT_EQ(seven->GetUsedUpgradeStage(UpgradeType::Engine), 0);
  // 60 s before the quit and 100 s closed make 160 s, which leaves 600 - 160 = 440. In the same
  // way car 8 has 1800 - 160 = 1640 s to go.
  EXPECT_EQ(seven->UpgradeDeliverySeconds(UpgradeType::Engine, 2), 440);
  EXPECT_EQ(seven->currentColorId, 4);
  EXPECT_EQ(seven->currentDecalColorId, 1);
  // Only the unlocked decal is listed; the one the car came with is not counted as owned.
  EXPECT_EQ(seven->GetOwnedDecals(), std::vector<std::string>{"4"});
  EXPECT_EQ(seven->GetCurrentDecalId(), "4");
  EXPECT_EQ(seven->ownedPartGroups, std::vector<std::string>{"k2"});
  EXPECT_EQ(seven->GetCurrentPartGroupId(), "k2");
  EXPECT_EQ(seven->bestTime, BestTimePair(12500, 21000));
  EXPECT_EQ(seven->customPlateText, "FAST 7");
  EXPECT_EQ(eight->DeliverySeconds(), 1640);
  EXPECT_EQ(eight->currentColorId, 1);
  EXPECT_EQ(eight->GetCurrentDecalId(), "1");

  // The engine stage arrives while the game is closed and is fitted as it
  // starts.
  Restart(1000);
  seven = CarManager::Instance().GetPlayerCar("7");
  EXPECT_EQ(seven->GetUsedUpgradeStage(UpgradeType::Engine), 2);
  EXPECT_FALSE(seven->HasAnyNewUpgrades());
  // 1160 s have passed since the purchase, so 1800 - 1160 = 640 remain, although the device is
  // back in the first time zone.
  EXPECT_EQ(CarManager::Instance().GetPlayerCar("8")->DeliverySeconds(), 640);

  // So does car 8, which is reported once.
  Restart(700);
  eight = CarManager::Instance().GetPlayerCar("8");
  EXPECT_TRUE(eight->isNew);
  EXPECT_FALSE(eight->IsBeingDelivered());
  CarManager::Instance().ReportCarDeliveriesToAnalytics();
  // The second call must send nothing, because the first one clears the car's report flag.
  CarManager::Instance().ReportCarDeliveriesToAnalytics();
  const std::vector<AnalyticsEvent> reports = SentAnalytics("tier2_wait_finish");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].IntParameter("end"), 1);
  EXPECT_FALSE(eight->reportToAnalytics);
  // In the upgrade part each kind's number is followed by the stage owned and the stage fitted:
  // the gearbox reads 6,3.2.0 and the engine, now fitted, 0,2.2.0. The plate text does not appear
  // in this record, so comparing records alone would not cover it.
  EXPECT_EQ(CarManager::Instance().GetPlayerCar("7")->GetSaveString(),
            "1;7;1;4;0,2.2.0,1,1.1.0,2,0.0.0,3,0.0.0,4,0.0.0,5,0.0.0,6,3.2.0;0;4;4;1;k2;k2;12500:21000");
}

TEST_F(CarCollectionSaveTest, LoadingTheListAndTheCurrentCar) {
  struct Case {
    const char* what;
    std::optional<std::string> playerCars;
    std::optional<std::string> currentCar;
    std::vector<std::string> owned;
    std::string firstBought;
    std::string savedAgain;
    // Follows the stored current id and not the list: an id with nothing owned gives true, two
    // owned cars with an empty id give false.
    bool hasAnyCars;
    // The current car as a car and as a catalogue record, and its tier.
    std::optional<std::string> current;
    // Without a current car the tier falls back to 1.
    int32_t tier;
  };
  const std::vector<Case> cases = {
      {"an id twice, an empty one and one the catalogue lacks", "7..x.7", "7", {"7"}, "7", "7", true, "7", 1},
      {"each once in its order", "8.7.9", "9", {"8", "7", "9"}, "8", "8.7.9", true, "9", 2},
      {"nothing owned, a current id stored", "", "8", {}, "", "", true, std::nullopt, 1},
      {"no sections at all", std::nullopt, std::nullopt, {}, "", "", false, std::nullopt, 1},
      {"a current id that is not owned", "7", "8", {"7"}, "7", "7", true, std::nullopt, 1},
      {"an empty current id", "7.8", "", {"7", "8"}, "7", "7.8", false, std::nullopt, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CarManager& cars = CarManager::Instance();
    // The cases share one manager, so the first car bought is cleared to make each case take it
    // from its own list.
    cars.firstBoughtCar.clear();
    // An unset value stands for a missing section, an empty string for one that is there but
    // blank.
    SaveManager::Instance().SetString("PlayerCars", c.playerCars);
    SaveManager::Instance().SetString("CurrentPlayerCar", c.currentCar);
    cars.Load();
    EXPECT_EQ(OwnedIds(), c.owned);
    EXPECT_EQ(cars.FirstBoughtCar(), c.firstBought);
    EXPECT_EQ(cars.PlayerHasAnyCars(), c.hasAnyCars);
    if (c.current) {
      ASSERT_NE(cars.CurrentPlayerCar(), nullptr);
      EXPECT_EQ(cars.CurrentPlayerCar()->carId, *c.current);
      ASSERT_NE(cars.CurrentPlayerCarData(), nullptr);
      EXPECT_EQ(cars.CurrentPlayerCarData()->id, *c.current);
    } else {
      EXPECT_EQ(cars.CurrentPlayerCar(), nullptr);
      // Being in the catalogue is not enough: with "8" stored but only "7" owned, the record is
      // null too.
      EXPECT_EQ(cars.CurrentPlayerCarData(), nullptr);
    }
    EXPECT_EQ(cars.CurrentPlayerCarTier(), c.tier);
    cars.SavePlayerCars();
    // Saving writes the cleaned list, so "7..x.7" shrinks to "7" for good.
    EXPECT_EQ(Section("PlayerCars"), c.savedAgain);
  }
}

TEST_F(CarCollectionSaveTest, WithoutACatalogueNoListedCarIsLost) {
  // Set before the reset so that the quit carries it into the new start. With a catalogue "x"
  // would be dropped on loading, and the next save would make that loss permanent.
  SaveManager::Instance().SetString("PlayerCars", "7.x");
  // The content failed to load: nothing to tell a stale id from a good one.
  Engine::Reset();
  GameData::SetInstance(nullptr);
  SaveManager::Create();
  CarManager::Create();
  EXPECT_EQ(OwnedIds(), (std::vector<std::string>{"7", "x"}));
  CarManager::Instance().SavePlayerCars();
  EXPECT_EQ(Section("PlayerCars"), "7.x");
}

TEST_F(CarCollectionSaveTest, TheFirstCarDeliveredNowIsCurrentAndTheFirstBought) {
  CarManager& cars = CarManager::Instance();
  ASSERT_NE(cars.BuyCar("7", true, 0, true), nullptr);
  EXPECT_EQ(cars.CurrentPlayerCarId(), "7");
  EXPECT_EQ(Section("CurrentPlayerCar"), "7");
  EXPECT_EQ(cars.FirstBoughtCar(), "7");
  EXPECT_EQ(cars.CurrentPlayerCarTier(), 1);
  // One on its way leaves the current car as it is.
  ASSERT_NE(cars.BuyCar("8", false, 0, true), nullptr);
  EXPECT_EQ(cars.CurrentPlayerCarId(), "7");
  EXPECT_EQ(cars.FirstBoughtCar(), "7");
  // The second argument decides whether cars still on their way are included.
  EXPECT_EQ(cars.GetPlayerCarsByTier(2, false).size(), 0u);
  EXPECT_EQ(cars.GetPlayerCarsByTier(2, true).size(), 1u);
  EXPECT_FALSE(cars.AnyNewCars());
}

TEST_F(CarCollectionSaveTest, BuyingACar) {
  CarManager& cars = CarManager::Instance();
  // Delivered later: not current, whatever was asked.
  PlayerCar* eight = cars.BuyCar("8", false, 0, true);
  ASSERT_NE(eight, nullptr);
  EXPECT_TRUE(eight->IsBeingDelivered());
  EXPECT_FALSE(cars.CurrentPlayerCarId());
  // The first car bought is recorded at the purchase, even though it has not arrived and there is
  // no current car yet.
  EXPECT_EQ(cars.FirstBoughtCar(), "8");
  EXPECT_TRUE(Section("PC_8"));

  const SaveContainer::Sections before = SaveManager::Instance().Sections();
  // A car already owned cannot be bought again. Comparing the whole save shows that the refused
  // purchase changes nothing, not even the colour.
  EXPECT_EQ(cars.BuyCar("8", true, 3, true), nullptr);
  EXPECT_EQ(SaveManager::Instance().Sections(), before);

  PlayerCar* seven = cars.BuyCar("7", true, 3, true);
  ASSERT_NE(seven, nullptr);
  EXPECT_EQ(cars.CurrentPlayerCarId(), "7");
  EXPECT_EQ(Section("CurrentPlayerCar"), "7");
  EXPECT_EQ(seven->GetCurrentDecalId(), "1");
  EXPECT_EQ(seven->GetCurrentPartGroupId(), "k1");
  EXPECT_EQ(cars.FirstBoughtCar(), "8");

  PlayerCar* nine = cars.BuyCar("9", true, 0, false);
  ASSERT_NE(nine, nullptr);
  // A car that cannot be upgraded counts as complete from the start, with the top stages fitted.
  EXPECT_TRUE(nine->IsUpgradedToMax());
  EXPECT_EQ(nine->GetUsedUpgrades(), UpgradeVals::GetMax());
  EXPECT_EQ(cars.CurrentPlayerCarId(), "7");
  EXPECT_EQ(Section("PlayerCars"), "8.7.9");
}

TEST_F(CarCollectionSaveTest, TheCurrentCarIsSavedAtOnce) {
  CarManager& cars = CarManager::Instance();
  cars.AddPlayerCar("7");
  cars.AddPlayerCar("8");
  // The first car added becomes the current one; the second leaves it alone.
  EXPECT_EQ(Section("CurrentPlayerCar"), "7");
  EXPECT_TRUE(cars.SetCurrentPlayerCarId("8"));
  EXPECT_EQ(Section("CurrentPlayerCar"), "8");
  // Car 9 is in the catalogue but not owned, so the change is refused and the stored id stays.
  EXPECT_FALSE(cars.SetCurrentPlayerCarId("9"));
  EXPECT_EQ(Section("CurrentPlayerCar"), "8");
  Restart(5);
  EXPECT_EQ(CarManager::Instance().CurrentPlayerCar()->carId, "8");
}

TEST_F(CarCollectionSaveTest, TheBestCarOfTiersOrOfAMaker) {
  CarManager& cars = CarManager::Instance();
  PlayerCar& seven = cars.AddPlayerCar("7");             // rated 100
  PlayerCar& eight = *cars.BuyCar("8", false, 0, false);  // 130, on its way
  PlayerCar& nine = *cars.BuyCar("9", true, 0, false);    // 140 + 35 at stage 5
  EXPECT_EQ(cars.GetPlayerCarCountForTiers({1, 2}), 3);
  // A tier named twice is counted twice: the two cars of tier 2 give 2 + 2 = 4.
  EXPECT_EQ(cars.GetPlayerCarCountForTiers({2, 2}), 4);
  EXPECT_EQ(cars.GetPlayerCarCountForManufacturer("m2"), 2);
  // Car 9 leads with 140 + 7 kinds * 5 stages = 175.
  EXPECT_EQ(cars.GetBestPlayerCarForTiers({1, 2}), "9");
  EXPECT_EQ(cars.GetBestPlayerCarForTiers({3}), std::nullopt);

  // A tie keeps the earlier car; one on its way counts only for a selection.
  nine.SetAllUpgrades(UpgradeVals());
  eight.SetAllUpgrades(UpgradeVals(5, 5, 0, 0, 0, 0, 0));  // 140 as well
  // Both cars of the tier stand at 140 now, but car 8 is still on its way and is left out here.
  // The selection below lets it in, and it wins the tie because it was bought before car 9.
  EXPECT_EQ(cars.GetBestPlayerCarForTiers({2}), "9");
  cars.SelectBestPlayerCarForManufacturer("m2");
  EXPECT_EQ(cars.CurrentPlayerCarId(), "8");
  seven.SetAllUpgrades(5);
  cars.SelectBestPlayerCarForTiers({1});
  EXPECT_EQ(cars.CurrentPlayerCarId(), "7");
  // A selection that finds no car must leave the current one as it is and not clear it.
  cars.SelectBestPlayerCarForManufacturer("none");
  cars.SelectBestPlayerCarForTiers({4});
  EXPECT_EQ(cars.CurrentPlayerCarId(), "7");

  // A car rated 0 is never the best, not even the only one of its tier.
  cars.BuyCar("6", true, 0, false);
  EXPECT_EQ(cars.GetPlayerCarCountForTier(3), 1);
  EXPECT_EQ(cars.GetBestPlayerCarForTiers({3}), std::nullopt);
  cars.SelectBestPlayerCarForTiers({3});
  cars.SelectBestPlayerCarForManufacturer("m3");
  EXPECT_EQ(cars.CurrentPlayerCarId(), "7");
}

}  // namespace
