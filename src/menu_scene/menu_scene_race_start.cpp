// The race start of the menu scene's controller: the checks in their order,
// then the start itself.

#include <memory>
#include <string>
#include <utility>

#include "content/car_params.h"
#include "content/race_data.h"
#include "core/behaviour_extensions.h"
#include "core/debug.h"
#include "core/race_difficulty.h"
#include "garage/car_manager.h"
#include "live/daily_manager.h"
#include "map/race_loader.h"
#include "menu_scene/menu_scene_control.h"
#include "menu/player_info/fuel_display.h"
#include "menu/player_info/info_bar.h"
#include "menu/popups/popup_manager.h"
#include "menu/tutorial/menu_tutorial_items.h"
#include "menu/tutorial/tutorial_manager.h"
#include "online/multiplayer_controller.h"
#include "online/multiplayer_player_data.h"
#include "player/player_car.h"
#include "player/player_data.h"
#include "player/profile_data.h"
#include "player/save_manager.h"
#include "race/career/race.h"
#include "race/career/race_manager.h"

namespace {

// The fuel gauge's dip before the loading screen comes.
constexpr float kLoadDelay = 1.0f;

}  // namespace

void MenuSceneControl::GoRace(std::shared_ptr<RaceData> race) {
  if (!race) {
    Debug::LogError(GetTag() + "GoRace: no race to start");
    return;
  }
  pendingRace = race;
  // The drawn player serves this one start: taken once, whatever follows.
  if (std::shared_ptr<Opponent> drawn = std::exchange(MultiplayerController::nextUsedOpponent(), nullptr)) {
    rankingRace = race;
    rankingOpponent = std::move(drawn);
  } else if (race != rankingRace) {
    rankingRace = nullptr;
    rankingOpponent = nullptr;
  }
  if (race != lastCheckedRace) {
    lastCheckedRace = race;
    impossibleWarned = false;
  }
  if (!PlayerData::CanSpendFuel(race->fuelCost)) {
    ShowMechanic(MechanicPaneMode::Fuel);
    return;
  }
  CarManager& cars = CarManager::Instance();
  PlayerCar* car = cars.CurrentPlayerCar();
  if (!car) {
    // No car, or a stored current car the player does not own (a damaged
    // save): nothing to race with; the menus stay as they are.
    Debug::LogWarning(GetTag() + "GoRace: there is no owned current car to race with");
    return;
  }
  CarParams params = car->GetParams();
  if (!race->IsCarValid(params)) {
    raceRequirementResolver.ResolveRequirements(race, params, cars.GetCar(params.id));
    return;
  }
  // A fresh simulation of the car as it stands, boost included.
  CarParams simulated = car->GetParams();
  const RaceDifficulty difficulty =
      RaceManager::Instance().CalcRelativeDifficultyByTime(race->Tier(), race->targetTime, simulated.GetSimTime(false, false));
  const RaceVariant variant = race->Variant();
  if (difficulty == RaceDifficulty::Impossible && variant != RaceVariant::Daily && variant != RaceVariant::Master &&
      !impossibleWarned && (!MultiplayerController::CanUseMultiplayer() || variant == RaceVariant::Boss)) {
    impossibleWarned = true;
    engine::Ref<MenuSceneControl> self(this);
    PopupManager::CreateRaceImpossiblePopup(
        [self] {
          if (self) self->ShowUpgrades();
        },
        [self] {
          if (self) self->GoRace();
        });
    return;
  }
  if (variant != RaceVariant::Daily && PlayerData::Fuel() == race->fuelCost && DailyManager::Instance().CanRace() &&
      !lowFuelDailyAsked) {
    lowFuelDailyAsked = true;
    engine::Ref<MenuSceneControl> self(this);
    PopupManager::CreateLowFuelDailyPopup(
        [self] {
          if (self) self->GoRace();
        },
        [self] {
          if (self) self->ForceRaceToDaily();
        });
    return;
  }
  const std::shared_ptr<Opponent> drawn = std::exchange(rankingOpponent, nullptr);
  rankingRace = nullptr;
  if (drawn && MultiplayerController::CanUseMultiplayer()) {
    MultiplayerPlayerData::MarkOpponentAsUsed(*drawn);
    MultiplayerController::SetIsInMultiplayerRace(true);
  }
  ProceedWithRace(race, params);
}

void MenuSceneControl::ForceRaceToDaily() {
  std::shared_ptr<DailyRaceData> daily = DailyManager::Instance().GetCurrentRace();
  if (!daily) {
    Debug::LogWarning(GetTag() + "ForceRaceToDaily: there is no daily race today");
    return;
  }
  GoRace(std::move(daily));
}

void MenuSceneControl::AutoAdjustAndGoRace(int32_t ratingLimit) {
  CarManager& cars = CarManager::Instance();
  cars.RecordPreRaceUpgrades();
  cars.AutoAdjustCurrentPlayerCar(ratingLimit);
  InfoBarResetCar();
  GoRace();
}

void MenuSceneControl::ProceedWithRace(const std::shared_ptr<RaceData>& race, CarParams& carParams) {
  const bool daily = race->Variant() == RaceVariant::Daily;
  // The daily race is made first: a record it cannot be made from (no
  // opponent's car to drive) must not cost fuel or load the race run before.
  if (daily && !Race::SetNewDailyRace(race)) {
    Debug::LogError(GetTag() + "ProceedWithRace: the daily race cannot be made; nothing starts");
    return;
  }
  // The fuel goes to disk at once; what the start books with it goes along.
  SaveManager::Booking booking;
  startCharge = {};
  const int32_t fuelBefore = PlayerData::Fuel();
  PlayerData::TrySpendingFuel(race->fuelCost, false);
  startCharge.fuel = fuelBefore - PlayerData::Fuel();
  ProfileData::FuelUsed(race->fuelCost);
  startCharge.countedFuel = race->fuelCost;
  if (daily) {
    startCharge.dailyRecord = DailyManager::Instance().Record();
    DailyManager::Instance().RaceFinished(false);
  } else {
    Race::SetNew(race, carParams);
    if (PlayerData::MechanicRaces() > 0) {
      PlayerData::SpendMechanicRace();
      ProfileData::AddPowerBoost();
      Race::current->isPlayerBoosted = true;
      startCharge.boost = true;
    }
  }
  if (PlayerData::UnlimitedFuel()) {
    LoadRaceOrGiveBack();
  } else {
    if (InfoBar* bar = InfoBar::instance.Get(); bar && bar->fuelDisplay) bar->fuelDisplay->AnimateForFuelLoss();
    BehaviourExtensions::Invoke(*this, METHOD_NAME(MenuSceneControl, LoadRaceMap), kLoadDelay);
  }
  if (TutorialManager::Instance().Step() == TutorialStep::ZoneRaceExplained && MenuTutorialItems::instance)
    MenuTutorialItems::instance->SetForRaceWillStart();
  SetInputSuppressed(true);
}

void MenuSceneControl::LoadRaceMap() { LoadRaceOrGiveBack(); }

void MenuSceneControl::LoadRaceOrGiveBack() {
  if (RaceLoader::LoadMap()) return;
  // No race will run: the start takes nothing.
  const RaceStartCharge charge = std::exchange(startCharge, {});
  PlayerData::AddFuel(charge.fuel);
  ProfileData::RaceStartTakenBack(charge.countedFuel, charge.boost);
  if (charge.boost) PlayerData::SetMechanicRaces(PlayerData::MechanicRaces() + 1);
  if (charge.dailyRecord) DailyManager::Instance().Restore(*charge.dailyRecord);
  PlayerData::Refresh();
}
