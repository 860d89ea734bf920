/*
 * Builds a requirement group from race records and compares what it asks for with fixed
 * expectations and, for tiers, with the race's own answers. Each test fills a race record first,
 * constructs the group from it and then queries the group. The tier tests cover absent, empty,
 * ordinary and unreadable lists, and the last test covers the car, manufacturer and rating demands
 * by kind of race.
 */
#include "content/race_requirement_group.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/race_data.h"
#include "engine/world/log.h"
#include "support/engine_fixture.h"

namespace {

class RaceRequirementGroupTest : public EngineTest {};

TEST_F(RaceRequirementGroupTest, TiersAllowedAndTheHighestOfThem) {
  struct Case {
    std::optional<std::string> listed;
    std::vector<int32_t> allowed;
    int32_t highest;
  };
  const std::vector<Case> cases = {
      {std::nullopt, {1, 2, 3, 4, 5}, 5},
      {"", {1, 2, 3, 4, 5}, 5},
      {"2", {2}, 2},
      {"3;2", {2, 3}, 3},  // the largest, not the last listed
      {"1;4;2", {1, 2, 4}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.listed.value_or("none"));
    auto race = std::make_shared<RaceData>();
    race->allowedTiers = c.listed;
    const RaceRequirementGroup group(race);
    // An empty list counts as no requirement, just like an absent one, so "" must give false here
    // although the optional holds a value.
    EXPECT_EQ(group.tierRequired, c.listed && !c.listed->empty());
    for (int32_t tier = 1; tier <= 5; ++tier) {
      const bool allowed = std::find(c.allowed.begin(), c.allowed.end(), tier) != c.allowed.end();
      EXPECT_EQ(group.IsTierAllowed(tier), allowed) << tier;
      EXPECT_EQ(group.IsTierAllowed(tier), race->IsTierAllowed(std::to_string(tier))) << tier;
    }
    EXPECT_EQ(group.GetHighestAllowedTier(), c.highest);
    EXPECT_EQ(group.GetHighestAllowedTier(), race->GetHighestAllowedCarTier());
  }
}

TEST_F(RaceRequirementGroupTest, AListThatDoesNotReadIsDecidedAsTheEntryDecidesIt) {
  auto race = std::make_shared<RaceData>();
  race->allowedTiers = "2;x";
  engine::LogCapture capture;
  const RaceRequirementGroup group(race);
  // The capture exists before the group does, so this one error comes from the constructor and not
  // from the queries below.
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(group.IsTierAllowed(2));
  EXPECT_FALSE(group.IsTierAllowed(3));
  // With "2;x" tier 2 passes and tier 3 is refused, yet the highest tier is 5 and not 2.
  EXPECT_EQ(group.GetHighestAllowedTier(), 5);
}

TEST_F(RaceRequirementGroupTest, OnlyLimitedBrandAndModifiedRacesAskMore) {
  auto limited = std::make_shared<LimitedRaceData>();
  limited->requiredCarId = "12";
  limited->maxRating = 300;
  auto brand = std::make_shared<BrandRaceData>();
  brand->requiredManufacturerId = "m4";
  auto modified = std::make_shared<ModifiedRaceData>();
  modified->maxRating = 250;
  auto master = std::make_shared<MasterRaceData>();
  master->requiredCarId = "13";
  auto restricted = std::make_shared<RestrictionRaceData>();
  restricted->maxRating = 200;

  const RaceRequirementGroup limitedGroup(limited);
  EXPECT_EQ(limitedGroup.carRequired, "12");
  // The limited race does set maxRating to 300, but the group must not turn it into a demand.
  EXPECT_FALSE(limitedGroup.ratingRequired);
  EXPECT_EQ(RaceRequirementGroup(brand).manuRequired, "m4");
  EXPECT_EQ(RaceRequirementGroup(modified).ratingRequired, 250);
  // Both records carry a value that another kind of race would turn into a demand, so empty fields
  // here show that the kind decides.
  for (const std::shared_ptr<RaceData>& race : std::vector<std::shared_ptr<RaceData>>{master, restricted}) {
    const RaceRequirementGroup group(race);
    EXPECT_FALSE(group.carRequired);
    EXPECT_FALSE(group.manuRequired);
    EXPECT_FALSE(group.ratingRequired);
  }
}

}  // namespace
