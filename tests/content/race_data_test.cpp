/*
 * Checks the race kinds: which cars each admits, how difficulty and target time are found, how
 * text ids fall back, and how races are cloned and stored as XML. The fixture supplies four cars
 * whose tiers, ratings and manufacturers sit on both sides of the limits under test, and races
 * look them up by car id. The XML test wraps one group of each kind in a local root type, reads
 * it, checks the fields, then writes it out and reads it again to show that nothing depends on a
 * type mark in the text.
 */
#include "content/race_data.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/car_params.h"
#include "content/file_manager.h"
#include "content/race_groups.h"
#include "fake_car_collection.h"
#include "support/engine_fixture.h"

namespace {

// One group of each kind, as the content holds them: each group's "races"
// element with one "race" per race, the group giving the races' class.
struct Groups {
  // Names the root element, matching the <groups> tag in the test's XML.
  static constexpr std::string_view xmlTypeName = "groups";
  InfluenceRaceGroup influence;
  ZoneRaceGroup zone;
  BossRaceGroup boss;
  DailyRaceGroup daily;
  ModifiedRaceGroup modified;
  LimitedRaceGroup limited;
  BrandRaceGroup brand;
  MasterRaceGroup master;

  // The first race of each group, in the order above.
  std::vector<std::shared_ptr<RaceData>> Races() const {
    // An empty group yields a null entry instead of being skipped, so the positions in the
    // returned list always match the group order.
    const auto first = [](const auto& group) -> std::shared_ptr<RaceData> {
      return group.races.empty() ? nullptr : group.races.front();
    };
    return {first(influence), first(zone),    first(boss),  first(daily),
            first(modified),  first(limited), first(brand), first(master)};
  }

  // One list of element names serves both directions: Self can be a const Groups when writing and
  // a mutable one when reading.
  template <class V, class Self>
  static void Describe(V& v, Self& self) {
    v.Element("influence", self.influence);
    v.Element("zone", self.zone);
    v.Element("boss", self.boss);
    v.Element("daily", self.daily);
    v.Element("modified", self.modified);
    v.Element("limited", self.limited);
    v.Element("brand", self.brand);
    v.Element("master", self.master);
  }
};

class RaceDataTest : public EngineTest {
 protected:
  // The arguments are id, tier, power, rating and manufacturer. Cars 3 and 4 differ only in
  // rating, 300 against 301, to test a limit of 300 from both sides.
  void SetUp() override {
    EngineTest::SetUp();
    collection.emplace();
    collection->cars.push_back(FakeCarCollection::Car("1", 1, 200, 100, "ford"));
    collection->cars.push_back(FakeCarCollection::Car("2", 2, 300, 280, "ford"));
    collection->cars.push_back(FakeCarCollection::Car("3", 3, 400, 300, "audi"));
    collection->cars.push_back(FakeCarCollection::Car("4", 3, 400, 301, "audi"));
  }
  // Drops the collection before the base fixture goes down, the reverse of SetUp.
  void TearDown() override {
    collection.reset();
    EngineTest::TearDown();
  }

  // Only the id is set; the race rules find tier, rating and manufacturer through the collection.
  static CarParams Car(const std::string& id) {
    CarParams params;
    params.id = id;
    return params;
  }

  std::optional<FakeCarCollection> collection;
};

TEST_F(RaceDataTest, EveryRaceKindHasItsVariant) {
  struct Case {
    // A factory rather than a ready object, so each case builds its race inside the loop and with
    // its exact class, seen through a base pointer.
    std::function<std::shared_ptr<RaceData>()> make;
    RaceVariant variant;
    const char* className;
  };
  const std::vector<Case> cases = {
      {[] { return std::make_shared<RaceData>(); }, RaceVariant::Influence, "RaceData"},
      {[] { return std::make_shared<InfluenceRaceData>(); }, RaceVariant::Influence, "InfluenceRaceData"},
      {[] { return std::make_shared<ZoneRaceData>(); }, RaceVariant::Zone, "ZoneRaceData"},
      {[] { return std::make_shared<BossRaceData>(); }, RaceVariant::Boss, "BossRaceData"},
      {[] { return std::make_shared<DailyRaceData>(); }, RaceVariant::Daily, "DailyRaceData"},
      {[] { return std::make_shared<RestrictionRaceData>(); }, RaceVariant::Modified, "RestrictionRaceData"},
      {[] { return std::make_shared<ModifiedRaceData>(); }, RaceVariant::Modified, "ModifiedRaceData"},
      {[] { return std::make_shared<LimitedRaceData>(); }, RaceVariant::Limited, "LimitedRaceData"},
      {[] { return std::make_shared<BrandRaceData>(); }, RaceVariant::Brand, "BrandRaceData"},
      {[] { return std::make_shared<MasterRaceData>(); }, RaceVariant::Master, "MasterRaceData"},
      {[] { return std::make_shared<TutorialRaceData>(); }, RaceVariant::Tutorial, "TutorialRaceData"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.className);
    const std::shared_ptr<RaceData> race = c.make();
    EXPECT_EQ(race->Variant(), c.variant);
    EXPECT_EQ(race->fuelCost, 1);
    EXPECT_EQ(race->distance, RaceDistance::Quarter);
    // A race built with no arguments already has an opponent, which other tests here rely on when
    // they write to race.opponent directly.
    EXPECT_NE(race->GetOpponent(), nullptr);
    // A copy is of the same kind.
    const auto copy = race->Clone();
    EXPECT_EQ(copy->Variant(), c.variant);
    const RaceData& original = *race;
    const RaceData& copied = *copy;
    // Applied to a reference to a polymorphic class, typeid gives the real class. The variant
    // alone would not do: RaceData and InfluenceRaceData both report Influence, and
    // RestrictionRaceData and ModifiedRaceData both report Modified.
    EXPECT_EQ(typeid(copied), typeid(original));
  }
}

TEST_F(RaceDataTest, TextIdsFallBackToTheGroupDefaults) {
  ZoneRaceData race;
  // The defaults answer only while the race has no id of its own; setting nameId below takes over
  // at once.
  race.SetDefaultStrings("map_label_zone", "map_desc_zone");
  EXPECT_EQ(race.NameId(), "map_label_zone");
  EXPECT_EQ(race.DescriptionId(), "map_desc_zone");
  race.nameId = "race_name_7";
  EXPECT_EQ(race.NameId(), "race_name_7");
  // With neither an own id nor a default the result is an empty string.
  EXPECT_EQ(RaceData().NameId(), "");
}

TEST_F(RaceDataTest, AllowedTiersDecideTheEntryAndTheHighestTier) {
  struct Case {
    // An absent list and an empty one mean the same: no tier limit, with 5 as the highest tier.
    // Otherwise the highest is the largest entry wherever it stands, so "3;2" gives 3, and a
    // trailing separator adds no entry.
    std::optional<std::string> allowedTiers;
    std::vector<bool> allowed;  // tiers 1, 2, 3
    int32_t highest;
  };
  const std::vector<Case> cases = {
      {std::nullopt, {true, true, true}, 5},
      {"", {true, true, true}, 5},
      {"2;3", {false, true, true}, 3},
      {"3;2", {false, true, true}, 3},
      // A list that ends with its separator is the same list.
      {"2;3;", {false, true, true}, 3},
      {"1;", {true, false, false}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.allowedTiers.value_or("(none)"));
    RaceData race;
    race.allowedTiers = c.allowedTiers;
    for (int32_t tier = 1; tier <= 3; ++tier) {
      EXPECT_EQ(race.IsTierAllowed(std::to_string(tier)), c.allowed[static_cast<size_t>(tier - 1)]) << tier;
      // Cars 1, 2 and 3 have tiers 1, 2 and 3, so the same number serves as the tier text above
      // and as the car id here.
      CarParams car = Car(std::to_string(tier));
      EXPECT_EQ(race.IsCarValid(car), c.allowed[static_cast<size_t>(tier - 1)]) << tier;
    }
    EXPECT_EQ(race.GetHighestAllowedCarTier(), c.highest);
  }
}

TEST_F(RaceDataTest, EachKindHasItsEntryRule) {
  // Each race below also gets settings that its kind must ignore, so a rule that looked at the
  // wrong field would change the expected row.
  auto modified = std::make_shared<ModifiedRaceData>();
  modified->allowedTiers = "3";
  modified->maxRating = 300;
  // Car 3 has tier 3 and rating 300, which breaks both the tier list and the maximum of 10, yet it
  // must be admitted because it is the required car.
  auto limited = std::make_shared<LimitedRaceData>();
  limited->allowedTiers = "1";
  limited->maxRating = 10;
  limited->requiredCarId = "3";
  // Both audi cars are tier 3 while the list allows only tier 1; the manufacturer alone must
  // decide.
  auto brand = std::make_shared<BrandRaceData>();
  brand->allowedTiers = "1";
  brand->requiredManufacturerId = "audi";
  // Cars 3 and 4 must pass although the required car is 2: for this kind the tier list decides.
  auto master = std::make_shared<MasterRaceData>();
  master->allowedTiers = "2;3";
  master->requiredCarId = "2";
  // No car in the collection has tier 5, so admitting all four shows that the list plays no part
  // in a daily race.
  auto daily = std::make_shared<DailyRaceData>();
  daily->allowedTiers = "5";

  struct Case {
    const char* what;
    std::shared_ptr<RaceData> race;
    std::vector<bool> valid;  // cars 1 (tier 1), 2 (tier 2, 280), 3 (tier 3, 300), 4 (tier 3, 301)
  };
  const std::vector<Case> cases = {
      {"modified: allowed tier and rating at most 300", modified, {false, false, true, false}},
      {"limited: the required car only, whatever its tier and rating", limited, {false, false, true, false}},
      {"brand: the manufacturer only, whatever the tier", brand, {false, false, true, true}},
      {"master: allowed tiers, whatever the required car", master, {false, true, true, true}},
      {"daily: every car", daily, {true, true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int car = 1; car <= 4; ++car) {
      CarParams params = Car(std::to_string(car));
      EXPECT_EQ(c.race->IsCarValid(params), c.valid[static_cast<size_t>(car - 1)]) << "car " << car;
    }
  }

  // Without a required car set, a limited race turns car 1 away; an unset requirement does not
  // mean that anyone may enter.
  LimitedRaceData unset;
  CarParams any = Car("1");
  EXPECT_FALSE(unset.IsCarValid(any));
}

TEST_F(RaceDataTest, AStreetRaceRatesByTheMeanOfItsOpponents) {
  std::vector<std::shared_ptr<Opponent>> opponents;
  for (int32_t rating : {100, 101, 101}) {
    opponents.push_back(std::make_shared<Opponent>());
    opponents.back()->rating = rating;
  }
  ZoneRaceData race(ZoneRank::Pro, opponents);
  // The sum is 302 and 302 / 3 is 100.67, cut to 100 rather than rounded to 101.
  EXPECT_EQ(race.DifficultyRating(), 100);
  EXPECT_EQ(
      race.ToString(),
      "[RaceData: distance=Quarter, Tier=0, Variant=Zone] | [ZoneRaceData: rank=Pro, DifficultyRating=100]");
  // The opponent is drawn at random, so the test repeats the draw and asks only that each result
  // is one of the very objects passed in, compared by pointer.
  for (int i = 0; i < 20; ++i) {
    const std::shared_ptr<Opponent> drawn = race.GetOpponent();
    EXPECT_NE(std::find(opponents.begin(), opponents.end(), drawn), opponents.end());
  }
  // An empty list gives a rating of 0 and a null opponent, so the mean must not divide by the
  // count in that case.
  EXPECT_EQ(ZoneRaceData(ZoneRank::Rookie, {}).DifficultyRating(), 0);
  EXPECT_EQ(ZoneRaceData(ZoneRank::Rookie, {}).GetOpponent(), nullptr);
  EXPECT_EQ(ZoneRaceData().opponents.size(), 1u);

  // The base race has one opponent and takes its rating as the difficulty; without an opponent the
  // difficulty is 0.
  RaceData single;
  single.opponent->rating = 222;
  EXPECT_EQ(single.DifficultyRating(), 222);
  single.opponent.reset();
  EXPECT_EQ(single.DifficultyRating(), 0);
}

TEST_F(RaceDataTest, TheTargetTimeIsTheOpponentsTimeAgainstTheCar) {
  BossRaceData race;
  race.targetTime = 15400;
  // Only car 2 has a variant, so it gets 14100, while car 3 falls back to the race's own 15400.
  // Once the opponent is removed, car 2 falls back as well.
  race.opponent->timeVariants = {{"2", 14100, 1.1f}};
  EXPECT_EQ(race.GetTargetTime("2"), 14100);
  EXPECT_EQ(race.GetTargetTime("3"), 15400);
  race.opponent.reset();
  EXPECT_EQ(race.GetTargetTime("2"), 15400);
}

TEST_F(RaceDataTest, ACloneHasAnOpponentOfItsOwn) {
  auto race = std::make_shared<MasterRaceData>();
  race->opponent->name = "Source";
  race->step = 4;
  // The template argument gives back the concrete type, so fields such as step can be read without
  // a cast.
  const std::shared_ptr<MasterRaceData> copy = race->Clone<MasterRaceData>();
  ASSERT_NE(copy, nullptr);
  copy->opponent->name = "Copy";
  EXPECT_EQ(race->opponent->name, "Source");
  EXPECT_EQ(copy->step, 4);

  TutorialRaceData solo;
  // Cloning copies the opponent itself, not just the pointer, so it has to cope with a race that
  // has none.
  solo.opponent.reset();
  EXPECT_EQ(solo.Clone()->opponent, nullptr);
}

TEST_F(RaceDataTest, EveryKindReadsFromTheContentWithRewardsTextsEntryAndTargetTime) {
  const char* text = R"(<?xml version="1.0" encoding="utf-8"?>
<groups>
  <influence><races>
    <race>
      <distance>half</distance>
      <opponent><rating>250</rating></opponent>
      <winReward cash="500" premium="1" xp="20" />
      <loseReward cash="50" premium="0" xp="5" />
      <nameId>race_influence_1</nameId>
      <allowedTiers>1;2;</allowedTiers>
      <fuelCost>2</fuelCost>
      <idealStartCashBonus>30</idealStartCashBonus>
      <idealShiftCashBonus>10</idealShiftCashBonus>
      <targetTime>14200</targetTime>
      <mapTierOverride>4</mapTierOverride>
      <step>3</step>
    </race>
  </races></influence>
  <zone><races>
    <race rank="Amateur">
      <winReward cash="300" />
      <targetTime>15000</targetTime>
      <opponents><opponent><rating>90</rating></opponent><opponent><rating>110</rating></opponent></opponents>
    </race>
  </races></zone>
  <boss><races>
    <race>
      <descriptionId>boss_desc</descriptionId>
      <picIdOverride>boss_1_docks</picIdOverride>
      <entryTextId>boss_entry_1</entryTextId>
    </race>
  </races></boss>
  <daily><races><race><day>2</day><cooldownSeconds>3600</cooldownSeconds><criminalPicIndex>1</criminalPicIndex></race></races></daily>
  <modified><races><race><maxRating>300</maxRating></race></races></modified>
  <limited><races><race><requiredCarId>3</requiredCarId></race></races></limited>
  <brand><races><race><requiredManufacturerId>ford</requiredManufacturerId></race></races></brand>
  <master><races><race><requiredCarId>2</requiredCarId></race></races></master>
</groups>)";
  const std::optional<Groups> groups = FileManager::GetFromXMLText<Groups>(text);
  ASSERT_TRUE(groups);
  const std::vector<std::shared_ptr<RaceData>> races = groups->Races();
  ASSERT_EQ(races.size(), 8u);
  const std::vector<RaceVariant> variants = {
      RaceVariant::Influence, RaceVariant::Zone,    RaceVariant::Boss,  RaceVariant::Daily,
      RaceVariant::Modified,  RaceVariant::Limited, RaceVariant::Brand, RaceVariant::Master};
  // Every entry is written as a plain "race" element; the right variant shows that the group's own
  // element type chose the class.
  for (size_t i = 0; i < variants.size(); ++i) EXPECT_EQ(races[i]->Variant(), variants[i]) << i;

  // A dynamic_cast to a reference throws std::bad_cast if the class is wrong, so the test fails
  // here and never reads fields of another kind.
  const auto& influence = dynamic_cast<const InfluenceRaceData&>(*races[0]);
  EXPECT_EQ(influence.distance, RaceDistance::Half);
  EXPECT_EQ(influence.DifficultyRating(), 250);
  EXPECT_EQ(influence.winReward, Reward(500, 1, 20));
  EXPECT_EQ(influence.loseReward, Reward(50, 0, 5));
  EXPECT_EQ(influence.NameId(), "race_influence_1");
  EXPECT_EQ(influence.fuelCost, 2);
  EXPECT_EQ(influence.idealStartCashBonus, 30);
  EXPECT_EQ(influence.idealShiftCashBonus, 10);
  // The opponent in the XML has no time variants, so the race's target time applies to car 1.
  EXPECT_EQ(influence.GetTargetTime("1"), 14200);
  EXPECT_EQ(influence.mapTierOverride, 4);
  EXPECT_EQ(influence.step, 3);
  // The text "1;2;" ends with a separator and still gives 2.
  EXPECT_EQ(influence.GetHighestAllowedCarTier(), 2);

  const auto& zone = dynamic_cast<const ZoneRaceData&>(*races[1]);
  EXPECT_EQ(zone.rank, ZoneRank::Amateur);
  // The mean of the two listed opponents, (90 + 110) / 2.
  EXPECT_EQ(zone.DifficultyRating(), 100);
  // The reward element carries only the cash attribute; the missing ones do not stop it from being
  // read.
  EXPECT_EQ(zone.winReward.Cash(), 300);
  EXPECT_EQ(zone.GetTargetTime("1"), 15000);

  const auto& boss = dynamic_cast<const BossRaceData&>(*races[2]);
  EXPECT_EQ(boss.DescriptionId(), "boss_desc");
  EXPECT_EQ(boss.picIdOverride, "boss_1_docks");
  EXPECT_EQ(boss.entryTextId, "boss_entry_1");
  EXPECT_FALSE(boss.mapTierOverride);

  const auto& daily = dynamic_cast<const DailyRaceData&>(*races[3]);
  EXPECT_EQ(daily.day, 2);
  EXPECT_EQ(daily.cooldownSeconds, 3600);
  // The XML has no element for the car model, so this value is supplied by the class itself.
  EXPECT_EQ(daily.carModelOverride, "Police_1");

  CarParams car3 = Car("3");
  CarParams car4 = Car("4");
  // The maximum of 300 is inclusive: car 3 is rated exactly 300 and enters, car 4 with 301 does
  // not.
  EXPECT_TRUE(races[4]->IsCarValid(car3));
  EXPECT_FALSE(races[4]->IsCarValid(car4));
  EXPECT_TRUE(races[5]->IsCarValid(car3));
  EXPECT_FALSE(races[5]->IsCarValid(car4));
  // Car 3 is an audi and this race asks for ford.
  EXPECT_FALSE(races[6]->IsCarValid(car3));
  // The race names car 2, but with no tier list a master race admits car 3 too.
  EXPECT_TRUE(races[7]->IsCarValid(car3));

  // Written back and read again, each entry keeps its kind and its fields.
  const std::string written = FileManager::XMLTextFromObject(*groups);
  // An unset id must leave no element at all, so both spellings of an empty one are searched for.
  // The later search for "type=" makes sure that no class mark is written either.
  EXPECT_EQ(written.find("<nameId />"), std::string::npos);
  EXPECT_EQ(written.find("<nameId></nameId>"), std::string::npos);
  EXPECT_EQ(written.find("type="), std::string::npos);
  const std::optional<Groups> again = FileManager::GetFromXMLText<Groups>(written);
  ASSERT_TRUE(again);
  const std::vector<std::shared_ptr<RaceData>> racesAgain = again->Races();
  for (size_t i = 0; i < variants.size(); ++i) EXPECT_EQ(racesAgain[i]->Variant(), variants[i]) << i;
  EXPECT_EQ(racesAgain[0]->mapTierOverride, 4);
  // Both opponents survive the round trip, so the list is written in full and reading does not add
  // to it.
  EXPECT_EQ(dynamic_cast<const ZoneRaceData&>(*racesAgain[1]).opponents.size(), 2u);
  EXPECT_EQ(dynamic_cast<const LimitedRaceData&>(*racesAgain[5]).requiredCarId, "3");
}

}  // namespace
