/*
 * Tests a car the player owns: its saved record, the deliveries of the car and its upgrades, its
 * looks, best times, prices and race figures. The fixture builds a catalogue with one car whose
 * delays and prices are known, starts the game on a fake clock, and can restart it on the same
 * save or on an empty one. Tests change a PlayerCar, then read it directly, read its record from
 * the store, or load it again after a restart. Delivery ends are stored as clock ticks, so the
 * time a restart lets pass decides what has arrived.
 */
#include "player/player_car.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/fake_car_collection.h"
#include "engine/assets/preferences.h"
#include "engine/engine.h"
#include "engine/world/log.h"
#include "platform/fake_local_clock.h"
#include "player/player_data.h"
#include "player/progress_fakes.h"
#include "player/save_manager.h"
#include "support/engine_fixture.h"

namespace {

using engine::Engine;
using engine::LogCapture;
using engine::LogLevel;
using platform::FakeLocalClock;
using platform::LocalClock;

constexpr int64_t kStart = LocalClock::TicksFromDate(2024, 5, 1, 12);
constexpr int64_t kSecond = LocalClock::kTicksPerSecond;
constexpr int64_t kHour = LocalClock::kTicksPerHour;

// Car 7: delivered in an hour; engine stages 2 and 3 take ten minutes to
// arrive; three decals, two body kits; turbo stage 1 costs 1000 cash, intake
// stage 1 costs 3 premium.
CarData Car7() {
  CarData car = FakeCarCollection::Car("7", 2, 200, 100, "m1");
  car.deliveryTime = 3600;
  car.decals.clear();
  for (const char* id : {"1", "4", "5"}) {
    CarDecalData decal;
    decal.decalId = id;
    car.decals.push_back(decal);
  }
  for (const char* id : {"k1", "k2"}) {
    CarPartGroupData kit;
    kit.id = id;
    car.partGroups.push_back(kit);
  }
  for (size_t k = 0; k < car.upgradeGroupsRaw.size(); ++k) {
    UpgradeGroup& group = car.upgradeGroupsRaw[k];
    // The index into upgrades is the stage, with 0 as the stock part. Stages 2 and 3 take 600
    // seconds to arrive, while stage 1 comes at once.
    if (group.type == UpgradeType::Engine)
      for (int32_t n : {2, 3}) group.upgrades[static_cast<size_t>(n)]->deliveryDelay = 600;
    // 99 premium is more than the 5 a new player has, so the two stages priced below are the ones
    // that decide whether something is affordable. These lines have to stay after this loop, which
    // would otherwise overwrite them.
    for (size_t n = 1; n < group.upgrades.size(); ++n) group.upgrades[n]->price = Price(0, 99);
    if (group.type == UpgradeType::Turbo) group.upgrades[1]->price = Price(1000, 0);
    if (group.type == UpgradeType::Intake) group.upgrades[1]->price = Price(0, 3);
  }
  return car;
}

// Splits a record at its semicolons and keeps empty fields, including one at the end: "a;;b" gives
// three fields. Lists with nothing in them therefore still hold their place, and the field numbers
// in the tests stay fixed.
std::vector<std::string> Fields(const std::string& record) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t at = record.find(';'); at != std::string::npos; at = record.find(';', start)) {
    fields.push_back(record.substr(start, at - start));
    start = at + 1;
  }
  fields.push_back(record.substr(start));
  return fields;
}

class PlayerCarTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    clock = &FakeLocalClock::Install(kStart);
    StartGame();
  }
  void TearDown() override {
    // The fakes go before the engine state they were created under; Restart and FreshStart keep
    // the same order.
    services.reset();
    EngineTest::TearDown();
  }

  struct Services {
    FakeCarCollection catalogue;
    RecordingAchievements achievements;
  };

  // The catalogue is filled before the player's data is loaded, so the car is already known when
  // the load runs.
  void StartGame() {
    services = std::make_unique<Services>();
    services->catalogue.cars = {Car7()};
    PlayerData::Load();
  }
  // Quit (the save is written), then start again `seconds` later with the
  // device that far ahead of UTC.
  void Restart(int64_t seconds, int64_t zoneOffset = 0) {
    // Read before the reset, because the clock belongs to the process that is ending. Install
    // takes local time, so the offset is added to UTC: Restart(600, 7 * kHour) starts ten minutes
    // later in real time, with the device showing 19:10.
    const int64_t utc = clock->UtcTicks() + seconds * kSecond;
    services.reset();
    Engine::Reset();
    clock = &FakeLocalClock::Install(utc + zoneOffset, zoneOffset);
    StartGame();
  }
  // A first run again, on an empty data folder.
  void FreshStart() {
    services.reset();
    Engine::Reset();
    // Deleting comes after the reset, since quitting writes the save and would put it back.
    engine::Preferences::DeleteAll();
    engine::Preferences::Save();
    clock = &FakeLocalClock::Install(kStart);
    StartGame();
  }
  // Reads the record from the store and not from a car object, so it shows what has been saved; ""
  // means that nothing has.
  static std::string Record(const std::string& id = "7") {
    return SaveManager::Instance().GetString(PlayerCar::GetPrefsKey(id)).value_or("");
  }

  FakeLocalClock* clock = nullptr;
  std::unique_ptr<Services> services;
};

TEST_F(PlayerCarTest, TheRecordHasTwelveFieldsInItsOrder) {
  PlayerCar car("7");
  car.owned = true;
  car.currentColorId = 3;
  car.SetOwnedUpgradeStage(UpgradeType::Engine, 1, false);
  car.SetAllUpgrades(UpgradeVals(1, 0, 0, 0, 0, 0, 0));
  // Each status is a kind followed by the bought stage, the fitted stage and the arrival time.
  // Engine stage 1 has no delivery, so it is bought and fitted at once: 1.1.0.
  EXPECT_EQ(Fields(car.GetSaveString())[4], "0,1.1.0,1,0.0.0,2,0.0.0,3,0.0.0,4,0.0.0,5,0.0.0,6,0.0.0");

  // Nothing bought beyond the car: empty decal and kit lists, still twelve fields.
  EXPECT_EQ(car.GetSaveString(), "1;7;1;3;0,1.1.0,1,0.0.0,2,0.0.0,3,0.0.0,4,0.0.0,5,0.0.0,6,0.0.0;0;;;0;;;0:0");

  car.UnlockDecal("4");
  car.UnlockDecal("5");
  car.SetCurrentDecal("5");
  car.SetDecalColorId(2);
  car.UnlockPartGroup("k2");
  car.SetCurrentPartGroup("k2");
  car.TrySettingBestTime(RaceDistance::Quarter, 12000);
  car.StartDelivery();
  // Stage 2 is bought but not fitted while it is on its way, so the status reads 2.1 followed by
  // the tick of its arrival.
  car.SetOwnedUpgradeStage(UpgradeType::Engine, 2, false);  // ten minutes
  const int64_t carArrives = kStart + 3600 * kSecond;
  const int64_t engineArrives = kStart + 600 * kSecond;
  EXPECT_EQ(car.GetSaveString(), "1;7;1;3;0,2.1." + std::to_string(engineArrives) +
                                     ",1,0.0.0,2,0.0.0,3,0.0.0,4,0.0.0,5,0.0.0,6,0.0.0;" +
                                     std::to_string(carArrives) + ";5;4,5;2;k2;k2;12000:0");
  // Less than a second left is no delivery.
  clock->AdvanceSeconds(3599.5);
  EXPECT_EQ(Fields(car.GetSaveString())[5], "0");
  EXPECT_EQ(Fields(car.GetSaveString())[4].substr(0, 7), "0,2.1.0");
}

TEST_F(PlayerCarTest, AnIdWithoutARecordIsAFreshOwnedCar) {
  const std::unique_ptr<PlayerCar> car = PlayerCar::Load("7");
  EXPECT_EQ(car->carId, "7");
  EXPECT_TRUE(car->owned);
  // A loaded car without a record wears the first decal of the catalogue, while a PlayerCar built
  // directly has none until one is chosen.
  EXPECT_EQ(car->GetCurrentDecalId(), "1");
  EXPECT_EQ(car->GetUsedUpgrades(), UpgradeVals());
  EXPECT_EQ(car->GetUpgradeStatus(UpgradeType::Engine).UnlockedLevel(), 0);
  EXPECT_FALSE(car->IsBeingDelivered());
  EXPECT_FALSE(car->customPlateText);
}

TEST_F(PlayerCarTest, ADeliverySavedWithTimeLeftArrivesWhileAwayOrRunsOn) {
  struct Case {
    int64_t away;
    int32_t left;
    bool arrived;
  };
  // The car needs 100 seconds. After 200 away it has arrived and is marked as new and to be
  // reported; after 50 it has 50 left and carries neither mark.
  for (const Case& c : {Case{200, 0, true}, Case{50, 50, false}}) {
    SCOPED_TRACE(c.away);
    FreshStart();
    PlayerCar car("7");
    car.SetDeliverySeconds(100);
    car.SetOwnedUpgradeStage(UpgradeType::Turbo, 1, false);
    car.SetOwnedUpgradeStage(UpgradeType::Engine, 2, false);
    car.Save(true);
    Restart(c.away);

    const std::unique_ptr<PlayerCar> loaded = PlayerCar::Load("7");
    EXPECT_EQ(loaded->DeliverySeconds(), c.left);
    EXPECT_EQ(loaded->IsBeingDelivered(), !c.arrived);
    EXPECT_EQ(loaded->isNew, c.arrived);
    EXPECT_EQ(loaded->reportToAnalytics, c.arrived);
    // The turbo needed no delivery and is fitted; the engine's took 600 s.
    EXPECT_EQ(loaded->GetUsedUpgradeStage(UpgradeType::Turbo), 1);
    EXPECT_TRUE(loaded->IsUpgradeBeingDelivered(UpgradeType::Engine, 2));
    // Nothing is new in either case: the turbo is already fitted, and the engine part still has
    // 400 or 550 seconds to go.
    EXPECT_FALSE(loaded->HasAnyNewUpgrades());
  }
}

// Bought, arrived and not yet fitted is what makes an upgrade new. After 601 seconds the 600
// second delivery is over, but the fitted stage stays behind until FitNewUpgrades raises it and
// saves the record.
TEST_F(PlayerCarTest, AnUpgradeThatArrivedWhileAwayIsNewUntilFitted) {
  PlayerCar car("7");
  car.SetOwnedUpgradeStage(UpgradeType::Engine, 2, false);
  EXPECT_EQ(car.GetUsedUpgradeStage(UpgradeType::Engine), 0);
  car.Save(true);
  Restart(601);

  std::unique_ptr<PlayerCar> loaded = PlayerCar::Load("7");
  EXPECT_FALSE(loaded->IsUpgradeBeingDelivered(UpgradeType::Engine, 2));
  EXPECT_TRUE(loaded->HasAnyNewUpgrades());
  EXPECT_EQ(loaded->GetNewUpgrade(), UpgradeType::Engine);
  loaded->FitNewUpgrades();
  EXPECT_EQ(loaded->GetUsedUpgradeStage(UpgradeType::Engine), 2);
  EXPECT_FALSE(loaded->HasAnyNewUpgrades());
  EXPECT_EQ(Fields(Record())[4].substr(0, 7), "0,2.2.0");
}

TEST_F(PlayerCarTest, TheNewUpgradeIsTheLastNewKind) {
  PlayerCar car("7");
  // Kinds 1 and 5 are bought at stage 1, fitted at 0 and arrived at tick 5, far in the past, so
  // both are new. The later kind is reported first, and the turbo only once the tires are fitted.
  car.LoadFromString("1;7;1;0;0,0.0.0,1,1.0.5,2,0.0.0,3,0.0.0,4,0.0.0,5,1.0.5,6,0.0.0;0;;;0;;;0:0", "7");
  EXPECT_EQ(car.GetNewUpgrade(), UpgradeType::Tires);
  car.SetUsedUpgradeStageToOwned(UpgradeType::Tires);
  EXPECT_EQ(car.GetNewUpgrade(), UpgradeType::Turbo);
  // Fitting the bought stage by any road makes it no longer new, and what is
  // fitted is what the car races with and saves.
  car.SetAllUpgrades(UpgradeVals(0, 1, 0, 0, 0, 1, 0));
  EXPECT_FALSE(car.HasAnyNewUpgrades());
  EXPECT_EQ(car.GetParams().upgradeLevels, UpgradeVals(0, 1, 0, 0, 0, 1, 0));
  EXPECT_EQ(car.GetUpgradeStatus(UpgradeType::Turbo).UsedLevel(), 1);
  // A status is seven characters here and a comma follows it, so the one of kind 1 begins at 8.
  // Its old arrival tick 5 is written back as 0.
  EXPECT_EQ(Fields(car.GetSaveString())[4].substr(8, 7), "1,1.1.0");
}

// Delivery ends and countdowns both read the game's clock, so what the
// player does to the device clock or where they take the phone does not
// move a delivery.
TEST_F(PlayerCarTest, ADeliveryIsNeitherLengthenedNorShortenedByTheDeviceClock) {
  struct Case {
    const char* what;
    std::function<void(FakeLocalClock&)> change;
  };
  // Advance and SetZoneOffset change what the device shows, while AdvanceSeconds below lets real
  // time pass. Only the second may shorten a delivery.
  const std::vector<Case> cases = {
      {"the clock set back an hour", [](FakeLocalClock& c) { c.Advance(-kHour); }},
      {"the clock set back a day", [](FakeLocalClock& c) { c.Advance(-24 * kHour); }},
      {"three zones east", [](FakeLocalClock& c) { c.SetZoneOffset(3 * kHour); }},
      {"five zones west", [](FakeLocalClock& c) { c.SetZoneOffset(-5 * kHour); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshStart();
    PlayerCar car("7");
    car.StartDelivery();
    car.SetOwnedUpgradeStage(UpgradeType::Engine, 2, false);
    const std::string endAsStored = Fields(car.GetSaveString())[5];
    ASSERT_EQ(endAsStored, std::to_string(kStart + 3600 * kSecond));

    c.change(*clock);
    EXPECT_EQ(car.DeliverySeconds(), 3600);
    EXPECT_EQ(car.UpgradeDeliverySeconds(UpgradeType::Engine, 2), 600);
    clock->AdvanceSeconds(500);
    EXPECT_EQ(car.DeliverySeconds(), 3100);
    EXPECT_EQ(car.UpgradeDeliverySeconds(UpgradeType::Engine, 2), 100);
    // The stored end does not move with the device clock either. Otherwise a save made after the
    // change would lengthen or shorten the delivery at the next start.
    EXPECT_EQ(Fields(car.GetSaveString())[5], endAsStored);
  }
}

TEST_F(PlayerCarTest, ADeliveryCountsTheTimeAwayInWhateverZoneTheGameComesBackIn) {
  PlayerCar car("7");
  car.StartDelivery();
  car.SetOwnedUpgradeStage(UpgradeType::Engine, 2, false);
  car.Save(true);
  // 600 of the 3600 seconds have passed, whatever the zone, so 3000 remain. The engine part is due
  // at exactly this moment and already counts as arrived.
  Restart(600, 7 * kHour);
  const std::unique_ptr<PlayerCar> loaded = PlayerCar::Load("7");
  EXPECT_EQ(loaded->DeliverySeconds(), 3000);
  EXPECT_FALSE(loaded->isNew);
  EXPECT_TRUE(loaded->HasAnyNewUpgrades());
  // 600 + 3000 makes exactly 3600 seconds, so the car arrives on its last tick, nine zones west of
  // UTC.
  Restart(3000, -9 * kHour);
  EXPECT_TRUE(PlayerCar::Load("7")->isNew);
}

TEST_F(PlayerCarTest, BuyingAStageDeliversItAfterTheRunningDelivery) {
  PlayerCar car("7");
  car.SetOwnedUpgradeStage(UpgradeType::Engine, 1, false);  // no delivery: fitted at once
  car.SetOwnedUpgradeStage(UpgradeType::Engine, 2, false);
  clock->AdvanceSeconds(500);
  car.SetOwnedUpgradeStage(UpgradeType::Engine, 3, false);
  // Stage 2 still has 600 - 500 = 100 seconds to go, and stage 3 adds its own 600 after it, which
  // makes 700.
  EXPECT_EQ(car.UpgradeDeliverySeconds(UpgradeType::Engine, 3), 700);
  EXPECT_EQ(car.GetUsedUpgradeStage(UpgradeType::Engine), 1);
  // While stage 3 is on its way it remains the highest available one; stage 4 opens when the
  // delivery ends or is skipped. The flag of GetMaxOwnedStage decides whether the stage under way
  // counts: 3 with it, 2 without.
  EXPECT_EQ(car.GetMaxAvailableUpgradeStage(UpgradeType::Engine), 3);
  EXPECT_EQ(car.GetMaxOwnedStage(UpgradeType::Engine, false), 2);
  EXPECT_EQ(car.GetMaxOwnedStage(UpgradeType::Engine, true), 3);

  car.SkipUpgradeDelivery(UpgradeType::Engine);
  EXPECT_FALSE(car.IsUpgradeBeingDelivered(UpgradeType::Engine, 3));
  // Skipping ends the wait but fits nothing. The stage has to be fitted in a step of its own, as
  // after an ordinary arrival.
  EXPECT_EQ(car.GetUsedUpgradeStage(UpgradeType::Engine), 1);
  EXPECT_EQ(car.GetMaxAvailableUpgradeStage(UpgradeType::Engine), 4);
  car.SetUsedUpgradeStageToOwned(UpgradeType::Engine);
  EXPECT_EQ(car.GetUsedUpgradeStage(UpgradeType::Engine), 3);

  // Fitted now despite the delivery; stage 5 tells the achievements.
  car.SetOwnedUpgradeStage(UpgradeType::Engine, 5, true);
  EXPECT_EQ(car.GetUsedUpgradeStage(UpgradeType::Engine), 5);
  EXPECT_EQ(car.GetMaxAvailableUpgradeStage(UpgradeType::Engine), 5);
  // The list holds this one call, so buying stages 1 to 3 reported nothing. With 5 as the top
  // stage, the available stage also stops there.
  EXPECT_EQ(services->achievements.calls, std::vector<std::string>{"MaxLevelUpgradeBought Engine"});

  // A stage bought while nothing of it is delivered yet: 0 in hand.
  PlayerCar other("7");
  other.SetOwnedUpgradeStage(UpgradeType::Engine, 2, false);
  other.SetUsedUpgradeStage(UpgradeType::Engine, 0);
  EXPECT_EQ(other.GetMaxOwnedStage(UpgradeType::Turbo, false), 0);
  // Without the stage under way the answer is one below it, 2 - 1 = 1, although the fitted stage
  // is 0.
  EXPECT_EQ(other.GetMaxOwnedStage(UpgradeType::Engine, false), 1);
  EXPECT_FALSE(other.IsUpgradedToMax());
  other.SetAllUpgrades(5);
  EXPECT_TRUE(other.IsUpgradedToMax());
  EXPECT_EQ(other.GetUsedUpgrades(), UpgradeVals::GetMax());
}

TEST_F(PlayerCarTest, ADeliveryStartedAndSkipped) {
  PlayerCar car("7");
  car.StartDelivery();
  EXPECT_TRUE(car.deliveryWasActive);
  EXPECT_TRUE(car.hasChanges);
  // Starting a delivery only marks the car as changed, while skipping one writes the record at
  // once.
  EXPECT_EQ(Record(), "");  // no write yet
  car.SkipDelivery();
  EXPECT_FALSE(car.IsBeingDelivered());
  EXPECT_FALSE(car.deliveryWasActive);
  EXPECT_EQ(Fields(Record())[5], "0");
  EXPECT_EQ(car.GetNotifId(), "carnotif7");
}

TEST_F(PlayerCarTest, PendingDeliveriesAreListedInKindOrder) {
  PlayerCar car("7");
  car.SetOwnedUpgradeStage(UpgradeType::Engine, 1, false);
  car.SetOwnedUpgradeStage(UpgradeType::Engine, 2, false);
  std::vector<PlayerCar::DeliveryGroup> list;
  car.AddPendingDeliveriesTo(list);
  // Stage 1 needed no delivery and is not listed; the entry for stage 2 carries the seconds left
  // and not the time of arrival.
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0], PlayerCar::DeliveryGroup("7", UpgradeType::Engine, 600));
  EXPECT_EQ(list[0].GetNotifId(), "upgnotif 7 Engine");
  EXPECT_EQ(list[0].ToString(), "[DeliveryGroup: id=7, type=Engine, time=600]");
}

TEST_F(PlayerCarTest, ABestTimeIsSavedAndAForfeitOrNonFinisherIsNoBest) {
  PlayerCar car("7");
  // 0, 1 and negative values stand for no time. They are refused even when no best exists, and a
  // refusal writes no record.
  for (int32_t noTime : {0, 1, -5}) {
    EXPECT_FALSE(car.TrySettingBestTime(RaceDistance::Quarter, noTime)) << noTime;
    EXPECT_FALSE(car.TrySettingBestTime(RaceDistance::Half, noTime)) << noTime;
  }
  EXPECT_EQ(Record(), "");
  EXPECT_TRUE(car.TrySettingBestTime(RaceDistance::Quarter, 12000));
  EXPECT_EQ(Fields(Record())[11], "12000:0");
  // An equal time is no improvement, and 1 is refused although it is lower than 12000. 2 is the
  // smallest time accepted here.
  EXPECT_FALSE(car.TrySettingBestTime(RaceDistance::Quarter, 12000));
  EXPECT_FALSE(car.TrySettingBestTime(RaceDistance::Quarter, 1));
  EXPECT_TRUE(car.TrySettingBestTime(RaceDistance::Quarter, 11999));
  EXPECT_TRUE(car.TrySettingBestTime(RaceDistance::Half, 2));
  EXPECT_EQ(Fields(Record())[11], "11999:2");

  Restart(10);
  EXPECT_EQ(PlayerCar::Load("7")->bestTime, BestTimePair(11999, 2));
}

TEST_F(PlayerCarTest, ThePlateTextOutlivesARestartBesideAnUnchangedRecord) {
  PlayerCar car("7");
  car.Save(true);
  const std::string before = Record();
  // The plate contains the record's own separator, so it is kept under a key of its own. Inside
  // the record it would be split and shift the fields after it.
  car.SetCustomPlateText("DRAG;1");
  EXPECT_EQ(Record(), before);
  EXPECT_EQ(SaveManager::Instance().GetString("PCPlate_7"), "DRAG;1");

  Restart(10);
  std::unique_ptr<PlayerCar> loaded = PlayerCar::Load("7");
  EXPECT_EQ(loaded->customPlateText, "DRAG;1");
  EXPECT_EQ(Record(), before);
  // An empty text removes the plate, and after a restart it loads as no plate and not as an empty
  // one.
  loaded->SetCustomPlateText("");
  EXPECT_FALSE(loaded->customPlateText);
  Restart(10);
  EXPECT_FALSE(PlayerCar::Load("7")->customPlateText);
}

TEST_F(PlayerCarTest, ASavedRecordWithoutAPlateLoadsWithNone) {
  SaveManager::Instance().SetString(
      "PC_7", "1;7;1;2;0,3.3.0,1,0.0.0,2,0.0.0,3,0.0.0,4,0.0.0,5,0.0.0,6,0.0.0;0;1;;0;;;0:0");
  const std::unique_ptr<PlayerCar> car = PlayerCar::Load("7");
  EXPECT_FALSE(car->customPlateText);
  EXPECT_EQ(car->GetUsedUpgradeStage(UpgradeType::Engine), 3);
  EXPECT_EQ(car->currentColorId, 2);
}

TEST_F(PlayerCarTest, ADamagedRecordIsTakenAsFarAsItReadsAndKeptAside) {
  const std::string good = "1;7;1;2;0,3.3.0,1,1.1.0,2,0.0.0,3,0.0.0,4,0.0.0,5,0.0.0,6,0.0.0;0;4;4;1;k1;k1;12000:13000";
  struct Case {
    const char* what;
    std::string text;
    int32_t colorId;
    int32_t engine;
    BestTimePair best;
  };
  // Each field is read on its own, so damage to one leaves the others in force: the colour "red"
  // falls back to 0 while engine stage 3 and the best times stay. A cut record takes defaults for
  // what is missing. With another car's id inside, the id that was asked for wins and the other
  // fields are still used.
  const std::vector<Case> cases = {
      {"cut after the decal", "1;7;1;2;0,3.3.0,1,1.1.0;0;4", 2, 3, BestTimePair()},
      {"a colour that is no number", "1;7;1;red;0,3.3.0;0;4;4;1;k1;k1;12000:13000", 0, 3, BestTimePair(12000, 13000)},
      {"an odd status list", "1;7;1;2;0,3.3.0,1;0;4;4;1;k1;k1;12000:13000", 2, 3, BestTimePair(12000, 13000)},
      {"a status that is no status", "1;7;1;2;0,3.x.0;0;4;4;1;k1;k1;12000:13000", 2, 0, BestTimePair(12000, 13000)},
      {"best times without ':'", "1;7;1;2;0,3.3.0;0;4;4;1;k1;k1;12000", 2, 3, BestTimePair()},
      {"another car's id", "1;8;1;2;0,3.3.0;0;4;4;1;k1;k1;12000:13000", 2, 3, BestTimePair(12000, 13000)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshStart();
    SaveManager::Instance().SetString("PC_7", c.text);
    LogCapture capture;
    std::unique_ptr<PlayerCar> car = PlayerCar::Load("7");
    // One error for the whole record. The text is kept under PCDamaged_7, since the next save
    // replaces the record with a repaired one.
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_EQ(car->carId, "7");
    EXPECT_EQ(car->currentColorId, c.colorId);
    EXPECT_EQ(car->GetUsedUpgradeStage(UpgradeType::Engine), c.engine);
    EXPECT_EQ(car->bestTime, c.best);
    EXPECT_EQ(SaveManager::Instance().GetString("PCDamaged_7"), c.text);
    // The next save of the collection writes the repaired record.
    car->Save(false);
    EXPECT_EQ(Fields(Record()).size(), PlayerCar::kRecordFields);
  }

  // A kind this game does not know is skipped, and is no damage.
  FreshStart();
  LogCapture capture;
  PlayerCar car("7");
  // ";0;4" first occurs right after the status list, so the extra status lands at the end of that
  // list. Kind 9 is dropped while reading, and the saved string equals the original again.
  EXPECT_TRUE(car.LoadFromString(good.substr(0, good.find(";0;4")) + ",9,5.5.0" + good.substr(good.find(";0;4")), "7"));
  EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
  EXPECT_EQ(car.GetSaveString(), good);
}

TEST_F(PlayerCarTest, FiguresAndRatingAreTheOnesTheCarRacesWith) {
  PlayerCar car("7");
  car.SetAllUpgrades(UpgradeVals(2, 1, 0, 0, 0, 0, 3));
  CarParams params = car.GetParams();
  EXPECT_EQ(car.GetCurrentStats(), params.Stats());
  // The fitted stages add up to 2 + 1 + 3 = 6. Each adds 10 power to the base of 200 and one point
  // to the base rating of 100.
  EXPECT_EQ(car.GetCurrentStats().Power(), 200 + 10 * 6);
  EXPECT_EQ(car.GetRating(), params.Rating());
  EXPECT_EQ(car.GetRating(), 106);
  // A trial with engine stage 5 in place of 2 gives 9 stages and 109. It must leave the car
  // unchanged, which the next check confirms.
  EXPECT_EQ(car.GetRating(UpgradeType::Engine, 5), 109);
  EXPECT_EQ(car.GetRating(), 106);

  // No catalogue car: nothing to rate, and no crash.
  PlayerCar unknown("nope");
  EXPECT_EQ(unknown.GetRating(), 0);
  EXPECT_EQ(unknown.GetCurrentStats(), StatGroup());
  EXPECT_FALSE(unknown.CanAffordAnyUpgrade());
}

TEST_F(PlayerCarTest, TheParamsCarryTheLooksAndTheFittedStages) {
  PlayerCar car("7");
  car.currentColorId = 4;
  car.UnlockDecal("5");
  car.SetCurrentDecal("5");
  car.SetDecalColorId(2);
  car.SetCurrentPartGroup("k2");
  car.SetAllUpgrades(UpgradeVals(1, 2, 3, 4, 5, 0, 1));
  const CarParams params = car.GetParams();
  EXPECT_EQ(params.id, "7");
  EXPECT_EQ(params.colorId, 4);
  EXPECT_EQ(params.decalId, "5");
  EXPECT_EQ(params.decalColorId, 2);
  EXPECT_EQ(params.partGroupId, "k2");
  EXPECT_EQ(params.upgradeLevels, UpgradeVals(1, 2, 3, 4, 5, 0, 1));

  // A stage fitted later is the one raced and saved.
  car.SetUsedUpgradeStage(UpgradeType::Nitro, 0);
  EXPECT_EQ(car.GetParams().upgradeLevels.Nitro(), 0);
  // Three statuses of eight characters, commas included. The bought stage stays 0 because
  // SetAllUpgrades with these values fits stages without buying them.
  EXPECT_EQ(Fields(car.GetSaveString())[4].substr(0, 24), "0,0.1.0,1,0.2.0,2,0.3.0,");
  EXPECT_EQ(Fields(car.GetSaveString())[4].substr(24, 7), "3,0.0.0");
}

TEST_F(PlayerCarTest, DecalsAndKits) {
  PlayerCar car("7");
  // The default decal counts as owned without being in the owned list, which below holds only "4".
  EXPECT_TRUE(car.IsDecalOwned("1"));  // the default one
  EXPECT_FALSE(car.IsDecalOwned("4"));
  EXPECT_TRUE(car.NeedsCustomization());
  car.SetCurrentDecal("4");  // not bought: stays
  EXPECT_FALSE(car.GetCurrentDecalId());
  car.SetCurrentDecalToDefault();
  EXPECT_EQ(car.GetCurrentDecalId(), "1");
  car.UnlockDecal("4");
  // Unlocking twice must not add a second entry, since the list is written to the record as it
  // stands; the same goes for kits.
  car.UnlockDecal("4");
  EXPECT_EQ(car.GetOwnedDecals(), std::vector<std::string>{"4"});
  EXPECT_FALSE(car.NeedsCustomization());

  EXPECT_EQ(car.GetDefaultPartGroupId(), "k1");
  EXPECT_TRUE(car.IsPartGroupOwned("k1"));
  EXPECT_FALSE(car.IsPartGroupOwned("k2"));
  car.SetCurrentPartGroupToDefault();
  EXPECT_EQ(car.GetCurrentPartGroupId(), "k1");
  car.UnlockPartGroup("k2");
  car.UnlockPartGroup("k2");
  EXPECT_EQ(car.ownedPartGroups, std::vector<std::string>{"k2"});
  // The field shows the bought k2, although k1 was the kit selected last.
  EXPECT_EQ(Fields(Record())[9], "k2");
}

TEST_F(PlayerCarTest, AnUpgradeIsAffordableOnlyByAPriceItHas) {
  // The player starts with 0 cash and 5 premium: the turbo's 1000 cash is
  // out of reach, and that it has no premium price makes it no cheaper.
  PlayerCar car("7");
  // Everything starts at the top stage and one kind is then taken back to 0, so the first stage of
  // that kind is the only purchase left to judge.
  car.SetAllUpgrades(5);
  car.SetOwnedUpgradeStage(UpgradeType::Turbo, 0, true);
  // A price of 0 means that the stage is not sold for that currency, not that it is free.
  EXPECT_FALSE(car.CanAffordAnyUpgrade());
  ASSERT_TRUE(PlayerData::AddCash(1000));
  EXPECT_TRUE(car.CanAffordAnyUpgrade());

  PlayerCar premium("7");
  premium.SetAllUpgrades(5);
  premium.SetOwnedUpgradeStage(UpgradeType::Intake, 0, true);
  EXPECT_TRUE(premium.CanAffordAnyUpgrade());  // 3 of 5 premium
  premium.SetOwnedUpgradeStage(UpgradeType::Intake, 5, true);
  EXPECT_FALSE(premium.CanAffordAnyUpgrade());  // nothing left to buy
}

TEST_F(PlayerCarTest, TheSimulatedTimeIsCachedForTheStagesAndTheBoost) {
  int runs = 0;
  bool boost = false;
  // The result depends on the engine stage and the boost, so each expected time shows which inputs
  // were used, and runs counts the simulations that were not answered from the cache.
  CarParams::Hooks().simulate = [&](CarParams& params, bool boosted) {
    ++runs;
    return 13000 + 100 * params.upgradeLevels.Engine() - (boosted ? 50 : 0);
  };
  CarParams::Hooks().mechanicBoostActive = [&] { return boost; };
  PlayerCar car("7");
  EXPECT_EQ(car.GetSimdQuarterTime(), 13000);
  EXPECT_EQ(car.GetSimdQuarterTime(), 13000);
  EXPECT_EQ(runs, 1);
  // The colour does not affect the time, so the cached result stays valid.
  car.SetColorId(2);
  EXPECT_EQ(car.GetSimdQuarterTime(), 13000);
  EXPECT_EQ(runs, 1);
  car.SetUsedUpgradeStage(UpgradeType::Engine, 2);
  EXPECT_EQ(car.GetSimdQuarterTime(), 13200);
  boost = true;
  EXPECT_EQ(car.GetSimdQuarterTime(), 13150);
  boost = false;
  EXPECT_EQ(car.GetSimdQuarterTime(), 13200);
  // Four runs: stock, engine 2, engine 2 with boost, and engine 2 without it again. Going back
  // costs another run, because only the latest result is kept.
  EXPECT_EQ(runs, 4);
}

TEST_F(PlayerCarTest, GearThresholdsOfAPlainStageAreNone) {
  PlayerCar car("7");
  LogCapture capture;
  // A stage without thresholds gives an empty list and logs one error, so the caller has to cope
  // with an empty result.
  EXPECT_TRUE(car.GetCurrentGearThresholds().empty());
  EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
}

}  // namespace
