/*
 * Drives the achievement book through its counters and events on a fake clock and checks what
 * unlocks, what is reported to the service and what the save holds. The book is a singleton that
 * reads its sections when first used, so a test prepares the clock, the save and the service
 * before it calls Book(). Restarts are played by resetting the engine, after which references to
 * the old book must be dropped and Book() asked again. The last part runs one test body over
 * several car collections, with a small catalogue in place of the game's data.
 */
#include "live/achievement_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/game_data.h"
#include "engine/assets/preferences.h"
#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "engine/world/log.h"
#include "fake_car_collection.h"
#include "platform/fake_local_clock.h"
#include "platform/local_clock.h"
#include "player/i_achievement_book.h"
#include "player/i_leaderboards.h"
#include "player/save_manager.h"
#include "race/physics/car.h"
#include "support/engine_fixture.h"

namespace {

using engine::Engine;
using engine::Preferences;
using platform::LocalClock;

// The online service as the book reaches it: the unlocks reported and the
// perfect counts sent to their boards.
class RecordingService final : public IAchievementReports, public ILeaderboards {
 public:
  // Registers itself for both interfaces, so a test needs only to declare one before it touches
  // the book. The destructor withdraws it again, and no later call can reach a dead object.
  RecordingService() {
    IAchievementReports::SetCurrent(this);
    ILeaderboards::SetCurrent(this);
  }
  ~RecordingService() override {
    IAchievementReports::ClearCurrent(this);
    ILeaderboards::ClearCurrent(this);
  }
  void ReportAchievement(const std::string& id) override { reported.push_back(id); }
  // These two do nothing because no test here looks at times or total cash.
  void TryReportTimeAndDistance(int32_t, int32_t, const std::string&, RaceDistance, float, bool) override {}
  void TryReportTotalCash(int64_t) override {}
  // Keeps just the latest pair, shifts first, which is enough to see what the boards hold after
  // the last write.
  void TryReportPerfetShiftsAndPerfectStarts(int32_t shifts, int32_t starts) override {
    perfectCounts = {shifts, starts};
  }
  std::vector<std::string> reported;
  // Starts at -1, which no count can reach, so "never sent" differs from "sent as zero".
  std::pair<int32_t, int32_t> perfectCounts{-1, -1};
};

class AchievementManagerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The clock belongs to the platform layer; the fixture keeps only a pointer, which NewProcess
    // replaces.
    clock = &platform::FakeLocalClock::Install(LocalClock::TicksFromDate(2024, 5, 1, 10));
  }
  static AchievementManager& Book() { return AchievementManager::Instance(); }
  // A key that was never written reads as an empty string here, the same as an empty section.
  static std::string Section(const char* key) { return SaveManager::Instance().GetString(key).value_or(""); }
  // The unlocked ids, in book order.
  static std::vector<std::string> Unlocked() {
    std::vector<std::string> ids;
    // Book order is by number and not by text: the tests expect "5" before "12".
    for (const auto& [id, achievement] : Book().achievements)
      if (achievement.unlocked) ids.push_back(id);
    return ids;
  }
  // A new process, on a clock that went on from the old one's time.
  void NewProcess() {
    // The time is read from the old clock before the reset and given to the new one, so the hours
    // of a win window or of a day's play go on across the restart.
    const int64_t now = clock->NowTicks();
    Engine::Reset();
    clock = &platform::FakeLocalClock::Install(now);
  }
  // A new process on a device that never played.
  void NewDevice() {
    NewProcess();
    // Cleared after the reset and before the next Book(), so the new book finds no sections and
    // starts from nothing.
    Preferences::DeleteAll();
    Preferences::Save();
  }
  // The game killed once its store has written, then started again.
  void Restart() {
    // The run lets the store write what has changed; the reload then leaves the new process with
    // just what had been written.
    Engine::Run(130);
    Preferences::ReloadForTests();
    NewProcess();
  }
  // Minutes of play on the clock, one timed count each.
  void Play(int minutes) {
    for (int i = 0; i < minutes; ++i) {
      // The clock moves before the step, so the count that falls within the step already sees the
      // new minute. That decides which day a minute at midnight belongs to.
      clock->AdvanceSeconds(60);
      Engine::Step(60);
    }
  }

  platform::FakeLocalClock* clock = nullptr;
};

TEST_F(AchievementManagerTest, AFirstStartSetsUpAndWritesFortyOneLockedEntries) {
  AchievementManager::Create();
  EXPECT_EQ(Book().achievements.size(), 41u);
  // Each entry is the id, the unlocked flag and the reported flag, joined by dots, with semicolons
  // between entries and none at the end: "1.0.0;2.0.0" and so on up to "41.0.0".
  std::string expected;
  for (int id = 1; id <= 41; ++id) expected += std::to_string(id) + ".0.0" + (id < 41 ? ";" : "");
  EXPECT_EQ(Section("Achievs"), expected);
  // Names and values alternate in one flat list. A change of name or order here also changes what
  // existing saves are read with.
  EXPECT_EQ(Section("AchievData"),
            "idealShifts;0;idealStarts;0;idealShiftStreak;0;idealStartsStreak;0;perfectRaces;0;racesWonStreak;0;"
            "racesWonInDay;0;cashSpentOnCars;0;cashSpentOnUpgrades;0;dayActive;0;dayStart;0");
  EXPECT_EQ(IAchievementBook::Current(), &Book());
}

TEST_F(AchievementManagerTest, CountsThePlayersPerfectStartsAndShifts) {
  AchievementManager::Create();
  AchievementManager& achievements = AchievementManager::Instance();
  EXPECT_EQ(IRaceAchievements::Current(), &achievements);

  const StatGroup figures(215, 2679, 3174, 510, 3, 100);
  Car* player = engine::GameObject::Create("Player")->AddComponent<Car>();
  player->isPlayer = true;
  player->Setup(figures, "");
  // The start is judged when the race starts, so the engine speed has to be set before
  // RaceStarted.
  player->DebugSetPerfectStartRPM();
  player->RaceStarted();
  player->ShiftUp(ShiftType::Perfect);
  // A good shift must not count: two shifts are made and the total below is 1.
  player->ShiftUp(ShiftType::Good);
  EXPECT_EQ(achievements.idealStarts, 1);
  EXPECT_EQ(achievements.idealShifts, 1);

  // The opponent's perfect start is none of the player's business.
  Car* opponent = engine::GameObject::Create("Opponent")->AddComponent<Car>();
  opponent->Setup(figures, "");
  opponent->SetupForAI();
  opponent->RaceStarted();
  // Shows that the opponent's start really was perfect; otherwise the unchanged count below would
  // prove nothing.
  ASSERT_TRUE(opponent->HadPerfectStart());
  EXPECT_EQ(achievements.idealStarts, 1);

  // The book withdraws from its interface when the engine is reset, so the reference taken above
  // must not be used past this point.
  engine::Engine::Reset();
  EXPECT_EQ(IRaceAchievements::Current(), nullptr);
}

TEST_F(AchievementManagerTest, UnlocksAtTheTotalsAndStreaksAndReportsEachOnce) {
  // Declared before the first Book(), so the service is in place for the very first unlock.
  RecordingService service;
  AchievementManager& achievements = Book();
  for (int i = 0; i < 3; ++i) achievements.AddIdealStart();
  EXPECT_TRUE(achievements.IsUnlocked("2"));
  EXPECT_FALSE(achievements.IsUnlocked("4"));
  // Goes on from the three starts already made, for a total of 20, the mark of "4".
  for (int i = 3; i < 20; ++i) achievements.AddIdealStart();
  EXPECT_TRUE(achievements.IsUnlocked("4"));

  for (int i = 0; i < 9; ++i) achievements.AddIdealShift();
  EXPECT_FALSE(achievements.IsUnlocked("1"));
  achievements.AddIdealShift();
  EXPECT_TRUE(achievements.IsUnlocked("1"));
  for (int i = 10; i < 50; ++i) achievements.AddIdealShift();
  EXPECT_TRUE(achievements.IsUnlocked("3"));
  // The order is that of the unlocks. Each id appears once although counting went on past its
  // mark: "2" was reached at the third start, and seventeen more followed.
  EXPECT_EQ(service.reported, (std::vector<std::string>{"2", "4", "1", "3"}));
  EXPECT_EQ(service.perfectCounts, std::make_pair(50, 20)) << "the counts go to their boards as they are written";

  // Put at the largest 32-bit value directly, to show that one more shift leaves the counter
  // there. A plain increment would overflow, which is undefined for a signed integer.
  achievements.idealShifts = 2147483647;
  achievements.AddIdealShift();
  EXPECT_EQ(achievements.idealShifts, 2147483647);
}

TEST_F(AchievementManagerTest, PerfectRacesUnlockAtTenThirtyAndSixty) {
  RecordingService service;
  const struct {
    int32_t races;
    std::vector<std::string> reported;
  } steps[] = {{9, {}}, {10, {"5"}}, {29, {"5"}}, {30, {"5", "6"}}, {59, {"5", "6"}}, {60, {"5", "6", "7"}}};
  // The counter carries over from step to step, so each pass adds only the races still lacking: 9,
  // 1, 19, 1, 29 and 1. Every mark is thus checked one race before it and exactly on it.
  for (const auto& step : steps) {
    SCOPED_TRACE(step.races);
    while (Book().perfectRaceCount < step.races) Book().AddPerfectRace();
    EXPECT_EQ(service.reported, step.reported);
  }
}

TEST_F(AchievementManagerTest, CareerAndProfileAchievements) {
  AchievementManager::Create();
  IProgressAchievements* progress = IProgressAchievements::Current();
  ASSERT_EQ(progress, &AchievementManager::Instance());
  // Tiers run from 1 to 5, so 0 and 6 must be ignored. The two valid tiers with three events each
  // give six unlocks; the three "all races" events and the Divoduvu win bring the list below to
  // ten.
  for (int32_t tier : {0, 1, 5, 6}) {
    progress->InfluenceRaceCompleted(tier);
    progress->BossBattleCompleted(tier);
    progress->AllRacesCompleted(tier);
  }
  progress->AllModifiedRacesWon();
  progress->AllMasterRacesWon();
  progress->AllDailyRacesWon();
  // One short of the mark, so "32" has to be missing from the list below. Earned cash unlocks on
  // reaching the million, while the spending marks must be exceeded.
  progress->CashEarned(999999);
  progress->DivoduvuRaceWon();
  progress->DivoduvuRaceWon();
  EXPECT_EQ(Unlocked(), (std::vector<std::string>{"14", "15", "22", "23", "33", "34", "35", "36", "37", "41"}));
  progress->CashEarned(1000000);
  EXPECT_TRUE(AchievementManager::Instance().IsUnlocked("32"));

  engine::Engine::Reset();
  EXPECT_EQ(IProgressAchievements::Current(), nullptr);
}

TEST_F(AchievementManagerTest, EachUpgradeKindHasItsTweaker) {
  const std::pair<UpgradeType, const char*> cases[] = {
      {UpgradeType::Engine, "24"}, {UpgradeType::Nitro, "25"}, {UpgradeType::Intake, "26"},
      {UpgradeType::Turbo, "27"},  {UpgradeType::Body, "28"},  {UpgradeType::Tires, "29"},
      {UpgradeType::Gearbox, "30"}};
  for (const auto& [type, id] : cases) {
    SCOPED_TRACE(id);
    // A clean device for each kind, so the list holds exactly one id and shows that no kind
    // unlocks another's.
    NewDevice();
    Book().MaxLevelUpgradeBought(type);
    EXPECT_EQ(Unlocked(), std::vector<std::string>{id});
  }
}

TEST_F(AchievementManagerTest, CashSpentUnlocksFromTheAmountAboveTheMark) {
  // The mark itself is not enough: 1000000 on cars stays locked and 1000001 unlocks. The pair
  // 600000 and 400001 shows that payments add up, and 2147483647 followed by 5 that a full total
  // does not wrap round to a negative one and lose the unlock.
  const struct {
    bool cars;
    std::vector<int32_t> payments;
    bool unlocks;
  } cases[] = {
      {true, {1000001}, true},        {true, {1000000}, false},       {true, {600000, 400001}, true},
      {true, {2147483647, 5}, true},  {false, {500001}, true},        {false, {500000}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.payments));
    NewDevice();
    for (int32_t payment : c.payments) c.cars ? Book().CarCashSpent(payment) : Book().UpgradeCashSpent(payment);
    EXPECT_EQ(Book().IsUnlocked(c.cars ? "12" : "13"), c.unlocks);
  }
  // Reads the book left by the last case, a single upgrade payment of 500000, so this line depends
  // on the order of the table.
  EXPECT_EQ(Book().cashSpentOnUpgrades, 500000);
  NewDevice();
  Book().CarCashSpent(2147483647);
  Book().CarCashSpent(5);
  EXPECT_EQ(Book().cashSpentOnCars, 2147483647) << "saturates";
}

// The win window opens with a win and lasts 24 hours from it.
TEST_F(AchievementManagerTest, ThreeWinsWithinTwentyFourHoursUnlockTheSerialWinner) {
  // The first win at 10:00 opens the window. The one at 9:59 next day comes 23 hours 59 minutes
  // later and is the third in it; the one at 10:01 is past the 24 hours, so it opens a new window
  // at 1, while the achievement stays unlocked.
  const struct {
    int day;
    int hour;
    int minute;
    int32_t winsInWindow;
    bool serialWinner;
  } wins[] = {{1, 10, 0, 1, false}, {1, 18, 0, 2, false}, {2, 9, 59, 3, true}, {2, 10, 1, 1, true}};
  for (const auto& win : wins) {
    SCOPED_TRACE(std::to_string(win.day) + " " + std::to_string(win.hour) + ":" + std::to_string(win.minute));
    clock->Set(LocalClock::TicksFromDate(2024, 5, win.day, win.hour, win.minute));
    Book().AddWonRace();
    EXPECT_EQ(Book().racesWonInDay, win.winsInWindow);
    EXPECT_EQ(Book().IsUnlocked("8"), win.serialWinner);
  }
  // The new window starts at the very time of the win that opened it and not at midnight.
  EXPECT_EQ(Book().winDayStart, LocalClock::TicksFromDate(2024, 5, 2, 10, 1));
  // The streak ignores the windows: all four wins count, although the last one began a new window.
  EXPECT_EQ(Book().racesWonStreak, 4);
  Book().ResetWonRaceStreak();
  EXPECT_EQ(Book().racesWonStreak, 0);
  EXPECT_FALSE(Book().IsUnlocked("9"));
  // The reset cleared the streak but not the window, which still held one win, so nine more make
  // ten there. The streak itself reaches 9, and "9", still locked after four in a row, is
  // unlocked.
  for (int i = 0; i < 9; ++i) Book().AddWonRace();
  EXPECT_EQ(Book().racesWonInDay, 10);
  EXPECT_TRUE(Book().IsUnlocked("9"));
}

// Every counter and the win window come back from the save as written.
TEST_F(AchievementManagerTest, TheCountersAndTheBookSurviveAKill) {
  // The figures differ from counter to counter where they can, so two values swapped in the save
  // would show. Twelve shifts and three starts also unlock "1" and "2".
  clock->Set(LocalClock::TicksFromDate(2024, 5, 1, 10));
  AchievementManager& book = Book();
  for (int i = 0; i < 12; ++i) book.AddIdealShift();
  for (int i = 0; i < 3; ++i) book.AddIdealStart();
  book.AddPerfectRace();
  book.AddWonRace();
  book.AddWonRace();
  book.CarCashSpent(1500);
  book.UpgradeCashSpent(700);
  // No service is registered here, so this call alone confirms "1", and "2" must come back as
  // still to be reported.
  book.MarkReported("1");
  Restart();

  // Taken anew because the restart ended the process that the first reference belonged to.
  AchievementManager& again = Book();
  EXPECT_EQ(again.idealShifts, 12);
  EXPECT_EQ(again.idealShiftStreak, 12);
  EXPECT_EQ(again.idealStarts, 3);
  EXPECT_EQ(again.idealStartStreak, 3);
  EXPECT_EQ(again.perfectRaceCount, 1);
  EXPECT_EQ(again.racesWonStreak, 2);
  EXPECT_EQ(again.racesWonInDay, 2);
  EXPECT_TRUE(again.winDayActive);
  EXPECT_EQ(again.winDayStart, LocalClock::TicksFromDate(2024, 5, 1, 10));
  EXPECT_EQ(again.cashSpentOnCars, 1500);
  EXPECT_EQ(again.cashSpentOnUpgrades, 700);
  EXPECT_EQ(Unlocked(), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(again.UnreportedUnlocks(), std::vector<std::string>{"2"}) << "confirmations are written too";
}

// Outside text ("Achievs" and "AchievData" may come from the cloud) never
// breaks the book: what is sound is read, the rest keeps its value.
TEST_F(AchievementManagerTest, ADamagedBookOrCounterSectionReadsWhatItCan) {
  SaveManager::Create();
  // A mix of sound and broken entries: ids out of range, text, an empty entry, a leading zero,
  // missing flags and one id given twice. "07" is not read as 7, so "7" stays locked.
  SaveManager::Instance().SetString("Achievs", "5.1.0;0.1.1;42.1.0;x;;07.1.0;12.1;12.0.1;3");
  SaveManager::Instance().SetString(
      "AchievData", "idealShifts;x;idealStarts;7;idealShiftStreak;2;idealStartsStreak;1;racesWonStreak;4;"
                    "racesWonInDay;1;cashSpentOnCars;99;cashSpentOnUpgrades;-;dayActive;yes;dayStart;12;extra");
  // Capturing starts before the first Book(), since the sections are read, and the warnings
  // written, when the book is made.
  engine::LogCapture log;
  AchievementManager& book = Book();
  EXPECT_EQ(book.achievements.size(), 41u) << "ids outside 1 to 41 dropped, the missing ones added";
  EXPECT_EQ(Unlocked(), (std::vector<std::string>{"5", "12"}));
  // The first entry for 12 sets the unlock and the second the report. Neither one's 0 takes back
  // what the other has set.
  EXPECT_TRUE(book.Find("12")->reportedToServices) << "an entry given twice keeps what either reached";
  EXPECT_FALSE(book.Find("3")->unlocked) << "a missing flag reads as not set";
  EXPECT_EQ(book.idealShifts, 0) << "not a number: kept";
  EXPECT_EQ(book.perfectRaceCount, 0) << "missing: kept";
  EXPECT_EQ(book.idealStarts, 7);
  EXPECT_EQ(book.racesWonStreak, 4);
  EXPECT_EQ(book.cashSpentOnCars, 99);
  EXPECT_EQ(book.cashSpentOnUpgrades, 0);
  // "yes" is not accepted as a flag, so the window stays closed, yet the start time after it is
  // still read: one bad value does not stop the rest.
  EXPECT_FALSE(book.winDayActive);
  EXPECT_EQ(book.winDayStart, 12);
  for (const char* key : {"\"idealShifts\"", "\"perfectRaces\"", "\"cashSpentOnUpgrades\"", "\"dayActive\""})
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, key)) << key;
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 10u) << "a line for each dropped entry and each kept counter";
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);

  // The next write is whole again.
  book.AddIdealShift();
  // The first 27 characters cover two counters: the shifts rose from the kept 0 to 1, and the 7
  // starts read from the damaged section are written back.
  EXPECT_EQ(Section("AchievData").substr(0, 27), "idealShifts;1;idealStarts;7");
}

// The minute count of "31": thirty minutes within one calendar day, counted
// across restarts; a new day starts again.
TEST_F(AchievementManagerTest, ThirtyMinutesOfPlayInADayUnlockJustOneMoreRace) {
  // Starting at 14:00 keeps all the minutes below within one calendar day.
  clock->Set(LocalClock::TicksFromDate(2024, 5, 1, 14));
  AchievementManager::Create();
  EXPECT_TRUE(Book().IsInvoking(METHOD_NAME(AchievementManager, CountTime)));
  Play(20);
  EXPECT_EQ(Preferences::GetInt("MinutesPlayedToday", -1), 20);
  // Unlike Restart, nothing runs before the reload, so the twenty minutes must already be in the
  // store by now.
  Preferences::ReloadForTests();
  NewProcess();
  AchievementManager::Create();
  // The saved 20 and these 9 make 29, one short; the next minute is the thirtieth and unlocks.
  Play(9);
  EXPECT_FALSE(Book().IsUnlocked("31"));
  Play(1);
  EXPECT_TRUE(Book().IsUnlocked("31"));
  EXPECT_FALSE(Book().IsInvoking(METHOD_NAME(AchievementManager, CountTime))) << "counted no more";
  // Unlocking also clears the stored minutes.
  EXPECT_EQ(Preferences::GetInt("MinutesPlayedToday", -1), 0);

  Restart();
  // The book reads "31" as unlocked from the save, so creating it does not start the timer again.
  AchievementManager::Create();
  EXPECT_FALSE(Book().IsInvoking(METHOD_NAME(AchievementManager, CountTime))) << "unlocked: never counted again";
}

TEST_F(AchievementManagerTest, PlayAcrossMidnightCountsTheNewDayAfresh) {
  // The last day of a month, so that midnight changes both the stored day and the stored month.
  clock->Set(LocalClock::TicksFromDate(2024, 5, 31, 23, 45));
  AchievementManager::Create();
  Play(14);
  EXPECT_EQ(Preferences::GetInt("MinutesPlayedToday", -1), 14);
  Play(1);  // 00:00 of 1 June: the first minute of the day is not counted
  EXPECT_EQ(Preferences::GetInt("MinutesPlayedToday", -1), 0);
  EXPECT_EQ(Preferences::GetInt("SavedDay", -1), 1);
  EXPECT_EQ(Preferences::GetInt("SavedMonth", -1), 6);
  // The 14 minutes before midnight must be gone. Were they kept, the sixteenth minute of the new
  // day would make 30 and unlock too early; instead it takes the full thirty.
  Play(29);
  EXPECT_FALSE(Book().IsUnlocked("31"));
  Play(1);
  EXPECT_TRUE(Book().IsUnlocked("31"));
}

}  // namespace

namespace {

// Tier 1 sells cars 1 and 2 (car 3 is a prize, not for sale); tiers 2 to 5
// one car each.
struct CollectionCase {
  const char* name;
  std::vector<std::string> owned;
  bool wholeTier;
  bool everyTier;
};

// Takes its set-up from the achievement fixture, so each collection meets a new book with no
// unlocks from another case.
class CollectionAchievementTest : public AchievementManagerTest,
                                  public ::testing::WithParamInterface<CollectionCase> {};

TEST_P(CollectionAchievementTest, ACarBoughtUnlocksWhatTheCollectionHasReached) {
  auto data = std::make_shared<GameData>();
  const std::pair<const char*, int32_t> cars[] = {{"1", 1}, {"2", 1}, {"3", 1}, {"4", 2},
                                                  {"5", 3}, {"6", 4}, {"7", 5}};
  for (const auto& [id, tier] : cars) {
    CarData car = FakeCarCollection::Car(id, tier, 200, 100);
    // Compared as a string: comparing the bare pointers would test addresses and not the text.
    car.buyable = std::string(id) != "3";
    data->cars.push_back(car);
  }
  // Catalogue and owned cars must both be in place before CarBought, which is not told which car
  // was bought and judges the collection as it stands.
  GameData::SetInstance(data);
  FakeCarCollection collection;
  collection.owned = GetParam().owned;
  AchievementManager::Instance().CarBought();
  EXPECT_EQ(AchievementManager::Instance().IsUnlocked("10"), GetParam().wholeTier);
  EXPECT_EQ(AchievementManager::Instance().IsUnlocked("11"), GetParam().everyTier);
  // The catalogue instance outlives the test unless it is cleared, and a later test would then
  // find these seven cars.
  GameData::SetInstance(nullptr);
}

// The prize car separates the two goals. It is not needed to complete tier 1, since "1" and "2"
// are enough, yet owning only it there still counts as having a car of that tier. In that case the
// whole tier comes from tiers 2 to 5, where one car is the complete set. The names become part of
// the test names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Owned, CollectionAchievementTest,
    ::testing::Values(CollectionCase{"OneOfTierOne", {"1"}, false, false},
                      CollectionCase{"TierOnesCarsForSale", {"1", "2"}, true, false},
                      CollectionCase{"TheOnlyCarOfTierTwo", {"4"}, true, false},
                      CollectionCase{"OneOfEachTierThePrizeInTierOne", {"3", "4", "5", "6", "7"}, true, true},
                      CollectionCase{"OneOfEachTierButFive", {"1", "4", "5", "6"}, true, false},
                      CollectionCase{"Nothing", {}, false, false}),
    [](const ::testing::TestParamInfo<CollectionCase>& info) { return std::string(info.param.name); });

}  // namespace
