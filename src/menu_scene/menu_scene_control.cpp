/*
 * Starts the menu scene, books the race just run and passes requests from other screens on to the
 * right pane or window. Awake fills the pane table and registers the controller as the current
 * menus; Start then initialises the panes, lays the main pane at the bottom of the stack, puts the
 * race results over it if there are any, and shows the top one. The race comes in through the
 * static Race::current, which outlives a scene load, so a booked race is marked to keep it from
 * counting twice. Most panes and windows are optional, and a request for a missing one is dropped
 * or logged.
 */
#include "menu_scene/menu_scene_control.h"

#include "core/behaviour_extensions.h"
#include "core/debug.h"
#include "core/device/escape_button_handler.h"
#include "core/global.h"
#include "engine/assets/scene_manager.h"
#include "engine/world/game_object.h"
#include "engine/world/lifecycle.h"
#include "engine/world/time.h"
#include "garage/car_manager.h"
#include "garage/car_showcase.h"
#include "garage/customize/customize_car_pane.h"
#include "garage/dealer/dealer_pane.h"
#include "garage/dealer/garage_pane.h"
#include "garage/mechanic/mechanic_pane.h"
#include "garage/upgrades/quick_upgrades_window.h"
#include "garage/upgrades/upgrade_pane.h"
#include "live/achievement_manager.h"
#include "map/daily/daily_pane.h"
#include "live/delivery_window.h"
#include "map/loader.h"
#include "map/map_pane.h"
#include "map/results/results_pane.h"
#include "menu/panes/main_pane.h"
#include "menu/player_info/info_bar.h"
#include "menu/popups/popup_level.h"
#include "menu/popups/character_popup.h"
#include "menu/popups/popup.h"
#include "menu/popups/popup_manager.h"
#include "menu/tutorial/tutorial_manager.h"
#include "menu/windows/initial_name_window.h"
#include "online/game_services.h"
#include "online/multiplayer_controller.h"
#include "platform/current_activity.h"
#include "player/distributed_prefs.h"
#include "player/game_session_info.h"
#include "player/player_data.h"
#include "player/save_manager.h"
#include "race/career/finished_race.h"
#include "race/career/race.h"
#include "race/career/race_manager.h"
#include "services/connectivity.h"
#include "social/social_rewards_pane.h"
#include "text/string_manager.h"

namespace {

// Without the start-up loader the controller itself lets touches through
// this long after its first frame.
constexpr float kLoaderReleaseDelay = 0.25f;

}  // namespace

void MenuSceneControl::Awake() {
  instance = this;
  Global::Init();
  // Two separate blocks on input: the general one is lifted here, while the loader's stays on
  // until the loader, or the delayed call in Start, lifts it.
  SetInputSuppressed(false);
  SetInputSuppressedByLoader(true);
  // In the order of the pane table.
  const engine::Ref<Pane> table[] = {mainPane,   dealerPane, optionsPane, profilePane, garagePane, mapPane,
                                     mechanicPane, upgradePane, carPane,   resultsPane, dailyPane,
                                     socialRewardsPane};
  for (const engine::Ref<Pane>& pane : table) {
    if (!pane) continue;
    // The first pane of a type wins; a second one with the same type would not enter the table,
    // though it would still be switched off.
    panes.TryAdd(pane->type, pane);
    pane->gameObject().SetActive(false);
  }
  // The scale is a static engine setting, so the menus set it themselves and do not depend on what
  // an earlier scene left there.
  engine::Time::SetTimeScale(1);
  engine::Application::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
  TutorialManager::Instance().ResetPane();
  IMenuScreens::SetCurrent(this);
  IRankingMap::SetCurrent(this);
}

void MenuSceneControl::Start() {
  Global::LateInit();
  // Each pane is initialised before the first one is shown below, so a pane can count on its Init
  // having run.
  for (auto& [type, pane] : panes)
    if (pane) pane->Init();
  if (deliveryWindow) deliveryWindow->Init();
  // The main pane goes in first and so lies under the results pane, if one is pushed, and is what
  // remains when that one is taken off.
  paneStack.Push(engine::Ref<Pane>(mainPane));
  {
    // The race's booking and what its results screen books go to disk in
    // one write, with the kept race cleared in it.
    SaveManager::Booking booking;
    // A race still in memory takes precedence over the one kept on disk. A kept race that cannot
    // be restored is cleared, or each later start would try it again.
    if (!Race::current && FinishedRace::IsKept()) {
      Race::current = FinishedRace::Restore();
      if (!Race::current) FinishedRace::Clear();
    }
    if (Race::current) StartFromRaceResults();
    // Stays inside the block, so that whatever the results pane books while being shown still
    // falls within the booking's lifetime.
    ShowTopPane();
  }
  EscapeButtonHandler::Register(*this);
  if (mainShowcase) mainShowcase->SetActive(false);
  engine::Application::SetTargetFrameRate(60);
  if (TutorialManager::Instance().Step() == TutorialStep::ChooseName && initialNameWindow) initialNameWindow->Show();
  if (!Loader::instance)
    BehaviourExtensions::Invoke(*this, METHOD_NAME(MenuControl, DisableInputSuppressionByLoader), kLoaderReleaseDelay);
  StringManager::RefreshCurrentFont();
  if (DistributedPrefs::CanAsk()) {
    // The answer can come much later. The Ref is tested at that moment, so a controller that is
    // gone by then is not called.
    engine::Ref<MenuSceneControl> self(this);
    DistributedPrefs::AskForPermission([self] {
      if (self) self->DistributedPrefsPermissionCallback();
    });
  }
}

void MenuSceneControl::OnDestroy() {
  // Withdraws the controller from both interfaces before the base class is torn down, so neither
  // goes on handing out a dead object.
  IMenuScreens::ClearCurrent(this);
  IRankingMap::ClearCurrent(this);
  MenuControl::OnDestroy();
}

void MenuSceneControl::StartFromRaceResults() {
  // A copy of the shared pointer keeps the race alive to the end of this method, even if
  // Race::current changes during the booking.
  const std::shared_ptr<Race> race = Race::current;
  if (!race) return;
  // The same race again (the scene loaded anew for a language or a save):
  // booked, counted and shown already.
  if (WasBooked(race)) return;
  // Marked before the managers are called, so entering this method again for the same race returns
  // at the check above.
  MarkBooked(race);
  FinishedRace::Clear();
  ++GameSessionInfo::totalGameCount;
  if (race->forfeited)
    RaceManager::Instance().RaceForfeited(*race);
  else
    RaceManager::Instance().RaceFinished(*race, race->HasPlayerWon(), true);
  // Only a race that is neither a tutorial nor forfeited counts for the win streak and gets a
  // results screen. A lost career race, for example, resets the streak and pushes the results
  // pane; a forfeited one does neither and goes on to the upgrades below.
  if (race->Variant() != RaceVariant::Tutorial && !race->forfeited) {
    if (race->HasPlayerWon())
      AchievementManager::Instance().AddWonRace();
    else
      AchievementManager::Instance().ResetWonRaceStreak();
    if (resultsPane) paneStack.Push(engine::Ref<Pane>(resultsPane));
    return;
  }
  // No results screen to give a car lowered for a rating-capped race its
  // stages back: they go back now.
  if (CarManager::Exists() && CarManager::Instance().preRacePlayerUpgrades) {
    // The bar is reset after the stages are back, so that it does not go on showing the lowered
    // car.
    CarManager::Instance().RestorePreRaceUpgrades();
    InfoBarResetCar();
  }
}

void MenuSceneControl::QuitConfirmedAction() {
  GoBack();
  MultiplayerController::SetDeclinedMultiplayer(false);
  MultiplayerController::SetLostConnectionInThisSession(false);
  // On a phone the game goes to the background and keeps running; a desktop
  // window, with no background to go to, quits and saves.
  platform::CurrentActivity::Current().MoveTaskToBack(true);
}

void MenuSceneControl::AwardPendingLevels() {
  if (!PlayerData::IsLevelPending()) return;
  // One call awards at most one level. The award stands even without a popup to show it, and
  // Level() is read after it.
  const std::optional<PlayerLevelData> level = PlayerData::AwardLevel();
  if (level && levelPopup) levelPopup->Show(PlayerData::Level(), *level);
}

void MenuSceneControl::ShowDealerFromMain() {
  // The pane is told where the player came from before it is shown; the mechanic and upgrade
  // requests below prepare their panes in the same order.
  if (dealerPane) dealerPane->EnteredFromMain();
  ShowPane(PaneType::CarShop, true);
}

void MenuSceneControl::ShowMechanic(MechanicPaneMode mode) {
  if (mechanicPane) mechanicPane->SetMode(mode);
  ShowPane(PaneType::Mechanic, true);
}

void MenuSceneControl::ShowUpgrades(const std::string& carId, UpgradeType type, int32_t level) {
  if (upgradePane) upgradePane->SetFor(carId, type, level);
  ShowPane(PaneType::Upgrades, true);
}

void MenuSceneControl::ShowQuickUpgrades(int32_t requiredRating, int32_t targetTime, int32_t tier) {
  QuickUpgradesWindow* window = quickUpgradesWindow.Get();
  if (!window) {
    NotYet("the quick upgrades");
    return;
  }
  window->SetTargetTime(targetTime, tier);
  window->Show();
  window->SetReqRating(requiredRating);
}

void MenuSceneControl::ShowLeaderboards() {
  if (Connectivity::IsInternetConnected())
    GameServices::ShowLeaderboards();
  else
    PopupManager::CreateNoNetPopup();
}

void MenuSceneControl::ShowAchievements() {
  if (Connectivity::IsInternetConnected())
    GameServices::ShowAchievements();
  else
    PopupManager::CreateNoNetPopup();
}

engine::Camera* MenuSceneControl::GetShowcaseCamera() const {
  // Null without a showcase, so callers have to check.
  return mainShowcase ? mainShowcase->GetCurrentCamera() : nullptr;
}

void MenuSceneControl::DistributedPrefsPermissionCallback() {
  // A refusal leaves the scene and the managers untouched.
  if (!DistributedPrefs::Allowed()) return;
  DistributedPrefs::Init();
  // The managers are reloaded before the scene, so the new controller's Start already sees the
  // data read again. Popups are cleared in between because they were raised over the old state.
  Global::ForceReload(true);
  PopupManager::ClearAll();
  engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneName());
}

IPopup* MenuSceneControl::GetCleanPopup() { return PopupManager::GetCleanPopup(); }

IPopup* MenuSceneControl::GetCleanBigCharPopup() { return PopupManager::GetCleanBigCharPopup(); }

void MenuSceneControl::DealerSetForSpecificTier(int32_t tier) {
  // Sets the dealer pane up without showing it; the caller asks for the pane separately.
  if (dealerPane) dealerPane->SetForSpecificTier(tier);
}

void MenuSceneControl::DealerSetForSpecificCar(const std::string& carId) {
  if (dealerPane) dealerPane->SetForSpecificCar(carId);
}

void MenuSceneControl::DealerSetForSpecificManufacturer(const std::string& manufacturerId) {
  if (dealerPane) dealerPane->SetForSpecificManufacturer(manufacturerId);
}

void MenuSceneControl::GarageForceTier(int32_t tier) {
  if (garagePane) garagePane->ForceTier(tier);
}

void MenuSceneControl::InfoBarResetCar() {
  // The bar is found through its own instance, so this does nothing when no bar exists.
  if (InfoBar* bar = InfoBar::instance.Get()) bar->ResetCar();
}

void MenuSceneControl::NotYet(const std::string& what) const {
  Debug::LogWarning(GetTag() + "the menus have no " + what + " yet; nothing is shown");
}
