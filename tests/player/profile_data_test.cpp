/*
 * Checks the lifetime statistics kept by ProfileData: how they are counted, written as one save
 * section and read back, and what is passed on to leaderboards, achievements, advertising and
 * cars. ProfileData is used through static calls, so its state is shared, and the fixture wraps
 * each test in a fresh engine and fresh fakes. A test starts the game, makes calls, then looks at
 * the live totals, at the section held by SaveManager or at what the fakes recorded. The wallet
 * must load before the profile, since a new profile takes its first premium total from it.
 */
#include "player/profile_data.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "content/game_data.h"
#include "engine/assets/preferences.h"
#include "engine/engine.h"
#include "engine/world/log.h"
#include "player/player_data.h"
#include "player/progress_fakes.h"
#include "player/save_manager.h"
#include "support/engine_fixture.h"

namespace {

using engine::Engine;
using engine::LogCapture;
using engine::LogLevel;

// The section of a player without history: key;value pairs with no semicolon at the end. A best
// time is a quarter:half pair in milliseconds, where 0 means no time yet. totalPremium is 5
// because the wallet starts with 5.
const char* const kNewProfile =
    "version;1;totalDist;0;totalCash;0;totalPremium;5;bestOverall;0:0;tierBest1;0:0;tierBest2;0:0;tierBest3;0:0;"
    "tierBest4;0:0;tierBest5;0:0;totalFuel;0;totalEarly;0;totalPerfects;0;totalLates;0;totalBoosts;0;"
    "totalCarCash;0;totalCarPremium;0;totalUpgradeCash;0;totalUpgradePremium;0";

class ProfileDataTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The fakes register themselves when built, so they have to exist before a test calls anything
    // that reports to them.
    services = std::make_unique<Services>();
  }
  // Goes in the reverse order of SetUp: the fakes unregister while the engine is still up.
  void TearDown() override {
    services.reset();
    EngineTest::TearDown();
  }

  // The start-up order: the wallet, then the profile.
  static void StartGame() {
    PlayerData::Load();
    ProfileData::Load();
  }
  // Reads the copy held by the store, which can lag behind the live totals that GetSaveString
  // writes out.
  static std::optional<std::string> Section() { return SaveManager::Instance().GetString(ProfileData::kSection); }

  struct Services {
    RecordingLeaderboards boards;
    RecordingAchievements achievements;
    RecordingAdvertising ads;
    FakePlayerCars cars;
  };
  std::unique_ptr<Services> services;
};

TEST_F(ProfileDataTest, ANewProfileCountsTheStartingBalanceAsEarned) {
  StartGame();
  EXPECT_EQ(ProfileData::TotalPremium(), 5);
  // Nothing was earned or raced, so loading alone must have put the new section into the store.
  EXPECT_EQ(Section(), kNewProfile);
  EXPECT_EQ(ProfileData::GetSaveString(), kNewProfile);
}

TEST_F(ProfileDataTest, TheSectionReadsBackWhatWasWritten) {
  StartGame();
  PlayerCar& car = services->cars.Add("7");
  // A quarter race adds 0.25 to the distance and a half race 0.5, which gives the 0.75 below. The
  // times land in different halves of the pairs: tier 2 gets 12345:0, tier 5 gets 0:23456, and the
  // overall best gets both.
  ProfileData::RaceCompleted(RaceDistance::Quarter, 12345, 2, "7");
  ProfileData::RaceCompleted(RaceDistance::Half, 23456, 5, "7");
  // Cash 1500, premium 2 and experience 80. Premium becomes 5 + 2 = 7, and the experience appears
  // nowhere in the section.
  ProfileData::AddReward(Reward(1500, 2, 80));
  ProfileData::FuelUsed(3);
  ProfileData::AddShifts(4, 5, 6);
  ProfileData::AddPowerBoost();
  ProfileData::AddCarCashSpent(7000);
  ProfileData::AddCarPremiumSpent(8);
  ProfileData::AddUpgradeCashSpent(900);
  ProfileData::AddUpgradePremiumSpent(10);
  const std::string written = ProfileData::GetSaveString();
  EXPECT_EQ(written,
            "version;1;totalDist;0.75;totalCash;1500;totalPremium;7;bestOverall;12345:23456;tierBest1;0:0;"
            "tierBest2;12345:0;tierBest3;0:0;tierBest4;0:0;tierBest5;0:23456;totalFuel;3;totalEarly;4;"
            "totalPerfects;5;totalLates;6;totalBoosts;1;totalCarCash;7000;totalCarPremium;8;totalUpgradeCash;900;"
            "totalUpgradePremium;10");
  EXPECT_EQ(car.bestTime, BestTimePair(12345, 23456));

  // Starts over so that the totals compared next come from the text handed to Load and not from
  // the calls above.
  Engine::Reset();
  ProfileData::Load(written);
  EXPECT_EQ(ProfileData::GetSaveString(), written);
}

TEST_F(ProfileDataTest, DistanceIsWrittenWithSevenSignificantDigits) {
  StartGame();
  // The version entry and the later totals are left out, and the text still loads. 12345678 has
  // eight digits, so writing rounds it to 1.234568E+07, and reading that back gives 12345680: a
  // distance this long loses its last digit in the save.
  ProfileData::Load(
      "totalDist;12345678;totalCash;0;totalPremium;0;bestOverall;0:0;tierBest1;0:0;tierBest2;0:0;tierBest3;0:0;"
      "tierBest4;0:0;tierBest5;0:0");
  EXPECT_NE(ProfileData::GetSaveString().find("totalDist;1.234568E+07;"), std::string::npos);
  ProfileData::Load(
      "totalDist;1.234568E+07;totalCash;0;totalPremium;0;bestOverall;0:0;tierBest1;0:0;tierBest2;0:0;"
      "tierBest3;0:0;tierBest4;0:0;tierBest5;0:0");
  EXPECT_FLOAT_EQ(ProfileData::TotalDistance(), 12345680.0f);
}

TEST_F(ProfileDataTest, DamagedSectionsLoadAsFarAsTheyRead) {
  const std::string required =
      "version;1;totalDist;2.5;totalCash;900;totalPremium;40;bestOverall;11000:22000;tierBest1;11000:0;"
      "tierBest2;0:22000;tierBest3;0:0;tierBest4;13000:0;tierBest5;0:0";
  StartGame();
  // What the player held before each load.
  auto before = [] {
    // Gives the totals values other than zero, so that a total the load left alone can be told
    // from one it set to 0.
    ProfileData::Reset();
    ProfileData::AddCash(1);
    ProfileData::FuelUsed(77);
    ProfileData::AddShifts(1, 2, 3);
  };

  {
    SCOPED_TRACE("only the required entries, as written before the spent and shift totals existed");
    before();
    LogCapture capture;
    ProfileData::Load(required);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
    EXPECT_FLOAT_EQ(ProfileData::TotalDistance(), 2.5f);
    EXPECT_EQ(ProfileData::TotalCash(), 900);
    EXPECT_EQ(ProfileData::TierBestTime(4), BestTimePair(13000, 0));
    EXPECT_EQ(ProfileData::TotalUsedFuel(), 77) << "an absent total keeps its value";
    EXPECT_EQ(ProfileData::TotalPerfectShifts(), 2);
  }
  {
    SCOPED_TRACE("no tier 4 entry");
    before();
    LogCapture capture;
    std::string text = required;
    // The new name has the same length and its value stays, so the text is still well formed and
    // only the key is unknown.
    text.replace(text.find("tierBest4"), 9, "tierBestX");
    ProfileData::Load(text);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_FLOAT_EQ(ProfileData::TotalDistance(), 2.5f);
    EXPECT_EQ(ProfileData::TotalCash(), 900);
    EXPECT_EQ(ProfileData::TotalPremium(), 40);
    EXPECT_EQ(ProfileData::OverallBestTime(), BestTimePair(11000, 22000));
    // Tiers 1, 2, 3 and 5 were readable, yet all five are empty: the tier bests are taken together
    // or not at all. The entries before them are kept.
    for (int32_t tier = 1; tier <= 5; ++tier) EXPECT_EQ(ProfileData::TierBestTime(tier), BestTimePair());
  }
  {
    SCOPED_TRACE("a cash total that is no number");
    before();
    LogCapture capture;
    std::string text = required;
    // The first "900" in the text is the cash value, so no other entry is touched.
    text.replace(text.find("900"), 3, "9x0");
    ProfileData::Load(text);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_FLOAT_EQ(ProfileData::TotalDistance(), 2.5f);
    EXPECT_EQ(ProfileData::TotalCash(), 1) << "stops there: the rest keep their values";
    EXPECT_EQ(ProfileData::OverallBestTime(), BestTimePair());
  }
  {
    SCOPED_TRACE("a best time without its separator");
    before();
    LogCapture capture;
    std::string text = required;
    // Without the colon the two times run together into one number, which must not be taken for a
    // time. The premium total stands before this entry and is therefore already read.
    text.replace(text.find("11000:22000"), 11, "1100022000");
    ProfileData::Load(text);
    EXPECT_GE(capture.Count(LogLevel::Error), 1u);
    EXPECT_EQ(ProfileData::TotalPremium(), 40);
    EXPECT_EQ(ProfileData::OverallBestTime(), BestTimePair());
  }
  {
    SCOPED_TRACE("a damaged optional total costs only itself");
    before();
    LogCapture capture;
    // The totals after the tier bests are read one by one: the bad fuel value leaves 77 in place,
    // and the early shifts after it still become 8.
    ProfileData::Load(required + ";totalFuel;lots;totalEarly;8");
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_EQ(ProfileData::TotalUsedFuel(), 77);
    EXPECT_EQ(ProfileData::TotalEarlyShifts(), 8);
    EXPECT_EQ(ProfileData::TierBestTime(1), BestTimePair(11000, 0)) << "the tier bests are kept";
  }
}

TEST_F(ProfileDataTest, BestTimesPerRace) {
  StartGame();
  PlayerCar& car = services->cars.Add("7");
  // The result is true when the time improves at least one of three bests: overall, of the tier,
  // or of the car. A first time improves them all.
  EXPECT_TRUE(ProfileData::RaceCompleted(RaceDistance::Half, 20000, 3, "7"));
  EXPECT_EQ(ProfileData::TierBestTime(3), BestTimePair(0, 20000));
  EXPECT_FALSE(ProfileData::RaceCompleted(RaceDistance::Half, 21000, 3, "7"));
  EXPECT_EQ(ProfileData::TierBestTime(3), BestTimePair(0, 20000));

  // Only the car's own best improves: still a new record.
  services->cars.Add("9");
  // 21000 is slower than the 20000 held overall and in tier 3, but car 9 had no time yet.
  EXPECT_TRUE(ProfileData::RaceCompleted(RaceDistance::Half, 21000, 3, "9"));
  EXPECT_EQ(car.bestTime, BestTimePair(0, 20000));
  // Another tier has a best of its own.
  EXPECT_TRUE(ProfileData::RaceCompleted(RaceDistance::Half, 25000, 4, "7"));
  EXPECT_EQ(ProfileData::OverallBestTime(), BestTimePair(0, 20000));

  // Each race is reported, also the second one, which set no record.
  ASSERT_EQ(services->boards.times.size(), 4u);
  EXPECT_TRUE(services->boards.times[0].newOverallBest);
  EXPECT_FALSE(services->boards.times[1].newOverallBest);
  EXPECT_EQ(services->boards.times[3].tier, 4);
  // The reported distance already includes the race being reported: 4 x 0.5 = 2.
  EXPECT_FLOAT_EQ(services->boards.times[3].totalDistance, 2.0f);
  EXPECT_FLOAT_EQ(ProfileData::TotalDistance(), 2.0f) << "lost races count as much";
}

TEST_F(ProfileDataTest, ARaceWithoutTierOrCarStillCounts) {
  StartGame();
  LogCapture capture;
  // Tiers run from 1 to 5, so 0 and 6 lie just outside, and the car id is unknown. That makes two
  // errors for each race and four in all, while the distance and the overall best are still
  // updated.
  EXPECT_TRUE(ProfileData::RaceCompleted(RaceDistance::Quarter, 14000, 0, "nope"));
  EXPECT_TRUE(ProfileData::RaceCompleted(RaceDistance::Quarter, 13000, 6, "nope"));
  EXPECT_EQ(capture.Count(LogLevel::Error), 4u);
  EXPECT_FLOAT_EQ(ProfileData::TotalDistance(), 0.5f);
  EXPECT_EQ(ProfileData::OverallBestTime(), BestTimePair(13000, 0));
  // No time is no best.
  EXPECT_FALSE(ProfileData::RaceCompleted(RaceDistance::Quarter, 0, 1, "nope"));
  EXPECT_EQ(ProfileData::TierBestTime(1), BestTimePair());
}

TEST_F(ProfileDataTest, ShiftsAndBoostsWaitForTheNextSave) {
  StartGame();
  // Writes out what the start-up left pending, so that IsSaving below can only be true through the
  // calls under test.
  SaveManager::Instance().Save(true);
  ProfileData::AddShifts(2, 3, 1);
  ProfileData::AddPowerBoost();
  EXPECT_FALSE(SaveManager::Instance().IsSaving());
  EXPECT_EQ(Section(), kNewProfile);
  // Adding premium stores the whole section, and this carries along the shifts and the boost
  // counted before.
  ProfileData::AddPremium(1);
  EXPECT_NE(Section()->find("totalEarly;2;totalPerfects;3;totalLates;1;totalBoosts;1"), std::string::npos);
}

TEST_F(ProfileDataTest, ReportsWhatItsPartnersListenFor) {
  StartGame();
  ProfileData::AddReward(Reward(300, 2, 1000));
  ProfileData::AddCash(700);
  ProfileData::AddPremium(4);
  // The leaderboards get the running total and not the amount added: 300, then 300 + 700 = 1000.
  // The premium added on its own causes no cash report.
  EXPECT_EQ(services->boards.cashTotals, (std::vector<int64_t>{300, 1000}));
  ProfileData::FuelUsed(2);
  EXPECT_EQ(ProfileData::TotalUsedFuel(), 2);
  EXPECT_EQ(services->ads.configured, 1);
  // Of these two wins exactly one yields the achievement, since the list below holds it once.
  ProfileData::RaceWonWithCar("52");
  ProfileData::RaceWonWithCar("51");
  EXPECT_EQ(services->achievements.calls,
            (std::vector<std::string>{"CashEarned 300", "CashEarned 1000", "DivoduvuRaceWon"}));
  // The starting 5, then 2 from the reward and 4 added directly.
  EXPECT_EQ(ProfileData::TotalPremium(), 11) << "experience is not counted";
}

TEST_F(ProfileDataTest, AmountsAreNeverNegativeAndNeverWrap) {
  StartGame();
  LogCapture capture;
  EXPECT_FALSE(ProfileData::AddCash(-5));
  EXPECT_FALSE(ProfileData::AddReward(Reward(-1, 0, 0)));
  EXPECT_FALSE(ProfileData::FuelUsed(-1));
  EXPECT_FALSE(ProfileData::AddShifts(1, -1, 1));
  // From 0 the largest value still fits exactly. One more would overflow, so the next call is
  // refused and the total stays where it is.
  EXPECT_TRUE(ProfileData::AddCarCashSpent(INT64_MAX));
  EXPECT_FALSE(ProfileData::AddCarCashSpent(1));
  // One error for each of the five refused calls.
  EXPECT_EQ(capture.Count(LogLevel::Error), 5u);
  EXPECT_EQ(ProfileData::TotalCash(), 0);
  EXPECT_EQ(ProfileData::TotalEarlyShifts(), 0) << "all three or none";
  EXPECT_EQ(ProfileData::TotalCarCash(), INT64_MAX);
  // Refused fuel is not passed on to the advertising either.
  EXPECT_EQ(services->ads.configured, 0);
}

// The cloud copy arrives after start-up: every owner loads again from it.
// Here it is a save from before the profile statistics existed.
TEST_F(ProfileDataTest, AReloadIntoASaveWithoutAProfileStartsAfresh) {
  StartGame();
  services->cars.Add("7");
  ProfileData::RaceCompleted(RaceDistance::Quarter, 12000, 1, "7");
  ProfileData::AddReward(Reward(5000, 20, 0));
  // The wallet and the profile are separate: the reward above raised only the earned total, and
  // this call raises only the balance. The earned total is therefore 5 + 20 = 25 and not 45.
  PlayerData::AddPremium(20);
  ASSERT_EQ(ProfileData::TotalPremium(), 25);

  SaveManager::Instance().ForceLoadFromString(
      R"({"player":"1.800.12.4.0.0.0.10.0.0","playername":"Cloud","version":"1"})");
  // With no profile section to read, the old totals must be dropped and not kept. Otherwise the
  // premium would still include the 25 from the earlier save.
  StartGame();
  EXPECT_EQ(PlayerData::PremiumCurrency(), 12);
  EXPECT_EQ(ProfileData::TotalPremium(), 12) << "the balance it holds, counted once";
  EXPECT_EQ(ProfileData::TotalCash(), 0);
  EXPECT_FLOAT_EQ(ProfileData::TotalDistance(), 0);
  EXPECT_EQ(ProfileData::OverallBestTime(), BestTimePair());
  EXPECT_EQ(ProfileData::TierBestTime(1), BestTimePair());
  // Loading once more changes nothing: the fresh profile is in the save now.
  StartGame();
  EXPECT_EQ(ProfileData::TotalPremium(), 12);
}

}  // namespace
