/*
 * Pins down the arithmetic, range checks and text forms of the small value types behind a car's
 * figures and prices. The tests compare whole values, so a change in a field that should have
 * stayed put fails as well. For input out of range or unreadable, they check both the neutral
 * result and the number of errors logged.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

#include "content/price.h"
#include "content/reward.h"
#include "content/stat_group.h"
#include "content/upgrade.h"
#include "content/upgrade_vals.h"
#include "engine/world/log.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;

TEST(StatGroupTest, AddsAndScalesFieldByField) {
  const StatGroup a(100, 1200, 40, 250, 3, 30);
  const StatGroup b(5, -20, 1, -15, 0, 7);
  EXPECT_EQ(a + b, StatGroup(105, 1180, 41, 235, 3, 37));
  EXPECT_EQ(a * 2, StatGroup(200, 2400, 80, 500, 6, 60));
  // Scaling by -1 is how a change is taken back; the upgrade difference test below relies on it.
  EXPECT_EQ(b * -1, StatGroup(-5, 20, -1, 15, 0, -7));
  EXPECT_EQ(a * 0, StatGroup());
  // Plain 32-bit arithmetic: past the top it wraps rather than sticking.
  EXPECT_EQ(StatGroup(INT32_MAX, 0, 0, 0, 0, 0) + StatGroup(1, 0, 0, 0, 0, 0),
            StatGroup(INT32_MIN, 0, 0, 0, 0, 0));
  EXPECT_EQ(a.ToString(),
            "[StatGroup: power=100, weight=1200, grip=40, gearbox=250, nitroTime=3, nitroPower=30]");
}

TEST(PriceTest, QueriesAndTextForms) {
  struct Case {
    Price price;
    bool cash, premium, any, both;
    const char* save;
  };
  // A part counts as a price only above zero: with -3 cash and 4 premium, just the premium part
  // counts, yet the negative cash still survives saving.
  const std::vector<Case> cases = {
      {Price(0, 0), false, false, false, false, "0.0"},
      {Price(0, 5), false, true, true, false, "0.5"},
      {Price(1500, 0), true, false, true, false, "1500.0"},
      {Price(1500, 20), true, true, true, true, "1500.20"},
      {Price(-3, 4), false, true, true, false, "-3.4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.price.ToString());
    EXPECT_EQ(c.price.HasCashPrice(), c.cash);
    EXPECT_EQ(c.price.HasPremiumPrice(), c.premium);
    EXPECT_EQ(c.price.HasAnyPrice(), c.any);
    EXPECT_EQ(c.price.HasBothPrices(), c.both);
    // The dot separates two whole numbers and is no decimal point: "1500.20" is 1500 cash and 20
    // premium, so its last zero matters.
    EXPECT_EQ(c.price.GetSave(), c.save);
    EXPECT_EQ(Price::LoadFrom(c.save), c.price);
  }
  EXPECT_EQ(Price(250, 3).ToString(), "[Price: cash=250, premium=3]");
  // Pieces after the second are ignored.
  EXPECT_EQ(Price::LoadFrom("250.3.9"), Price(250, 3));
}

TEST(PriceTest, UnreadableSavedTextsGiveNoPrice) {
  // Both parts must be present and readable to the end, so "250.3x" fails as a whole rather than
  // giving 250 and 3.
  for (const char* text : {"250", "", "250.", "a.3", "250.3x", ".3"}) {
    SCOPED_TRACE(text);
    // Opened inside the loop so that each text starts from a count of zero.
    LogCapture capture;
    EXPECT_EQ(Price::LoadFrom(text), std::nullopt);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
  }
}

TEST(RewardTest, AddsFieldByFieldAndPrints) {
  EXPECT_EQ(Reward(1, 2, 3) + Reward(10, 20, 30), Reward(11, 22, 33));
  EXPECT_EQ(Reward(1, 2, 3).ToString(), "[Reward: Cash=1, PremiumCurrency=2, Xp=3]");
}

TEST(UpgradeValsTest, StagesByKind) {
  UpgradeVals vals(1, 2, 3, 4, 5, 0, 2);
  EXPECT_EQ(vals.GetTotal(), 17);
  EXPECT_EQ(vals[UpgradeType::Nitro], 4);
  vals.SetVal(UpgradeType::Tires, 5);
  EXPECT_EQ(vals.Tires(), 5);
  // Seven kinds at stage 5 each.
  EXPECT_EQ(UpgradeVals::GetMax().GetTotal(), 35);
  const int32_t stages[] = {5, 4, 3, 2, 1, 0, 5};
  EXPECT_EQ(UpgradeVals(stages), UpgradeVals(5, 4, 3, 2, 1, 0, 5));
  EXPECT_EQ(UpgradeVals(1, 2, 3, 4, 5, 0, 2).ToString(),
            "[UpgradeVals: engine=1, turbo=2, intake=3, nitro=4, body=5, tires=0, gearbox=2]");

  LogCapture capture;
  // Kinds run from 0 to 6, so 7 is the first value past the end.
  const UpgradeType bogus = static_cast<UpgradeType>(7);
  EXPECT_EQ(vals.GetVal(bogus), 0);
  vals.SetVal(bogus, 3);
  // Only the earlier change of tires from 0 to 5 shows; the write to the bogus kind altered
  // nothing.
  EXPECT_EQ(vals, UpgradeVals(1, 2, 3, 4, 5, 5, 2));
  EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
}

// Builds a group whose stage 0 holds 1000 power, far more than the other stages together, so a sum
// that wrongly includes it stands out.
UpgradeGroup GroupOfFourStages() {
  UpgradeGroup group(UpgradeType::Turbo);
  const StatGroup changes[] = {StatGroup(1000, 0, 0, 0, 0, 0), StatGroup(10, 1, 0, 0, 0, 0),
                               StatGroup(20, 0, 2, 0, 0, 0), StatGroup(40, 0, 0, -5, 0, 0)};
  for (const StatGroup& change : changes) {
    auto stage = std::make_shared<Upgrade>();
    // The level is left at its default, so the differences rest on each stage's place in the list.
    stage->statChange = change;
    group.upgrades.push_back(stage);
  }
  return group;
}

TEST(UpgradeGroupTest, DifferenceCountsTheStagesPassed) {
  const UpgradeGroup group = GroupOfFourStages();
  struct Case {
    int32_t from, to;
    StatGroup expected;
  };
  // Going up adds the stages after the start up to and including the target: 1 to 3 adds 20 + 40 =
  // 60 power. Going down gives the same sum negated.
  const std::vector<Case> cases = {
      {2, 2, StatGroup()},
      {0, 1, StatGroup(10, 1, 0, 0, 0, 0)},  // stage 0's own change never counts
      {1, 3, StatGroup(60, 0, 2, -5, 0, 0)},
      {3, 1, StatGroup(-60, 0, -2, 5, 0, 0)},
      {0, 3, StatGroup(70, 1, 2, -5, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    EXPECT_EQ(group.DifferenceBetween(c.from, c.to), c.expected);
  }
  // Differences chain: 70 power from 0 to 3, less 10 from 0 to 1, leaves the 60 from 1 to 3.
  EXPECT_EQ(group.DifferenceBetween(1, 3), group.DifferenceBetween(0, 3) + group.DifferenceBetween(0, 1) * -1);

  LogCapture capture;
  // The last stage is 3. An index off either end gives a zero change, not a partial sum.
  EXPECT_EQ(group.DifferenceBetween(1, 4), StatGroup());
  EXPECT_EQ(group.DifferenceBetween(-1, 2), StatGroup());
  EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
}

TEST(UpgradeTest, Defaults) {
  const Upgrade stock;
  EXPECT_EQ(stock.description, "upgrade_stock");
  EXPECT_FALSE(stock.HasDelivery());
  Upgrade delayed;
  delayed.deliveryDelay = 1;
  EXPECT_TRUE(delayed.HasDelivery());
  const GearboxUpgrade gearbox;
  ASSERT_EQ(gearbox.gearThresholds.size(), 6u);
  EXPECT_EQ(gearbox.gearThresholds[2], GearboxUpgrade::Threshold(2, 4900, 5400, 5600, 5800));
  // These rows hold four numbers without the gear number, so the row's place has to tell the gear.
  EXPECT_EQ(gearbox.GetThresholds()[5], (std::array<int32_t, 4>{5900, 6400, 6600, 7000}));
}

}  // namespace
