/*
 * Drives the career manager as the menus do: RaceOf picks a race, Run gives both racers results
 * and books it, and the tests then read the counters, the tier's save text, the store and the
 * recorded service calls. Most of the booking rules sit in tables whose rows start from an empty
 * store. Restart and FreshStart rebuild the game in between, one keeping the save and the other
 * wiping it. Because they replace the services, the content and the managers, references taken
 * before them must not be used afterwards.
 */
#include "race/career/race_manager.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/fake_car_collection.h"
#include "content/game_data.h"
#include "core/persistent_anchor.h"
#include "engine/assets/preferences.h"
#include "engine/engine.h"
#include "engine/world/log.h"
#include "player/game_session_info.h"
#include "player/player_data.h"
#include "player/profile_data.h"
#include "player/progress_fakes.h"
#include "player/save_manager.h"
#include "race/career/career_test_support.h"
#include "race/career/race.h"
#include "services/analytics.h"
#include "support/engine_fixture.h"
#include "support/sent_analytics.h"

namespace {

using career_test::MakeCareer;
using engine::Engine;
using engine::LogCapture;
using engine::LogLevel;
using engine::Preferences;

// Forfeited differs from Lost in the call it leads to: Run books it with RaceForfeited, while the
// other two go through RaceFinished.
enum class Outcome { Won, Lost, Forfeited };

// The services around the career, each recording what it is told.
struct Services {
  // Car 7 is the one Run gives the player and most opponents drive; car 8 is driven by the
  // opponents in the daily races.
  Services() {
    catalogue.cars = {FakeCarCollection::Car("7", 1, 200, 100), FakeCarCollection::Car("8", 2, 250, 130)};
  }
  FakeCarCollection catalogue;
  career_test::RecordingTutorial tutorial;
  career_test::RecordingDailyChain daily;
  career_test::RecordingPromotions promotions;
  career_test::RecordingOnlinePlay online;
  RecordingAchievements achievements;
  RecordingLeaderboards boards;
  RecordingAdvertising ads;
  FakePlayerCars cars;
};

// The services are held by pointer so that a test can drop them and build them anew within one
// run, which is how it imitates separate processes of the game.
class RaceManagerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    StartGame();
  }
  void TearDown() override {
    // The services go before the engine is taken down, the same order as in Restart and
    // FreshStart.
    services.reset();
    EngineTest::TearDown();
  }

  // A process of the game: the services, the content, the store and the
  // owners in their start-up order.
  void StartGame(int32_t tierCount = 5) {
    services = std::make_unique<Services>();
    services->cars.Add("7");
    // The content has to be in place before RaceManager::Create, which otherwise logs an error and
    // ends up with no tiers. The store comes before the career for a similar reason: saved
    // progress is read from it.
    GameData::SetInstance(MakeCareer(tierCount));
    SaveManager::Create();
    RaceManager::Create();
    PlayerData::Load();
    ProfileData::Load();
    Analytics::Init();
  }
  void Restart(int32_t tierCount = 5) {
    // Forces out a write that is still waiting, so the next process finds what the store held at
    // this point. A test about what survives a sudden kill must not go through here.
    SaveManager::Instance().Save(true);
    services.reset();
    Engine::Reset();
    StartGame(tierCount);
  }

  // A new device: nothing saved.
  void FreshStart(int32_t tierCount = 5) {
    services.reset();
    Engine::Reset();
    // The wipe falls between the old game's end and the new start, so the new managers find
    // nothing to load.
    Preferences::DeleteAll();
    Preferences::Save();
    StartGame(tierCount);
  }

  static RaceManager& Career() { return RaceManager::Instance(); }
  // Dereferences without a check; a tier the career does not hold gives null from GetTierData, so
  // call this for existing tiers.
  static RaceTier& Tier(int32_t tier) { return *Career().GetTierData(tier); }

  // The race the map would start for that kind.
  static std::shared_ptr<RaceData> RaceOf(int32_t tierNumber, RaceVariant variant) {
    // The ladder kinds return the race at the group's current step, so calling this again after a
    // win gives the next race. The street race is the Rookie one whatever was won before.
    RaceTier& tier = Tier(tierNumber);
    std::shared_ptr<RaceData> race;
    switch (variant) {
      case RaceVariant::Influence: race = tier.influenceRaceGroup.GetCurrentRace(); break;
      case RaceVariant::Zone: race = tier.zoneRaceGroup.GetRace(ZoneRank::Rookie); break;
      case RaceVariant::Boss: race = tier.bossRaceGroup.GetCurrentRace(); break;
      case RaceVariant::Daily: race = tier.dailyRaceGroup.GetCurrentRace(); break;
      case RaceVariant::Modified: race = tier.modifiedGroup.GetCurrentRace(); break;
      case RaceVariant::Limited: race = tier.limitedRaceGroup.GetCurrentRace(); break;
      case RaceVariant::Master: race = tier.masterRaceGroup.GetCurrentRace(); break;
      // Brand and tutorial races belong to no group of the tier, so they are made here and get
      // their tier and opponent below.
      case RaceVariant::Brand: race = std::make_shared<BrandRaceData>(); break;
      case RaceVariant::Tutorial: race = std::make_shared<TutorialRaceData>(); break;
    }
    // Tier 0 marks a race that the career manager has not set up. Races from the career already
    // carry their tier and keep their own opponents.
    if (race && race->Tier() == 0) {
      race->SetTier(tierNumber);
      race->opponent = career_test::MakeOpponent("7", 100);
    }
    return race;
  }

  // Sets the race up with the player's car, as the menus start it, gives
  // both racers their results and books it as the menus do on the way back.
  static Race& Run(std::shared_ptr<RaceData> raceData, Outcome outcome) {
    // The returned reference is to Race::current, which the next call sets anew, so read from it
    // before running another race.
    CarParams car;
    car.id = "7";
    Race::SetNew(std::move(raceData), car);
    Race& race = *Race::current;
    Race::RaceResult player;
    // The opponent's time is fixed at 12500, so a win is 500 ahead and a loss or forfeit 500
    // behind.
    player.timeMillis = outcome == Outcome::Won ? 12000 : 13000;
    player.perfectShifts = 2;
    player.earlyShifts = 1;
    Race::RaceResult opponent;
    opponent.timeMillis = 12500;
    race.SetPlayerResult(player);
    race.SetOpponentResult(opponent);
    if (outcome == Outcome::Forfeited) {
      // The race is marked before it is booked, so the career sees a race that already knows it
      // was given up.
      race.forfeited = true;
      Career().RaceForfeited(race);
    } else {
      // The winner comes from the two times and not from `outcome`, so the result and the win flag
      // passed along cannot disagree.
      Career().RaceFinished(race, race.HasPlayerWon(), true);
    }
    return race;
  }

  // Names in the order they were sent, with repeats, so comparing the list checks the order as
  // well.
  static std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    for (const AnalyticsEvent& event : SentAnalytics()) names.push_back(event.name);
    return names;
  }

  std::unique_ptr<Services> services;
};

TEST_F(RaceManagerTest, ANewCareer) {
  EXPECT_EQ(Career().UnlockedTier(), 1);
  EXPECT_EQ(Career().TierCount(), 5);
  // The save is the version, the unlocked tier and then one field per tier. In a field the ranking
  // step stands before the double colon, followed by the boss, modified, limited and master steps.
  // A field of 3::9:2:2:0 is thus a tier with just its master ladder open.
  EXPECT_EQ(Career().GetSaveString(), "1;1;0::0:0:0:0;0::0:0:0:0;0::0:0:0:0;0::0:0:0:0;0::0:0:0:0");
  EXPECT_EQ(services->daily.races.size(), 2u) << "the first tier's daily races go to the daily chain";
  // Tier 4 has no daily races of its own; the group returned is that of the first tier.
  EXPECT_EQ(Career().GetDailyRaceGroup(4), &Tier(1).dailyRaceGroup);
  // The argument counts from 0, unlike GetTierData, so 1 gives the second tier.
  EXPECT_EQ(Career().GetBossGroup(1), &Tier(2).bossRaceGroup);
  EXPECT_EQ(Tier(3).influenceRaceGroup.races[0]->Tier(), 3);
  EXPECT_FALSE(Career().IsLimitedUnlocked());
  ASSERT_EQ(PersistentAnchor::Get().childCount(), 4);  // the store, the career and the analytics (two objects)
}

// Each race is set up from a career race and the player's car, run to a
// result and booked; before it the career is fresh unless `before` says
// otherwise. `tierText` is the booked tier's part of the save afterwards.
TEST_F(RaceManagerTest, BookingFinishedAndForfeitedRaces) {
  // One row is one booked race. `before` brings the career to the step the row needs, and the
  // remaining fields are the complete expected outcome, so an empty list means that nothing may
  // have been reported.
  struct Case {
    const char* what;
    int32_t tier;
    RaceVariant variant;
    Outcome outcome;
    std::function<void(Services&)> before;
    // `limitedRaces` is compared with TotalModifiedRacesCompleted, whose count goes up for limited
    // races and not for modified ones, as the two kinds of row show.
    int32_t races, streetRaces, limitedRaces;
    std::string tierText;
    int32_t unlockedTier;
    // The lowest tier whose presentation is waiting, or nothing. Winning the last boss race of
    // tier 1 leaves 2 here, while opening a sixth tier leaves nothing, as the content ends at
    // five.
    std::optional<int32_t> pendingDemo;
    std::vector<std::string> achievements;
    std::vector<std::string> analytics;
    std::vector<int32_t> finishedTiers;
    // True when the booking changes the save, whether it is written at once or still waiting.
    bool saved;
  };
  const auto nothing = [](Services&) {};
  // The rows near a ladder's end start one step short of it. For the boss of tier 1, step 8 plus
  // the win makes 9, the full ladder, so tier 2 is unlocked, its presentation is pending,
  // promotions hear of tier 2 and the achievement names tier 1.
  const Case cases[] = {
      {"a won ranking race advances its ladder", 1, RaceVariant::Influence, Outcome::Won, nothing,
       1, 0, 0, "1::0:0:0:0", 1, std::nullopt, {}, {}, {}, true},
      {"the last ranking race completes the ladder", 2, RaceVariant::Influence, Outcome::Won,
       [](Services&) { Tier(2).influenceRaceGroup.SetCurrentStep(2); },
       1, 0, 0, "3::0:0:0:0", 1, std::nullopt, {"InfluenceRaceCompleted 2"}, {}, {}, true},
      {"a lost ranking race changes no ladder", 1, RaceVariant::Influence, Outcome::Lost, nothing,
       1, 0, 0, "0::0:0:0:0", 1, std::nullopt, {}, {}, {}, true},
      {"a forfeited ranking race is no race completed", 1, RaceVariant::Influence, Outcome::Forfeited, nothing,
       0, 0, 0, "0::0:0:0:0", 1, std::nullopt, {}, {}, {}, true},
      {"a won street race", 1, RaceVariant::Zone, Outcome::Won, nothing,
       1, 1, 0, "0::0:0:0:0", 1, std::nullopt, {}, {}, {}, true},
      {"a forfeited street race counts as a street race only", 1, RaceVariant::Zone, Outcome::Forfeited, nothing,
       0, 1, 0, "0::0:0:0:0", 1, std::nullopt, {}, {}, {}, true},
      {"a won limited race counts twice", 1, RaceVariant::Limited, Outcome::Won, nothing,
       1, 0, 1, "0::0:0:1:0", 1, std::nullopt, {}, {}, {}, true},
      {"a forfeited limited race", 1, RaceVariant::Limited, Outcome::Forfeited, nothing,
       0, 0, 1, "0::0:0:0:0", 1, std::nullopt, {}, {}, {}, true},
      {"a won modified race adds to the race count only", 1, RaceVariant::Modified, Outcome::Won, nothing,
       1, 0, 0, "0::0:1:0:0", 1, std::nullopt, {}, {}, {}, true},
      {"the last modified race", 1, RaceVariant::Modified, Outcome::Won,
       [](Services&) { Tier(1).modifiedGroup.SetCurrentStep(1); },
       1, 0, 0, "0::0:2:0:0", 1, std::nullopt, {"AllModifiedRacesWon"}, {}, {}, true},
      {"a won master race", 3, RaceVariant::Master, Outcome::Won, nothing,
       1, 0, 0, "0::0:0:0:1", 1, std::nullopt, {}, {}, {}, true},
      {"the last master race of the five tiers", 3, RaceVariant::Master, Outcome::Won,
       [](Services&) {
         // Each master ladder has two races. Tier 3 is left at step 1 and the others at 2, so the
         // single win completes the last open ladder of the five tiers.
         for (int32_t t = 1; t <= 5; ++t) Tier(t).masterRaceGroup.SetCurrentStep(t == 3 ? 1 : 2);
       },
       1, 0, 0, "0::0:0:0:2", 1, std::nullopt, {"AllMasterRacesWon"}, {}, {}, true},
      {"the first boss race won", 1, RaceVariant::Boss, Outcome::Won, nothing,
       1, 0, 0, "0::1:0:0:0", 1, std::nullopt, {}, {"boss_1_1_1", "tutorial_finished"}, {}, true},
      {"a boss race within a boss", 2, RaceVariant::Boss, Outcome::Won,
       [](Services&) { Tier(2).bossRaceGroup.SetCurrentTotalStep(7); },
       1, 0, 0, "0::8:0:0:0", 1, std::nullopt, {}, {"boss_2_4_2"}, {}, true},
      {"the last boss race of tier 1 unlocks tier 2", 1, RaceVariant::Boss, Outcome::Won,
       [](Services&) { Tier(1).bossRaceGroup.SetCurrentTotalStep(8); },
       1, 0, 0, "0::9:0:0:0", 2, 2, {"BossBattleCompleted 1"}, {"boss_1_4_3"}, {2}, true},
      {"the last boss ladder opens a sixth tier", 5, RaceVariant::Boss, Outcome::Won,
       [](Services&) {
         // Tier 5 has to be the highest unlocked for the win to open the next one. The unlocked
         // tier then becomes 6, one past the content, which marks the career as beaten.
         Career().SetUnlockedTier(5);
         Tier(5).bossRaceGroup.SetCurrentTotalStep(8);
       },
       1, 0, 0, "0::9:0:0:0", 6, std::nullopt, {"BossBattleCompleted 5"}, {"boss_5_4_3"}, {6}, true},
      {"a lost boss race", 1, RaceVariant::Boss, Outcome::Lost, nothing,
       1, 0, 0, "0::0:0:0:0", 1, std::nullopt, {}, {}, {}, true},
      {"the race that completes every ladder of the tier", 1, RaceVariant::Limited, Outcome::Won,
       [](Services&) {
         // Ranking, boss and modified are full and limited is one short, so this win completes the
         // tier. The master ladder is still at 0, which shows that it is not needed for
         // AllRacesCompleted.
         Tier(1).influenceRaceGroup.SetCurrentStep(3);
         Tier(1).bossRaceGroup.SetCurrentTotalStep(9);
         Tier(1).modifiedGroup.SetCurrentStep(2);
         Tier(1).limitedRaceGroup.SetCurrentStep(1);
       },
       1, 0, 1, "3::9:2:2:0", 1, std::nullopt, {"AllRacesCompleted 1"}, {}, {}, true},
      {"a lost daily race", 1, RaceVariant::Daily, Outcome::Lost, nothing,
       1, 0, 0, "0::0:0:0:0", 1, std::nullopt, {}, {}, {}, true},
      {"the won daily race that ends the chain", 1, RaceVariant::Daily, Outcome::Won,
       [](Services& s) { s.daily.allWon = true; },
       1, 0, 0, "0::0:0:0:0", 1, std::nullopt, {"AllDailyRacesWon"}, {}, {}, true},
      {"a tutorial race counts and saves nothing", 1, RaceVariant::Tutorial, Outcome::Won, nothing,
       1, 0, 0, "0::0:0:0:0", 1, std::nullopt, {}, {}, {}, false},
      {"a brand race books nothing", 1, RaceVariant::Brand, Outcome::Won, nothing,
       1, 0, 0, "0::0:0:0:0", 1, std::nullopt, {}, {}, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshStart();
    c.before(*services);
    // Flushes what `before` changed. Otherwise that pending write would make IsSaving true, or
    // alter the stored text, and be taken for the booking's own.
    SaveManager::Instance().Save(true);
    // The number of events sent so far, cut off the front of the list later so that just those of
    // this race are compared.
    const size_t analyticsBefore = SentAnalytics().size();
    const std::string written = Preferences::GetString("Main");

    Run(RaceOf(c.tier, c.variant), c.outcome);

    EXPECT_EQ(Career().TotalRacesCompleted(), c.races);
    EXPECT_EQ(Career().TotalStreetRacesCompleted(), c.streetRaces);
    EXPECT_EQ(Career().TotalModifiedRacesCompleted(), c.limitedRaces);
    EXPECT_EQ(Tier(c.tier).GetSaveString(), c.tierText);
    EXPECT_EQ(Career().UnlockedTier(), c.unlockedTier);
    EXPECT_EQ(Career().GetLowestPendingDemoTier(), c.pendingDemo);
    EXPECT_EQ(services->achievements.calls, c.achievements);
    std::vector<std::string> names = EventNames();
    names.erase(names.begin(), names.begin() + static_cast<ptrdiff_t>(analyticsBefore));
    EXPECT_EQ(names, c.analytics);
    EXPECT_EQ(services->promotions.finishedTiers, c.finishedTiers);
    // A race that counts is written at once, with "TMP_PROGRESS"; the rest
    // waits for the coalesced write.
    const bool writtenNow = Preferences::GetString("Main") != written;
    // Either sign counts as saved: a write still pending or a stored text that has already
    // changed. Forfeited races have a race count of 0 and show the pending kind, finished ones the
    // immediate kind.
    EXPECT_EQ(SaveManager::Instance().IsSaving() || writtenNow, c.saved);
    EXPECT_EQ(writtenNow, c.saved && c.races > 0);
    // The tutorial row is left out, since its booking hands nothing to the store.
    if (c.saved) {
      EXPECT_EQ(SaveManager::Instance().GetString("RM"), Career().GetSaveString());
      EXPECT_EQ(SaveManager::Instance().GetString("totalraces"), std::to_string(c.races));
      EXPECT_EQ(SaveManager::Instance().GetString("totalstreetraces"), std::to_string(c.streetRaces));
      EXPECT_EQ(SaveManager::Instance().GetString("totalmodifiedraces"), std::to_string(c.limitedRaces));
      EXPECT_EQ(Preferences::GetString("TMP_PROGRESS"), std::to_string(c.races));
    }
    // What was booked outlives the process.
    Restart();
    EXPECT_EQ(Tier(c.tier).GetSaveString(), c.tierText);
    EXPECT_EQ(Career().UnlockedTier(), c.unlockedTier);
    // The tutorial race was counted in memory but did not reach the store, so it is gone after the
    // restart even though Restart itself forces a save.
    EXPECT_EQ(Career().TotalRacesCompleted(), c.saved ? c.races : 0);
  }
}

TEST_F(RaceManagerTest, TheFirstBossWinReportsTheTutorialsEnd) {
  services->cars.firstBought = "7";
  // Shifts are given in the order early, perfect, late. Run's own result has 2 perfect and 1 early
  // shift, yet the event below reports 9 and 4, so booking the race does not add them to the
  // profile.
  ProfileData::AddShifts(4, 9, 2);
  ProfileData::FuelUsed(6);
  Run(RaceOf(1, RaceVariant::Boss), Outcome::Won);
  const std::vector<AnalyticsEvent> beaten = SentAnalytics("boss_1_1_1");
  ASSERT_EQ(beaten.size(), 1u);
  EXPECT_EQ(beaten[0].IntParameter("beaten"), 1);
  const std::vector<AnalyticsEvent> finished = SentAnalytics("tutorial_finished");
  ASSERT_EQ(finished.size(), 1u);
  // The car id is sent with a leading "c", so car "7" goes out as "c7".
  EXPECT_EQ(finished[0].TextParameter("primary_car_id"), "c7");
  EXPECT_EQ(finished[0].IntParameter("early_count_tut"), 4);
  EXPECT_EQ(finished[0].IntParameter("perfect_count_tut"), 9);
  EXPECT_EQ(finished[0].IntParameter("late_count_tut"), 2);
  EXPECT_EQ(finished[0].IntParameter("burned_fuel"), 6);
  // Only the first.
  Run(RaceOf(1, RaceVariant::Boss), Outcome::Won);
  EXPECT_EQ(SentAnalytics("tutorial_finished").size(), 1u);
  // The second win moves on to the next race of the first boss, while the tutorial event above
  // stays at one.
  EXPECT_EQ(SentAnalytics("boss_1_1_2").size(), 1u);
}

TEST_F(RaceManagerTest, ABrandRaceIsLoggedOnceAndBooksNothing) {
  // The capture has to exist before the race is booked, as it is what receives the warning.
  LogCapture capture;
  Run(RaceOf(1, RaceVariant::Brand), Outcome::Won);
  EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
  EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
  EXPECT_TRUE(capture.Contains("Brand"));
  // Identical to the save text of a new career: the win moved no ladder and unlocked nothing.
  EXPECT_EQ(Career().GetSaveString(), "1;1;0::0:0:0:0;0::0:0:0:0;0::0:0:0:0;0::0:0:0:0;0::0:0:0:0");
}

TEST_F(RaceManagerTest, OnlinePlayFetchesTheRankingsOfANewTierWhenUsable) {
  // One race short of the end, so the win unlocks tier 2 while online play is still unusable. That
  // covers the case without a fetch before the flag is turned on.
  Tier(1).bossRaceGroup.SetCurrentTotalStep(8);
  Run(RaceOf(1, RaceVariant::Boss), Outcome::Won);
  EXPECT_EQ(services->online.fetches, 0) << "not usable";
  services->online.usable = true;
  Career().UnlockTier(3);
  EXPECT_EQ(services->online.fetches, 1);
  EXPECT_FALSE(services->online.lastForce);
  EXPECT_FALSE(services->online.lastSilent);
  // A tier below the highest is set as told.
  Career().UnlockTier(2);
  EXPECT_EQ(Career().UnlockedTier(), 2);
  // Promotions hear about each unlock in turn: 2 from the boss win, 3 from the call, then 2 again
  // from the step back down. Neither repeats nor lower tiers are filtered out.
  EXPECT_EQ(services->promotions.finishedTiers, (std::vector<int32_t>{2, 3, 2}));
}

// While the first-session tutorial runs, the step it is at decides what a
// finished race reports to it.
TEST_F(RaceManagerTest, TutorialEventsByStep) {
  // The same kind of race reports different events at different steps, so a row pairs the step
  // with the race and lists the complete reports in order.
  struct Case {
    TutorialStep step;
    RaceVariant variant;
    Outcome outcome;
    std::vector<TutorialEvent> events;
    std::vector<std::string> analytics;
  };
  using E = TutorialEvent;
  using S = TutorialStep;
  using V = RaceVariant;
  // A ranking race during the street race step reports nothing, so the kind has to match the step.
  // In the lost boss race the recorder moves itself to BossRaceLost on the first event, and
  // LostARace follows it. At BuyCar a lost race reports nothing.
  const Case cases[] = {
      {S::SoloRace, V::Tutorial, Outcome::Won, {E::SoloRaceFinished}, {"tut_race1_diff", "1st_session_1tut"}},
      {S::InitialOpponentRace, V::Tutorial, Outcome::Won, {E::FirstRaceFinishedWin},
       {"tut_race2_diff", "1st_session_2tut"}},
      {S::InitialOpponentRaceLost, V::Tutorial, Outcome::Lost, {E::FirstRaceFinishedLoss},
       {"tut_race2_diff", "1st_session_2tut"}},
      {S::ZoneRace, V::Zone, Outcome::Won, {E::ZoneRaceWon}, {}},
      {S::ZoneRaceExplained, V::Zone, Outcome::Lost, {E::ZoneRaceLost}, {}},
      {S::ZoneRace, V::Influence, Outcome::Won, {}, {}},
      {S::InfluenceRace, V::Influence, Outcome::Won, {E::InfluenceRaceWon}, {}},
      {S::InfluenceRaceExplained, V::Influence, Outcome::Lost, {E::InfluenceRaceLost}, {}},
      {S::BossRace, V::Boss, Outcome::Won, {E::BossRaceWon}, {"boss_1_1_1", "tutorial_finished"}},
      {S::BossRaceExplained, V::Boss, Outcome::Lost, {E::BossRaceLost, E::LostARace}, {}},
      {S::ZeroRacesAfterRanking, V::Zone, Outcome::Won, {E::FinishedRaceAfterRanking}, {}},
      {S::TwoRacesAfterRanking, V::Modified, Outcome::Lost, {E::FinishedRaceAfterRanking, E::LostARace}, {}},
      {S::DailyRace, V::Daily, Outcome::Won, {E::DailyRaceFinished}, {}},
      {S::DailyRaceExplained, V::Zone, Outcome::Lost, {E::LostARace}, {}},
      {S::BuyCar, V::Zone, Outcome::Lost, {}, {}},
      {S::TutorialFinished, V::Boss, Outcome::Lost, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.step));
    FreshStart();
    services->tutorial.step = c.step;
    // Both events are held back as pending before the race. A tutorial race sends the one for its
    // own step, and the other rows show that neither goes out by itself.
    Analytics::AddPendingEvent("1st_session_1tut", {{"race", int64_t{1}}});
    Analytics::AddPendingEvent("1st_session_2tut", {{"race", int64_t{2}}});
    Run(RaceOf(1, c.variant), c.outcome);
    EXPECT_EQ(services->tutorial.events, c.events);
    EXPECT_EQ(EventNames(), c.analytics);
  }
  // The difference is the player's time minus the opponent's.
  FreshStart();
  services->tutorial.step = TutorialStep::SoloRace;
  Run(RaceOf(1, RaceVariant::Tutorial), Outcome::Won);
  ASSERT_EQ(SentAnalytics("tut_race1_diff").size(), 1u);
  // The player's 12000 minus the opponent's 12500, so a negative number means that the player was
  // faster.
  EXPECT_EQ(SentAnalytics("tut_race1_diff")[0].IntParameter("tut_race1_diff"), -500);
}

// The thresholds are 1000, 500 and 250, and a margin has to exceed one to get the easier grade:
// 1001 is Easy, exactly 1000 is Challenging. The extreme pair at the end is 4294967295 apart;
// wrapped to 32 bits that would be -1 and grade as Impossible.
TEST_F(RaceManagerTest, DifficultyByTheMarginOverTheTarget) {
  const std::pair<int32_t, RaceDifficulty> cases[] = {
      {1001, RaceDifficulty::Easy},      {1000, RaceDifficulty::Challenging}, {501, RaceDifficulty::Challenging},
      {500, RaceDifficulty::Difficult},  {251, RaceDifficulty::Difficult},    {250, RaceDifficulty::Impossible},
      {-5, RaceDifficulty::Impossible},
  };
  for (const auto& [margin, grade] : cases) {
    SCOPED_TRACE(margin);
    // The grade rests on the second argument minus the third, so subtracting the margin from 15000
    // yields exactly that margin.
    EXPECT_EQ(Career().CalcRelativeDifficultyByTime(2, 15000, 15000 - margin), grade);
  }
  // A tier outside the career grades by the nearest tier's thresholds.
  Career().difficultyThresholds[4] = DifficultyThresholdGroup(0, -10, -20);
  EXPECT_EQ(Career().CalcRelativeDifficultyByTime(9, 15000, 15000), RaceDifficulty::Challenging);
  EXPECT_EQ(Career().CalcRelativeDifficultyByTime(-1, 15000, 15600), RaceDifficulty::Impossible);
  // Extreme times do not wrap.
  EXPECT_EQ(Career().CalcRelativeDifficultyByTime(1, INT32_MAX, INT32_MIN), RaceDifficulty::Easy);
}

// Damaged text must still load into a usable career. Ladder steps are brought into the range from
// 0 to the ladder's length, so 7::12:3:-1:9 becomes 3::9:2:0:2. The unlocked tier is held between
// 1 and one past the last tier, so with two tiers 9 becomes 3 and -2 becomes 1.
TEST_F(RaceManagerTest, TheSavedCareerIsBoundsChecked) {
  struct Case {
    const char* what;
    std::string text;
    int32_t unlockedTier;
    // What the career writes after loading. It differs from `text` where something was corrected
    // or filled in. Fields for tiers beyond the content come back unchanged, so progress saved
    // with more tiers is not lost.
    std::string written;
    // An empty text and one with fewer ladders count as normal and stay silent; corrected values
    // must leave a trace in the log.
    bool logged;
  };
  // The content has two tiers here; the tier ladders hold 3, 9, 2, 2 and 2 races.
  const Case cases[] = {
      {"as written", "1;2;2::5:1:0:2;0::0:0:0:0", 2, "1;2;2::5:1:0:2;0::0:0:0:0", false},
      {"three parts leave the later ladders", "1;1;2::4", 1, "1;1;2::4:0:0:0;0::0:0:0:0", false},
      {"more tier fields than tiers are kept as saved", "1;3;1::9:2:2:2;3::9:2:2:2;1::2:0:0:0;0::1:0:0:0", 3,
       "1;3;1::9:2:2:2;3::9:2:2:2;1::2:0:0:0;0::1:0:0:0", true},
      {"steps past their ladders", "1;1;7::12:3:-1:9;0::0:0:0:0", 1, "1;1;3::9:2:0:2;0::0:0:0:0", true},
      {"a step that is no number", "1;1;x::2:0:0:0;1::0:0:0:0", 1, "1;1;0::2:0:0:0;1::0:0:0:0", true},
      {"an unlocked tier past the career", "1;9;0::0:0:0:0;0::0:0:0:0", 3, "1;3;0::0:0:0:0;0::0:0:0:0", true},
      {"an unlocked tier below the first", "1;-2;0::0:0:0:0;0::0:0:0:0", 1, "1;1;0::0:0:0:0;0::0:0:0:0", true},
      {"an unlocked tier that is no number", "1;two;0::0:0:0:0;0::0:0:0:0", 1, "1;1;0::0:0:0:0;0::0:0:0:0", true},
      {"a version without a tier", "1", 1, "1;1;0::0:0:0:0;0::0:0:0:0", true},
      {"an empty career", "", 1, "1;1;0::0:0:0:0;0::0:0:0:0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshStart(2);
    // Started after FreshStart, so messages from building the game do not count towards this load.
    LogCapture capture;
    Career().LoadFromString(c.text);
    EXPECT_EQ(Career().UnlockedTier(), c.unlockedTier);
    EXPECT_EQ(Career().GetSaveString(), c.written);
    // Errors and warnings are added together, so a row asks whether anything was logged and not at
    // which level.
    EXPECT_EQ(capture.Count(LogLevel::Error) + capture.Count(LogLevel::Warning) > 0, c.logged);
  }
}

TEST_F(RaceManagerTest, CountersLoadAsZeroWhenMissingOrDamaged) {
  SaveManager& store = SaveManager::Instance();
  // One good value beside two bad ones: text that is no number and a negative count. Each bad one
  // costs one error and falls back to 0 without spoiling the others.
  store.SetString("totalraces", "17");
  store.SetString("totalstreetraces", "lots");
  store.SetString("totalmodifiedraces", "-4");
  LogCapture capture;
  // Reads the store again into the running career, so no restart is needed for the changed strings
  // to take effect.
  Career().Load();
  EXPECT_EQ(Career().TotalRacesCompleted(), 17);
  EXPECT_EQ(Career().TotalStreetRacesCompleted(), 0);
  EXPECT_EQ(Career().TotalModifiedRacesCompleted(), 0);
  EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
}

// The system kills the game right after a race is booked, before the
// coalesced write would have come: the next run finds the race in the save,
// and the save's count agrees with "TMP_PROGRESS".
TEST_F(RaceManagerTest, AKillRightAfterARaceKeepsTheRaceInTheSave) {
  // The first win is flushed to disk, so both the parent and the child process start from a count
  // of 1.
  Run(RaceOf(1, RaceVariant::Influence), Outcome::Won);
  SaveManager::Instance().Save(true);
  const std::string tierBefore = Tier(1).GetSaveString();
  Preferences::ReloadForTests();  // no open store handed over to the child
  // The statement runs in a child process, and SIGKILL ends it without handlers or destructors.
  // What the child changed in memory is lost to this process; the second win can come back through
  // the stored file alone.
  EXPECT_EXIT(
      {
        Run(RaceOf(1, RaceVariant::Influence), Outcome::Won);
        std::raise(SIGKILL);
      },
      ::testing::KilledBySignal(SIGKILL), "");
  // The steps of Restart without its save. This process still holds the career with one win, and
  // saving it here would overwrite what the child wrote.
  services.reset();
  Engine::Reset();
  StartGame();
  EXPECT_EQ(Preferences::GetString("TMP_PROGRESS"), "2");
  EXPECT_EQ(SaveManager::Instance().GetString("totalraces"), "2");
  EXPECT_EQ(Career().TotalRacesCompleted(), 2);
  EXPECT_NE(Tier(1).GetSaveString(), tierBefore) << "the second win is booked in the tier too";
}

// Of 5, 3, 1 and 6 the lowest pending is 3: the first tier is passed over although it is smaller.
// Once 3 has been shown, 5 is next.
TEST_F(RaceManagerTest, PendingTierPresentations) {
  EXPECT_EQ(Career().GetLowestPendingDemoTier(), std::nullopt);
  Career().SetDemoForTier(5);
  Career().SetDemoForTier(3);
  Career().SetDemoForTier(1);
  Career().SetDemoForTier(6);
  EXPECT_EQ(Career().GetLowestPendingDemoTier(), 3);
  // Settles pending writes first, so that IsSaving afterwards can be put down to ShownDemoForTier.
  SaveManager::Instance().Save(true);
  Career().ShownDemoForTier(3);
  EXPECT_TRUE(SaveManager::Instance().IsSaving());
  EXPECT_EQ(Career().GetLowestPendingDemoTier(), 5);
  // Held in memory only.
  Restart();
  EXPECT_EQ(Career().GetLowestPendingDemoTier(), std::nullopt);
}

TEST_F(RaceManagerTest, BossAnalyticsIds) {
  // The boss argument counts from 0 and is raised by one in the id, while the race number is used
  // as given.
  EXPECT_EQ(RaceManager::GetBossAnalyticsId(2, 0, 1), "boss_2_1_1");
  EXPECT_EQ(Career().GetLastBossAnalyticsId(), std::nullopt);
  // The id names the last race won and not the next one: two wins give the second race of the
  // first boss. With no win at all, as above, there is no id.
  Tier(1).bossRaceGroup.SetCurrentTotalStep(2);
  EXPECT_EQ(Career().GetLastBossAnalyticsId(), "boss_1_1_2");
  // An unlocked tier past the content falls back to the last real one. Seven wins in tier 5 end at
  // the fourth boss's first race.
  Career().SetUnlockedTier(6);
  Tier(5).bossRaceGroup.SetCurrentTotalStep(7);
  EXPECT_EQ(Career().GetLastBossAnalyticsId(), "boss_5_4_1");
}

TEST_F(RaceManagerTest, TiersAnswerPlacesAndLocks) {
  RaceTier& tier = Tier(1);
  EXPECT_EQ(tier.GetPositionInRace(RaceVariant::Zone), 1);
  EXPECT_EQ(tier.GetPositionInRace(RaceVariant::Brand), 1);
  // Places count down towards 1 as the ladder is climbed: with one of 3 races won the player is
  // 3rd, and with three of 9 boss races won 7th. Kinds without a ladder give 1.
  tier.influenceRaceGroup.SetCurrentStep(1);
  EXPECT_EQ(tier.GetPositionInRace(RaceVariant::Influence), 3);
  tier.bossRaceGroup.SetCurrentTotalStep(3);
  EXPECT_EQ(tier.GetPositionInRace(RaceVariant::Boss), 7);
  // The daily place follows the day kept by the recording daily chain, so it is set there and not
  // on the tier.
  services->daily.day = 1;
  EXPECT_EQ(tier.GetPositionInRace(RaceVariant::Daily), 2);

  // Unlocking one kind after locking the tier must leave the others shut, which is why the street
  // race is checked before and after its own unlock and the ranking ladder stays closed until the
  // final call.
  tier.LockAllRaces();
  tier.UnlockRace(RaceVariant::Master);
  EXPECT_FALSE(tier.zoneRaceGroup.CanRace());
  EXPECT_FALSE(tier.mechanicUnlocked);
  EXPECT_TRUE(tier.masterRaceGroup.isUnlocked) << "the master ladder is left as it is";
  tier.UnlockRace(RaceVariant::Zone);
  EXPECT_TRUE(tier.zoneRaceGroup.CanRace());
  EXPECT_FALSE(tier.influenceRaceGroup.isUnlocked);
  tier.UnlockAllRaces();
  EXPECT_TRUE(tier.influenceRaceGroup.isUnlocked);
  EXPECT_TRUE(tier.mechanicUnlocked);
}

TEST_F(RaceManagerTest, WithoutGameDataTheCareerIsEmpty) {
  // The services are not built again, so this test also runs the career with no recorders
  // registered.
  services.reset();
  Engine::Reset();
  LogCapture capture;
  SaveManager::Create();
  RaceManager::Create();
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "no game data"));
  EXPECT_EQ(Career().TierCount(), 0);
  EXPECT_EQ(Career().GetTierData(1), nullptr);
  // The version and the unlocked tier remain, with no tier fields after them.
  EXPECT_EQ(Career().GetSaveString(), "1;1");
  // Made by hand because RaceOf goes through Tier, which would dereference null here. The race
  // names tier 1, which this career lacks, and it still has to be counted as a street race.
  auto race = std::make_shared<ZoneRaceData>();
  race->SetTier(1);
  Run(race, Outcome::Won);
  EXPECT_EQ(Career().TotalStreetRacesCompleted(), 1);
}

}  // namespace
