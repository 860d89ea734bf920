// The whole road, headless, as a player's fingers travel it.
//
// A returning player with one car boots through "Boot" and "Loader" into the
// main screen, opens the map, taps its race button, rides the loading screen
// into "Game_Carrier", drives the race to its finish with touches on the HUD,
// comes back to "Menu" on the results screen and continues to the main
// screen. The race is booked once, is still booked after a restart, and the
// log holds no error.
//
// A new player types a name into the name window and plays the tutorial:
// the solo race, the first opponent race lost (the race's own retry, then
// the main screen's) and won, the dealer with the first car's cash, and the
// street race explained on the map and raced.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/creation_helper.h"
#include "map/results/whole_road_fixture.h"
#include "online/game_services.h"
#include "online/multiplayer_controller.h"
#include "online/multiplayer_player_data.h"
#include "race/hud/shift_button.h"
#include "race/physics/game_simulator.h"
#include "support/ranking_online.h"

namespace {

using engine::Engine;
using engine::TouchStage;
using whole_road::Driving;
using whole_road::kMenuFrameLimit;
using whole_road::kRaceFrameLimit;
using whole_road::WholeRoadTest;

// The gear-up button's row while its light is green.
constexpr int32_t kGreenRow = 2;

TEST_F(WholeRoadTest, BootMenuMapRaceResultsAndBackToTheMainScreen) {
  engine::LogCapture log;
  // A returning player past the tutorial, with the tier-1 car they bought.
  engine::Preferences::SetString(
      SaveManager::kSaveKey,
      R"({"Tut":"100.40.40.40.40","PlayerCars":"10","CurrentPlayerCar":"10",)"
      R"("PC_10":"1;10;1;0;0,0.0.0,1,0.0.0,2,0.0.0,3,0.0.0,4,0.0.0,5,0.0.0,6,0.0.0;5;1;;0;;;0:0","version":"1"})");
  Boot();
  const int32_t cash = PlayerData::Cash();
  const int64_t lifetimeCash = ProfileData::TotalCash();
  const int32_t races = RaceManager::Instance().TotalRacesCompleted();
  // One boosted race from the mechanic, spent by this race.
  ASSERT_TRUE(PlayerData::SetMechanicRaces(1));
  const int64_t boosts = ProfileData::TotalUsedBoosts();

  Tap("PlayButton");
  ASSERT_TRUE(FramesUntil([] { return SettledOn(PaneType::Map); }, kMenuFrameLimit));
  Engine::Run(30);
  MapPane& map = *MenuControl::instance->mapPane;
  Tap(map.tiers[static_cast<size_t>(map.currentTierIndex)]->GetRaceItem(MapItemType::RaceZone)->gameObject());
  Engine::Run(20);
  Tap(map.raceInfoBar->raceButton->gameObject());
  ASSERT_TRUE(Race::current) << "the race button made the race";
  const std::shared_ptr<Race> race = Race::current;
  ASSERT_TRUE(FramesUntil([] { return Control() && Control()->pauseAllowed && !MenuControl::instance; }, kRaceFrameLimit))
      << "the race scene's intro never ended";
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), kRaceSceneName);

  // The throttle held from the intro's end; the gear-up tapped with a second
  // finger whenever its light is green, as a player shifts.
  const engine::Vector2 throttle = Where("ThrottleButton");
  const engine::Vector2 gearUp = Where("GearUpButton");
  engine::Input::FeedTouch(0, TouchStage::Down, throttle);
  const ShiftButton* button = engine::FindFirstComponent<ShiftButton>();
  ASSERT_TRUE(button);
  for (int i = 0, lift = -1; i < kRaceFrameLimit && !Control()->player.finished; ++i) {
    if (lift < 0 && button->shiftState == kGreenRow) {
      engine::Input::FeedTouch(1, TouchStage::Down, gearUp);
      lift = i + 3;
    } else if (i == lift) {
      engine::Input::FeedTouch(1, TouchStage::Up, gearUp);
      lift = -1;
    }
    Engine::Step();
  }
  ASSERT_TRUE(Control()->player.finished) << "the race never finished";
  engine::Input::FeedTouch(0, TouchStage::Up, throttle);
  ASSERT_TRUE(race->playerResult && race->playerResult->timeMillis > 0);

  ASSERT_TRUE(FramesUntil([] { return SettledOn(PaneType::Results); }, kRaceFrameLimit))
      << "the results screen never came";
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), kMenuSceneName);
  const Reward total = race->GetTotalReward(race->HasPlayerWon());
  EXPECT_EQ(PlayerData::Cash(), cash + total.Cash());
  ASSERT_NO_FATAL_FAILURE(ContinueFromTheResults());

  EXPECT_FALSE(Race::current);
  EXPECT_EQ(PlayerData::Cash(), cash + total.Cash()) << "the reward booked once";
  EXPECT_EQ(ProfileData::TotalCash(), lifetimeCash + total.Cash());
  EXPECT_EQ(RaceManager::Instance().TotalRacesCompleted(), races + 1);
  EXPECT_EQ(GameSessionInfo::totalGameCount, 1);
  EXPECT_TRUE(race->isPlayerBoosted);
  EXPECT_EQ(PlayerData::MechanicRaces(), 0);
  EXPECT_EQ(ProfileData::TotalUsedBoosts(), boosts + 1) << "the boost counted once, at the start or the results";
  const int32_t best = race->playerResult->timeMillis;
  EXPECT_EQ(ProfileData::OverallBestTime().BestQuarterTime(), best);
  const std::string career = RaceManager::Instance().GetSaveString();
  const float distance = ProfileData::TotalDistance();
  EXPECT_GT(distance, 0);

  // The next start keeps what the race booked, and books nothing again.
  Restart();
  EXPECT_EQ(PlayerData::Cash(), cash + total.Cash());
  EXPECT_EQ(ProfileData::TotalCash(), lifetimeCash + total.Cash());
  EXPECT_EQ(RaceManager::Instance().TotalRacesCompleted(), races + 1);
  EXPECT_EQ(RaceManager::Instance().GetSaveString(), career) << "the career's progress";
  EXPECT_EQ(ProfileData::OverallBestTime().BestQuarterTime(), best);
  EXPECT_FLOAT_EQ(ProfileData::TotalDistance(), distance);
  EXPECT_EQ(ProfileData::TotalUsedBoosts(), boosts + 1);
  EXPECT_EQ(SavedTutorial(), "100.40.40.40.40");
  EXPECT_EQ(PopupManager::Count(), 0) << "nothing the tutorial says to a player past it";
  ExpectNoErrorIn(log);
}

TEST_F(WholeRoadTest, ANewPlayerNamesThemselvesAndPlaysTheTutorialToTheFirstStreetRace) {
  engine::LogCapture log;
  Boot();
  InitialNameWindow& nameWindow = *MenuControl::instance->initialNameWindow;
  ASSERT_TRUE(nameWindow.IsActive()) << "a new player is asked for a name";
  EXPECT_EQ(TutorialManager::Instance().Step(), TutorialStep::ChooseName);
  const int32_t startCash = PlayerData::Cash();

  // The name, typed on the keyboard the field opens, and confirmed.
  Tap("NameField");
  ASSERT_TRUE(platform::OnScreenKeyboard::Current()) << "the tap opened the keyboard";
  platform::OnScreenKeyboard::Current()->Type("Tut");
  Engine::Run(2);
  Tap("NameConfirmButton");
  EXPECT_FALSE(nameWindow.IsActive());
  EXPECT_EQ(PlayerData::Name(), std::optional<std::string>("Tut"));

  // The agent's first word starts the solo race.
  ASSERT_TRUE(PopupSays("tutorial_agent_youre_new"));
  EXPECT_EQ(SavedTutorial(), "10.0.0.0.0");
  TapPopupButton("popup_okay");
  ASSERT_TRUE(Race::current && Race::current->Variant() == RaceVariant::Tutorial);
  DriveUntilTheMenu(Driving::ToWin);
  EXPECT_EQ(Top(), PaneType::Main) << "a tutorial race has no results screen";

  // The opponent race lost: the race offers it again itself, and lost again
  // the main screen offers it once more.
  ASSERT_TRUE(PopupSays("tutorial_agent_try_opponent"));
  TapPopupButton("popup_okay");
  ASSERT_TRUE(Race::current && Race::current->opponent);
  EXPECT_GE(DriveUntilTheMenu(Driving::ToLose), 1) << "the race's own retry";
  EXPECT_EQ(TutorialManager::Instance().Step(), TutorialStep::InitialOpponentRaceLost);
  ASSERT_TRUE(PopupSays("tutorial_agent_try_again"));
  TapPopupButton("popup_sure");
  DriveUntilTheMenu(Driving::ToWin);
  ASSERT_EQ(TutorialManager::Instance().Step(), TutorialStep::BuyCar) << "the opponent race won";

  // To the dealer with the first car's cash.
  ASSERT_TRUE(PopupSays("tutorial_agent_buy_car"));
  TapPopupButton("popup_okay");
  ASSERT_TRUE(FramesUntil([] { return SettledOn(PaneType::CarShop); }, kMenuFrameLimit));
  EXPECT_EQ(PlayerData::Cash(), startCash + TutorialManager::FirstCarCash);
  EXPECT_EQ(SavedTutorial(), "41.0.0.0.0");

  // Gone before buying: the next start sends the player to the dealer again,
  // without the cash a second time.
  Restart();
  EXPECT_EQ(PlayerData::Name(), std::optional<std::string>("Tut"));
  EXPECT_FALSE(MenuControl::instance->initialNameWindow->IsActive());
  ASSERT_TRUE(PopupSays("tutorial_agent_buy_car"));
  TapPopupButton("popup_okay");
  ASSERT_TRUE(FramesUntil([] { return SettledOn(PaneType::CarShop); }, kMenuFrameLimit));
  EXPECT_EQ(PlayerData::Cash(), startCash + TutorialManager::FirstCarCash);

  // Only the buying buttons work until a car is bought: the back key stays.
  engine::Input::PressBackKey();
  Engine::Run(30);
  EXPECT_EQ(Top(), PaneType::CarShop);
  DealerPane& dealer = *MenuControl::instance->dealerPane;
  for (int i = 0; i < 6 && dealer.currentCar && dealer.currentCar->price.Cash() == 0; ++i)
    Tap(dealer.carCycler->nextArrow->gameObject());
  ASSERT_TRUE(dealer.currentCar);
  const CarData bought = *dealer.currentCar;
  ASSERT_GT(bought.price.Cash(), 0);
  ASSERT_LE(bought.price.Cash(), TutorialManager::FirstCarCash) << "a tier-1 car the first car's cash buys";
  Tap("CashButton");
  ASSERT_TRUE(FramesUntil([] { return Settled() && TopPopup(); }, kMenuFrameLimit));
  TapPopupButton("popup_buy");
  EXPECT_TRUE(CarManager::Instance().IsCarOwned(bought.id));
  EXPECT_EQ(PlayerData::Cash(), startCash + TutorialManager::FirstCarCash - bought.price.Cash());
  EXPECT_EQ(TutorialManager::Instance().Step(), TutorialStep::ZoneRace);
  engine::Input::PressBackKey();
  ASSERT_TRUE(FramesUntil([] { return SettledOn(PaneType::Main); }, kMenuFrameLimit)) << "the back key works again";

  // The street race, explained on the map and raced by touch.
  Tap("PlayButton");
  ASSERT_TRUE(PopupSays("tutorial_agent_zone_race_intro"));
  EXPECT_EQ(Top(), PaneType::Map);
  TapPopupButton("popup_okay");
  MapPane& map = *MenuControl::instance->mapPane;
  ASSERT_TRUE(map.currentChosenRace && map.currentChosenRace->Variant() == RaceVariant::Zone);
  Tap(map.raceInfoBar->raceButton->gameObject());
  ASSERT_TRUE(Race::current && Race::current->Variant() == RaceVariant::Zone);
  EXPECT_EQ(Race::current->playerCarParams.id, bought.id);
  DriveUntilTheMenu(Driving::ToWin);
  ASSERT_NO_FATAL_FAILURE(ContinueFromTheResults());

  const TutorialStep step = TutorialManager::Instance().Step();
  EXPECT_TRUE(step == TutorialStep::ZoneRaceWon || step == TutorialStep::ZoneRaceLost) << static_cast<int>(step);
  EXPECT_EQ(SavedTutorial(), std::to_string(static_cast<int>(step)) + ".0.0.10.0");
  EXPECT_EQ(PopupManager::Count(), 0) << "the street race is commented on the map, not here";
  SaveManager::Instance().ForceSave();
  const std::string saved = engine::Preferences::GetString(SaveManager::kSaveKey);
  EXPECT_NE(saved.find(R"("playername":"Tut")"), std::string::npos) << saved;
  ExpectNoErrorIn(log);
}

}  // namespace

namespace {

// A signed-in player's ranking race from the map's race button to the
// results: the leaderboard player races, tuned over a quarter mile to the
// race's time; the results' next ends the ranking race.
TEST_F(WholeRoadTest, ARankingRaceRunsAgainstALeaderboardPlayerToTheResults) {
  engine::Preferences::SetString(
      SaveManager::kSaveKey,
      R"({"Tut":"100.40.40.40.40","PlayerCars":"10","CurrentPlayerCar":"10",)"
      R"("PC_10":"1;10;1;0;0,0.0.0,1,0.0.0,2,0.0.0,3,0.0.0,4,0.0.0,5,0.0.0,6,0.0.0;5;1;;0;;;0:0","version":"1"})");
  engine::Preferences::SetInt(PrivacyPolicy::kAcceptedPrefKey, 1);
  PrepareGame({});
  platform::StandInGameServiceClient& service = ranking_online::GoOnline();
  ranking_online::ScriptTierOneBoards(service, "Board racer ");
  engine::SceneManager::LoadScene(kBootSceneName);
  ASSERT_TRUE(FramesUntil(Settled, kMenuFrameLimit)) << "the menu never settled after the loader";
  ASSERT_TRUE(FramesUntil([] { return MultiplayerController::loadedLeaderboards() >= 1; }, kMenuFrameLimit));

  Tap("PlayButton");
  ASSERT_TRUE(FramesUntil([] { return SettledOn(PaneType::Map); }, kMenuFrameLimit));
  Engine::Run(30);
  MapPane& map = *MenuControl::instance->mapPane;
  RaceMapItem& pin = *map.tiers[static_cast<size_t>(map.currentTierIndex)]->GetRaceItem(MapItemType::RaceInfluence);
  const std::shared_ptr<RaceData> content = RaceManager::Instance().GetTierData(1)->influenceRaceGroup.GetCurrentRace();
  const Opponent contentOpponent = *content->opponent;
  Tap(pin.gameObject());
  Engine::Run(20);
  Tap(map.raceInfoBar->raceButton->gameObject());
  ASSERT_TRUE(Race::current) << "the race button made the race";
  const std::shared_ptr<Race> race = Race::current;
  ASSERT_TRUE(MultiplayerController::IsInMultiplayerRace());
  const Opponent& raced = *race->raceData->opponent;
  EXPECT_TRUE(raced.name.starts_with("Board racer q")) << raced.name;
  EXPECT_TRUE(MultiplayerPlayerData::WasPlayerUsed(raced)) << "marked as raced";
  EXPECT_EQ(content->opponent->name, contentOpponent.name) << "the content keeps its own";
  EXPECT_EQ(content->opponent->baseEngineMultiplier, contentOpponent.baseEngineMultiplier);
  GameSimulator* simulator = CreationHelper::SpawnScriptInstance<GameSimulator>(nullptr);
  simulator->Setup(*contentOpponent.carParams, 0.25f, -1, false);
  EXPECT_FLOAT_EQ(raced.baseEngineMultiplier, simulator->FindBestEngineMult(MultiplayerController::rankingTargetTime()))
      << "tuned to the ladder's time";
  engine::Destroy(simulator->gameObject());

  DriveUntilTheMenu(Driving::ToWin);
  ASSERT_TRUE(race->playerResult && race->playerResult->timeMillis > 0);
  EXPECT_TRUE(MultiplayerController::IsInMultiplayerRace()) << "until the results' next";
  ASSERT_NO_FATAL_FAILURE(ContinueFromTheResults());
  EXPECT_FALSE(MultiplayerController::IsInMultiplayerRace());
}

}  // namespace
