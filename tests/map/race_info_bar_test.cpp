// The race information bar under the map, as the map drives it: the chosen
// race's texts and displays, the daily race's wait, the layout of the row of
// displays, the race picture's size, the locked tier's panel and the street
// races' rank chooser.

#include "map/info/race_info_bar.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/assets/resources.h"
#include "engine/render/rich_text_label.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "live/daily_manager.h"
#include "map/info/race_info_display_group.h"
#include "map/map_scene_rig.h"
#include "map/pages/daily_race_cooldown_display.h"
#include "map/pages/race_button.h"
#include "map/pages/rank_chooser.h"
#include "menu/pictures/menu_sprites.h"
#include "platform/stand_in_device_facts.h"
#include "text/rich_string_label.h"
#include "text/string_label.h"

namespace {

using map_test::MapSceneTest;
using map_test::Tier;

class RaceInfoBarTest : public MapSceneTest {
 protected:
  static float X(const engine::Ref<engine::GameObject>& group) { return group->transform().localPosition().x; }
};

// While today's daily race cools down the bar keeps its name, text and fuel
// cost, counts down, keeps the race button usable, and the row tells about
// the race that comes after the wait.
TEST_F(RaceInfoBarTest, ACoolingDailyRaceShowsTheNextRaceInItsRow) {
  auto& daily = Tier(1).dailyRaceGroup.races;
  daily[0]->nameId = "daily_today";
  daily[0]->fuelCost = 2;
  daily[0]->winReward = Reward(100, 0, 0);
  daily[1]->nameId = "daily_next";
  daily[1]->distance = RaceDistance::Half;
  daily[1]->winReward = Reward(500, 3, 0);
  DailyManager::Instance().SetCooldownSeconds(545);
  OpenMap();
  TapPin(MapItemType::RaceDaily);
  RaceInfoBar& bar = Bar();
  EXPECT_EQ(bar.raceNameDisplay->id, "daily_today");
  EXPECT_EQ(bar.fuelCostDisplay->text(), "2");
  EXPECT_TRUE(bar.raceCooldownDisplay->gameObject().activeSelf());
  EXPECT_EQ(bar.raceCooldownDisplay->secondsLeft, 545);
  EXPECT_EQ(bar.raceCooldownDisplay->label->id, "map_next_race_delay");
  EXPECT_TRUE(bar.raceButton->isEnabled);
  RaceInfoDisplayGroup& row = *bar.infoDisplays;
  EXPECT_EQ(row.distancePic->sprite(), MenuSprites::Instance().distanceHalf) << "the next race's distance";
  EXPECT_EQ(row.cashRewardDisplay->text(), "500");
  EXPECT_TRUE(row.premiumRewardGroup->activeSelf());
  EXPECT_EQ(row.difficultyDisplay->id, "difficulty_medium") << "a daily race is always of medium difficulty";
  EXPECT_TRUE(bar.IsInvoking(METHOD_NAME(RaceInfoBar, Refresh))) << "the bar looks again when the wait ends";

  // Another race cancels the bar's pending look.
  TapPin(MapItemType::RaceZone);
  EXPECT_FALSE(bar.raceCooldownDisplay->gameObject().activeSelf());
  EXPECT_FALSE(bar.IsInvoking(METHOD_NAME(RaceInfoBar, Refresh)));
}

// A lost daily race waits to be repeated: the countdown says so and the row
// keeps today's race; a won one waits for the next.
TEST_F(RaceInfoBarTest, ALostDailyRaceCountsDownToItsRepeat) {
  struct Case {
    bool won;
    const char* label;
    const char* cash;
  } cases[] = {{false, "map_repeat_race", "100"}, {true, "map_next_race_delay", "500"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    SetUp();
    auto& daily = Tier(1).dailyRaceGroup.races;
    daily[0]->cooldownSeconds = 300;
    daily[0]->winReward = Reward(100, 0, 0);
    daily[1]->winReward = Reward(500, 3, 0);
    DailyManager::Instance().RaceFinished(c.won);
    OpenMap();
    TapPin(MapItemType::RaceDaily);
    RaceInfoBar& bar = Bar();
    EXPECT_TRUE(bar.raceCooldownDisplay->gameObject().activeSelf());
    EXPECT_EQ(bar.raceCooldownDisplay->label->id, c.label);
    EXPECT_EQ(bar.infoDisplays->cashRewardDisplay->text(), c.cash);
  }
}

struct LayoutCase {
  int32_t cash;
  int32_t premium;
  bool fourDisplays;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << "cash " << c.cash << ", premium " << c.premium; }

class DisplayLayoutTest : public RaceInfoBarTest, public ::testing::WithParamInterface<LayoutCase> {};

// With both rewards the four displays share the wide span in thirds;
// otherwise distance, difficulty and whatever reward there is share the
// narrow one, both rewards standing at its end.
TEST_P(DisplayLayoutTest, TheRowSpreadsTheDisplaysItShows) {
  const LayoutCase& c = GetParam();
  OpenMap();
  RaceInfoDisplayGroup& row = *Bar().infoDisplays;
  row.withoutPremiumStartX = -100;
  row.withoutPremiumEndX = 60;
  InfluenceRaceData race;
  race.winReward = Reward(c.cash, c.premium, 0);
  row.SetInfo(race, RaceDifficulty::Challenging);
  EXPECT_EQ(row.cashRewardGroup->activeSelf(), c.cash > 0);
  EXPECT_EQ(row.premiumRewardGroup->activeSelf(), c.premium > 0);
  if (c.fourDisplays) {
    const float s = row.withPremiumStartX;
    const float e = row.withPremiumEndX;
    EXPECT_FLOAT_EQ(X(row.distanceGroup), s);
    EXPECT_FLOAT_EQ(X(row.difficultyGroup), s + (e - s) / 3);
    EXPECT_FLOAT_EQ(X(row.cashRewardGroup), s + 2 * (e - s) / 3);
    EXPECT_FLOAT_EQ(X(row.premiumRewardGroup), e);
  } else {
    EXPECT_FLOAT_EQ(X(row.distanceGroup), -100);
    EXPECT_FLOAT_EQ(X(row.difficultyGroup), -20);
    EXPECT_FLOAT_EQ(X(row.cashRewardGroup), 60);
    EXPECT_FLOAT_EQ(X(row.premiumRewardGroup), 60);
  }
  EXPECT_EQ(row.difficultyDisplay->id, "difficulty_medium");
}

INSTANTIATE_TEST_SUITE_P(Rewards, DisplayLayoutTest,
                         ::testing::Values(LayoutCase{1500, 2, true}, LayoutCase{1500, 0, false},
                                           LayoutCase{0, 2, false}, LayoutCase{0, 0, false}));

struct AspectCase {
  int width;
  int height;
  float widening;
};

void PrintTo(const AspectCase& c, std::ostream* os) { *os << c.width << " x " << c.height; }

class DisplaySpanTest : public EngineTest, public ::testing::WithParamInterface<AspectCase> {};

// The four-display span widens once, on the first showing, by half the
// screen's excess over 4:3: 7/6 on 16:9; the narrow span never does.
TEST_P(DisplaySpanTest, TheWideSpanFollowsTheScreen) {
  const AspectCase& c = GetParam();
  platform::StandInDeviceFacts::Install().SetScreenSize(c.width, c.height);
  RaceInfoDisplayGroup* row = engine::GameObject::Create("Row")->AddComponent<RaceInfoDisplayGroup>();
  const float start = row->withPremiumStartX;
  const float end = row->withPremiumEndX;
  const float narrow = row->withoutPremiumEndX;
  ZoneRaceData race;
  for (int showing = 0; showing < 2; ++showing) row->SetInfo(race, RaceDifficulty::Easy);
  EXPECT_NEAR(row->withPremiumStartX, start * c.widening, 1e-3);
  EXPECT_NEAR(row->withPremiumEndX, end * c.widening, 1e-3);
  EXPECT_FLOAT_EQ(row->withoutPremiumEndX, narrow);
}

INSTANTIATE_TEST_SUITE_P(Screens, DisplaySpanTest,
                         ::testing::Values(AspectCase{1280, 720, 7.0f / 6}, AspectCase{1024, 768, 1},
                                           AspectCase{720, 1280, 7.0f / 6}));

TEST(RaceInfoDisplayGroupIds, EachDifficultyHasItsText) {
  EXPECT_EQ(RaceInfoDisplayGroup::GetDifficultyId(RaceDifficulty::Easy), "difficulty_easy");
  EXPECT_EQ(RaceInfoDisplayGroup::GetDifficultyId(RaceDifficulty::Challenging), "difficulty_medium");
  EXPECT_EQ(RaceInfoDisplayGroup::GetDifficultyId(RaceDifficulty::Difficult), "difficulty_hard");
  EXPECT_EQ(RaceInfoDisplayGroup::GetDifficultyId(RaceDifficulty::Impossible), "difficulty_impossible");
  EXPECT_EQ(RaceInfoDisplayGroup::GetDifficultyId(static_cast<RaceDifficulty>(7)), "difficulty_easy");
}

struct PictureCase {
  const char* picId;
  float scale;
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.picId; }

class RacePictureTest : public RaceInfoBarTest, public ::testing::WithParamInterface<PictureCase> {};

// Bosses' and two rival races' pictures are drawn smaller than the rest;
// any id that contains one of their names counts.
TEST_P(RacePictureTest, TheRacePictureIsScaledByItsId) {
  const PictureCase& c = GetParam();
  const std::string id = c.picId;
  const bool big = id.find("boss") != std::string::npos || id.find("rivalrace") != std::string::npos;
  engine::Resources::RegisterTemplate("Sprites/Map/Prefabs/" + id + (big ? "_big" : "_small"),
                                      [] { return engine::GameObject::Create("MapPicture"); });
  ZoneRaceGroup& street = Tier(1).zoneRaceGroup;
  street.mapPicId = id;
  OpenMap();
  TapPin(MapItemType::RaceZone);
  engine::Transform& holder = Bar().pic->transform();
  int live = 0;
  for (engine::Transform* child : holder.Children()) {
    if (!child->gameObject().IsAlive()) continue;
    ++live;
    EXPECT_FLOAT_EQ(child->localScale().x, c.scale);
    EXPECT_FLOAT_EQ(child->localPosition().y, -23);
  }
  EXPECT_EQ(live, 1) << "one picture; the one before goes";
}

INSTANTIATE_TEST_SUITE_P(Pictures, RacePictureTest,
                         ::testing::Values(PictureCase{"boss_3", 1.6f}, PictureCase{"rivalrace_1", 1.6f},
                                           PictureCase{"rivalrace_15", 1.6f}, PictureCase{"rivalrace_5", 1.6f},
                                           PictureCase{"rivalrace_2", 2.9f}, PictureCase{"street_1", 2.9f}));

// The locked panel names the tier to beat and carries the simple pin with
// the locked tier's number; a refresh under it changes nothing, and
// choosing a race brings the race panel back.
TEST_F(RaceInfoBarTest, TheLockedPanelStaysUntilARaceIsChosen) {
  OpenMap();
  RaceInfoBar& bar = Bar();
  const std::string nameBefore = bar.raceNameDisplay->id;
  Map().TierChanged(3);
  ASSERT_TRUE(bar.showingLocked);
  EXPECT_EQ(bar.tierLockedInfoDisplay->parameters, std::vector<std::string>{"2"});
  auto* number = bar.tierLockedPic->gameObject().GetComponentInChildren<engine::RichTextLabel>(true);
  ASSERT_TRUE(number) << "the simple pin";
  EXPECT_EQ(number->text(), "3");

  Tier(1).zoneRaceGroup.GetCurrentRace()->nameId = "renamed";
  bar.currentTier = 1;
  bar.currentRaceVariant = RaceVariant::Zone;
  bar.Refresh();
  EXPECT_TRUE(bar.showingLocked);
  EXPECT_TRUE(bar.tierLockedInfoGroup->activeSelf());
  EXPECT_FALSE(bar.raceInfoGroup->activeSelf());
  EXPECT_EQ(bar.raceNameDisplay->id, nameBefore);

  Map().TierChanged(1);
  EXPECT_FALSE(bar.showingLocked);
  EXPECT_TRUE(bar.raceInfoGroup->activeSelf());
  EXPECT_FALSE(bar.tierLockedInfoGroup->activeSelf());
}

// The rank chooser offers the ranks the car can win; a car of a lower tier
// (or no owned car at all) gets Rookie only, and the chosen rank stays.
TEST_F(RaceInfoBarTest, TheRankChooserOffersWhatTheCarCanWin) {
  const struct {
    const char* name;
    int32_t simTime;
    int32_t tier;
    ZoneRank highest;
  } cases[] = {
      {"fast enough for Pro", 13000, 1, ZoneRank::Pro},
      {"only Amateur", 14500, 1, ZoneRank::Amateur},
      {"Rookie", 15900, 1, ZoneRank::Rookie},
      {"a car of a lower tier", 10000, 2, ZoneRank::Rookie},
  };
  for (ZoneRank rank : {ZoneRank::Rookie, ZoneRank::Amateur, ZoneRank::Pro})
    for (int32_t tier : {1, 2})
      Tier(tier).zoneRaceGroup.GetRace(rank)->targetTime = 16000 - 1000 * static_cast<int32_t>(rank);
  RaceManager::Instance().SetUnlockedTier(2);
  OpenMap();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    simTime = c.simTime;
    CarManager::Instance().CurrentPlayerCar()->ResetSimdQuarterTime();
    Map().TierChanged(c.tier);
    Frames(60);
    TapPin(MapItemType::RaceZone);
    RankChooser& chooser = *Bar().rankChooser;
    ASSERT_TRUE(chooser.gameObject().activeSelf());
    for (size_t i = 0; i < chooser.items.size(); ++i)
      EXPECT_EQ(chooser.items[i]->isEnabled, static_cast<int32_t>(i) <= static_cast<int32_t>(c.highest)) << i;
  }
  TapPin(MapItemType::RaceBoss);
  EXPECT_FALSE(Bar().rankChooser->gameObject().activeSelf()) << "only street races have ranks";
}

// A stored current car the player does not own (a damaged save) reads as
// no car: every race easy, Rookie the only rank.
TEST_F(RaceInfoBarTest, AStoredCarThatIsNotOwnedReadsAsNoCar) {
  simTime = 20000;
  SaveManager::Instance().SetString(CarManager::kCurrentPlayerCarSection, std::string("9"));
  CarManager::Instance().LoadCurrentPlayerCar();
  OpenMap();
  TapPin(MapItemType::RaceZone);
  EXPECT_EQ(Bar().infoDisplays->difficultyDisplay->id, "difficulty_easy");
  RankChooser& chooser = *Bar().rankChooser;
  EXPECT_TRUE(chooser.items[0]->isEnabled);
  EXPECT_FALSE(chooser.items[1]->isEnabled);
  EXPECT_FALSE(chooser.items[2]->isEnabled);
}

}  // namespace
