// The ranking-race start: which time and which leaderboard player each race
// kind takes, the tuning, what the menus are handed, and the starts that fall
// back to a normal race.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/fake_car_collection.h"
#include "content/race_groups.h"
#include "core/creation_helper.h"
#include "engine/world/game_object.h"
#include "menu/control/menu_control.h"
#include "online/multiplayer_controller.h"
#include "online/multiplayer_player_data.h"
#include "online/ranking_fixture.h"
#include "race/physics/game_simulator.h"
#include "race/physics/sim_catalogue.h"
#include "support/recording_menus.h"

namespace {

using ranking_test::Entry;
using ranking_test::Page;
using ranking_test::Players;
using L = LeaderboardID;

// Gives a reference into the career RaceManager holds, so what a test changes here is what the
// controller reads. The tier must exist: the result of GetTierData is dereferenced unchecked.
RaceTier& Tier(int32_t tier) { return *RaceManager::Instance().GetTierData(tier); }

// A ladder of that tier made after the career's set-up.
template <class T>
std::vector<std::shared_ptr<T>> Ladder(int32_t tier, int32_t count, int32_t targetTime) {
  std::vector<std::shared_ptr<T>> races = career_test::Ladder<T>(count, targetTime);
  // RaceManager's Init ran in the base SetUp, before these races existed, so their tier has to be
  // set by hand.
  for (const auto& race : races) race->SetTier(tier);
  return races;
}

// Players of a board named after it and their rank: "Tier_1_BestTimeHalfMile-7".
std::string PlayerOf(L board, int rank) { return LeaderboardName(board) + "-" + std::to_string(rank); }

// Reads the digits after the last dash, so "Tier_1_BestTimeHalfMile-7" gives 7. std::stoi throws
// on an id that has no number there.
int RankOf(const std::string& id) { return std::stoi(id.substr(id.rfind('-') + 1)); }

class RankingRaceStartTest : public ranking_test::RankingTest {
 protected:
  void SetUp() override {
    RankingTest::SetUp();
    // Ladders long enough for the steps below; street races with spreads.
    Tier(2).influenceRaceGroup.races = Ladder<InfluenceRaceData>(2, 24, 16000);
    // The expected times further down fall by 100 ms a step: from 15000, step 2 gives 14800.
    Tier(1).modifiedGroup.races = Ladder<ModifiedRaceData>(1, 3, 15000);
    // The length matters here: limited races take no place beyond their ladder, and places start
    // at 10, so 20 races leave room above the start place.
    Tier(1).limitedRaceGroup.races = Ladder<LimitedRaceData>(1, 20, 15000);
    Tier(1).masterRaceGroup.races = Ladder<MasterRaceData>(1, 3, 14000);
    // Indexed by zone rank: Amateur reads 15200 and Pro 14900.
    const int32_t base[] = {15500, 15200, 14900};
    for (size_t rank = 0; rank < 3; ++rank) {
      ZoneRaceData& street = *Tier(1).zoneRaceGroup.races[rank];
      street.targetTime = base[rank];
      // With the plus of 300 this makes a window 500 ms wide whose upper end is left out: a base
      // of 15500 gives 15300 to 15799.
      street.targetTimeModMinus = 200;
      street.targetTimeModPlus = 300;
    }
    menus = engine::GameObject::Create("Menus")->AddComponent<RecordingMenus>();
    // Ranking starts hand their race to this instance, so the recorder's list shows what was
    // started, and an empty list shows that nothing was.
    MenuControl::instance = menus;
  }
  // Online, each board's top page of 20 loaded on the second round, so each
  // tier's start place is 10.
  void StartWithPages() {
    Start();
    // Set before the pass is answered, because the start place checked at the end depends on the
    // round as well as on the page size.
    MultiplayerController::SetLoadScoresInterations(1);
    MultiplayerController::GetAllDataForTier(true, true);
    // Answers whichever board is being loaded, so the order of the boards doesn't matter. The
    // limit of 20 keeps a pass that doesn't finish from hanging the test; the check on the start
    // place follows.
    for (int i = 0; i < 20 && MultiplayerController::isLoadingLeaderboard(); ++i) {
      const L board = MultiplayerController::currentLoadingLeaderboardId();
      Page page;
      for (int rank = 1; rank <= 20; ++rank) {
        // The id carries board and rank, which lets a test trace a drawn opponent back to its
        // board. Ranks count from 1 but places from 0, so place 10 is rank 11.
        Entry entry = online_test::Entry(ranking_test::ServiceId(board), PlayerOf(board, rank), rank);
        entry.avatarUrl = "https://pics.example/" + entry.playerId;
        page.push_back(entry);
      }
      ranking_test::AnswerTop(page);
    }
    ASSERT_EQ(MultiplayerController::startPos()[1], 10);
  }
  RecordingMenus* menus = nullptr;
};

// Each kind of ranking race: its time, its player, the player's own racer.
TEST_F(RankingRaceStartTest, EachKindTakesItsTimeAndItsPlayer) {
  StartWithPages();
  // AnswerTop reports no own entry for the boards it answers, so this one has to be added by hand
  // after the pass. Rank 30 lies outside the loaded 20, which keeps it apart from the players that
  // can be drawn.
  Entry ownHalf = online_test::Entry(ranking_test::ServiceId(L::Tier_1_BestTimeHalfMile), "me", 30, 31000);
  ownHalf.playerName = "Me on the half mile";
  ownHalf.formattedValue = "31.000";
  MultiplayerPlayerData::AddCurrentPlayerData(L::Tier_1_BestTimeHalfMile, ownHalf);
  struct Case {
    const char* what;
    // A function and not a ready race, because the group's step or rank must be set just before
    // that case starts.
    std::function<std::shared_ptr<RaceData>()> race;
    // The time (or its lowest, with a spread) and the spread's width.
    int32_t time;
    int32_t spread;
    L board;
    // Ranks the player may have on that board; none: the grid's cell.
    int firstRank, lastRank;
    // Null skips only the name check; the player's own racer must exist in every case.
    const char* ownRacer;
  };
  const std::vector<Case> cases = {
      {"step 3 of the tier-2 ladder: its fourth time, the grid's cell",
       [] {
         // Three steps down from 16000 is 15700. Step 3 of tier 2 is cell [1][3] of the grid, both
         // indexes counting from 0.
         Tier(2).influenceRaceGroup.SetCurrentStep(3);
         return Tier(2).influenceRaceGroup.GetCurrentRace();
       },
       15700, 0, L::Tier_2_BestTimeQuarterMile, 0, 0, nullptr},
      {"tier-1 modified at step 2: its third time, place 2 + 10",
       [] {
         // Place 2 + 10 = 12 counts from 0, so the player drawn must have rank 13.
         Tier(1).modifiedGroup.SetCurrentStep(2);
         return Tier(1).modifiedGroup.GetCurrentRace();
       },
       14800, 0, L::Tier_1_BestTimeQuarterMile, 13, 13, nullptr},
      {"an Amateur street race: the half-mile board and the player's half-mile entry",
       [] {
         // The window runs from 15200 - 200 = 15000 to 15499. Places from 10 to the end of the
         // page are ranks 11 to 20.
         Tier(1).zoneRaceGroup.SetRank(ZoneRank::Amateur);
         return Tier(1).zoneRaceGroup.GetCurrentRace();
       },
       15200 - 200, 500, L::Tier_1_BestTimeHalfMile, 11, 20, "Me on the half mile"},
      {"a Pro street race: the quarter-mile board",
       [] {
         Tier(1).zoneRaceGroup.SetRank(ZoneRank::Pro);
         return Tier(1).zoneRaceGroup.GetCurrentRace();
       },
       14900 - 200, 500, L::Tier_1_BestTimeQuarterMile, 11, 20, nullptr},
      {"limited at step 1: a place from 1 + 10 to the ladder's last",
       [] {
         // Places 11 to 19 are open, the last one set by the ladder's 20 races, which makes ranks
         // 12 to 20.
         Tier(1).limitedRaceGroup.SetCurrentStep(1);
         return Tier(1).limitedRaceGroup.GetCurrentRace();
       },
       14900, 0, L::Tier_1_BestTimeQuarterMile, 12, 20, nullptr},
      {"master at step 1: place 1 + 10",
       [] {
         Tier(1).masterRaceGroup.SetCurrentStep(1);
         return Tier(1).masterRaceGroup.GetCurrentRace();
       },
       13900, 0, L::Tier_1_BestTimeQuarterMile, 12, 12, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The recorder keeps earlier starts, so without this the count of one below would fail from
    // the second case on.
    menus->started.clear();
    const std::shared_ptr<RaceData> race = c.race();
    ASSERT_TRUE(race);
    // Copied before the start: the opponent is shared by pointer, so reading the name only
    // afterwards couldn't show a change.
    const std::string contentName = race->GetOpponent()->name;
    ASSERT_TRUE(MultiplayerController::GoRaceMultiplayer(*race));
    ASSERT_EQ(menus->started.size(), 1u);
    const std::shared_ptr<RaceData>& copy = menus->started.front();
    EXPECT_NE(copy, race) << "a copy races";
    EXPECT_EQ(copy->Variant(), race->Variant());
    const int32_t time = MultiplayerController::rankingTargetTime();
    EXPECT_GE(time, c.time);
    // The width counts values, so the highest is one less: 15000 with a spread of 500 allows up to
    // 15499. With a spread of 0 both bounds meet and the time must be exact.
    EXPECT_LE(time, c.time + std::max(c.spread - 1, 0));
    const std::shared_ptr<Opponent>& drawn = MultiplayerController::nextUsedOpponent();
    ASSERT_TRUE(drawn);
    const Opponent& raced = *copy->opponent;
    EXPECT_EQ(raced.name, drawn->name);
    EXPECT_EQ(raced.multiplayerAvatarUrl, drawn->multiplayerAvatarUrl);
    EXPECT_EQ(MultiplayerController::debugMpOpponentAvatarUrl(), raced.multiplayerAvatarUrl.value_or("?"));
    EXPECT_EQ(MultiplayerController::instance()->currentOpponent, copy->opponent);
    EXPECT_EQ(copy->GetOpponent(), copy->opponent) << "the race meets the dressed opponent";
    if (c.firstRank == 0) {
      // Fits the influence case alone, the one without ranks. A new case without ranks would need
      // its own cell here.
      EXPECT_EQ(drawn->name, MultiplayerPlayerData::rankingOpponents()[1][3]->name);
    } else {
      // value_or returns a new string, which the const reference keeps alive to the end of this
      // block.
      const std::string& id = drawn->multiPlayerId.value_or("");
      EXPECT_TRUE(id.starts_with(LeaderboardName(c.board) + "-")) << id;
      EXPECT_GE(RankOf(id), c.firstRank) << id;
      EXPECT_LE(RankOf(id), c.lastRank) << id;
    }
    ASSERT_TRUE(raced.carParams);
    EXPECT_TRUE(raced.carParams->IsDecalRandom());
    EXPECT_TRUE(raced.carParams->IsColorRandom());
    const std::shared_ptr<Opponent>& own = MultiplayerController::instance()->currentPlayerAsOpp;
    ASSERT_TRUE(own);
    if (c.ownRacer) {
      EXPECT_EQ(own->name, c.ownRacer);
    }
    EXPECT_EQ(race->GetOpponent()->name, contentName) << "the content's own record is untouched";
  }
}

// A street race's spread: from 200 ms faster to 299 ms slower, and the
// content's opponents never wear a leaderboard name or tuning.
TEST_F(RankingRaceStartTest, AStreetRaceSpreadsItsTimeAndLeavesTheContentAlone) {
  StartWithPages();
  ZoneRaceData& street = *Tier(1).zoneRaceGroup.races[0];
  const Opponent before = *street.opponents.front();
  // Both start beyond any time the race can give, so the first draw replaces them.
  int32_t lowest = 1 << 30, highest = 0;
  // Enough draws to reach both ends: if they fall evenly, missing the lowest 100 of the 500 values
  // has a chance of 0.8 to the power of 200.
  for (int i = 0; i < 200; ++i) {
    ASSERT_TRUE(MultiplayerController::GoRaceMultiplayer(street));
    lowest = std::min(lowest, MultiplayerController::rankingTargetTime());
    highest = std::max(highest, MultiplayerController::rankingTargetTime());
  }
  EXPECT_GE(lowest, 15500 - 200);
  EXPECT_LE(highest, 15500 + 299);
  EXPECT_LT(lowest, 15500 - 100) << "the spread reaches well below";
  EXPECT_GT(highest, 15500 + 200) << "and well above";
  const Opponent& after = *street.opponents.front();
  EXPECT_EQ(after.name, before.name);
  EXPECT_EQ(after.multiplayerAvatarUrl, before.multiplayerAvatarUrl);
  EXPECT_EQ(after.baseEngineMultiplier, before.baseEngineMultiplier);
  EXPECT_EQ(after.carParams->decalId, before.carParams->decalId);
  EXPECT_EQ(after.carParams->colorId, before.carParams->colorId);
}

// The opponent's engine is tuned over a quarter mile to the race's time,
// also for a half-mile race.
TEST_F(RankingRaceStartTest, TheOpponentIsTunedOverAQuarterMileToTheTime) {
  FakeCarCollection cars;
  cars.cars.push_back(sim_catalogue::StreetCar("7"));
  StartWithPages();
  Tier(1).masterRaceGroup.SetCurrentStep(0);
  const std::shared_ptr<MasterRaceData> race = Tier(1).masterRaceGroup.GetCurrentRace();
  // The race is shared with the ladder, so this changes the content race itself before it is
  // started.
  race->distance = RaceDistance::Half;
  ASSERT_TRUE(MultiplayerController::GoRaceMultiplayer(*race));
  GameSimulator* simulator = CreationHelper::SpawnScriptInstance<GameSimulator>(nullptr);
  // A second simulator works out the expected multiplier apart from the controller. The distance
  // stays 0.25 although the race is now a half mile.
  simulator->Setup(*race->opponent->carParams, 0.25f, -1, false);
  // 14000 is the master ladder's time at step 0, the step chosen above.
  const float expected = simulator->FindBestEngineMult(14000);
  ASSERT_EQ(menus->started.size(), 1u);
  EXPECT_FLOAT_EQ(menus->started.front()->opponent->baseEngineMultiplier, expected);
  // The equality alone would also hold if both searches had stopped at an end of their range, so
  // the result must lie strictly inside.
  EXPECT_GT(expected, 0.1f) << "a car that meets the time within the search";
  EXPECT_LT(expected, 2.0f);
}

// Kinds without ranking play, steps outside the time table and an empty
// range of places: false, nothing handed to the menus, the race starts as
// it is.
TEST_F(RankingRaceStartTest, WhatHasNoRankingTimeOrPlaceStartsNormally) {
  StartWithPages();
  // Leaves a player waiting, so the first refused start has to clear it and not merely leave it
  // empty.
  MultiplayerController::nextUsedOpponent() = std::make_shared<Opponent>();
  struct Case {
    const char* what;
    std::function<std::shared_ptr<RaceData>()> race;
  };
  const std::vector<Case> cases = {
      {"boss", [] { return Tier(1).bossRaceGroup.GetCurrentRace(); }},
      {"daily", [] { return std::static_pointer_cast<RaceData>(Tier(1).dailyRaceGroup.races.front()); }},
      {"brand", [] { return std::make_shared<BrandRaceData>(); }},
      {"tutorial", [] { return std::make_shared<TutorialRaceData>(); }},
      {"a ladder step past the table",
       [] {
         std::shared_ptr<RaceData> race = Tier(1).influenceRaceGroup.races.front()->Clone();
         // The step past the table belongs to the group; the race handed over is just a clone of
         // the first one.
         Tier(1).influenceRaceGroup.SetCurrentStep(7);
         return race;
       }},
      {"limited places from 10 past a ladder of 2",
       [] {
         // Two races give places 0 and 1, but step 0 starts at place 10, so the range is empty.
         Tier(1).limitedRaceGroup.races = Ladder<LimitedRaceData>(1, 2, 15000);
         Tier(1).limitedRaceGroup.SetCurrentStep(0);
         return std::static_pointer_cast<RaceData>(Tier(1).limitedRaceGroup.races.front());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::shared_ptr<RaceData> race = c.race();
    ASSERT_TRUE(race);
    EXPECT_FALSE(MultiplayerController::GoRaceMultiplayer(*race));
    EXPECT_FALSE(MultiplayerController::nextUsedOpponent()) << "no player waits for the normal start";
  }
  // Checked once at the end, which is enough because no case clears the recorder.
  EXPECT_TRUE(menus->started.empty());
}

}  // namespace
