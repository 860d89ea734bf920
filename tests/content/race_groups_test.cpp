/*
 * Checks how race groups track progress, choose the current race, supply map pictures and texts,
 * and save and load their step. Ladder groups count won races from zero, so a step equal to the
 * number of races means completed; zone groups choose by rank, and the daily group passes its
 * questions to whichever daily service is registered. Setup hands tier, default texts and progress
 * down to the races, and a race tier runs it on all its groups. Log captures count the errors that
 * bad input or a missing service must report.
 */
#include "content/race_groups.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/i_daily_races.h"
#include "content/race_tier.h"
#include "engine/world/log.h"
#include "support/engine_fixture.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;

// Builds a group with exactly count races named race_0, race_1 and so on. The races a new group
// already holds are cleared first, and the race class is taken from the group's own list, so one
// helper fits every kind that has such a list.
template <class Group>
Group WithRaces(size_t count) {
  Group group;
  group.races.clear();
  for (size_t i = 0; i < count; ++i) {
    auto race = std::make_shared<typename decltype(group.races)::value_type::element_type>();
    race->nameId = "race_" + std::to_string(i);
    group.races.push_back(race);
  }
  return group;
}

// A boss ladder of nine races; race i fights car "car<i>" and shows "pic<i>".
BossRaceGroup BossLadder() {
  BossRaceGroup group = WithRaces<BossRaceGroup>(9);
  for (size_t i = 0; i < group.races.size(); ++i) {
    group.races[i]->picIdOverride = "pic" + std::to_string(i);
    // The car parameters must be created before the id can be written to them.
    group.races[i]->opponent->carParams.emplace();
    group.races[i]->opponent->carParams->id = "car" + std::to_string(i);
  }
  return group;
}

// Registers itself as the current daily service for as long as it lives, so the point where a test
// declares it decides which calls find a service.
class FakeDailyRaces : public IDailyRaces {
 public:
  FakeDailyRaces() { SetCurrent(this); }
  ~FakeDailyRaces() override { ClearCurrent(this); }
  int32_t RaceCount() const override { return 7; }
  int32_t DaysFromStart() const override { return 3; }
  std::shared_ptr<DailyRaceData> GetCurrentRace() const override { return today; }
  bool CanRace() const override { return open; }
  // Keeps the results in call order so that a test can see what was passed on.
  void RaceFinished(bool won) override { results.push_back(won); }

  std::shared_ptr<DailyRaceData> today = std::make_shared<DailyRaceData>();
  bool open = true;
  std::vector<bool> results;
};

class RaceGroupsTest : public EngineTest {};

TEST_F(RaceGroupsTest, ALadderStopsAtItsLastRace) {
  InfluenceRaceGroup ladder = WithRaces<InfluenceRaceGroup>(5);
  // Step 4 is the last of five races. Winning it moves the step to 5, which means completed; the
  // current race stays the last one, and a further Advance is refused without moving the step.
  ladder.SetCurrentStep(4);
  EXPECT_EQ(ladder.GetCurrentRace(), ladder.races[4]);
  EXPECT_TRUE(ladder.CanRace());
  EXPECT_TRUE(ladder.Advance());
  EXPECT_TRUE(ladder.IsCompleted());
  EXPECT_EQ(ladder.GetCurrentRace(), ladder.races[4]);
  EXPECT_FALSE(ladder.Advance());
  EXPECT_EQ(ladder.CurrentStep(), 5);
  EXPECT_FALSE(ladder.CanRace());
  EXPECT_FLOAT_EQ(ladder.Progress(), 1.0f);

  // A ladder with a single race is unlocked and not completed at step 0, yet it cannot be raced.
  InfluenceRaceGroup single = WithRaces<InfluenceRaceGroup>(1);
  EXPECT_TRUE(single.isUnlocked);
  EXPECT_FALSE(single.IsCompleted());
  EXPECT_FALSE(single.CanRace());

  InfluenceRaceGroup closed = WithRaces<InfluenceRaceGroup>(3);
  closed.isUnlocked = false;
  EXPECT_FALSE(closed.CanRace());

  // With no races the progress counts as full, so it must not come from dividing zero by zero; the
  // race is null and the name empty.
  InfluenceRaceGroup empty = WithRaces<InfluenceRaceGroup>(0);
  EXPECT_EQ(empty.GetCurrentRace(), nullptr);
  EXPECT_EQ(empty.Variant(), RaceVariant::Influence);
  EXPECT_FLOAT_EQ(empty.Progress(), 1.0f);
  EXPECT_EQ(empty.GetCurrentNameId(), "");
}

TEST_F(RaceGroupsTest, BossStepsFallIntoTheirBosses) {
  // The nine races split into bosses of 2, 2, 2 and 3. Step 7 is past the six races of the first
  // three, so it belongs to boss 3 with 7 - 6 = 1 race won of 3. The flag in the completion turns
  // true only from step 8, the final race, and not at the last race of an earlier boss.
  struct Case {
    int32_t step;
    int32_t boss;
    BossCompletion completion;
  };
  const std::vector<Case> cases = {
      {0, 0, {0, 2, false}}, {1, 0, {1, 2, false}}, {2, 1, {0, 2, false}}, {3, 1, {1, 2, false}},
      {4, 2, {0, 2, false}}, {5, 2, {1, 2, false}}, {6, 3, {0, 3, false}}, {7, 3, {1, 3, false}},
      {8, 3, {2, 3, true}},  {9, 3, {3, 3, true}},
  };
  BossRaceGroup group = BossLadder();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    group.SetCurrentTotalStep(c.step);
    EXPECT_EQ(group.CurrentBoss(), c.boss);
    EXPECT_EQ(group.GetCurrentBossCompletion(), c.completion);
    // Step 9 means that all is won and has no race of its own, so the last race, at index 8, is
    // still shown.
    EXPECT_EQ(group.GetCurrentRace(), group.races[static_cast<size_t>(std::min(c.step, 8))]);
  }
  group.SetCurrentTotalStep(2);
  // The last boss is the one fought a step earlier: from step 2 that is step 1, the second race of
  // boss 0. From step 7 it is step 6, which already belongs to boss 3.
  EXPECT_EQ(group.LastBoss(), 0);
  EXPECT_EQ(group.GetLastBossCompletion(), (BossCompletion{1, 2, false}));
  group.SetCurrentTotalStep(7);
  EXPECT_EQ(group.LastBoss(), 3);
  EXPECT_EQ(group.GetLastBossCompletion(), (BossCompletion{0, 3, false}));

  // A boss's car is the one in its final race: index 3 for boss 1 and index 8 for boss 3.
  EXPECT_EQ(group.CarIdFromBoss(1), "car3");
  EXPECT_EQ(group.CarIdFromBoss(3), "car8");
  LogCapture capture;
  EXPECT_EQ(group.CarIdFromBoss(4), std::nullopt);
  // Boss 1 ends at index 3, which a ladder of two races does not have. Like the boss number 4
  // above, this gives no id and logs an error.
  EXPECT_EQ(WithRaces<BossRaceGroup>(2).CarIdFromBoss(1), std::nullopt);
  EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
}

TEST_F(RaceGroupsTest, ABossLadderIsWonRaceByRace) {
  BossRaceGroup group = BossLadder();
  group.SetCurrentTotalStep(8);
  EXPECT_TRUE(group.CanRace());
  EXPECT_TRUE(group.Advance());
  EXPECT_TRUE(group.IsCompleted());
  EXPECT_FALSE(group.Advance());
  EXPECT_FALSE(group.CanRace());
  EXPECT_EQ(group.GetCurrentRace(), group.races[8]);
  // From the completed step 9 this goes back to 8, leaving only the final race to win.
  group.SetDebugAlmostWon();
  EXPECT_EQ(group.CurrentTotalStep(), 8);
}

TEST_F(RaceGroupsTest, MapPicturesAndNames) {
  InfluenceRaceGroup ranking = WithRaces<InfluenceRaceGroup>(2);
  ranking.mapPicId = "rival";
  EXPECT_EQ(ranking.MapPicId(), "rival");
  // Step 2 of two races completes the ladder, and the picture id gains "_end".
  ranking.SetCurrentStep(2);
  EXPECT_EQ(ranking.MapPicId(), "rival_end");

  BossRaceGroup boss = BossLadder();
  boss.mapPicId = "boss_map";
  boss.SetCurrentTotalStep(4);
  // The map picture follows the race at the current step, while the main boss picture is fixed to
  // the last race whatever the step.
  EXPECT_EQ(boss.MapPicId(), "pic4");
  EXPECT_EQ(boss.MainBossMapPicId(), "pic8");
  // An empty override and an absent one are treated alike: both fall back to the group's own
  // picture.
  boss.races[4]->picIdOverride = "";
  EXPECT_EQ(boss.MapPicId(), "boss_map");
  boss.races[8]->picIdOverride.reset();
  EXPECT_EQ(boss.MainBossMapPicId(), "boss_map");
  EXPECT_EQ(boss.MapNameId(), "map_label_boss_maponly");

  LimitedRaceGroup limited;
  limited.mapPicId = "one_car";
  EXPECT_EQ(limited.MapPicId(), "one_car");
}

TEST_F(RaceGroupsTest, EachKindHasItsDefaults) {
  struct Case {
    const char* name;
    std::unique_ptr<RaceGroupBase> group;
    const char* nameId;
    const char* descriptionId;
    engine::Vector2 position;
    RaceVariant variant;
  };
  // The cases hold unique_ptr and cannot be copied, which rules out the braced list used in the
  // other tests; each one is moved in instead.
  std::vector<Case> cases;
  cases.push_back({"influence", std::make_unique<InfluenceRaceGroup>(), "map_label_influence",
                   "map_desc_influence", {200, -50}, RaceVariant::Influence});
  cases.push_back({"zone", std::make_unique<ZoneRaceGroup>(), "map_label_zone", "map_desc_zone", {-200, 200},
                   RaceVariant::Zone});
  cases.push_back({"boss", std::make_unique<BossRaceGroup>(), "map_label_boss", "map_desc_boss", {0, 0},
                   RaceVariant::Boss});
  cases.push_back({"daily", std::make_unique<DailyRaceGroup>(), "map_label_daily", "map_desc_daily", {-200, -50},
                   RaceVariant::Daily});
  cases.push_back({"modified", std::make_unique<ModifiedRaceGroup>(), "map_label_restriction",
                   "map_desc_restriction", {200, -50}, RaceVariant::Modified});
  cases.push_back({"limited", std::make_unique<LimitedRaceGroup>(), "map_label_limited", "map_desc_limited",
                   {200, -50}, RaceVariant::Limited});
  cases.push_back({"master", std::make_unique<MasterRaceGroup>(), "map_label_master", "map_desc_master",
                   {200, -50}, RaceVariant::Master});
  cases.push_back({"restriction", std::make_unique<RestrictionRaceGroup>(), "map_label_restriction",
                   "map_desc_restriction", {200, -50}, RaceVariant::Modified});
  cases.push_back({"brand", std::make_unique<BrandRaceGroup>(), "map_label_brand", "map_desc_brand", {200, -50},
                   RaceVariant::Brand});
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.group->DefaultNameId(), c.nameId);
    EXPECT_EQ(c.group->DefaultDescriptionId(), c.descriptionId);
    EXPECT_EQ(c.group->mapPosition.x, c.position.x);
    EXPECT_EQ(c.group->mapPosition.y, c.position.y);
    EXPECT_FLOAT_EQ(c.group->mapScale, 1.0f);
    EXPECT_TRUE(c.group->isUnlocked);
    EXPECT_EQ(c.group->Variant(), c.variant);
    // The map name is the default name id with "_maponly" added, for every kind listed.
    EXPECT_EQ(c.group->MapNameId(), std::string(c.nameId) + "_maponly");
  }
  EXPECT_EQ(ModifiedRaceGroup().GetTag(), "[ProgressableRaceGroup/Modified] ");
}

TEST_F(RaceGroupsTest, StreetRacesAreChosenByRank) {
  ZoneRaceGroup street;
  ASSERT_EQ(street.races.size(), 3u);
  // A new zone group holds one race per rank, in rank order, so the rank's number is also the
  // race's index.
  for (size_t i = 0; i < street.races.size(); ++i) EXPECT_EQ(street.races[i]->rank, static_cast<ZoneRank>(i));
  EXPECT_EQ(street.GetCurrentRace(), street.races[0]);
  street.SetRank(ZoneRank::Pro);
  EXPECT_EQ(street.Rank(), ZoneRank::Pro);
  EXPECT_EQ(street.GetCurrentRace(), street.races[2]);

  street.races.pop_back();
  // With two races left, index 2 for Pro is out of range and the last race is returned. The
  // made-up rank 9 ends there too.
  EXPECT_EQ(street.GetRace(ZoneRank::Pro), street.races[1]);
  EXPECT_EQ(street.GetRace(static_cast<ZoneRank>(9)), street.races[1]);
  // This group saves no step: it writes an empty string and accepts whatever text it is given.
  EXPECT_EQ(street.GetSaveString(), "");
  EXPECT_TRUE(street.LoadFromString("whatever"));
}

TEST_F(RaceGroupsTest, SetupGivesTierTextsAndProgressOnce) {
  MasterRaceGroup ladder = WithRaces<MasterRaceGroup>(4);
  // Without its own name the first race must show the group's default; the others keep theirs.
  ladder.races[0]->nameId.clear();
  for (size_t i = 0; i < ladder.races.size(); ++i) ladder.races[i]->step = static_cast<int32_t>(i);
  ladder.Setup(3);
  EXPECT_TRUE(ladder.isSetup);
  EXPECT_EQ(ladder.Tier(), 3);
  EXPECT_EQ(ladder.races[0]->Tier(), 3);
  EXPECT_EQ(ladder.races[0]->NameId(), "map_label_master");
  EXPECT_EQ(ladder.races[1]->NameId(), "race_1");
  EXPECT_EQ(ladder.races[2]->DescriptionId(), "map_desc_master");
  // Progress is the race's step divided by the number of races, here 2 / 4.
  EXPECT_FLOAT_EQ(ladder.races[2]->Progress(), 0.5f);

  // A repeat keeps the first tier and texts but refreshes the progress.
  ladder.races[3]->SetDefaultStrings("other", "other_desc");
  ladder.races.push_back(std::make_shared<MasterRaceData>());
  ladder.races[3]->step = 2;
  ladder.Setup(5);
  EXPECT_EQ(ladder.Tier(), 3);
  EXPECT_EQ(ladder.races[3]->DescriptionId(), "other_desc");
  // The race added after the first Setup keeps tier 0, because tier and texts are handed out only
  // once.
  EXPECT_EQ(ladder.races[4]->Tier(), 0);
  // Progress is worked out anew on every call: step 2 of now five races is 0.4.
  EXPECT_FLOAT_EQ(ladder.races[3]->Progress(), 0.4f);

  BossRaceGroup boss = BossLadder();
  boss.Setup(2);
  // Each picture comes from the last race of its boss, at indexes 1, 3, 5 and 8. They are
  // collected again on a repeated Setup, as the change to race 3 shows.
  EXPECT_EQ(boss.bossPicIds, (std::array<std::string, 4>{"pic1", "pic3", "pic5", "pic8"}));
  boss.races[3]->picIdOverride = "new";
  boss.Setup(2);
  EXPECT_EQ(boss.bossPicIds[1], "new");

  LogCapture capture;
  // Four races are too few for the ladder: Setup logs the shortage but still takes the picture at
  // index 1 and leaves the other three empty.
  BossRaceGroup shortLadder = WithRaces<BossRaceGroup>(4);
  shortLadder.races[1]->picIdOverride = "first";
  shortLadder.Setup(1);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "needs 9 races, this one has 4"));
  EXPECT_EQ(shortLadder.bossPicIds, (std::array<std::string, 4>{"first", "", "", ""}));
}

TEST_F(RaceGroupsTest, SavedStepsReadBackAndBadOnesAreRefused) {
  struct Case {
    const char* text;
    bool ok;
    int32_t step;
  };
  // Steps from 0 to 5 are valid for five races, 5 meaning completed. Text that is no number, or
  // one too large for the type, leaves the step at 2. A number outside the range is refused as
  // well, but the step moves to the nearest end: 6 gives 5 and -1 gives 0.
  const std::vector<Case> cases = {
      {"3", true, 3}, {"0", true, 0}, {"5", true, 5}, {"", false, 2}, {"x1", false, 2},
      {"6", false, 5}, {"-1", false, 0}, {"99999999999", false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LogCapture capture;
    ModifiedRaceGroup ladder = WithRaces<ModifiedRaceGroup>(5);
    ladder.SetCurrentStep(2);
    EXPECT_EQ(ladder.LoadFromString(c.text), c.ok);
    EXPECT_EQ(ladder.CurrentStep(), c.step);
    // Counted before the boss ladder loads the same text, so only this ladder's single error is in
    // the capture.
    EXPECT_EQ(capture.Count(LogLevel::Error), c.ok ? 0u : 1u);

    BossRaceGroup boss = WithRaces<BossRaceGroup>(5);
    boss.SetCurrentTotalStep(2);
    EXPECT_EQ(boss.LoadFromString(c.text), c.ok);
    EXPECT_EQ(boss.CurrentTotalStep(), c.step);
  }
  ModifiedRaceGroup ladder = WithRaces<ModifiedRaceGroup>(5);
  ladder.SetCurrentStep(4);
  ModifiedRaceGroup loaded = WithRaces<ModifiedRaceGroup>(5);
  EXPECT_TRUE(loaded.LoadFromString(ladder.GetSaveString()));
  EXPECT_EQ(loaded.CurrentStep(), 4);
  BossRaceGroup boss = BossLadder();
  boss.SetCurrentTotalStep(7);
  EXPECT_EQ(boss.GetSaveString(), "7");
}

TEST_F(RaceGroupsTest, TheDailyGroupAsksTheDailyService) {
  // With no service registered the group answers with zeros, false and null, and the five calls
  // together log two errors.
  DailyRaceGroup daily;
  {
    LogCapture capture;
    EXPECT_EQ(daily.MaxStep(), 0);
    EXPECT_EQ(daily.CurrentStep(), 0);
    EXPECT_FALSE(daily.CanRace());
    EXPECT_EQ(daily.GetCurrentRace(), nullptr);
    daily.RaceFinished(true);
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
  }
  // From here on the service is registered, and the same group object gets its answers without
  // being told.
  FakeDailyRaces service;
  EXPECT_EQ(daily.MaxStep(), 7);
  EXPECT_EQ(daily.CurrentStep(), 3);
  EXPECT_EQ(daily.GetCurrentRace(), service.today);
  EXPECT_EQ(daily.GetCurrentRaceData(), service.today);
  EXPECT_TRUE(daily.CanRace());
  // Racing needs both the group unlocked and the service open; each is switched off in turn with
  // the other left on.
  daily.isUnlocked = false;
  EXPECT_FALSE(daily.CanRace());
  daily.isUnlocked = true;
  service.open = false;
  EXPECT_FALSE(daily.CanRace());
  daily.RaceFinished(false);
  daily.RaceFinished(true);
  // Only the two results sent while the service existed are here; the earlier win was not kept for
  // later delivery.
  EXPECT_EQ(service.results, (std::vector<bool>{false, true}));
  EXPECT_EQ(daily.GetSaveString(), "");
}

TEST_F(RaceGroupsTest, ATierSetsUpItsSevenGroups) {
  RaceTier tier;
  EXPECT_EQ(tier.Tier(), 1);
  EXPECT_TRUE(tier.mechanicUnlocked);
  EXPECT_EQ(tier.mechanicPosition.x, -200.0f);
  EXPECT_EQ(tier.mechanicPosition.y, 100.0f);
  // Opened before Setup so that the error logged while the groups are set up is counted at the
  // end.
  LogCapture capture;
  tier.Setup(4);
  const std::vector<RaceGroupBase*> groups = tier.Groups();
  ASSERT_EQ(groups.size(), 7u);
  const std::vector<RaceVariant> variants = {RaceVariant::Influence, RaceVariant::Zone,    RaceVariant::Boss,
                                             RaceVariant::Daily,     RaceVariant::Modified, RaceVariant::Limited,
                                             RaceVariant::Master};
  // The order of the groups is part of the check, since each position is compared with its
  // expected variant.
  for (size_t i = 0; i < groups.size(); ++i) {
    EXPECT_TRUE(groups[i]->isSetup) << i;
    EXPECT_EQ(groups[i]->Tier(), 4) << i;
    EXPECT_EQ(groups[i]->Variant(), variants[i]) << i;
  }
  // The tier passed to Setup replaces the default 1 and reaches down to the single races.
  EXPECT_EQ(tier.zoneRaceGroup.races[2]->Tier(), 4);
  // The default boss group holds one race, short of a ladder.
  EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
}

}  // namespace
