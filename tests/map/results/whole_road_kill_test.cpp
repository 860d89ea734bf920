// The whole road, headless, with the game closed or killed on the way.
//
// A race the game is closed on, or killed on, before the menu has booked it
// (on the finish card, in the scene between, on the after-boss scene) is
// booked once at the next start, which shows its results; the start after
// that books nothing.
//
// A kill leaves only what the store's file holds at that moment: the road is
// played once, the file is taken at a table of moments (named ones and
// random frames) of a purchase at the mechanic, the race's start and the
// race's booking, and each is started from in turn. Every start finds the
// state the road had reached when the file was taken: nothing booked twice,
// nothing lost, no currency doubled and none below zero.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "garage/mechanic/mechanic_pane.h"
#include "map/results/whole_road_fixture.h"
#include "platform/fake_local_clock.h"
#include "race/career/finished_race.h"
#include "race/career/race_scenes.h"
#include "support/store_on_disk.h"

namespace {

using engine::Engine;
using engine::Preferences;
using whole_road::Driving;
using whole_road::kMenuFrameLimit;
using whole_road::kRaceFrameLimit;
using whole_road::WholeRoadTest;

// A returning player past the tutorial with the tier-1 car they bought, 500
// cash, 20 premium currency, one boosted race left and that much fuel; the
// car at stage `stage` of every kind.
void SaveThePlayer(int stage, int fuel) {
  const std::string kind = std::to_string(stage) + "." + std::to_string(stage) + ".0";
  std::string statuses;
  for (int type = 0; type < 7; ++type) statuses += (type ? "," : "") + std::to_string(type) + "," + kind;
  Preferences::DeleteAll();
  Preferences::SetString(SaveManager::kSaveKey,
                         R"({"Tut":"100.40.40.40.40","PlayerCars":"10","CurrentPlayerCar":"10",)"
                         R"("player":"1.500.20.1.0.0.0.0.1.0",)"
                         R"("PC_10":"1;10;1;0;)" + statuses + R"(;5;1;;0;;;0:0","version":"1"})");
  Preferences::SetInt(PlayerData::kFuelKey, fuel);
  Preferences::Save();
}

// What the player holds that the road changes.
struct Holdings {
  int32_t cash = 0;
  int32_t premium = 0;
  int32_t xp = 0;
  int32_t level = 0;
  int32_t fuel = 0;
  int32_t boostedRaces = 0;
  int32_t races = 0;
  std::string career;
  int64_t lifetimeCash = 0;
  int32_t bestQuarter = 0;

  static Holdings Now() {
    return {PlayerData::Cash(),
            PlayerData::PremiumCurrency(),
            PlayerData::Xp(),
            PlayerData::Level(),
            PlayerData::Fuel(),
            PlayerData::MechanicRaces(),
            RaceManager::Instance().TotalRacesCompleted(),
            RaceManager::Instance().GetSaveString(),
            ProfileData::TotalCash(),
            ProfileData::OverallBestTime().BestQuarterTime()};
  }
  friend bool operator==(const Holdings&, const Holdings&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Holdings& h) {
    return out << "cash " << h.cash << ", premium " << h.premium << ", xp " << h.xp << ", level " << h.level
               << ", fuel " << h.fuel << ", boosted races " << h.boostedRaces << ", races " << h.races
               << ", career " << h.career << ", lifetime cash " << h.lifetimeCash << ", best " << h.bestQuarter;
  }
};

class WholeRoadKillTest : public WholeRoadTest {
 protected:
  // The clock stands still: no free fuel arrives between a moment and the
  // start made from it, however long the test runs.
  static void StartTheGame() {
    platform::FakeLocalClock::Install(platform::LocalClock::TicksFromDate(2024, 5, 1, 12));
    BootToAnyPane();
  }
  // A normal quit (its writes included) and the next start.
  static void CloseAndStart() {
    Engine::Reset();
    StartTheGame();
  }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) Engine::Step();
  }
  // From the main screen, the map's street race chosen and its race button tapped.
  static void TapTheRace(MapItemType pin) {
    if (Top() == PaneType::Main) {
      Tap("PlayButton");
      ASSERT_TRUE(FramesUntil([] { return SettledOn(PaneType::Map); }, kMenuFrameLimit))
          << "on " << static_cast<int>(Top()) << ", popup " << TopPopupBody();
      Engine::Run(30);
    }
    MapPane& map = *MenuControl::instance->mapPane;
    RaceMapItem* item = map.tiers[static_cast<size_t>(map.currentTierIndex)]->GetRaceItem(pin);
    ASSERT_TRUE(item) << "the map shows no such race";
    if (map.selectedItem.Get() != item) {
      Tap(item->gameObject());
      Engine::Run(20);
    }
    Tap(map.raceInfoBar->raceButton->gameObject());
    // A car that cannot win is warned about once; the player races anyway.
    if (FramesUntil([] { return Settled() && TopPopupBody() == "popup_race_impossible_body"; }, 30))
      TapPopupButton("popup_race_impossible_race_anyway");
  }
};

// Closed or killed before the menu: on the finish card, in the scene between
// race and menu, or on the after-boss scene, which waits for Continue as long
// as the player likes.
TEST_F(WholeRoadKillTest, ARaceClosedOrKilledBeforeTheMenuIsBookedOnceAtTheNextStart) {
  struct Case {
    const char* where;
    MapItemType pin;
    std::function<bool()> closeNow;
  };
  int finishedFrames = 0;
  const Case cases[] = {
      {"on the finish card", MapItemType::RaceZone,
       [&finishedFrames] {
         const RaceControl* control = Control();
         finishedFrames = control && control->state == RaceControlState::Finished ? finishedFrames + 1 : 0;
         return finishedFrames > 30;
       }},
      {"in the scene between", MapItemType::RaceZone,
       [] {
         return Race::current && Race::current->playerResult &&
                engine::SceneManager::ActiveSceneName() == kIntersceneSceneName;
       }},
      {"on the after-boss scene", MapItemType::RaceBoss,
       [] {
         const BossMenuLoader* after = engine::FindFirstComponent<BossMenuLoader>();
         return after && after->continueButton && after->continueButton->activeInHierarchy();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    Engine::Reset();
    SaveThePlayer(5, 10);
    StartTheGame();
    ASSERT_EQ(Top(), PaneType::Main);
    const Holdings before = Holdings::Now();

    TapTheRace(c.pin);
    ASSERT_TRUE(Race::current) << "the race button made the race";
    const std::shared_ptr<Race> race = Race::current;
    finishedFrames = 0;
    DriveUntilTheMenu(Driving::ToWin, c.closeNow);
    ASSERT_FALSE(MenuControl::instance) << "closed before the menu";
    ASSERT_TRUE(race->playerResult && race->playerResult->timeMillis > 0);
    const bool won = race->HasPlayerWon();
    const Reward reward = race->GetTotalReward(won);
    // What a kill at this moment leaves; started from after the closed game's turn.
    const StoreOnDisk killed = StoreOnDisk::Take();

    for (const bool kill : {false, true}) {
      SCOPED_TRACE(kill ? "killed" : "closed");
      Engine::Reset();
      if (kill) killed.PutBack();
      StartTheGame();
      EXPECT_EQ(Top(), PaneType::Results) << "the race's results, as after a race";
      const Holdings booked = Holdings::Now();
      EXPECT_EQ(booked.cash, before.cash + reward.Cash());
      EXPECT_EQ(booked.premium, before.premium + reward.PremiumCurrency());
      EXPECT_EQ(booked.xp, before.xp + reward.Xp());
      EXPECT_EQ(booked.races, before.races + 1);
      EXPECT_EQ(booked.lifetimeCash, before.lifetimeCash + reward.Cash());
      EXPECT_EQ(booked.bestQuarter, race->playerResult->timeMillis);
      EXPECT_EQ(booked.fuel, before.fuel - race->raceData->fuelCost) << "the fuel spent once";
      if (won && c.pin == MapItemType::RaceBoss) {
        EXPECT_NE(booked.career, before.career) << "the boss ladder moved";
      }
      ASSERT_NO_FATAL_FAILURE(ContinueFromTheResults());

      CloseAndStart();
      EXPECT_EQ(Top(), PaneType::Main) << "shown once";
      EXPECT_EQ(Holdings::Now(), booked) << "booked once";
      EXPECT_FALSE(FinishedRace::IsKept());
    }
  }
}

// One road: the tank refilled at the mechanic for premium currency,
// the street race started with the boosted race, driven, booked by the
// results screen and left. The store's file is taken at each moment of the
// table; every start from one finds the road's state of that moment.
TEST_F(WholeRoadKillTest, AKillAtAnyMomentOfAPurchaseOrARaceLosesNothingAndBooksNothingTwice) {
  // The road's states, each wholly on disk once reached.
  enum Reached { Started, Refilled, RaceStarted, RaceFinished };
  struct Moment {
    std::string name;
    Reached reached;
    bool bookedByTheMenu;  // the menu had booked the race when the file was taken
    StoreOnDisk disk;
  };
  std::vector<Moment> moments;
  std::vector<Holdings> states;
  std::mt19937 random(49);
  auto frameIn = [&random](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
  std::shared_ptr<Race> race;
  auto take = [&](const std::string& name, Reached reached) {
    moments.push_back({name, reached, race && MenuControl::WasBooked(race), StoreOnDisk::Take()});
  };

  SaveThePlayer(0, 3);
  StartTheGame();
  ASSERT_EQ(Top(), PaneType::Main);
  states.push_back(Holdings::Now());
  take("on the main screen at the start", Started);

  // The top bar's fuel gauge leads to the mechanic's refill.
  Tap("FuelDisplay");
  ASSERT_TRUE(FramesUntil([] { return SettledOn(PaneType::Mechanic); }, kMenuFrameLimit));
  Tap("FullRefillButton");
  ASSERT_TRUE(PlayerData::IsFuelFull()) << "the refill was bought";
  states.push_back(Holdings::Now());
  take("the frame after the refill", Refilled);
  {
    // Within the two seconds after it, when a write that waits would come.
    const int randomFrame = frameIn(1, 150);
    for (int frame = 1; frame <= 150; ++frame) {
      Engine::Step();
      if (frame == randomFrame) take("frame " + std::to_string(frame) + " after the refill", Refilled);
    }
  }
  ASSERT_TRUE(FramesUntil([] { return SettledOn(PaneType::Main); }, kMenuFrameLimit)) << "the refill went back";
  take("back on the main screen", Refilled);

  TapTheRace(MapItemType::RaceZone);
  ASSERT_TRUE(Race::current) << "the race button made the race";
  ASSERT_TRUE(Race::current->isPlayerBoosted) << "with the boosted race";
  race = Race::current;
  states.push_back(Holdings::Now());
  take("the frame after the race button", RaceStarted);

  // The race: random frames of its start and of its end, and the named moments.
  const int startFrame = frameIn(1, 150);
  const int endFrame = frameIn(1, 240);
  const int resultsFrame = frameIn(1, 400);
  int frame = 0;
  int finishFrame = -1;
  int bookedFrame = -1;
  bool inBetweenTaken = false;
  bool menuLoaded = false;
  // Asked after every frame from the race button on.
  auto observe = [&] {
    ++frame;
    const RaceControl* control = Control();
    const bool finished = race->playerResult.has_value();
    if (finished && finishFrame < 0) {
      finishFrame = frame;
      take("the frame after the finish", RaceFinished);
    }
    const Reached reached = finished ? RaceFinished : RaceStarted;
    if (frame == startFrame) take("frame " + std::to_string(frame) + " of the race's start", reached);
    if (control && control->state == RaceControlState::Started && frame % 600 == 0)
      take("the race under way, frame " + std::to_string(frame), RaceStarted);
    if (finishFrame > 0 && frame == finishFrame + 30) take("on the finish card", RaceFinished);
    if (finishFrame > 0 && frame == finishFrame + endFrame)
      take("frame " + std::to_string(endFrame) + " after the finish", RaceFinished);
    if (!inBetweenTaken && finished && engine::SceneManager::ActiveSceneName() == kIntersceneSceneName) {
      inBetweenTaken = true;
      take("in the scene between", RaceFinished);
    }
    if (MenuControl::instance && !menuLoaded) {
      menuLoaded = true;
      take("the menu scene loaded", RaceFinished);
    }
    if (bookedFrame < 0 && MenuControl::WasBooked(race)) {
      bookedFrame = frame;
      take("the frame the menu booked the race", RaceFinished);
    }
    // On the results screen: the moment a kill was seen to lose the reward,
    // 1.7 s in, and one random frame before the bar comes.
    if (bookedFrame > 0 && frame == bookedFrame + 102) take("1.7 s into the results", RaceFinished);
    if (bookedFrame > 0 && frame == bookedFrame + resultsFrame)
      take("frame " + std::to_string(resultsFrame) + " of the results", RaceFinished);
    return false;
  };
  DriveUntilTheMenu(Driving::ToWin, observe);
  ASSERT_GT(finishFrame, 0) << "the race never finished";
  ASSERT_GT(bookedFrame, 0) << "the menu never booked the race";
  while (frame < bookedFrame + 400) {
    Engine::Step();
    observe();
  }
  ASSERT_NO_FATAL_FAILURE(ContinueFromTheResults());
  ASSERT_FALSE(PlayerData::IsLevelPending()) << "the road's race brings no level, whose award would change it";
  states.push_back(Holdings::Now());
  take("on the main screen after the race", RaceFinished);
  ASSERT_EQ(states[RaceFinished].races, states[Started].races + 1);

  for (const Moment& moment : moments) {
    SCOPED_TRACE(moment.name);
    Engine::Reset();
    moment.disk.PutBack();
    StartTheGame();
    const bool kept = moment.reached == RaceFinished && !moment.bookedByTheMenu;
    EXPECT_EQ(Top(), kept ? PaneType::Results : PaneType::Main) << "the results shown when not shown yet";
    const Holdings found = Holdings::Now();
    EXPECT_EQ(found, states[moment.reached]);
    EXPECT_GE(found.premium, 0);
    EXPECT_GE(found.cash, 0);
    CloseAndStart();
    EXPECT_EQ(Top(), PaneType::Main);
    EXPECT_EQ(Holdings::Now(), states[moment.reached]) << "the next start books nothing again";
  }
}

}  // namespace
