// The collection while the game runs: upgrades fitted when their delivery
// ends, the notifications set on leaving, arrived cars reported, and the
// current car lowered under a rating cap and given its stages back.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/fake_car_collection.h"
#include "content/game_data.h"
#include "core/behaviour_extensions.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/world/log.h"
#include "garage/car_manager.h"
#include "live/graphical_notifications.h"
#include "live/notifications.h"
#include "platform/fake_local_clock.h"
#include "platform/notification_plugin.h"
#include "player/player_data.h"
#include "player/save_manager.h"
#include "services/analytics.h"
#include "support/engine_fixture.h"
#include "support/sent_analytics.h"

namespace {

using engine::Engine;
using engine::LogCapture;
using engine::LogLevel;
using platform::FakeLocalClock;
using platform::LocalClock;

constexpr int64_t kStart = LocalClock::TicksFromDate(2024, 5, 1, 12);
// Frames of half a second; a wait of a minute is 120 of them at most.
constexpr float kFrame = 0.5f;

// Car 12 "Falcon" (tier 2, rated 100 + 1 per stage of each kind) takes two
// minutes to arrive; its engine stage 1 takes 5 s, its nitro stage 1 30 s.
std::shared_ptr<GameData> Catalogue() {
  CarData twelve = FakeCarCollection::Car("12", 2, 250, 100);
  twelve.displayName = "Falcon";
  twelve.deliveryTime = 120;
  for (UpgradeGroup& group : twelve.upgradeGroupsRaw) {
    // The index is the stage number, so only stage 1 gets a delay here.
    if (group.type == UpgradeType::Engine) group.upgrades[1]->deliveryDelay = 5;
    if (group.type == UpgradeType::Nitro) group.upgrades[1]->deliveryDelay = 30;
  }
  auto data = std::make_shared<GameData>();
  data->cars = {twelve, FakeCarCollection::Car("13", 1, 200, 90)};
  return data;
}

class CarDeliveriesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    clock = &FakeLocalClock::Install(kStart);
    StartGame();
  }
  static void StartGame() {
    // The catalogue and the save come before the car manager, which loads the collection and puts
    // back stages kept from an interrupted race as soon as it is created.
    GameData::SetInstance(Catalogue());
    SaveManager::Create();
    PlayerData::Load();
    CarManager::Create();
    Notifications::Init();
    GraphicalNotifications::Init();
    Analytics::Init();
  }
  // Quit, and start again `seconds` later.
  void Restart(int64_t seconds) {
    // Read before the reset, because the clock is replaced after it.
    const int64_t utc = clock->UtcTicks() + seconds * LocalClock::kTicksPerSecond;
    Engine::Reset();
    clock = &FakeLocalClock::Install(utc);
    StartGame();
  }
  // The game runs on for that long, the clock with it.
  void Play(float seconds) {
    // Half a second is exact in binary, so the sum does not drift: Play(5.5f) is exactly 11
    // frames. The clock moves before the step, so code run in a frame already sees the new time.
    for (float played = 0; played < seconds; played += kFrame) {
      clock->AdvanceSeconds(kFrame);
      Engine::Step(kFrame);
    }
  }
  static void Pause() {
    Engine::EnterBackground();
    Engine::Step();
  }
  static void Resume() {
    Engine::ReturnToForeground();
    Engine::Step();
  }
  static bool FittingPending() {
    // Asks whether a call of the fitting method is still scheduled on the manager, which tells a
    // cancelled fitting from one that is merely waiting.
    return BehaviourExtensions::IsInvoking(CarManager::Instance(), METHOD_NAME(CarManager, FitPendingUpgrades));
  }
  static std::optional<std::string> Section(const std::string& key) {
    return SaveManager::Instance().GetString(key);
  }
  static PlayerCar& Twelve() { return *CarManager::Instance().GetPlayerCar("12"); }
  // Car 12 owned and current.
  static PlayerCar& OwnTwelve() {
    PlayerCar* car = CarManager::Instance().BuyCar("12", true, 0, true);
    EXPECT_NE(car, nullptr);
    return *car;
  }

  FakeLocalClock* clock = nullptr;
};

TEST_F(CarDeliveriesTest, EachUpgradeIsFittedASecondAfterItsDeliveryEnds) {
  PlayerCar& car = OwnTwelve();
  // The nitro is ordered first, yet the list below starts with the engine, so it does not follow
  // the order of purchase.
  car.SetOwnedUpgradeStage(UpgradeType::Nitro, 1, false);
  car.SetOwnedUpgradeStage(UpgradeType::Engine, 1, false);
  // Ordering an upgrade is followed by this call, which lists what is on its way and schedules the
  // fitting.
  CarManager::Instance().RefreshPendingDeliveries();
  EXPECT_EQ(CarManager::Instance().PendingDeliveries(),
            (std::vector<PlayerCar::DeliveryGroup>{{"12", UpgradeType::Engine, 5}, {"12", UpgradeType::Nitro, 30}}));

  Play(5.5f);
  EXPECT_EQ(car.GetUsedUpgradeStage(UpgradeType::Engine), 0) << "the engine has arrived, fitted at 6 s";
  Play(1);
  EXPECT_EQ(car.GetUsedUpgradeStage(UpgradeType::Engine), 1);
  EXPECT_EQ(car.GetUsedUpgradeStage(UpgradeType::Nitro), 0);
  ASSERT_EQ(CarManager::Instance().PendingDeliveries().size(), 1u);
  // The time is what was left when the list was last read, 30 - 6 = 24, and does not count down in
  // between: 6.5 s have passed by now.
  EXPECT_EQ(CarManager::Instance().PendingDeliveries()[0].time, 24) << "the nitro's time read again at 6 s";
  EXPECT_TRUE(FittingPending());

  Play(23.5f);  // 30 s: arrived, fitted at 30 s + 1
  EXPECT_EQ(car.GetUsedUpgradeStage(UpgradeType::Nitro), 0);
  Play(1.5f);
  EXPECT_EQ(car.GetUsedUpgradeStage(UpgradeType::Nitro), 1);
  EXPECT_TRUE(CarManager::Instance().PendingDeliveries().empty());
  EXPECT_FALSE(FittingPending());
  // The fitted stage must already be in the save, without waiting for a quit.
  EXPECT_EQ(Section("PC_12"), car.GetSaveString());
}

TEST_F(CarDeliveriesTest, HeldBackFittingRetriesEveryTenSeconds) {
  PlayerCar& car = OwnTwelve();
  car.SetOwnedUpgradeStage(UpgradeType::Engine, 1, false);
  CarManager::Instance().RefreshPendingDeliveries();
  CarManager::Instance().suppressAutomaticFitting = true;
  // The attempt at 6 s finds the flag set, fits nothing and schedules the next one ten seconds on.
  Play(6.5f);
  EXPECT_EQ(car.GetUsedUpgradeStage(UpgradeType::Engine), 0);
  EXPECT_TRUE(FittingPending()) << "again at 16 s";
  Play(10);
  EXPECT_EQ(car.GetUsedUpgradeStage(UpgradeType::Engine), 0) << "still held at 16 s, again at 26 s";
  CarManager::Instance().suppressAutomaticFitting = false;
  // Clearing the flag by hand does not bring the next attempt forward. At 25.5 s the engine is
  // still waiting, and the attempt at 26 s fits it.
  Play(9);
  EXPECT_EQ(car.GetUsedUpgradeStage(UpgradeType::Engine), 0);
  Play(1);
  EXPECT_EQ(car.GetUsedUpgradeStage(UpgradeType::Engine), 1);
  EXPECT_FALSE(FittingPending());
}

// Kept stages hold the fitting back, so nothing arrives on the lowered car
// only to be undone by the restore; putting them back or dropping them lets
// what arrived meanwhile be fitted a second later, in the same run.
TEST_F(CarDeliveriesTest, KeptStagesHoldTheFittingBackUntilTheyAreBackOrDropped) {
  // Both ways of ending the hold are run through the same steps by way of a pointer to the method.
  const struct {
    const char* name;
    void (CarManager::*end)();
  } cases[] = {{"put back", &CarManager::RestorePreRaceUpgrades}, {"dropped", &CarManager::ClearPreRaceUpgrades}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CarManager& cars = CarManager::Instance();
    // The second case finds the car already owned, and buying it again would return null.
    PlayerCar& car = cars.GetPlayerCar("12") ? Twelve() : OwnTwelve();
    // Takes the engine stage fitted by the previous case off again, so that it can be ordered
    // anew.
    car.SetAllUpgrades(0);
    car.SetOwnedUpgradeStage(UpgradeType::Engine, 1, false);
    cars.RefreshPendingDeliveries();
    cars.RecordPreRaceUpgrades();
    EXPECT_TRUE(cars.suppressAutomaticFitting);
    // Attempts at 6 s and 16 s come to nothing, and the next would be at 26 s.
    Play(20);
    EXPECT_EQ(car.GetUsedUpgradeStage(UpgradeType::Engine), 0) << "arrived at 5 s, held back";
    (cars.*c.end)();
    EXPECT_FALSE(cars.suppressAutomaticFitting);
    // Runs to 21.5 s only, so the engine can be fitted by then only if ending the hold schedules a
    // new attempt and does not wait for the one at 26 s.
    Play(1.5f);
    EXPECT_EQ(car.GetUsedUpgradeStage(UpgradeType::Engine), 1) << "fitted a second later";
    EXPECT_FALSE(FittingPending());
  }
}

TEST_F(CarDeliveriesTest, AnEmptyListCancelsThePendingFitting) {
  PlayerCar& car = OwnTwelve();
  car.SetOwnedUpgradeStage(UpgradeType::Engine, 1, false);
  CarManager::Instance().RefreshPendingDeliveries();
  ASSERT_TRUE(FittingPending());
  car.SkipUpgradeDelivery(UpgradeType::Engine);
  // Skipping the delivery leaves nothing on its way; reading the list again is what removes the
  // scheduled call.
  CarManager::Instance().RefreshPendingDeliveries();
  EXPECT_TRUE(CarManager::Instance().PendingDeliveries().empty());
  EXPECT_FALSE(FittingPending());
}

TEST_F(CarDeliveriesTest, ACarThatArrivesWhileThePlayerIsAwayIsReportedOnceOnTheResumeAfter) {
  CarManager::Instance().BuyCar("12", false, 0, true);
  Pause();
  // The car needs 120 s: after 60 s away it is still on the road, and the 61 s of the next absence
  // take it past its arrival.
  clock->AdvanceSeconds(60);
  Resume();
  EXPECT_TRUE(SentAnalytics("tier2_wait_finish").empty()) << "still on its way";
  Pause();
  clock->AdvanceSeconds(61);
  Resume();
  // Another round of leaving and coming back shows that the report is not sent a second time.
  Pause();
  Resume();
  const std::vector<AnalyticsEvent> reports = SentAnalytics("tier2_wait_finish");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].IntParameter("end"), 1);
}

TEST_F(CarDeliveriesTest, LeavingSetsANotificationForEachDelivery) {
  PlayerCar& car = *CarManager::Instance().BuyCar("12", false, 0, true);
  car.SetOwnedUpgradeStage(UpgradeType::Nitro, 1, false);
  // Ten seconds go by before leaving, so the notifications must use the time left and not the full
  // delay: 30 - 10 = 20 s for the nitro, 120 - 10 = 110 s for the car.
  clock->AdvanceSeconds(10);
  Pause();

  // In milliseconds since 1970: the fake clock's zone is UTC.
  const int64_t now = (LocalClock::LocalTicks() - LocalClock::kTicksAt1970) / LocalClock::kTicksPerMillisecond;
  const std::vector<platform::NotificationRequest> expected = {
      {5, "ic_notif|upgrade", now + 20'000, 0, "Quellin", "Your Nitrous upgrade has arrived. Come and fit it!", "",
       true, "", false},
      {6, "ic_notif|car", now + 110'000, 0, "Quellin", "Your Falcon has been delivered. Take it for a race!", "", true,
       "", false},
  };
  const std::vector<platform::NotificationRequest>& pending =
      platform::StandInNotificationPlugin::Installed().Pending();
  // The loop below indexes both lists, so a difference in length has to stop the test first.
  ASSERT_EQ(pending.size(), expected.size());
  for (size_t i = 0; i < pending.size(); ++i) {
    SCOPED_TRACE(expected[i].idString);
    EXPECT_EQ(pending[i], expected[i]);
  }
  EXPECT_TRUE(GraphicalNotifications::timerIds().empty()) << "no widget here to keep a timer";
}

TEST_F(CarDeliveriesTest, LeavingTheLoaderSetsNoNotification) {
  // The same two deliveries as in the test above, so the scene alone accounts for the missing
  // notifications.
  PlayerCar& car = *CarManager::Instance().BuyCar("12", false, 0, true);
  car.SetOwnedUpgradeStage(UpgradeType::Nitro, 1, false);
  engine::SceneManager::RegisterScene("Loader", [] {});
  engine::SceneManager::LoadScene("Loader");
  // The scene change needs a step to take effect; the check below makes sure of it before the game
  // is left.
  Engine::Step();
  ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Loader");
  Pause();
  EXPECT_EQ(platform::StandInNotificationPlugin::Installed().calls.Count("_scheduleNotification"), 0u);
}

TEST_F(CarDeliveriesTest, LoweringUnderARatingCap) {
  struct Case {
    const char* what;
    UpgradeVals fitted;
    // The car is rated 100 plus one per fitted stage, 135 with everything at 5. A cap of 132
    // therefore takes three steps down, one kind at a time. With only the gearbox at 3 the rating
    // is 103, and a cap of 101 takes it down to 1.
    int32_t cap;
    UpgradeVals expected;  // engine, turbo, intake, nitro, body, tires, gearbox
  };
  const std::vector<Case> cases = {
      {"already at the cap", UpgradeVals::GetMax(), 135, UpgradeVals::GetMax()},
      {"engine, turbo, then gearbox", UpgradeVals::GetMax(), 132, UpgradeVals(4, 4, 5, 5, 5, 5, 4)},
      {"kinds at 0 are passed over", UpgradeVals(0, 0, 0, 0, 0, 0, 3), 101, UpgradeVals(0, 0, 0, 0, 0, 0, 1)},
      {"out of reach: 100 steps, all at 0", UpgradeVals::GetMax(), 50, UpgradeVals()},
  };
  PlayerCar& car = OwnTwelve();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    car.SetAllUpgrades(c.fitted);
    // A false record is planted, so the check below passes only if the car is written even when
    // its stages did not change.
    SaveManager::Instance().SetString("PC_12", "stale");
    CarManager::Instance().AutoAdjustCurrentPlayerCar(c.cap);
    EXPECT_EQ(car.GetUsedUpgrades(), c.expected);
    EXPECT_EQ(Section("PC_12"), car.GetSaveString()) << "written back, changed or not";
  }
}

TEST_F(CarDeliveriesTest, StagesKeptBeforeACappedRaceGoBackAfterIt) {
  PlayerCar& car = OwnTwelve();
  car.SetAllUpgrades(5);
  // One kind is fitted below the stage owned, so giving back the top stages instead of the kept
  // ones would fail.
  car.SetUsedUpgradeStage(UpgradeType::Body, 3);
  const UpgradeVals before = car.GetUsedUpgrades();
  CarManager& cars = CarManager::Instance();

  // Nothing kept: nothing changes.
  const SaveContainer::Sections untouched = SaveManager::Instance().Sections();
  // With nothing kept the call must leave both the car and the save untouched.
  cars.RestorePreRaceUpgrades();
  EXPECT_EQ(car.GetUsedUpgrades(), before);
  EXPECT_EQ(SaveManager::Instance().Sections(), untouched);

  cars.RecordPreRaceUpgrades();
  EXPECT_EQ(cars.preRacePlayerUpgrades, before);
  // The kept record names the car before the stages, in the order engine, turbo, intake, nitro,
  // body, tires, gearbox, so it can find its car again by itself.
  EXPECT_EQ(Section("PreRaceUpgrades"), "12;5,5,5,5,3,5,5");
  cars.AutoAdjustCurrentPlayerCar(120);
  EXPECT_LE(car.GetRating(), 120);
  cars.RestorePreRaceUpgrades();
  EXPECT_EQ(car.GetUsedUpgrades(), before);
  // Lowering under the cap changes what is fitted and never what is owned.
  EXPECT_TRUE(car.IsUpgradedToMax()) << "the bought stages stay";
  EXPECT_FALSE(cars.preRacePlayerUpgrades);
  EXPECT_FALSE(Section("PreRaceUpgrades"));

  // Cleared, the kept stages are gone without being fitted.
  cars.RecordPreRaceUpgrades();
  cars.AutoAdjustCurrentPlayerCar(120);
  const UpgradeVals lowered = car.GetUsedUpgrades();
  cars.ClearPreRaceUpgrades();
  // After the clearing there is nothing left to give back, so the car stays as the cap left it.
  cars.RestorePreRaceUpgrades();
  EXPECT_EQ(car.GetUsedUpgrades(), lowered);
  EXPECT_FALSE(Section("PreRaceUpgrades"));
}

TEST_F(CarDeliveriesTest, WithoutACurrentCarTheCapToolsLogAndChangeNothing) {
  CarManager& cars = CarManager::Instance();
  PlayerCar& car = *cars.BuyCar("12", true, 0, false);
  car.SetAllUpgrades(5);
  SaveManager::Instance().SetString("CurrentPlayerCar", "13");
  cars.LoadCurrentPlayerCar();  // a stored id the player does not own
  ASSERT_EQ(cars.CurrentPlayerCar(), nullptr);
  const SaveContainer::Sections before = SaveManager::Instance().Sections();
  // Capturing starts after the loading, so the three errors counted below are one from each of the
  // three calls.
  LogCapture log;
  cars.RecordPreRaceUpgrades();
  cars.AutoAdjustCurrentPlayerCar(100);
  cars.RestorePreRaceUpgrades();
  EXPECT_EQ(log.Count(LogLevel::Error), 3u);
  EXPECT_FALSE(cars.preRacePlayerUpgrades);
  EXPECT_EQ(car.GetUsedUpgrades(), UpgradeVals::GetMax());
  EXPECT_EQ(SaveManager::Instance().Sections(), before);
}

// Stages kept for a capped race go back on their car even when no car is
// current any more, and the fitting held back for them goes on.
TEST_F(CarDeliveriesTest, KeptStagesGoBackOnTheirCarWhenNoCarIsCurrent) {
  CarManager& cars = CarManager::Instance();
  PlayerCar& car = OwnTwelve();
  car.SetAllUpgrades(5);
  cars.RecordPreRaceUpgrades();
  cars.AutoAdjustCurrentPlayerCar(110);
  SaveManager::Instance().SetString("CurrentPlayerCar", "13");
  cars.LoadCurrentPlayerCar();  // a stored id the player does not own
  ASSERT_EQ(cars.CurrentPlayerCar(), nullptr);
  // The car is found by the id in the kept record, so the missing current car does not matter
  // here, unlike in the test above where nothing had been kept.
  cars.RestorePreRaceUpgrades();
  EXPECT_EQ(car.GetUsedUpgrades(), UpgradeVals::GetMax());
  EXPECT_FALSE(cars.preRacePlayerUpgrades);
  EXPECT_FALSE(cars.suppressAutomaticFitting);
  EXPECT_FALSE(Section("PreRaceUpgrades"));
}

TEST_F(CarDeliveriesTest, ARestartKeepsTheCollectionAndGivesBackStagesLoweredForARace) {
  PlayerCar& car = OwnTwelve();
  // Bought without making it current, so the restart has to bring back the choice of car as well
  // as the list.
  CarManager::Instance().BuyCar("13", true, 0, false);
  car.SetAllUpgrades(5);
  car.SetUsedUpgradeStage(UpgradeType::Tires, 2);
  const UpgradeVals fitted = car.GetUsedUpgrades();

  Restart(30);
  EXPECT_EQ(CarManager::Instance().GetPlayerCarCount(), 2);
  EXPECT_EQ(CarManager::Instance().CurrentPlayerCarId(), "12");
  EXPECT_EQ(Twelve().GetUsedUpgrades(), fitted);

  // The game closes during a capped race.
  CarManager::Instance().RecordPreRaceUpgrades();
  CarManager::Instance().AutoAdjustCurrentPlayerCar(110);
  // Makes sure that the cap really lowered something; otherwise finding the old stages after the
  // restart would prove nothing.
  ASSERT_NE(Twelve().GetUsedUpgrades(), fitted);
  LogCapture log;
  // The kept record travels in the save, and the new manager applies it while loading, with one
  // warning that names the car.
  Restart(30);
  EXPECT_EQ(Twelve().GetUsedUpgrades(), fitted);
  EXPECT_TRUE(Twelve().IsUpgradedToMax());
  EXPECT_FALSE(CarManager::Instance().preRacePlayerUpgrades);
  EXPECT_FALSE(Section("PreRaceUpgrades"));
  // The stages given back are also written to the car's record, so a further restart would not
  // bring back the lowered ones.
  EXPECT_EQ(Section("PC_12"), Twelve().GetSaveString());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "car '12'"));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

TEST_F(CarDeliveriesTest, KeptStagesThatNameNoOwnedCarOrDoNotReadAreDropped) {
  struct Case {
    const char* text;
    // A well-formed record whose car is not owned is a warning. A record that cannot be read is an
    // error: too few stages, a stage above the top one of 5, or no stages at all.
    LogLevel level;
  };
  const std::vector<Case> cases = {
      {"13;1,1,1,1,1,1,1", LogLevel::Warning},
      {"12;1,1,1", LogLevel::Error},
      {"12;1,1,1,1,1,1,9", LogLevel::Error},
      {"12", LogLevel::Error},
  };
  OwnTwelve().SetAllUpgrades(4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SaveManager::Instance().SetString("PreRaceUpgrades", c.text);
    LogCapture log;
    // Loading the collection is what reads the kept record, so no restart is needed here.
    CarManager::Instance().Load();
    EXPECT_EQ(Twelve().GetUsedUpgrades(), UpgradeVals(4, 4, 4, 4, 4, 4, 4));
    // The bad record is removed as well as ignored, or it would be logged again on the next load.
    EXPECT_FALSE(Section("PreRaceUpgrades"));
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Count(c.level), 1u);
  }
}

}  // namespace
