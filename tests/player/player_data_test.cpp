/*
 * Drives the static PlayerData interface through loads, saves, spending, levelling and restarts,
 * and checks both the resulting values and what is written or announced. Player state sits in two
 * places: the dot-separated "player" record and its neighbours live in SaveManager's sections,
 * while fuel lives in its own preference. Tests set up a section or preference, call Load, run
 * operations and then read back values, section text, log counts or ChangedEvent. Because
 * PlayerData is shared by the whole process, a test has to load or reset it before relying on its
 * values. A restart is simulated by resetting the engine and rebuilding the store before the
 * player loads.
 */
#include "player/player_data.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/game_data.h"
#include "engine/assets/preferences.h"
#include "engine/engine.h"
#include "engine/world/log.h"
#include "player/profile_data.h"
#include "player/save_manager.h"
#include "support/engine_fixture.h"

namespace {

using engine::Engine;
using engine::LogCapture;
using engine::LogLevel;
using engine::Preferences;

class PlayerDataTest : public EngineTest {
 protected:
  // The base fixture is set up first, then the level table, so that each test body starts with
  // level data in place.
  void SetUp() override {
    EngineTest::SetUp();
    InstallLevels();
  }

  static void InstallLevels() {
    auto data = std::make_shared<GameData>();
    // Each entry holds the experience a level takes, its premium currency reward and whether
    // reaching the next level refills the tank. The first entry serves level 1: 200 experience
    // leads to level 2, pays 3 and refills.
    data->levels = {PlayerLevelData(200, 3, true), PlayerLevelData(500, 4, false), PlayerLevelData(800, 5, true)};
    GameData::SetInstance(data);
  }

  // A new process of the game on this device: the store loads whatever the
  // last one wrote, then the player.
  static void Restart() {
    // The order matters: the reset comes first, and the store must exist before PlayerData::Load
    // reads its sections. Callers save with Save(true) beforehand, so that the new process finds
    // their changes. ProfileData is not loaded here.
    Engine::Reset();
    InstallLevels();
    SaveManager::Create();
    PlayerData::Load();
  }

  static void SetSection(const std::string& key, const std::string& text) {
    SaveManager::Instance().SetString(key, text);
  }
  // An absent section and one stored as null both come back as nullopt, so a test that must tell
  // them apart has to look at the saved text itself.
  static std::optional<std::string> Section(const std::string& key) { return SaveManager::Instance().GetString(key); }

  // Counts the events of one kind for the life of the fixture.
  struct Counter {
    // The callback holds this object's address, so a Counter must stay where it was built. count
    // is declared before subscription, so it is initialized before the first event can arrive and
    // outlives the subscription on destruction.
    explicit Counter(EventExtensions::EventDelegate<>& event) : subscription(event.Subscribe([this] { ++count; })) {}
    int count = 0;
    engine::Subscription subscription;
  };
};

TEST_F(PlayerDataTest, ANewPlayerWithoutASave) {
  // A leftover fuel value with no save beside it must not carry over: Load is expected to fill the
  // tank to 10 rather than keep the 3.
  Preferences::SetInt(PlayerData::kFuelKey, 3);
  PlayerData::Load();
  EXPECT_EQ(PlayerData::Cash(), 0);
  EXPECT_EQ(PlayerData::PremiumCurrency(), 5);
  EXPECT_EQ(PlayerData::Level(), 1);
  EXPECT_EQ(PlayerData::Xp(), 0);
  EXPECT_EQ(PlayerData::Fuel(), 10) << "a new player's tank is full";
  EXPECT_EQ(PlayerData::MaxFuel(), 10);
  EXPECT_FALSE(PlayerData::IsPremium());
  EXPECT_EQ(PlayerData::Name(), std::string());

  PlayerData::Save();
  // After the leading 1 the pieces are cash, premium currency, level, experience, premium mode,
  // tank extension, fuel, mechanic races and unlimited fuel. Other tests build their records in
  // this order.
  EXPECT_EQ(Section("player"), "1.0.5.1.0.0.0.10.0.0");
  EXPECT_EQ(Section("playerlevel"), "1");
  EXPECT_EQ(Section("playername"), "");
}

TEST_F(PlayerDataTest, LoadsTheRecordAndLeavesTheFuelToItsPreference) {
  // The preference and the record's fuel piece disagree on purpose, 6 against 4. Neither shows in
  // the end, because the record also sets unlimited fuel and the extended tank, which reads as 15.
  Preferences::SetInt(PlayerData::kFuelKey, 6);
  SetSection("player", "1.100.7.3.50.0.1.4.2.1");
  SetSection("playername", "Ann");
  PlayerData::Load();
  EXPECT_EQ(PlayerData::Cash(), 100);
  EXPECT_EQ(PlayerData::PremiumCurrency(), 7);
  EXPECT_EQ(PlayerData::Level(), 3);
  EXPECT_EQ(PlayerData::Xp(), 50);
  EXPECT_FALSE(PlayerData::PremiumMode());
  EXPECT_TRUE(PlayerData::FuelTankExtension());
  EXPECT_EQ(PlayerData::MechanicRaces(), 2);
  EXPECT_TRUE(PlayerData::UnlimitedFuel());
  EXPECT_EQ(PlayerData::Name(), "Ann");
  PlayerData::SetUnlimitedFuel();  // already set; the tank reads full
  EXPECT_EQ(PlayerData::Fuel(), 15);
}

TEST_F(PlayerDataTest, FuelIsNotPartOfTheSave) {
  PlayerData::Load();
  // A new player's 10 less 7 leaves 3, a value that differs from both an empty and a full tank, so
  // a wrong source for the fuel would show after the restart.
  ASSERT_TRUE(PlayerData::TrySpendingFuel(7, false));
  SaveManager::Instance().Save(true);
  Restart();
  EXPECT_EQ(PlayerData::Fuel(), 3);

  // A save from elsewhere (a cloud copy) that was written with a full tank.
  SetSection("player", "1.0.5.1.0.0.0.10.0.0");
  // The record now claims 10 fuel. Were that piece used, loading a save copied from elsewhere
  // would hand out a free refill.
  PlayerData::Load();
  EXPECT_EQ(PlayerData::Fuel(), 3);
}

TEST_F(PlayerDataTest, DamagedRecordsLoadEveryFieldThatReads) {
  // The numeric fields are the values expected after the load: the record's own where the piece
  // reads, 9 where it does not and the player keeps what was held before.
  struct Case {
    const char* what;
    const char* record;
    int32_t cash, premium, level, xp, mechanicRaces;
    bool unlimitedFuel;
    bool keptAside;  // logged, and the record kept as it was
  };
  // Before each load the player holds 9 cash, 9 premium, level 9, 9 xp, 9
  // mechanic races, unlimited fuel and the name "Old"; the section
  // "playername" holds "New", which every load takes.
  const Case cases[] = {
      {"whole record", "1.10.20.3.40.0.0.4.5.0", 10, 20, 3, 40, 5, false, false},
      {"nine pieces keep the fuel flag", "1.10.20.3.40.0.0.4.5", 10, 20, 3, 40, 5, true, false},
      {"a piece that is no number costs that field", "1.10.x.3.40.0.0.4.5.0", 10, 9, 3, 40, 5, false, true},
      {"an empty piece costs that field", "1.10.20..40.0.0.4.5.0", 10, 20, 9, 40, 5, false, true},
      {"a number past 32 bits costs that field", "1.4294967296.20.3.40.0.0.4.5.0", 9, 20, 3, 40, 5, false, true},
      {"a bad flag costs that flag", "1.10.20.3.40.0.0.4.5.y", 10, 20, 3, 40, 5, true, true},
      {"cut short after the level", "1.10.20.3", 10, 20, 3, 9, 9, true, true},
      {"out of range is brought into range", "1.-5.-1.0.-3.0.0.4.-2.0", 0, 0, 1, 0, 0, false, true},
  };
  // Two rows are easy to misread. Nine pieces are accepted without a log entry and leave unlimited
  // fuel as it was, whereas four pieces count as damage. 4294967296 is 2 to the 32nd, which would
  // become 0 if cut to 32 bits; the expected 9 shows that the piece is rejected instead.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerData::DebugSet(9, 9);
    SetSection("player", "1.9.9.9.9.0.0.10.9.1");
    SetSection("playername", "Old");
    // Loading a sound record is what puts the 9s into the level, experience, mechanic races and
    // fuel flag, since DebugSet covers just cash and premium currency.
    PlayerData::Load();
    // Empties the store while the loaded player keeps its values. It also drops a damaged section
    // kept by an earlier row, which would otherwise break the nullopt expected for undamaged
    // records.
    SaveManager::Instance().ForceLoadFromString("{}");
    SetSection("player", c.record);
    SetSection("playername", "New");
    // Capturing starts after the preparing load, so that only messages from the load under test
    // are counted.
    LogCapture capture;
    PlayerData::Load();
    EXPECT_EQ(PlayerData::Cash(), c.cash);
    EXPECT_EQ(PlayerData::PremiumCurrency(), c.premium);
    EXPECT_EQ(PlayerData::Level(), c.level);
    EXPECT_EQ(PlayerData::Xp(), c.xp);
    EXPECT_EQ(PlayerData::MechanicRaces(), c.mechanicRaces);
    EXPECT_EQ(PlayerData::UnlimitedFuel(), c.unlimitedFuel);
    EXPECT_EQ(PlayerData::Name(), "New");
    EXPECT_EQ(capture.Count(LogLevel::Error) + capture.Count(LogLevel::Warning) > 0, c.keptAside);
    // The copy must match the original text exactly, including values that were merely out of
    // range, such as the cash of -5 that loads as 0.
    EXPECT_EQ(Section(PlayerData::kDamagedSection), c.keptAside ? std::optional<std::string>(c.record) : std::nullopt);
  }
}

// The whole wallet once went with one bad byte: nothing was taken, and the
// next save wrote a process's empty values (premium 0, level 0) over it.
TEST_F(PlayerDataTest, OneBadByteInTheSavedWalletCostsOnlyItsFieldAcrossRestarts) {
  // Only the fourth piece, the level, is unreadable. The process is new when it loads this, so
  // there is no earlier level to keep and the lowest level, 1, stands in.
  const std::string damaged = "1.120.7.3x.50.0.1.4.2.1";
  SetSection("player", damaged);
  SetSection("playername", "Ann");
  SaveManager::Instance().Save(true);
  Restart();
  EXPECT_EQ(PlayerData::Cash(), 120);
  EXPECT_EQ(PlayerData::PremiumCurrency(), 7);
  EXPECT_EQ(PlayerData::Level(), 1) << "the unreadable level, at the least a level can be";
  EXPECT_EQ(PlayerData::Xp(), 50);
  EXPECT_TRUE(PlayerData::FuelTankExtension());
  EXPECT_EQ(PlayerData::MechanicRaces(), 2);
  EXPECT_TRUE(PlayerData::UnlimitedFuel());
  EXPECT_EQ(PlayerData::Name(), "Ann");

  // The repaired wallet is what the next save writes; the text as it was stays beside it.
  ASSERT_TRUE(PlayerData::AddCash(5));
  // Both the repaired record and the set-aside text have to reach the disk here, as the
  // preferences are then reloaded and the process restarted before they are compared.
  SaveManager::Instance().Save(true);
  engine::Preferences::ReloadForTests();
  Restart();
  // Cash is 120 + 5 and the level is the repaired 1. The fuel piece is 15 because unlimited fuel
  // reads as a full tank, and the extension makes that 15.
  EXPECT_EQ(Section("player"), "1.125.7.1.50.0.1.15.2.1");
  // The second load reads a sound record, and it must not clear the text kept from the damaged
  // one.
  EXPECT_EQ(Section(PlayerData::kDamagedSection), damaged);
  EXPECT_EQ(PlayerData::PremiumCurrency(), 7);
  EXPECT_EQ(PlayerData::Level(), 1);
}

TEST_F(PlayerDataTest, UnlimitedFuelAndTheTank) {
  PlayerData::Load();
  Preferences::SetInt(PlayerData::kFuelKey, 4);
  Counter extended(PlayerData::FuelTankExtendedEvent);
  Counter changed(PlayerData::ChangedEvent);
  std::vector<std::string> order;
  auto first = PlayerData::FuelTankExtendedEvent.Subscribe([&] { order.push_back("extended"); });
  auto second = PlayerData::ChangedEvent.Subscribe([&] { order.push_back("changed"); });
  // Extending does more than raise the limit from 10 to 15: the stored 4 is filled up as well.
  // Listeners to the extension event are told before those of the general change.
  PlayerData::SetTankExtended();
  EXPECT_EQ(PlayerData::Fuel(), 15);
  EXPECT_EQ(order, (std::vector<std::string>{"extended", "changed"}));

  Preferences::SetInt(PlayerData::kFuelKey, 2);
  Counter bought(PlayerData::UnlimitedFuelBoughtEvent);
  PlayerData::SetUnlimitedFuel();
  EXPECT_EQ(bought.count, 1);
  // Written straight to the preference, past PlayerData, so that a full reading can come only from
  // the unlimited flag and not from a refill made at purchase.
  Preferences::SetInt(PlayerData::kFuelKey, 0);
  EXPECT_EQ(PlayerData::Fuel(), 15) << "unlimited fuel reads a full tank whatever is stored";
  EXPECT_TRUE(PlayerData::TrySpendingFuel(3, true));
  EXPECT_EQ(PlayerData::Fuel(), 15);
  // Even with unlimited fuel the amount is compared with the tank, and 16 exceeds 15.
  EXPECT_FALSE(PlayerData::TrySpendingFuel(16, true)) << "never more than a tank";
  const int before = changed.count;
  PlayerData::AddFuel(2);
  EXPECT_EQ(changed.count, before) << "the tank reads full";
}

TEST_F(PlayerDataTest, FuelStaysWithinTheTank) {
  PlayerData::Load();
  Preferences::SetInt(PlayerData::kFuelKey, 9);
  // 9 + 8 would be 17, which the tank cuts to 10. The next call adds INT_MAX to 10, a sum that
  // does not fit in an int, so the limit has to be applied without first forming that sum.
  PlayerData::AddFuel(8);
  EXPECT_EQ(PlayerData::Fuel(), 10);
  PlayerData::AddFuel(INT_MAX);
  EXPECT_EQ(PlayerData::Fuel(), 10);
  // A stored value from elsewhere is read within the tank.
  Preferences::SetInt(PlayerData::kFuelKey, 99);
  EXPECT_EQ(PlayerData::Fuel(), 10);
  Preferences::SetInt(PlayerData::kFuelKey, -4);
  EXPECT_EQ(PlayerData::Fuel(), 0);
  EXPECT_FALSE(PlayerData::TrySpendingFuel(1, false));
  // Each fuel change is on disk at once.
  PlayerData::RefillFuel();
  // Rereading the preferences with no SaveManager save in between shows that RefillFuel itself
  // wrote the value out.
  Preferences::ReloadForTests();
  EXPECT_EQ(PlayerData::Fuel(), 10);
}

// A price in two currencies is paid whole or not at all, and each currency that falls short raises
// its own event, cash before premium.
TEST_F(PlayerDataTest, ShortOfBothCashAndPremiumCurrency) {
  PlayerData::Load();
  PlayerData::DebugSet(50, 2);
  std::vector<std::string> order;
  auto cash = PlayerData::InsufficientCashEvent.Subscribe([&] { order.push_back("cash"); });
  auto premium = PlayerData::InsufficientPremiumEvent.Subscribe([&] { order.push_back("premium"); });
  EXPECT_FALSE(PlayerData::TrySpendingResources(100, 5));
  EXPECT_EQ(order, (std::vector<std::string>{"cash", "premium"}));
  EXPECT_EQ(PlayerData::Cash(), 50);
  EXPECT_EQ(PlayerData::PremiumCurrency(), 2);
  order.clear();
  // The mere query announces a shortage too. Here 50 cash covers 10, so only the premium event
  // fires, 2 being less than 5.
  EXPECT_FALSE(PlayerData::CanSpendResources(Price(10, 5)));
  EXPECT_EQ(order, (std::vector<std::string>{"premium"}));
  // Having exactly the price is enough, and both balances end at 0.
  EXPECT_TRUE(PlayerData::TrySpendingResources(Price(50, 2)));
  EXPECT_EQ(PlayerData::Cash(), 0);
  EXPECT_EQ(PlayerData::PremiumCurrency(), 0);
}

// What each operation writes and announces. Before each the player holds 100
// cash, 10 premium currency, 5 fuel of 10 and one mechanic race, and no
// write is pending.
TEST_F(PlayerDataTest, OperationsSaveAndAnnounceAsTheyShould) {
  // saves means that a write is left pending after the call, and changed that ChangedEvent fired
  // at least once. The two are independent: SetName saves without announcing, Refresh announces
  // without saving.
  struct Case {
    const char* what;
    std::function<void()> operation;
    bool saves;
    bool changed;
  };
  const Case cases[] = {
      {"AddCash", [] { PlayerData::AddCash(5); }, true, true},
      {"AddPremium", [] { PlayerData::AddPremium(5); }, true, true},
      {"AddExp", [] { PlayerData::AddExp(5); }, true, true},
      {"AddReward quietly", [] { PlayerData::AddReward(Reward(1, 1, 1), false); }, true, false},
      {"AddReward told", [] { PlayerData::AddReward(Reward(1, 1, 1), true); }, true, true},
      {"AddFuel", [] { PlayerData::AddFuel(1); }, true, true},
      {"RefillFuel", [] { PlayerData::RefillFuel(); }, true, true},
      {"TrySpendingFuel quietly", [] { PlayerData::TrySpendingFuel(1, false); }, true, false},
      {"TrySpendingFuel told", [] { PlayerData::TrySpendingFuel(1, true); }, true, true},
      {"TrySpendingFuel short", [] { PlayerData::TrySpendingFuel(6, true); }, false, false},
      {"TrySpendingCash", [] { PlayerData::TrySpendingCash(100); }, true, true},
      {"TrySpendingCash short", [] { PlayerData::TrySpendingCash(101); }, false, false},
      {"TrySpendingPremium", [] { PlayerData::TrySpendingPremium(10); }, true, true},
      {"CanSpendCash", [] { PlayerData::CanSpendCash(5); }, false, false},
      {"SpendMechanicRace", [] { PlayerData::SpendMechanicRace(); }, true, false},
      {"SetMechanicRaces", [] { PlayerData::SetMechanicRaces(3); }, true, false},
      {"SetPremium", [] { PlayerData::SetPremium(); }, true, false},
      {"SetName", [] { PlayerData::SetName("Bo"); }, true, false},
      {"Refresh", [] { PlayerData::Refresh(); }, false, true},
      {"DebugSet", [] { PlayerData::DebugSet(1, 1); }, false, true},
  };
  PlayerData::Load();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Values set here are restored for each row, but experience, the name and premium mode carry
    // over from earlier rows, so a new row should not count on those.
    PlayerData::DebugSet(100, 10);
    PlayerData::SetMechanicRaces(1);
    Preferences::SetInt(PlayerData::kFuelKey, 5);
    // The setup calls leave a write pending themselves. Flushing it makes IsSaving afterwards
    // speak for the operation alone, and subscribing the counter later keeps DebugSet's own
    // announcement out of the count.
    SaveManager::Instance().Save(true);
    Counter changed(PlayerData::ChangedEvent);
    c.operation();
    EXPECT_EQ(SaveManager::Instance().IsSaving(), c.saves);
    EXPECT_EQ(changed.count > 0, c.changed);
  }
  // Spending the last mechanic race leaves none; with none there is nothing to spend.
  PlayerData::SetMechanicRaces(1);
  PlayerData::SpendMechanicRace();
  // Clears the write left by spending the last race, so that the final check shows whether the
  // second, empty spend asked for one.
  SaveManager::Instance().Save(true);
  PlayerData::SpendMechanicRace();
  EXPECT_EQ(PlayerData::MechanicRaces(), 0);
  EXPECT_FALSE(SaveManager::Instance().IsSaving());
}

// Gifts, the offerwall and rewarded videos hand amounts in from outside.
TEST_F(PlayerDataTest, AmountsFromOutsideAreCheckedAndNeverWrap) {
  // Each operation returns whether the amount was accepted; every row here has to be refused.
  struct Case {
    const char* what;
    std::function<bool()> operation;
  };
  // The overflow rows depend on the starting balances: 10 premium plus INT_MAX - 5 is 5 too many,
  // and 100 cash or 10 experience plus INT_MAX is also out of range. For rewards a single bad part
  // must refuse the whole, leaving the good parts unpaid.
  const Case cases[] = {
      {"negative cash", [] { return PlayerData::AddCash(-1); }},
      {"negative premium", [] { return PlayerData::AddPremium(-50); }},
      {"negative experience", [] { return PlayerData::AddExp(-1); }},
      {"negative fuel", [] { return PlayerData::AddFuel(-3); }},
      {"negative mechanic races", [] { return PlayerData::SetMechanicRaces(-1); }},
      {"cash past 32 bits", [] { return PlayerData::AddCash(INT_MAX); }},
      {"premium past 32 bits", [] { return PlayerData::AddPremium(INT_MAX - 5); }},
      {"experience past 32 bits", [] { return PlayerData::AddExp(INT_MAX); }},
      {"a reward with a negative part", [] { return PlayerData::AddReward(Reward(10, -1, 10), true); }},
      {"a reward past 32 bits", [] { return PlayerData::AddReward(Reward(1, 1, INT_MAX), true); }},
      {"spending negative cash", [] { return PlayerData::TrySpendingCash(-100); }},
      {"spending negative premium", [] { return PlayerData::TrySpendingPremium(-100); }},
      {"spending negative fuel", [] { return PlayerData::TrySpendingFuel(-2, true); }},
      {"spending a negative price", [] { return PlayerData::TrySpendingResources(-1, 0); }},
  };
  PlayerData::Load();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without the reset, the AddExp(10) below would add up from row to row, and the second row
    // would start with 20 experience instead of the expected 10. It also accounts for the 0
    // mechanic races expected afterwards.
    PlayerData::Reset();
    PlayerData::DebugSet(100, 10);
    PlayerData::AddExp(10);
    Preferences::SetInt(PlayerData::kFuelKey, 5);
    SaveManager::Instance().Save(true);
    Counter changed(PlayerData::ChangedEvent);
    LogCapture capture;
    EXPECT_FALSE(c.operation());
    // Exactly one error per refusal, also for a reward, whose three parts must not each log their
    // own.
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_EQ(PlayerData::Cash(), 100);
    EXPECT_EQ(PlayerData::PremiumCurrency(), 10);
    EXPECT_EQ(PlayerData::Xp(), 10);
    EXPECT_EQ(PlayerData::Fuel(), 5);
    EXPECT_EQ(PlayerData::MechanicRaces(), 0);
    EXPECT_EQ(changed.count, 0);
    EXPECT_FALSE(SaveManager::Instance().IsSaving());
  }
  // A plain comparison would accept -1, since it is below any balance, so the queries need their
  // own check for negative amounts.
  EXPECT_FALSE(PlayerData::CanSpendCash(-1));
  EXPECT_FALSE(PlayerData::CanSpendFuel(-1));
  // Up to the largest amount is fine.
  PlayerData::DebugSet(0, 0);
  EXPECT_TRUE(PlayerData::AddCash(INT_MAX));
  EXPECT_EQ(PlayerData::Cash(), INT_MAX);
}

// Level n uses entry n - 1 of the table, and levels beyond the end go on using the last entry.
// Each AwardLevel call raises the level by one and takes that level's cost, keeping the experience
// left over.
TEST_F(PlayerDataTest, LevelsFromTheTable) {
  PlayerData::Load();
  EXPECT_EQ(PlayerData::NextLevelXP(), 200);
  PlayerData::AddExp(199);
  EXPECT_FALSE(PlayerData::IsLevelPending());
  EXPECT_EQ(PlayerData::AwardLevel(), std::nullopt);
  EXPECT_EQ(PlayerData::Level(), 1);
  PlayerData::AddExp(1);
  EXPECT_TRUE(PlayerData::IsLevelPending()) << "exactly the experience the level takes";
  // 200 of 200 would be a full bar, but progress is held at 0.99 until the level is awarded.
  EXPECT_FLOAT_EQ(PlayerData::LevelProgress(), 0.99f);
  EXPECT_EQ(PlayerData::AwardLevel(), PlayerLevelData(200, 3, true));
  EXPECT_EQ(PlayerData::Level(), 2);
  EXPECT_EQ(PlayerData::Xp(), 0);

  PlayerData::AddExp(2000);
  EXPECT_FLOAT_EQ(PlayerData::LevelProgress(), 0.99f) << "never full, however much is collected";
  // 2000 experience pays for two levels, one per call: 2000 - 500 leaves 1500, and 1500 - 800
  // leaves the 700 checked below at level 4.
  EXPECT_EQ(PlayerData::AwardLevel(), PlayerLevelData(500, 4, false));
  EXPECT_EQ(PlayerData::AwardLevel(), PlayerLevelData(800, 5, true));
  // Past the table the last level's entry holds.
  EXPECT_EQ(PlayerData::Level(), 4);
  EXPECT_EQ(PlayerData::NextLevelXP(), 800);
  EXPECT_EQ(PlayerData::Xp(), 700);
  // 700 + 100 meets the repeated cost of 800 exactly, so the award leaves 0 experience and empty
  // progress.
  PlayerData::AddExp(100);
  EXPECT_FLOAT_EQ(PlayerData::LevelProgress(), 0.99f);
  EXPECT_EQ(PlayerData::AwardLevel(), PlayerLevelData(800, 5, true));
  EXPECT_FLOAT_EQ(PlayerData::LevelProgress(), 0.0f);
}

TEST_F(PlayerDataTest, TheLevelsRefillDecidesTheTank) {
  PlayerData::Load();
  Preferences::SetInt(PlayerData::kFuelKey, 2);
  // Enough for two awards: the first takes 200 and leaves the 500 that level 2 costs. Their refill
  // flags differ, so the same stored fuel of 2 becomes 10 after one and stays 2 after the other.
  PlayerData::AddExp(200 + 500);
  ASSERT_TRUE(PlayerData::AwardLevel());
  EXPECT_EQ(PlayerData::Fuel(), 10);
  Preferences::SetInt(PlayerData::kFuelKey, 2);
  ASSERT_TRUE(PlayerData::AwardLevel());
  EXPECT_EQ(PlayerData::Fuel(), 2) << "level 2 does not refill";
}

// The level-up as the menus run it: the level is awarded, and later the
// player collects its reward from the level popup. A quit may come at any
// moment: at each step the save as it would be written then is restored
// into a new process, which must hold either the whole award or none of it
// (and then award the level again).
TEST_F(PlayerDataTest, ALevelUpNeverLeavesAHalfDoneSave) {
  PlayerData::Load();
  ProfileData::Load();
  // Leaves 4 of 10 fuel, so the refill that comes with level 1's award is a real change. It is one
  // of the two events counted below, and thus one of the moments at which a save is taken.
  ASSERT_TRUE(PlayerData::TrySpendingFuel(6, false));
  // 50 more than the 200 the level takes, so a restored save shows whether the cost was taken: 250
  // before, 50 after.
  PlayerData::AddExp(250);
  SaveManager::Instance().Save(true);

  std::vector<std::pair<std::string, std::string>> saves;
  // Takes the text a quit at this moment would leave behind. Called from a ChangedEvent listener
  // it runs in the middle of AwardLevel, where a half-finished award would be caught.
  auto keep = [&](const std::string& when) {
    SaveManager::Instance().Save(false);
    saves.emplace_back(when, Preferences::GetString(SaveManager::kSaveKey));
  };
  keep("before the award");
  std::optional<PlayerLevelData> record;
  {
    int step = 0;
    // The listener refers to step, which ends with this block, so it must not hear changes made
    // after the award.
    auto during =
        PlayerData::ChangedEvent.Subscribe([&] { keep("inside the award, event " + std::to_string(++step)); });
    ASSERT_TRUE(PlayerData::IsLevelPending());
    record = PlayerData::AwardLevel();
    ASSERT_TRUE(record);
    EXPECT_EQ(step, 2) << "the refill's change and the award's own";
  }
  keep("after the award");
  Engine::Run(600);
  keep("while the level popup shows");
  // The reward of 3 goes to the player's balance and to the profile's running total separately, as
  // both are checked after each restore.
  PlayerData::AddPremium(record->reward);
  ProfileData::AddPremium(record->reward);
  keep("after the reward is collected");

  for (const auto& [when, save] : saves) {
    SCOPED_TRACE(when);
    Engine::Reset();
    // The text goes in after the reset and before SaveManager::Create, which loads it into the new
    // store.
    Preferences::SetString(SaveManager::kSaveKey, save);
    InstallLevels();
    SaveManager::Create();
    PlayerData::Load();
    ProfileData::Load();
    const bool none = PlayerData::Level() == 1 && PlayerData::Xp() == 250 && PlayerData::PremiumCurrency() == 5;
    // The premium of 8 is the starting 5 plus the reward of 3. A save taken before the popup is
    // collected must restore to this too if it holds level 2; level 2 with only 5 premium matches
    // neither state and means a lost reward.
    const bool whole = PlayerData::Level() == 2 && PlayerData::Xp() == 50 && PlayerData::PremiumCurrency() == 8;
    ASSERT_TRUE(none || whole) << "level " << PlayerData::Level() << ", xp " << PlayerData::Xp() << ", premium "
                               << PlayerData::PremiumCurrency();
    // When nothing of the award was saved, it is run again here, and both kinds of save must then
    // arrive at the same totals. Paying again in the whole case would give 11.
    if (none) {
      ASSERT_TRUE(PlayerData::IsLevelPending());
      const std::optional<PlayerLevelData> again = PlayerData::AwardLevel();
      ASSERT_TRUE(again);
      PlayerData::AddPremium(again->reward);
      ProfileData::AddPremium(again->reward);
    }
    EXPECT_EQ(PlayerData::Level(), 2);
    EXPECT_EQ(PlayerData::Xp(), 50);
    EXPECT_EQ(PlayerData::PremiumCurrency(), 8);
    EXPECT_EQ(ProfileData::TotalPremium(), 8) << "the starting 5 and the reward, each once";
  }
}

TEST_F(PlayerDataTest, MechanicRacesBoostEveryCarsSimulatedRun) {
  PlayerData::Load();
  // Asserted rather than expected, because the next line calls the hook.
  ASSERT_TRUE(CarParams::Hooks().mechanicBoostActive);
  EXPECT_FALSE(CarParams::Hooks().mechanicBoostActive());
  // The hook follows the live count rather than a value taken at load: it turns on with 2 races
  // and off once both are spent.
  PlayerData::SetMechanicRaces(2);
  EXPECT_TRUE(CarParams::Hooks().mechanicBoostActive());
  PlayerData::SpendMechanicRace();
  PlayerData::SpendMechanicRace();
  EXPECT_FALSE(CarParams::Hooks().mechanicBoostActive());
}

TEST_F(PlayerDataTest, ResetIsANewPlayerWithoutSavingOrAnnouncing) {
  PlayerData::Load();
  PlayerData::SetTankExtended();
  PlayerData::SetPremium();
  PlayerData::SetName(std::nullopt);
  // Flushes the writes left by the three setters, so that a pending write seen after Reset could
  // only be its own.
  SaveManager::Instance().Save(true);
  Counter changed(PlayerData::ChangedEvent);
  PlayerData::Reset();
  EXPECT_EQ(changed.count, 0);
  EXPECT_FALSE(SaveManager::Instance().IsSaving());
  EXPECT_EQ(PlayerData::GetSaveString(), "1.0.5.1.0.0.0.10.0.0");
  // Back to the standard tank of 10, although the extended one held 15: Reset drops the extension
  // and rewrites the fuel preference along with it.
  EXPECT_EQ(Preferences::GetInt(PlayerData::kFuelKey), 10);
}

TEST_F(PlayerDataTest, ANullNameIsSavedAsNull) {
  PlayerData::Load();
  PlayerData::SetName(std::nullopt);
  EXPECT_EQ(Section("playername"), std::nullopt);
  SaveManager::Instance().Save(true);
  // The section must be written as an explicit null. Section alone could not show this, as it
  // gives nullopt for a missing key as well; a new player's name, by contrast, is an empty string.
  EXPECT_NE(Preferences::GetString(SaveManager::kSaveKey).find("\"playername\":null"), std::string::npos);
  Restart();
  EXPECT_EQ(PlayerData::Name(), std::nullopt);
  EXPECT_EQ(PlayerData::GetTag("Load"), "[PlayerData/Load] ");
}

TEST_F(PlayerDataTest, EventsStartEmptyInANewProcess) {
  int heard = 0;
  // Subscribed before the reset and still held while Refresh announces, so a count of 0 shows that
  // the reset detached the listener.
  auto subscription = PlayerData::ChangedEvent.Subscribe([&] { ++heard; });
  Engine::Reset();
  InstallLevels();
  PlayerData::Refresh();
  EXPECT_EQ(heard, 0);
}

}  // namespace
