/*
 * Checks how the promotion manager chooses discounted cash cars for each tier and a list of
 * special premium cars, replaces them after purchases, and keeps them across restarts. The fixture
 * starts a small game at a fixed local noon with a fixed random seed, and the manager has made its
 * first choice by the time SetUp returns. Tests then overwrite its public lists, call the same
 * entry points as the game, and compare the lists with the saved section. Restart writes the save
 * to the store, resets the engine and builds the managers again, so what survives has passed
 * through the saved text.
 */
#include "live/promotion_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/car_data.h"
#include "engine/assets/preferences.h"
#include "engine/world/random.h"
#include "fake_car_collection.h"
#include "platform/fake_local_clock.h"
#include "player/game_session_info.h"
#include "player/player_data.h"
#include "player/save_manager.h"
#include "race/career/career_test_support.h"
#include "race/career/i_career_services.h"
#include "race/career/race_manager.h"
#include "platform/stand_in_device_facts.h"
#include "support/engine_fixture.h"

namespace {

using engine::Engine;
using platform::FakeLocalClock;
using platform::LocalClock;

// Cash cars: tier 1 "11" "12", tier 2 "21", tier 3 "31" "32" "33", tier 4
// "41", none in tier 5. Premium-only cars of 50 and more (the player starts
// with 5): "p1" to "p5", two in tier 3; "cheap" (tier 2) is affordable; "old"
// is not for sale.
CarData Car(const std::string& id, int32_t tier, int32_t cash, int32_t premium, bool buyable = true) {
  CarData car;
  car.id = id;
  car.tier = tier;
  car.price = Price(cash, premium);
  car.buyable = buyable;
  return car;
}

class PromotionManagerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Start(LocalClock::TicksFromDate(2024, 5, 10, 12));
  }
  // A fresh process at that local time, on what the store holds.
  void Start(int64_t ticks) {
    clock = &FakeLocalClock::Install(ticks);
    // Seeded before the manager exists, because creating it already draws random cars; the same
    // seed makes a run repeatable.
    engine::Random::Seed(7);
    auto data = career_test::MakeCareer(5);
    data->cars = {Car("11", 1, 10000, 0), Car("12", 1, 12000, 0), Car("21", 2, 30000, 0),  Car("31", 3, 60000, 0),
                  Car("32", 3, 61000, 0), Car("33", 3, 62000, 0), Car("41", 4, 90000, 0),  Car("p1", 1, 0, 50),
                  Car("p2", 2, 0, 100),   Car("p3a", 3, 0, 150),  Car("p3b", 3, 0, 160),   Car("p4", 4, 0, 200),
                  Car("p5", 5, 0, 300),   Car("cheap", 2, 0, 3),  Car("old", 1, 5000, 0, false)};
    GameData::SetInstance(data);
    SaveManager::Create();
    RaceManager::Create();
    PlayerData::Load();
    collection = std::make_unique<FakeCarCollection>();
    // The fixture's own list outlives the collection, so cars owned before a Restart are still
    // owned after it.
    collection->owned = owned;
    // Comes last: the first choice reads the clock, the catalogue, the unlocked tier, the player's
    // premium money and the owned cars, which all have to be in place.
    PromotionManager::Create();
  }
  // The game killed after its save reached the disk, started again then.
  void Restart(int64_t ticks) {
    // The order matters: the save goes into the preferences, these go to the store, and the reload
    // then drops whatever was held in memory alone.
    SaveManager::Instance().Save(true);
    engine::Preferences::Save();
    engine::Preferences::ReloadForTests();
    // Read before the reset and put back after Start, so the manager itself is created with the
    // tier a fresh start gives, not with this one.
    const int32_t tier = RaceManager::Instance().UnlockedTier();
    collection.reset();
    Engine::Reset();
    Start(ticks);
    RaceManager::Instance().SetUnlockedTier(tier);
  }
  static PromotionManager& Promos() { return PromotionManager::Instance(); }
  static std::string Saved() { return SaveManager::Instance().GetString(PromotionManager::kSection).value_or(""); }
  // Updates both copies: the collection for the running game, the fixture's list for the next
  // Start.
  void Own(const std::string& id) {
    owned.push_back(id);
    collection->owned = owned;
  }
  // The reference points into the current game data, so it must not be held across a Restart. An
  // unknown id fails the test but still returns the first car, which keeps the reference valid.
  const CarData& Catalogue(const std::string& id) {
    for (const CarData& car : GameData::instance()->cars)
      if (car.id == id) return car;
    ADD_FAILURE() << id;
    return GameData::instance()->cars.front();
  }

  // Not owned here, and set again by Start, so after a Restart it points at the newly installed
  // clock.
  FakeLocalClock* clock = nullptr;
  std::unique_ptr<FakeCarCollection> collection;
  std::vector<std::string> owned;
};

struct DiscountCase {
  int32_t carTier;
  int32_t unlockedTier;
  float discount;
};

// One tier below the unlocked one gives 25%, two 33%, three 50%, four 75%. A car at or above the
// unlocked tier gets 15%. Unlocked tier 6 lies past the last tier: there a tier 5 car gets 75%,
// although it is just one tier below.
TEST(PromotionDiscountTest, GrowsWithTheTiersBelowTheUnlockedOne) {
  const DiscountCase cases[] = {{3, 4, 0.25f}, {2, 4, 0.33f}, {1, 4, 0.5f}, {1, 5, 0.75f}, {5, 4, 0.15f},
                                {4, 4, 0.15f}, {2, 6, 0.75f}, {5, 6, 0.75f}};
  for (const DiscountCase& c : cases)
    EXPECT_FLOAT_EQ(PromotionManager::GetNormalPromoDiscount(c.carTier, c.unlockedTier), c.discount)
        << "car tier " << c.carTier << ", unlocked " << c.unlockedTier;
}

TEST_F(PromotionManagerTest, AFirstStartChoosesEveryTierAndTheUnaffordablePremiumCarsAndWritesThem) {
  ASSERT_EQ(IPromotions::Current(), &Promos());
  const std::vector<std::vector<std::string>> candidates = {{"11", "12"}, {"21"}, {"31", "32", "33"}, {"41"}, {}};
  for (int32_t tier = 1; tier <= 5; ++tier) {
    const auto& list = Promos().normalPromotions[static_cast<size_t>(tier - 1)];
    const auto& allowed = candidates[static_cast<size_t>(tier - 1)];
    ASSERT_EQ(list.size(), allowed.empty() ? 0u : 1u) << "tier " << tier;
    if (!list.empty()) {
      // The last entry of a tier's list is the car on offer; the ones before it have had their
      // turn.
      EXPECT_NE(std::find(allowed.begin(), allowed.end(), list.back()), allowed.end());
    }
  }
  EXPECT_EQ(Promos().GetNormalPromoCar(5), std::nullopt) << "no cash car in tier 5";
  // Unlocked tier 1: by tier with tier 1's own last; the two of tier 3 either way.
  const std::vector<std::string>& special = Promos().specialPromotions;
  // The six are p1, p2, p3a, p3b, p4 and p5: "cheap" costs 3 of the 5 premium the player starts
  // with, and "old" is not for sale.
  ASSERT_EQ(special.size(), 6u);
  EXPECT_EQ(special[0], "p2");
  EXPECT_EQ(std::vector<std::string>(special.begin() + 3, special.end()), (std::vector<std::string>{"p4", "p5", "p1"}));
  EXPECT_EQ(Saved(), Promos().SaveText()) << "written at once";
  EXPECT_NE(Saved().find("|freefuel|0"), std::string::npos);
}

TEST_F(PromotionManagerTest, TheBestNormalPromotionSkipsTheUnlockedTierAndLooksDown) {
  // The 31 in tier 3 is there to be refused: with tier 1 unlocked the search reaches no higher
  // than tier 2.
  Promos().normalPromotions = {{{"11"}, {}, {"31"}, {}, {}}};
  RaceManager::Instance().SetUnlockedTier(1);
  EXPECT_EQ(Promos().GetBestNormalPromoCar(), std::nullopt) << "tier 1 skipped, tier 2 has none";
  Promos().normalPromotions[1] = {"21"};
  EXPECT_EQ(Promos().GetBestNormalPromoCar(), "21");
  // With tier 6 unlocked the five tiers are all in reach and the highest one holding a car wins:
  // 31 from tier 3, then, once that is cleared, 11 from tier 1.
  RaceManager::Instance().SetUnlockedTier(6);
  Promos().normalPromotions[1].clear();
  EXPECT_EQ(Promos().GetBestNormalPromoCar(), "31");
  Promos().normalPromotions[2].clear();
  EXPECT_EQ(Promos().GetBestNormalPromoCar(), "11");
}

TEST_F(PromotionManagerTest, ABoughtPromotionCarGivesWayAndTheLastCashCarLeavesTheTierWithout) {
  Promos().normalPromotions[2] = {"31"};
  // Ownership is recorded before CarBought, so the search for a replacement already sees the car
  // as owned.
  Own("31");
  Promos().CarBought(Catalogue("31"));
  ASSERT_EQ(Promos().normalPromotions[2].size(), 2u) << "the cycle goes on";
  const std::string second = Promos().normalPromotions[2].back();
  EXPECT_TRUE(second == "32" || second == "33");
  Own(second);
  Promos().CarBought(Catalogue(second));
  const std::string third = second == "32" ? "33" : "32";
  EXPECT_EQ(Promos().GetNormalPromoCar(3), third);

  // 21 is the one cash car of tier 2, so no replacement exists and the tier ends up without an
  // offer.
  Own("21");
  Promos().CarBought(Catalogue("21"));
  EXPECT_EQ(Promos().GetNormalPromoCar(2), std::nullopt);
  // "version|1|" is ten characters long, so the main key has to start at index 10, straight after
  // the version pair.
  EXPECT_EQ(Saved().find("main|"), 0u + std::string("version|1|").size());
  EXPECT_EQ(Saved(), Promos().SaveText()) << "saved after the change";
}

// The calendar day decides, not the time passed: from 23:59 to 00:01 is two minutes and brings a
// new choice, while 23:59:30 is still the same day and keeps the old one.
TEST_F(PromotionManagerTest, AFinishedDayChoosesAnewAtTheNextStart) {
  struct DayCase {
    const char* name;
    int64_t restart;
    bool chosenAnew;
  };
  const DayCase cases[] = {{"the next day at 00:01", LocalClock::TicksFromDate(2024, 5, 11, 0, 1), true},
                           {"the same day at 23:59:30", LocalClock::TicksFromDate(2024, 5, 10, 23, 59, 30), false}};
  for (const DayCase& c : cases) {
    SCOPED_TRACE(c.name);
    clock->Set(LocalClock::TicksFromDate(2024, 5, 10, 23, 59));
    // Stamps the choice with the clock just set; without this the saved date would still be the
    // one from the last start.
    Promos().ChooseNormalPromotions();
    // Marked so that a new choice shows: a list of the three tier-3 cars.
    Promos().normalPromotions[2] = {"31", "32", "33"};
    // Assigning the list directly does not write it, so the marked list has to be saved by hand
    // before the restart.
    Promos().Save();
    Restart(c.restart);
    EXPECT_EQ(Promos().normalPromotions[2].size(), c.chosenAnew ? 1u : 3u);
    EXPECT_EQ(Promos().normalPromotionsDate,
              c.chosenAnew ? c.restart : LocalClock::TicksFromDate(2024, 5, 10, 23, 59));
  }
}

// Cars are joined by dots and tiers by semicolons, and an empty tier keeps its field: tiers 2 and
// 5 show up as ";;" and as the closing ";". Without these the later tiers would slide down on
// loading.
TEST_F(PromotionManagerTest, TheSavedMainValueRoundTripsThroughARestart) {
  Promos().normalPromotions = {{{"12", "11"}, {}, {"31"}, {"41", "33", "32"}, {}}};
  Promos().specialPromotions = {"p2", "p4"};
  // Writes the whole section, including the two lists assigned above, which is why no Save call is
  // needed here.
  Promos().MarkFreeFuelUsed();
  const std::string saved = Saved();
  EXPECT_NE(saved.find("|main|12.11;;31;41.33.32;|"), std::string::npos) << saved;
  EXPECT_NE(saved.find("|special|p2.p4|freefuel|1"), std::string::npos) << saved;
  // Still the same day, or the normal lists would be chosen anew instead of read back.
  Restart(LocalClock::TicksFromDate(2024, 5, 10, 18));
  // 33 and 32 are tier 3 cars, yet they come back in the tier 4 list: loading keeps the saved
  // place and order.
  EXPECT_EQ(Promos().normalPromotions[3], (std::vector<std::string>{"41", "33", "32"}));
  EXPECT_EQ(Promos().normalPromotions[0], (std::vector<std::string>{"12", "11"}));
  EXPECT_EQ(Promos().specialPromotions, (std::vector<std::string>{"p2", "p4"}));
  EXPECT_TRUE(Promos().FreeFuelRefillUsed()) << "the free refill's flag survives";
}

TEST_F(PromotionManagerTest, ABrokenSectionLoadsWithoutFailingAndChoosesWhatItLacks) {
  // One hour before the restart on the same day, so age is no reason for a new choice and what is
  // replaced is replaced for being broken.
  const int64_t today = LocalClock::TicksFromDate(2024, 5, 10, 9);
  struct LoadCase {
    const char* name;
    std::string section;
    std::vector<std::string> tier1;  // empty: chosen anew, one car
    bool dateKept;
    std::vector<std::string> special;  // empty: chosen anew
  };
  const std::string date = std::to_string(today);
  // Unknown ids are dropped one by one: "zz.12" leaves 12, while a list of nothing but zz counts
  // as lacking and is filled. Filling such a gap keeps the saved date. An unreadable date does
  // more: the two cars 12 and 11 in tier 1 give way to a single new one.
  const LoadCase cases[] = {
      {"three main fields", "version|1|main|12;21;31|date|" + date + "|special|p4|freefuel|0", {"12"}, true, {"p4"}},
      {"an unknown car", "version|1|main|zz.12;;;;|date|" + date + "|special|zz|freefuel|0", {"12"}, true, {}},
      {"only unknown cars in a tier", "version|1|main|zz;;;;|date|" + date + "|special|p4|freefuel|0", {}, true,
       {"p4"}},
      {"letters for the date", "version|1|main|12.11;;;;|date|tomorrow|special|p4|freefuel|0", {}, false, {"p4"}},
      {"a key without a value", "version|1|main", {}, false, {}},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    SaveManager::Instance().SetString(PromotionManager::kSection, c.section);
    Restart(LocalClock::TicksFromDate(2024, 5, 10, 10));
    const std::vector<std::string>& tier1 = Promos().normalPromotions[0];
    if (c.tier1.empty()) {
      ASSERT_EQ(tier1.size(), 1u);
      EXPECT_TRUE(tier1[0] == "11" || tier1[0] == "12");
    } else {
      EXPECT_EQ(tier1, c.tier1);
    }
    EXPECT_EQ(Promos().normalPromotionsDate == today, c.dateKept);
    if (c.special.empty()) {
      // No car is owned in this test, so a new choice finds the same six premium cars as a first
      // start.
      EXPECT_EQ(Promos().specialPromotions.size(), 6u) << "chosen anew";
    } else {
      EXPECT_EQ(Promos().specialPromotions, c.special);
    }
    for (const std::string& id : Promos().specialPromotions) EXPECT_NE(id, "zz");
    EXPECT_EQ(Promos().GetNormalPromoCar(1).has_value(), true);
  }
}

TEST_F(PromotionManagerTest, TheSpecialCycleRunsEverySevenWinsAndPaysItsBonusOnlyInItsView) {
  platform::StandInDeviceFacts::Install().networkAccess = platform::NetworkAccess::LocalNetwork;
  RaceManager::Instance().SetUnlockedTier(3);
  // Put in by hand with p1 and p2 in front, so taking the first entry would give the wrong car; p4
  // of tier 4 is the nearest above tier 3.
  Promos().specialPromotions = {"p1", "p2", "p4", "p5", "p3a", "p3b"};
  EXPECT_EQ(Promos().GetCurrentSpecialPromoCar(), "p4") << "the lowest tier above the unlocked one";
  GameSessionInfo::winCount = 6;
  EXPECT_FALSE(Promos().IsEligibleForSpecialPromo());
  GameSessionInfo::winCount = 7;
  EXPECT_TRUE(Promos().IsEligibleForSpecialPromo());
  // Showing the car uses up the offer opened at 7 wins; it stays closed at 13 and opens again at
  // 14.
  Promos().ShownPromoCar();
  EXPECT_FALSE(Promos().IsEligibleForSpecialPromo());
  GameSessionInfo::winCount = 13;
  EXPECT_FALSE(Promos().IsEligibleForSpecialPromo());
  GameSessionInfo::winCount = 14;
  EXPECT_TRUE(Promos().IsEligibleForSpecialPromo());

  const int32_t cash = PlayerData::Cash();
  // The special view counts as open here without a call that opens it;
  // IsViewingSpecialPromo(false) below is what closes it.
  Promos().CarBought(Catalogue("p4"));
  EXPECT_EQ(PlayerData::Cash(), cash + 150000) << "bought in the special view at tier 3";
  Promos().IsViewingSpecialPromo(false);
  Promos().CarBought(Catalogue("p5"));
  EXPECT_EQ(PlayerData::Cash(), cash + 150000) << "through the car list: no bonus";
  EXPECT_EQ(Promos().GetCurrentSpecialPromoCar(), "p3a") << "no car above tier 3 left";
  // A purchase takes a car off the list even if it is not the one on show, unlike
  // SpecialCarIgnored, which leaves p2 in place because p3a is the current offer.
  Promos().CarBought(Catalogue("p1"));
  EXPECT_EQ(Promos().specialPromotions, (std::vector<std::string>{"p2", "p3a", "p3b"}));
  Promos().SpecialCarIgnored(Catalogue("p2"));
  EXPECT_EQ(Promos().specialPromotions.size(), 3u) << "not the shown car";
  Promos().SpecialCarIgnored(Catalogue("p3a"));
  EXPECT_EQ(Promos().specialPromotions, (std::vector<std::string>{"p2", "p3b"}));
  EXPECT_EQ(Saved(), Promos().SaveText());
}

// Two ways to a new list. Buying p5 empties it, and the new choice has five cars, the usual six
// without p5. Finishing tier 3 rebuilds a list that still has cars; tier 4 must be unlocked first,
// since the unlocked tier's own car goes last.
TEST_F(PromotionManagerTest, AFinishedTierOrAnEmptiedListChoosesTheSpecialCarsAnew) {
  Promos().specialPromotions = {"p5"};
  Own("p5");
  Promos().CarBought(Catalogue("p5"));
  EXPECT_EQ(Promos().specialPromotions.size(), 5u) << "emptied: chosen anew, without the owned car";
  RaceManager::Instance().SetUnlockedTier(4);
  ASSERT_NE(IPromotions::Current(), nullptr);
  IPromotions::Current()->MarkTierFinished(3);
  EXPECT_EQ(Promos().specialPromotions.back(), "p4") << "the new unlocked tier's car last";
  EXPECT_EQ(Saved(), Promos().SaveText());
}

}  // namespace
