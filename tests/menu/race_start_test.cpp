// The race start as the player meets it: a pin chosen on the race map and
// the race button tapped, then whatever question comes answered by its
// button, in every situation that stops, warns or changes the start.

#include <gtest/gtest.h>

#include "engine/assets/preferences.h"

#include <cctype>
#include <functional>
#include <ostream>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/resources.h"
#include "engine/world/time.h"
#include "player/profile_data.h"
#include "garage/mechanic/mechanic_pane.h"
#include "live/daily_manager.h"
#include "map/map_scene_rig.h"
#include "menu/player_info/fuel_display.h"
#include "menu/player_info/info_bar.h"
#include "menu/tutorial/menu_tutorial_items.h"
#include "online/multiplayer_controller.h"
#include "online/multiplayer_player_data.h"
#include "race/career/race.h"
#include "support/ranking_online.h"

namespace {

using map_test::MapSceneTest;
using map_test::Tier;

constexpr const char* kLastFuel = "popup_last_fuel_daily_prompt";
constexpr const char* kCannotWin = "popup_race_impossible_body";

// Margins of the test career's thresholds: a street race (target 15.5 s) is
// easy for a 14 s car and cannot be won by a 15.4 s one.
constexpr int32_t kSlowCar = 15400;

struct StartCase {
  const char* name;
  MapItemType pin;
  int32_t fuel;
  int32_t fuelCost;
  // Whatever else the situation needs, before the map opens.
  std::function<void(MapSceneTest&)> arrange;
  // The question after the first tap on the race button, and the button
  // that answers it.
  const char* question;
  const char* answer;
  // What started: none, or the race's kind.
  std::optional<RaceVariant> started;
  int32_t fuelAfter;
  int32_t boostsAfter;
  bool boosted;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

void Slow(MapSceneTest& test) { test.simTime = kSlowCar; }
void Online(MapSceneTest&) { MultiplayerController::SetIsInMultiplayerRace(true); }

const StartCase kCases[] = {
    {"the last fuel, daily offer declined", MapItemType::RaceZone, 4, 4, nullptr, kLastFuel, "popup_no_thanks",
     RaceVariant::Zone, 0, 0, false},
    // The daily race is neither warned about nor boosted, though the car
    // cannot win it and has boosts left.
    {"the last fuel, daily offer accepted", MapItemType::RaceZone, 4, 4,
     [](MapSceneTest&) { PlayerData::SetMechanicRaces(2); }, kLastFuel, "popup_sure", RaceVariant::Daily, 3, 2,
     false},
    {"cannot win, raced anyway", MapItemType::RaceZone, 10, 1, Slow, kCannotWin,
     "popup_race_impossible_race_anyway", RaceVariant::Zone, 9, 0, false},
    {"cannot win, no thanks", MapItemType::RaceZone, 10, 1, Slow, kCannotWin, "popup_no_thanks", std::nullopt, 10, 0,
     false},
    {"cannot win with online play usable", MapItemType::RaceZone, 10, 1,
     [](MapSceneTest& test) {
       Slow(test);
       Online(test);
     },
     nullptr, nullptr, RaceVariant::Zone, 9, 0, false},
    {"a boss race cannot be won, online play or not", MapItemType::RaceBoss, 10, 1, Online, kCannotWin,
     "popup_race_impossible_race_anyway", RaceVariant::Boss, 9, 0, false},
    {"a master race is never warned about", MapItemType::RaceMaster, 10, 1,
     [](MapSceneTest& test) {
       Slow(test);
       RaceManager::Instance().SetUnlockedTier(6);
     },
     nullptr, nullptr, RaceVariant::Master, 9, 0, false},
    {"two boosted races left", MapItemType::RaceZone, 10, 1, [](MapSceneTest&) { PlayerData::SetMechanicRaces(2); },
     nullptr, nullptr, RaceVariant::Zone, 9, 1, true},
};

class RaceStartTest : public MapSceneTest, public ::testing::WithParamInterface<StartCase> {
 protected:
  static void SetFuel(int32_t fuel) { ASSERT_TRUE(PlayerData::TrySpendingFuel(PlayerData::Fuel() - fuel, false)); }
  // The race group of the pin's kind on tier 1.
  static std::shared_ptr<RaceData> RaceOf(MapItemType kind) {
    RaceTier& tier = Tier(1);
    switch (kind) {
      case MapItemType::RaceZone:
        return tier.zoneRaceGroup.GetCurrentRace();
      case MapItemType::RaceBoss:
        return tier.bossRaceGroup.GetCurrentRace();
      case MapItemType::RaceMaster:
        return tier.masterRaceGroup.GetCurrentRace();
      default:
        return tier.influenceRaceGroup.GetCurrentRace();
    }
  }
  static bool LoaderShown() { return engine::FindFirstComponent<RaceLoader>() != nullptr; }
};

TEST_P(RaceStartTest, TheRaceButtonStartsTheChosenRaceOrSaysWhyNot) {
  const StartCase& c = GetParam();
  RaceOf(c.pin)->fuelCost = c.fuelCost;
  if (c.arrange) c.arrange(*this);
  OpenMap();
  SetFuel(c.fuel);
  if (Map().selectedItem->type != c.pin) TapPin(c.pin);
  ASSERT_EQ(Map().selectedItem->type, c.pin);

  TapRaceButton();
  if (c.question) {
    EXPECT_EQ(TopPopupBody(), c.question);
    TapPopupButton(c.answer);
    FramesUntil([] { return !PopupManager::HasActivePopups() || Race::current; });
  }
  EXPECT_EQ(TopPopupBody(), "") << "no second question";
  if (c.started) {
    ASSERT_TRUE(Race::current) << "no race started";
    EXPECT_EQ(Race::current->Variant(), *c.started);
    EXPECT_EQ(Race::current->isPlayerBoosted, c.boosted);
    EXPECT_TRUE(MenuControl::InputSuppressed()) << "menu input stays off";
    EXPECT_TRUE(FramesUntil(LoaderShown, 90)) << "the loading screen comes";
  } else {
    EXPECT_FALSE(Race::current);
    EXPECT_TRUE(MenuControl::InputEnabled() || Top() != PaneType::Map);
  }
  EXPECT_EQ(PlayerData::Fuel(), c.fuelAfter);
  EXPECT_EQ(PlayerData::MechanicRaces(), c.boostsAfter);
}

INSTANTIATE_TEST_SUITE_P(Situations, RaceStartTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<StartCase>& info) {
                           std::string name;
                           for (const char* p = info.param.name; *p; ++p)
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           return name;
                         });

class RaceStartFlowTest : public MapSceneTest {};

TEST_F(RaceStartFlowTest, ShortOfFuelTheMechanicOpensOnItsFuelOffers) {
  Tier(1).zoneRaceGroup.GetCurrentRace()->fuelCost = 4;
  OpenMap();
  ASSERT_TRUE(PlayerData::TrySpendingFuel(PlayerData::Fuel() - 3, false));
  TapPin(MapItemType::RaceZone);
  TapRaceButton();
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Mechanic; }));
  EXPECT_EQ(MenuControl::instance->mechanicPane->mode, MechanicPaneMode::Fuel);
  EXPECT_FALSE(PopupManager::HasActivePopups());
}

// The warning holds for the race it was shown for: choosing another race and
// coming back warns again.
TEST_F(RaceStartFlowTest, TheCannotWinWarningComesOncePerChosenRace) {
  simTime = kSlowCar;
  for (auto& race : Tier(1).influenceRaceGroup.races) race->targetTime = 15500;
  OpenMap();
  const struct {
    MapItemType pin;
    const char* question;
  } taps[] = {{MapItemType::RaceZone, kCannotWin},
              {MapItemType::RaceZone, nullptr},
              {MapItemType::RaceInfluence, kCannotWin},
              {MapItemType::RaceZone, kCannotWin}};
  for (const auto& tap : taps) {
    if (Map().selectedItem->type != tap.pin) TapPin(tap.pin);
    TapRaceButton();
    if (!tap.question) break;
    EXPECT_EQ(TopPopupBody(), tap.question);
    TapPopupButton("popup_no_thanks");
    ASSERT_TRUE(FramesUntil([] { return !PopupManager::HasActivePopups() && Settled(); }));
  }
  // The second tap on the street race, warned already, started it.
  ASSERT_TRUE(Race::current);
  EXPECT_EQ(Race::current->Variant(), RaceVariant::Zone);
}

// The last-fuel offer comes once per visit of the menus: the menu scene
// made anew (as after a race) asks again.
TEST_F(RaceStartFlowTest, TheLastFuelOfferComesAgainOnTheNextMenuVisit) {
  Tier(1).zoneRaceGroup.GetCurrentRace()->fuelCost = 4;
  ASSERT_TRUE(PlayerData::TrySpendingFuel(PlayerData::Fuel() - 4, false));
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE("visit " + std::to_string(visit + 1));
    PopupManager::ClearAll();
    OpenMenu();
    OpenMap();
    TapPin(MapItemType::RaceZone);
    TapRaceButton();
    EXPECT_EQ(TopPopupBody(), kLastFuel);
    EXPECT_FALSE(Race::current);
  }
}

// An online opponent waiting for the next race is marked as raced.
TEST_F(RaceStartFlowTest, TheWaitingOnlineOpponentIsMarkedUsed) {
  MultiplayerController::SetIsInMultiplayerRace(true);
  auto opponent = career_test::MakeOpponent("8", 120);
  opponent->name = "Online rival";
  MultiplayerController::nextUsedOpponent() = opponent;
  OpenMap();
  TapPin(MapItemType::RaceZone);
  TapRaceButton();
  ASSERT_TRUE(Race::current);
  EXPECT_TRUE(MultiplayerPlayerData::WasPlayerUsed(*opponent));
  EXPECT_TRUE(MultiplayerController::IsInMultiplayerRace());
}

// The drawn player serves one start: a start that stops takes it, and the
// next race, raced against the content's opponent, is no ranking race.
TEST_F(RaceStartFlowTest, TheDrawnPlayerServesOneStartOnly) {
  ranking_online::GoOnline();
  auto opponent = career_test::MakeOpponent("8", 120);
  opponent->name = "Online rival";
  opponent->multiPlayerId = "rival";
  MultiplayerController::nextUsedOpponent() = opponent;
  Tier(1).zoneRaceGroup.GetCurrentRace()->fuelCost = 4;
  OpenMap();
  ASSERT_TRUE(PlayerData::TrySpendingFuel(PlayerData::Fuel() - 3, false));
  TapPin(MapItemType::RaceZone);
  TapRaceButton();
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Mechanic; }));
  EXPECT_FALSE(MultiplayerController::nextUsedOpponent()) << "taken by the start that stopped";
  PlayerData::AddFuel(10);
  MenuControl::instance->GoRace(Tier(1).influenceRaceGroup.GetCurrentRace());
  ASSERT_TRUE(Race::current);
  EXPECT_FALSE(MultiplayerController::IsInMultiplayerRace());
  EXPECT_FALSE(MultiplayerPlayerData::WasPlayerUsed(*opponent));
}

// With unlimited fuel the loading screen comes in the frame the race is
// made and the fuel gauge does not dip; otherwise the gauge dips and the
// loading screen follows a second later.
class LoadingDelayTest : public MapSceneTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LoadingDelayTest, TheLoadingScreenWaitsForTheFuelGaugeUnlessFuelIsUnlimited) {
  const bool unlimited = GetParam();
  if (unlimited) PlayerData::SetUnlimitedFuel();
  OpenMap();
  TapPin(MapItemType::RaceZone);
  const float gaugeRest = InfoBar::instance->fuelDisplay->bg->localPosition().y;
  MenuControl::instance->GoRace(Map().currentChosenRace);
  ASSERT_TRUE(Race::current);
  const double started = engine::Time::time();
  EXPECT_EQ(engine::FindFirstComponent<RaceLoader>() != nullptr, unlimited) << "in the same frame";
  engine::Engine::Step();
  EXPECT_EQ(InfoBar::instance->fuelDisplay->bg->localPosition().y != gaugeRest, !unlimited) << "the gauge dips";
  ASSERT_TRUE(FramesUntil([] { return engine::FindFirstComponent<RaceLoader>() != nullptr; }, 90));
  if (unlimited) {
    EXPECT_EQ(PlayerData::Fuel(), PlayerData::MaxFuel());
  } else {
    EXPECT_NEAR(engine::Time::time() - started, 1.0, 0.05);
    EXPECT_EQ(PlayerData::Fuel(), PlayerData::MaxFuel() - 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Fuel, LoadingDelayTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Unlimited" : "Metered");
                         });

// A start whose loading screen never comes (its template missing) takes
// nothing: the fuel, its count in the lifetime total, a boosted race's
// mechanic race and its count, a daily race's failed attempt all go back,
// and the menu answers again.
struct NoScreenCase {
  const char* name;
  int32_t boosts;
  bool daily;
  bool unlimited;
};

void PrintTo(const NoScreenCase& c, std::ostream* os) { *os << c.name; }

class NoLoadingScreenTest : public MapSceneTest, public ::testing::WithParamInterface<NoScreenCase> {};

TEST_P(NoLoadingScreenTest, ARaceStartWithoutItsLoadingScreenTakesNothing) {
  const NoScreenCase& c = GetParam();
  engine::Resources::RegisterTemplate(std::string(RaceLoader::kRaceLoaderPath),
                                      []() -> engine::GameObject* { return nullptr; });
  if (c.unlimited) PlayerData::SetUnlimitedFuel();
  ASSERT_TRUE(PlayerData::SetMechanicRaces(c.boosts));
  Tier(1).zoneRaceGroup.GetCurrentRace()->fuelCost = 2;
  OpenMap();
  TapPin(MapItemType::RaceZone);
  const int32_t fuel = PlayerData::Fuel();
  const int64_t usedFuel = ProfileData::TotalUsedFuel(), usedBoosts = ProfileData::TotalUsedBoosts();
  const std::string chain = DailyManager::Instance().Record();
  ASSERT_TRUE(DailyManager::Instance().CanRace());
  if (c.daily)
    MenuControl::instance->ForceRaceToDaily();
  else
    MenuControl::instance->GoRace(Map().currentChosenRace);
  EXPECT_TRUE(MenuControl::InputSuppressed()) << "the start holds the menu";
  ASSERT_TRUE(FramesUntil([] { return MenuControl::InputEnabled(); }, 120)) << "the menu never answered again";
  Frames(2);
  EXPECT_FALSE(Race::current);
  EXPECT_EQ(PlayerData::Fuel(), fuel);
  EXPECT_EQ(ProfileData::TotalUsedFuel(), usedFuel);
  EXPECT_EQ(PlayerData::MechanicRaces(), c.boosts);
  EXPECT_EQ(ProfileData::TotalUsedBoosts(), usedBoosts);
  EXPECT_EQ(DailyManager::Instance().Record(), chain) << "no day marked lost, no cooldown";
  EXPECT_EQ(engine::Preferences::GetString(DailyManager::kPrefsKey), chain);
  EXPECT_TRUE(DailyManager::Instance().CanRace()) << "the daily race is not marked tried";
}

INSTANTIATE_TEST_SUITE_P(Starts, NoLoadingScreenTest,
                         ::testing::Values(NoScreenCase{"StreetRace", 0, false, false},
                                           NoScreenCase{"BoostedStreetRace", 2, false, false},
                                           NoScreenCase{"DailyRace", 0, true, false},
                                           NoScreenCase{"BoostedWithUnlimitedFuel", 1, false, true}),
                         [](const ::testing::TestParamInfo<NoScreenCase>& info) {
                           return std::string(info.param.name);
                         });

// While the tutorial explains the street race, starting it shows the race's
// cost hint and hides the go-race hint.
TEST_F(RaceStartFlowTest, TheTutorialsStreetRaceSwitchesItsHints) {
  OpenMap();
  TutorialManager::Instance().DebugSetStep(TutorialStep::ZoneRaceExplained);
  TapPin(MapItemType::RaceZone);
  MenuControl::instance->GoRace(Map().currentChosenRace);
  MenuTutorialItems& hints = *MenuTutorialItems::instance;
  EXPECT_TRUE(hints.raceCosts->activeSelf());
  EXPECT_FALSE(hints.goRace->activeSelf());
}

// A current car the save names but the player does not own (a damaged
// save) starts nothing and leaves the menus usable.
TEST_F(RaceStartFlowTest, AStoredCarThatIsNotOwnedStartsNothing) {
  OpenMap();
  SaveManager::Instance().SetString(CarManager::kCurrentPlayerCarSection, std::string("9"));
  CarManager::Instance().LoadCurrentPlayerCar();
  ASSERT_FALSE(CarManager::Instance().CurrentPlayerCar());
  TapPin(MapItemType::RaceZone);
  TapRaceButton();
  EXPECT_FALSE(Race::current);
  EXPECT_EQ(PlayerData::Fuel(), PlayerData::MaxFuel());
  EXPECT_TRUE(MenuControl::InputEnabled());
  EXPECT_FALSE(PopupManager::HasActivePopups());
}

}  // namespace
