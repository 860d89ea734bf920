/*
 * Checks how a car record looks up its engine profiles, upgrade stages, decals and part groups.
 * One builder makes a profile that differs only in its level; the other makes a car whose numbers
 * encode stage and kind, so a wrong look-up shows in the sum. Editing the raw upgrade list calls
 * for Init before groups are looked up again, and one test checks both sides of that call. Tests
 * that expect log entries open a LogCapture before the calls that log.
 */
#include "content/car_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/decal_data.h"
#include "engine/world/log.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;

EngineProfile ProfileFrom(int32_t upgradeLevel) {
  EngineProfile profile;
  profile.upgradeLevel = upgradeLevel;
  return profile;
}

TEST(CarDataTest, EngineStageChoosesTheHighestQualifyingProfileInAnyOrder) {
  struct Case {
    const char* name;
    std::vector<int32_t> levels;       // upgradeLevel of each profile, in list order
    std::vector<int32_t> chosenIndex;  // per engine stage 0..5; -1 for none
  };
  // The winner is the highest level that doesn't exceed the stage, whatever its place in the list.
  // For levels {2, 0, 5}, stage 1 reaches only level 0 (index 1), stages 2 to 4 reach level 2
  // (index 0), and stage 5 reaches level 5 (index 2).
  const std::vector<Case> cases = {
      {"ascending, as the importer writes", {0, 4}, {0, 0, 0, 0, 1, 1}},
      {"descending", {4, 0}, {1, 1, 1, 1, 0, 0}},
      {"three, unordered", {2, 0, 5}, {1, 1, 0, 0, 0, 2}},
      {"equal levels keep the first", {0, 3, 3}, {0, 0, 0, 1, 1, 1}},
      {"all above the stage", {2, 3}, {-1, -1, 0, 1, 1, 1}},
      {"none at all", {}, {-1, -1, -1, -1, -1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CarData car;
    // A fresh car already holds two profiles, which would shift the expected indexes.
    car.engineProfiles.clear();
    for (int32_t level : c.levels) car.engineProfiles.push_back(ProfileFrom(level));
    for (int32_t stage = 0; stage <= 5; ++stage) {
      const EngineProfile* chosen = car.GetEngineProfile(stage);
      // The subtraction gives an index only because the returned pointer points into the car's own
      // vector.
      const int32_t index = chosen ? static_cast<int32_t>(chosen - car.engineProfiles.data()) : -1;
      EXPECT_EQ(index, c.chosenIndex[stage]) << "stage " << stage;
    }
  }
}

// A car whose every kind has six stages; stage n of kind k adds n + k power
// and rates 10 * n + k.
CarData CarWithFullUpgradeTable() {
  CarData car;
  car.stats = StatGroup(200, 1300, 50, 300, 2, 20);
  car.ratingBase = 100;
  car.upgradeGroupsRaw.clear();
  // Listed in reverse: the look-up goes by type, not by position.
  for (int32_t k = upgradeTypeCount - 1; k >= 0; --k) {
    UpgradeGroup group(static_cast<UpgradeType>(k));
    for (int32_t n = 0; n <= 5; ++n) {
      // Both branches meet in a shared_ptr to Upgrade. The one GearboxUpgrade, at kind 6 stage 2,
      // lets a test prove that the derived object survives behind the base pointer.
      auto stage = n == 2 && k == 6 ? std::make_shared<GearboxUpgrade>() : std::make_shared<Upgrade>();
      stage->level = n;
      stage->statChange = StatGroup(n + k, 0, 0, 0, 0, 0);
      stage->rankModifier = 10 * n + k;
      group.upgrades.push_back(stage);
    }
    car.upgradeGroupsRaw.push_back(group);
  }
  car.Init();
  return car;
}

TEST(CarDataTest, UpgradedFiguresAndRating) {
  const CarData car = CarWithFullUpgradeTable();
  // Stage 0 of kind k carries k power in this table, yet none of it reaches the figures; the
  // rating below does count stage 0.
  EXPECT_EQ(car.GetUpgradedStats(UpgradeVals()), car.stats);
  // Base rating plus each kind's stage-0 modifier k.
  EXPECT_EQ(car.GetUpgradedRating(UpgradeVals()), 100 + 21);

  const UpgradeVals vals(2, 0, 0, 0, 0, 0, 1);
  // Engine (k 0) stages 1 and 2 add 1 + 2; gearbox (k 6) stage 1 adds 7.
  EXPECT_EQ(car.GetUpgradedStats(vals), car.stats + StatGroup(10, 0, 0, 0, 0, 0));
  // The fitted stage's modifier only, not a sum over the stages below it.
  EXPECT_EQ(car.GetUpgradedRating(vals), 100 + 20 + (1 + 2 + 3 + 4 + 5) + 16);
  EXPECT_EQ(car.GetUpgradeRating(UpgradeType::Nitro, 3), 33);
  // Going down takes back the stages left behind: body is kind 4, so stages 3 and 2 remove 7 + 6 =
  // 13 power.
  EXPECT_EQ(car.GetDifferenceBetweenUpgrades(UpgradeType::Body, 3, 1), StatGroup(-13, 0, 0, 0, 0, 0));
  EXPECT_NE(dynamic_cast<const GearboxUpgrade*>(car.GetUpgrade(UpgradeType::Gearbox, 2)), nullptr);
}

TEST(CarDataTest, BrokenUpgradeTablesAreLoggedNotFollowed) {
  LogCapture capture;
  CarData car = CarWithFullUpgradeTable();
  EXPECT_EQ(car.GetUpgrade(UpgradeType::Engine, 6), nullptr);
  EXPECT_EQ(car.GetUpgrade(static_cast<UpgradeType>(9), 0), nullptr);
  // The capture was open while the car was built, so a count of exactly 2 also shows that Init
  // logged no error for a complete table.
  EXPECT_EQ(capture.Count(LogLevel::Error), 2u);

  // The raw list replaced without a new Init: no stale group is handed out.
  car.upgradeGroupsRaw.erase(car.upgradeGroupsRaw.begin());
  // The builder lists kinds from last to first, so the entry just erased is the gearbox.
  EXPECT_EQ(car.GetUpgradeGroup(UpgradeType::Gearbox), nullptr);
  car.Init();
  EXPECT_EQ(car.GetUpgradeGroup(UpgradeType::Gearbox), nullptr);
  // The erase moved the remaining groups one place forward, so a look-up that kept old positions
  // would return the wrong type here.
  ASSERT_NE(car.GetUpgradeGroup(UpgradeType::Tires), nullptr);
  EXPECT_EQ(car.GetUpgradeGroup(UpgradeType::Tires)->type, UpgradeType::Tires);

  // This second Tires group has no stages, which tells it apart from the first: the later entry
  // wins.
  car.upgradeGroupsRaw.push_back(UpgradeGroup(UpgradeType::Tires));
  car.Init();
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "listed twice"));
  EXPECT_TRUE(car.GetUpgradeGroup(UpgradeType::Tires)->upgrades.empty());
}

TEST(CarDataTest, DecalsAndBodyKits) {
  CarData car;
  CarDecalData flames;
  flames.decalId = "7";
  car.decals.push_back(flames);
  EXPECT_TRUE(car.IsDecalAvailable("7"));
  // The car starts with decal "1" at index 0, so the added one sits at index 1. Comparing
  // addresses shows that the car's own element is returned.
  EXPECT_EQ(car.GetCarDecal("7"), &car.decals[1]);
  EXPECT_FALSE(car.IsDecalAvailable("8"));
  EXPECT_EQ(car.GetCarDecal("8"), nullptr);
  EXPECT_EQ(car.GetDefaultCarDecal()->decalId, "1");

  EXPECT_FALSE(car.HasPartGroups());
  EXPECT_EQ(car.GetDefaultPartGroupId(), std::nullopt);
  CarPartGroupData kit;
  kit.id = "kit_a";
  car.partGroups = {kit, CarPartGroupData()};
  EXPECT_TRUE(car.HasPartGroups());
  EXPECT_EQ(car.GetDefaultPartGroupId(), "kit_a");

  LogCapture capture;
  car.decals.clear();
  EXPECT_EQ(car.GetDefaultCarDecal(), nullptr);
  EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
}

TEST(CarDataTest, FreshCarAndCatalogueRecords) {
  const CarData car;
  EXPECT_EQ(car.colorIds, std::vector<int32_t>{0});
  ASSERT_EQ(car.decals.size(), 1u);
  EXPECT_EQ(car.decals[0].decalId, "1");
  EXPECT_EQ(car.engineProfiles.size(), 2u);
  ASSERT_EQ(car.upgradeGroupsRaw.size(), 7u);
  // No Init call is needed here: a default-built car can already look up its groups by type.
  for (UpgradeType type : allUpgradeTypes) {
    ASSERT_NE(car.GetUpgradeGroup(type), nullptr);
    EXPECT_EQ(car.GetUpgradeGroup(type)->type, type);
  }
  const std::string text = car.ToString();
  EXPECT_TRUE(text.starts_with(
      "[CarData: id=0, stats=[StatGroup: power=0, weight=0, grip=0, gearbox=0, nitroTime=0, "
      "nitroPower=0], displayName=DefaultName, modelId=0, manufacturerId=0, iconId=, "
      "buyable=False, tier=0, price=[Price: cash=0, premium=0], colorIds={0}, "
      "engineProfiles={[EngineProfile: gearData={[GearData: gear=0, minSpeed=0, earlySpeed=0"))
      << text;

  const DecalData none;
  EXPECT_EQ(none.id, DecalData::NoneId);
  EXPECT_EQ(none.GetTexture(), nullptr);
  EXPECT_EQ(none.ToString(), "[DecalData: id=1, name=None, textureName=, iconName=]");
}

}  // namespace
