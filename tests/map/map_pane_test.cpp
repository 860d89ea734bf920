// The race map pane in the menu scene: the tier it opens on, the pin it
// chooses there, what taps on pins and the race button do, its own refresh
// when the daily race's wait ends, the presentation of a new tier and the
// free-fuel video offer.

#include "map/map_pane.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <optional>
#include <string>

#include "ads/ad_manager.h"
#include "live/daily_manager.h"
#include "map/map_scene_rig.h"
#include "map/pages/chosen_race_indicator.h"
#include "map/pages/map_tier_display.h"
#include "map/pages/map_tier_list.h"
#include "engine/world/time.h"
#include "menu/popups/character_popup.h"
#include "platform/local_clock.h"
#include "player/game_session_info.h"
#include "race/career/race.h"
#include "support/ad_network_script.h"

namespace {

using map_test::MapSceneTest;
using map_test::Tier;

// Drives the race map through taps, tier changes and scene reloads, and checks which tier and pin
// it settles on and what it opens or starts. Tests set up the career, the daily wait, the fuel and
// the map's remembered values before OpenMap, because the map makes its choice while it opens. The
// last shown tier and the last raced kind are reached through static members of MapPane, so they
// outlive the menu scene, and several tests rely on that. Tiers are numbered from 1, but
// currentTierIndex counts from 0.
void DailyWait(int32_t seconds) {
  DailyManager::Instance().SetCooldownSeconds(seconds);
}

// Moves both ladders to their last step so that neither offers a race any more, which leaves the
// choice to the daily and street races.
void FinishLadders(RaceTier& tier) {
  tier.bossRaceGroup.SetCurrentTotalStep(tier.bossRaceGroup.MaxStep());
  tier.influenceRaceGroup.SetCurrentStep(tier.influenceRaceGroup.MaxStep());
}

class MapPaneTest : public MapSceneTest {
 protected:
  // Needs a chosen pin: a map that opens on a locked tier has none, so tests check selectedItem
  // first where it may be empty.
  static MapItemType Chosen() { return Map().selectedItem->type; }
};

// One way of opening the map. An empty lastShown leaves the remembered tier untouched, and
// shownTier above unlockedTier means the locked panel is expected.
struct OpeningCase {
  const char* name;
  bool tutorialDone;
  const char* carId;
  std::optional<int32_t> lastShown;
  int32_t unlockedTier;
  int32_t shownTier;
};

// GoogleTest finds this overload by argument type and prints the case's name in a failure instead
// of its raw bytes.
void PrintTo(const OpeningCase& c, std::ostream* os) { *os << c.name; }

class MapOpeningTest : public MapPaneTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(MapOpeningTest, TheMapOpensOnTheRightTier) {
  const OpeningCase& c = GetParam();
  Own(c.carId);
  RaceManager::Instance().SetUnlockedTier(c.unlockedTier);
  if (!c.tutorialDone) TutorialManager::Instance().DebugSetStep(TutorialStep::ZoneRace);
  // lastShownTier() returns a reference, so the assignment writes the value the map will read. It
  // has to happen before OpenMap, which replaces it with the tier it shows.
  if (c.lastShown) MapPane::lastShownTier() = *c.lastShown;
  OpenMap();
  EXPECT_EQ(Map().currentTierIndex, c.shownTier - 1);
  EXPECT_EQ(Map().tierDisplay->label->id, MapTierDisplay::GetTierStringId(c.shownTier));
  EXPECT_EQ(MapPane::lastShownTier(), c.shownTier);
  // True only for the last case, where tier 3 is shown while tier 1 is the highest unlocked.
  const bool locked = c.shownTier > c.unlockedTier;
  EXPECT_EQ(Bar().showingLocked, locked);
  if (locked) {
    // Nothing chosen yet: the race button starts nothing.
    EXPECT_FALSE(Map().selectedItem);
    TapRaceButton();
    EXPECT_FALSE(Race::current);
  }
}

// All cases use the same car, whose tier is 3. A remembered tier 2 wins over it whether or not the
// tutorial is done; without one, an unfinished tutorial gives tier 1 and a finished one the car's
// tier, even if that is locked.
const OpeningCase kOpenings[] = {
    {"the tutorial's first map shows tier 1", false, "9", std::nullopt, 3, 1},
    {"after the tutorial the car's tier", true, "9", std::nullopt, 3, 3},
    {"the tier shown last", true, "9", 2, 3, 2},
    {"the tier shown last during the tutorial", false, "9", 2, 3, 2},
    {"a car above the unlocked tiers opens a locked tier", true, "9", std::nullopt, 1, 3},
};

// GoogleTest allows only letters, digits and underscores in these names, so the case's index is
// used and the readable sentence is left to PrintTo.
INSTANTIATE_TEST_SUITE_P(Openings, MapOpeningTest, ::testing::ValuesIn(kOpenings),
                         [](const ::testing::TestParamInfo<OpeningCase>& info) {
                           return "Case" + std::to_string(info.index);
                         });

// One choice of pin. arrange changes the career before the map opens and may be null, which keeps
// the fixture's state; lastRaced is the kind the map should remember, if any.
struct ChoiceCase {
  const char* name;
  std::function<void()> arrange;
  std::optional<MapItemType> lastRaced;
  MapItemType chosen;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class MapChoiceTest : public MapPaneTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(MapChoiceTest, TheMapChoosesAPinByItsPriorityOrTheLastRacedKind) {
  const ChoiceCase& c = GetParam();
  if (c.arrange) c.arrange();
  // Assigned in every case, also when empty, so a kind remembered from elsewhere can't decide the
  // choice.
  MapPane::lastRaceType() = c.lastRaced;
  OpenMap();
  // Fatal, because Chosen and the marker check below both go through selectedItem.
  ASSERT_TRUE(Map().selectedItem);
  EXPECT_EQ(Chosen(), c.chosen) << c.name;
  EXPECT_EQ(Map().chosenRaceIndicator->target.Get(), &Map().selectedItem->transform()) << "the marker is over it";
}

// The first five cases take away one candidate after another, or add the master race, to show the
// order: master, boss, ranking, daily, street. The last three show that the remembered kind beats
// this order only while it can be raced; otherwise the boss race is chosen as usual.
const ChoiceCase kChoices[] = {
    {"a boss race before a ranking race", nullptr, std::nullopt, MapItemType::RaceBoss},
    {"the ranking race once the bosses are beaten",
     [] { Tier(1).bossRaceGroup.SetCurrentTotalStep(9); }, std::nullopt, MapItemType::RaceInfluence},
    {"master first once all five tiers are won", [] { RaceManager::Instance().SetUnlockedTier(6); }, std::nullopt,
     MapItemType::RaceMaster},
    {"the daily race after the ladders", [] { FinishLadders(Tier(1)); }, std::nullopt, MapItemType::RaceDaily},
    {"the street race as the last resort",
     [] {
       // With both ladders finished the daily race would be next, so it is put on a 600-second
       // wait as well, leaving only the street race.
       FinishLadders(Tier(1));
       DailyWait(600);
     },
     std::nullopt, MapItemType::RaceZone},
    {"the last raced kind while it can be raced", nullptr, MapItemType::RaceInfluence, MapItemType::RaceInfluence},
    {"the last raced kind no longer raceable", [] { Tier(1).influenceRaceGroup.SetCurrentStep(3); },
     MapItemType::RaceInfluence, MapItemType::RaceBoss},
    {"the daily race raced last while it cools down", [] { DailyWait(600); }, MapItemType::RaceDaily,
     MapItemType::RaceBoss},
};

INSTANTIATE_TEST_SUITE_P(Choices, MapChoiceTest, ::testing::ValuesIn(kChoices),
                         [](const ::testing::TestParamInfo<ChoiceCase>& info) {
                           return "Case" + std::to_string(info.index);
                         });

TEST_F(MapPaneTest, TheChosenDailyPinOpensTheDailyScreenAndStartsNoRace) {
  OpenMap();
  TapPin(MapItemType::RaceDaily);
  ASSERT_EQ(Chosen(), MapItemType::RaceDaily) << "the first tap chooses it";
  EXPECT_EQ(Top(), PaneType::Map);
  // Both ways of opening the screen run on the same map, one after the other, so each round has to
  // go back and wait for the map to settle before the next begins.
  for (const bool byRaceButton : {false, true}) {
    SCOPED_TRACE(byRaceButton ? "the race button" : "a second tap on the pin");
    // Coming back, the map chooses by its priority again.
    if (Chosen() != MapItemType::RaceDaily) TapPin(MapItemType::RaceDaily);
    ASSERT_EQ(Chosen(), MapItemType::RaceDaily);
    if (byRaceButton)
      TapRaceButton();
    else
      TapPin(MapItemType::RaceDaily);
    ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Daily; }));
    EXPECT_FALSE(Race::current);
    MenuControl::instance->GoBack();
    ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Map; }));
  }
}

TEST_F(MapPaneTest, ARaceStartedFromTheMapIsChosenAgainOnTheNextMap) {
  OpenMap();
  TapPin(MapItemType::RaceInfluence);
  TapRaceButton();
  ASSERT_TRUE(Race::current);
  // The ranking race is not what the map picks by itself here, since a boss race comes first.
  // Seeing it chosen again at the end therefore proves that the kind was remembered.
  EXPECT_EQ(MapPane::lastRaceType(), MapItemType::RaceInfluence);
  // The menu scene made anew after the race.
  Race::current.reset();
  PopupManager::ClearAll();
  OpenMenu();
  OpenMap();
  EXPECT_EQ(Chosen(), MapItemType::RaceInfluence);
}

// A locked tier shows the locked panel; the race chosen before stays the
// one the race action would start.
TEST_F(MapPaneTest, GoingToALockedTierKeepsTheChosenRace) {
  OpenMap();
  TapPin(MapItemType::RaceZone);
  // Both are kept from before the swipe to compare identity afterwards: the same race object and
  // the same pin, not merely equal ones.
  const std::shared_ptr<RaceData> chosen = Map().currentChosenRace;
  const RaceMapItem* pin = Map().selectedItem.Get();
  // From index 0 to 1, which is tier 2 and still locked. The panel's parameter is "1", the tier
  // that must be beaten first.
  Map().list->TierChanged(+1);
  EXPECT_EQ(Map().currentTierIndex, 1);
  EXPECT_TRUE(Bar().showingLocked);
  EXPECT_FALSE(Bar().raceInfoGroup->activeSelf());
  EXPECT_EQ(Bar().tierLockedInfoDisplay->parameters, std::vector<std::string>{"1"}) << "beat tier 1 to open it";
  EXPECT_EQ(Map().currentChosenRace, chosen);
  EXPECT_EQ(Map().selectedItem.Get(), pin);
  EXPECT_FALSE(MapPane::lastRaceType()) << "a swipe forgets the kind raced last";
}

// The map refreshes itself when the daily race's wait ends, from its second
// showing on: the first showing sets the pages up and schedules nothing.
TEST_F(MapPaneTest, TheMapRefreshesItselfWhenTheDailyWaitEnds) {
  // The wait is set before the first showing, so the missing refresh there can't be explained by
  // there being nothing to wait for.
  DailyWait(90);
  OpenMap();
  EXPECT_FALSE(Map().IsInvoking(METHOD_NAME(MapPane, Refresh))) << "not on the first showing";
  MenuControl::instance->GoBack();
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Main; }));
  OpenMap();
  ASSERT_TRUE(Map().IsInvoking(METHOD_NAME(MapPane, Refresh)));
  RaceMapItem& daily = *Pin(MapItemType::RaceDaily);
  EXPECT_TRUE(daily.grayedOut);
  // Moves the fake clock and engine time together, one second per step. The daily wait is measured
  // on the clock and the scheduled refresh on engine time, so moving only one would leave the pin
  // grey.
  const auto seconds = [this](int count) {
    for (int i = 0; i < count; ++i) {
      clock->Advance(platform::LocalClock::kTicksPerSecond);
      engine::Engine::Step(1.0f);
    }
  };
  // 85 of the 90 seconds leave the pin grey; the 10 after that pass the end at 95, with some slack
  // for when the refresh fires.
  seconds(85);
  EXPECT_TRUE(daily.grayedOut) << "still waiting";
  seconds(10);
  EXPECT_FALSE(daily.grayedOut) << "refreshed once the wait is over";
  EXPECT_FALSE(Map().IsInvoking(METHOD_NAME(MapPane, Refresh)));
}

// A tier just unlocked: the map opens one tier below, rolls to it for 5 s
// with touches ignored, its boss greets the player and the race kind it
// opens is named; the next opening of the map presents nothing.
TEST_F(MapPaneTest, ANewTierIsPresentedOnce) {
  RaceManager& career = RaceManager::Instance();
  // Unlocking the tier and marking its presentation as pending are separate steps, and both come
  // before the menu is loaded.
  career.SetUnlockedTier(3);
  career.SetDemoForTier(3);
  OpenMenu();
  MenuControl::instance->ShowPane(PaneType::Map, true);
  ASSERT_TRUE(FramesUntil([] { return Top() == PaneType::Map && Map().list->IsRolling(); }));
  EXPECT_EQ(MapPane::lastShownTier(), 2) << "opened below the new tier";
  EXPECT_FALSE(MenuControl::InputEnabled());
  // Taken once the list is seen rolling, so the 5 seconds measured below don't include opening the
  // pane.
  const double rollStart = engine::Time::time();
  TapRaceButton();
  EXPECT_FALSE(Race::current) << "touches are ignored while it rolls";
  // Five seconds are about 300 frames at 60 a second, so the limit of 400 leaves room for the roll
  // to end and the popup to appear.
  ASSERT_TRUE(FramesUntil([] { return PopupManager::HasActivePopups(); }, 400));
  EXPECT_NEAR(engine::Time::time() - rollStart, 5.0, 0.1);
  EXPECT_EQ(Map().currentTierIndex, 2);
  EXPECT_TRUE(MenuControl::InputEnabled());
  EXPECT_EQ(TopPopupBody(), "tier3_boss_hello");
  auto* greeting = dynamic_cast<CharacterPopup*>(TopPopup());
  ASSERT_TRUE(greeting);
  EXPECT_EQ(greeting->picId, Tier(3).bossRaceGroup.MainBossMapPicId());
  // The pending mark is gone as soon as the greeting is up, which is why the second opening below
  // has nothing to present.
  EXPECT_FALSE(career.GetLowestPendingDemoTier());
  TapPopupButton("popup_ok");
  // The result is not asserted: if the greeting never goes away, the comparison on the next line
  // fails and shows the text that stayed.
  FramesUntil([] { return TopPopupBody() != "tier3_boss_hello"; });
  EXPECT_EQ(TopPopupBody(), "popup_unlocked_modified");
  TapPopupButton("popup_ok");
  ASSERT_TRUE(FramesUntil([] { return !PopupManager::HasActivePopups(); }));

  PopupManager::ClearAll();
  OpenMenu();
  OpenMap();
  // Gives a late popup half a second's worth of frames to appear; checking at once could pass too
  // early.
  Frames(30);
  EXPECT_FALSE(PopupManager::HasActivePopups());
  EXPECT_EQ(Map().currentTierIndex, 2);
}

// fuel is what the player has left when the map opens; offered says whether the first opening
// should show the video popup.
struct FuelOfferCase {
  int32_t fuel;
  bool videoReady;
  bool offered;
};

void PrintTo(const FuelOfferCase& c, std::ostream* os) {
  *os << "fuel " << c.fuel << (c.videoReady ? ", a video ready" : ", no video");
}

class FreeFuelOfferTest : public MapPaneTest, public ::testing::WithParamInterface<FuelOfferCase> {};

// Offered at most once per run of the game, whatever the menu scene.
TEST_P(FreeFuelOfferTest, LowFuelOffersAFreeFuelVideoOncePerRun) {
  const FuelOfferCase& c = GetParam();
  ad_script::VideoLoaded(c.videoReady);
  // Spends the difference so that exactly c.fuel remains: with 10 in the tank and a case of 4, it
  // spends 6. The player must start with at least c.fuel.
  ASSERT_TRUE(PlayerData::TrySpendingFuel(PlayerData::Fuel() - c.fuel, false));
  OpenMap();
  Frames(30);
  EXPECT_EQ(TopPopupBody(), c.offered ? "popup_watch_movie" : "");
  PopupManager::ClearAll();
  // The scene is loaded anew with the same fuel and video, so only something kept outside the
  // scene can hold back a second offer.
  OpenMenu();
  OpenMap();
  Frames(30);
  EXPECT_EQ(TopPopupBody(), "") << "not again in this run";
}

// 4 and 5 sit on either side of the limit, the second 4 shows that low fuel without a video offers
// nothing, and 0 covers an empty tank.
INSTANTIATE_TEST_SUITE_P(Fuel, FreeFuelOfferTest,
                         ::testing::Values(FuelOfferCase{4, true, true}, FuelOfferCase{5, true, false},
                                           FuelOfferCase{4, false, false}, FuelOfferCase{0, true, true}));

}  // namespace
